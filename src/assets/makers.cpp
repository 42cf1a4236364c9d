// Image, model and schematic makers.
namespace wh::assets {
int maker_count() { return 0; }
}  // namespace wh::assets
