// The client screens and the main menu.
namespace wh::builtin {
int screen_count() { return 0; }
}  // namespace wh::builtin
