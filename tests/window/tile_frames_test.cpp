#include <gtest/gtest.h>

#include <map>

#include "app/window/item_look.h"
#include "app/window/mesher.h"
#include "app/window/tile_textures.h"
#include "assets/images/image_expression.h"
#include "engine/items/item_registry.h"
#include "support/world_fixture.h"

namespace wh::window {
namespace {

assets::image_maker& game_maker() {
    static assets::image_maker maker(wh::test::source_dir() / "assets");
    return maker;
}

bool same_pixels(const assets::image& a, int frame_a, int frame_b) {
    const int side = a.width();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const assets::rgba p = a.at(x, frame_a * side + y), q = a.at(x, frame_b * side + y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
        }
    return true;
}

class game_looks : public engine::test::world_fixture {};

// A node tile that counts frames is drawn with that many.
TEST_F(game_looks, EveryAnimatedNodeTileHasTheFramesItCounts) {
    int animated = 0;
    for (const item_def* d : world->items().all_items()) {
        if (!d->is_node()) continue;
        for (const tile& t : d->tiles) {
            if (t.animation_frames <= 1) continue;
            SCOPED_TRACE(d->name + " " + t.name);
            ++animated;
            auto img = assets::render_expression(t.name, game_maker());
            ASSERT_TRUE(img);
            EXPECT_EQ(img->height(), img->width() * t.animation_frames);
        }
    }
    EXPECT_GT(animated, 10);
}

// ... and its frames differ, so that flames, wings, lights and liquids move in the world.
TEST(AnimatedTiles, FramesDiffer) {
    const struct {
        const char* name;
        int frames;
    } tiles[] = {
        {"fire_basic_flame_animated.png", 8},          {"default_torch_on_floor_animated.png", 16},
        {"default_water_source_animated.png", 16},     {"default_lava_flowing_animated.png", 16},
        {"butterflies_butterfly_red_animated.png", 3}, {"fireflies_firefly_animated.png", 4},
        {"grottoreach_water_source_animated.png", 16},
    };
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.name);
        auto img = assets::render_expression(t.name, game_maker());
        ASSERT_TRUE(img);
        ASSERT_EQ(img->height(), img->width() * t.frames);
        for (int f = 1; f < t.frames; ++f) EXPECT_FALSE(same_pixels(*img, f - 1, f)) << "frame " << f;
    }
}

// The hotbar and the inventory show one square picture of an item whose look is its
// animated tile, however many frames that tile has in the world.
TEST_F(game_looks, AnItemShownByItsAnimatedTileShowsOneSquareFrame) {
    int shown = 0;
    for (const item_def* d : world->items().all_items()) {
        if (!d->inventory_image.empty() || d->tiles.empty() || d->tiles.front().animation_frames <= 1) continue;
        SCOPED_TRACE(d->name);
        ++shown;
        auto img = assets::render_expression(item_look(*d), game_maker());
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width(), img->height());
    }
    EXPECT_GT(shown, 0);
}

TEST(ItemLook, AnAnimatedTileShowsItsFirstFrameInItsOwnColour) {
    tile flame("fire_basic_flame_animated.png");
    flame.animation_frames = 8;
    flame.color = 0xFF336699;
    EXPECT_EQ(still_tile(flame), "fire_basic_flame_animated.png^[sheet:1x8:0,0^[multiply:#336699");
    auto img = assets::render_expression(still_tile(flame), game_maker());
    auto strip = assets::render_expression("fire_basic_flame_animated.png", game_maker());
    ASSERT_TRUE(img && strip);
    ASSERT_EQ(img->height(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(img->at(x, y).g, strip->at(x, y).g * 0x66 / 255);
            EXPECT_EQ(img->at(x, y).a, strip->at(x, y).a);
        }
    EXPECT_EQ(item_look(item_def{.inventory_image = "fire_basic_flame.png", .tiles = {flame}}), "fire_basic_flame.png");
}

// In lists and in the hand a node that fills its cell is a little block of its top, front and
// right tiles, a node of boxes shows its boxes, and plants, torches, tools and food stay flat.
TEST_F(game_looks, NodesAreLittleBlocksAndOtherItemsFlatPictures) {
    const struct {
        const char* item;
        bool block;
        double top;  // the height of the block's top, in node units about its centre
    } cases[] = {
        {"default:dirt_with_grass", true, 0.5},
        {"default:furnace", true, 0.5},
        {"default:glass", true, 0.5},
        {"default:leaves", true, 0.5},
        {"stairs:slab_wood", true, 0.0},
        {"default:sapling", false, 0},
        {"default:torch", false, 0},
        {"default:pick_steel", false, 0},
        {"default:apple", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const item_def* d = world->items().find(c.item);
        ASSERT_NE(d, nullptr);
        const item_picture pic = picture_of(*d);
        ASSERT_EQ(pic.block.has_value(), c.block);
        if (!c.block) {
            EXPECT_EQ(pic.flat, item_look(*d));
            continue;
        }
        double top = -0.5;
        for (const aabb& b : pic.block->boxes) top = std::max(top, b.max.y);
        EXPECT_DOUBLE_EQ(top, c.top);
        for (const std::string* face : {&pic.block->top, &pic.block->front, &pic.block->right})
            EXPECT_TRUE(assets::render_expression(*face, game_maker())) << *face;
    }
    // Faces take the tiles that the world gives them: the furnace shows its front, and grass
    // its green top over sides of dirt under the grass's edge.
    const item_picture furnace = picture_of(*world->items().find("default:furnace"));
    EXPECT_NE(furnace.block->front, furnace.block->right);
    const item_picture grass = picture_of(*world->items().find("default:dirt_with_grass"));
    EXPECT_NE(grass.block->top, grass.block->right);
}

// Colours reach the mesh: a tile's own colour on its faces, the palette's entry (by param2)
// on the others, and an overlay's own colour on every face that the overlay repeats to.
TEST(NodeColours, TileColourPaletteAndOverlayColourTheirFaces) {
    constexpr std::uint32_t top_colour = 0xFF20A040, grout_colour = 0xFF805030;
    constexpr std::uint8_t param2 = 5;
    const std::string palette = "tintwheel_palette_blues.png";
    engine::item_registry reg;
    tile top("default_stone.png");
    top.color = top_colour;
    tile grout("default_cobble.png");
    grout.color = grout_colour;
    reg.register_node("test:tile", {.palette = palette,
                                    .drawtype = drawtype::normal,
                                    .tiles = {top, "default_stone.png"},
                                    .overlay_tiles = {grout},
                                    .paramtype2 = paramtype2::color});
    reg.freeze();
    tile_textures tiles(game_maker());
    const look_table looks = tiles.looks(reg);
    auto pal = assets::render_expression(palette, game_maker());
    ASSERT_TRUE(pal && pal->width() > param2);
    const assets::rgba e = pal->at(param2, 0);
    const std::uint32_t palette_colour =
        std::uint32_t(e.a) << 24 | std::uint32_t(e.r) << 16 | std::uint32_t(e.g) << 8 | e.b;

    mesh_input in{};
    for (auto& n : in.nodes) n = node{content_air, 0, 0};
    in.nodes[std::size_t(mesh_input::index(4, 4, 4))] = node{reg.id("test:tile"), 0, param2};
    block_mesh out;
    build_mesh(in, looks, out);

    // Each face is two quads of four vertices, the tile's and the overlay's, drawn in that order
    // whichever side the eye is on, since the overlay lies exactly on the tile.
    ASSERT_EQ(out.opaque.size(), std::size_t(6 * 2 * 4));
    // An eye far out along each axis, and the face toward it: its axis and where it lies.
    struct side {
        int axis;
        float plane;
    };
    const side sides[] = {{1, 5}, {1, 4}, {0, 5}, {0, 4}, {2, 5}, {2, 4}};
    for (const side& sd : sides) {
        double eye[3] = {4.5, 4.5, 4.5};
        eye[sd.axis] = sd.plane > 4.5f ? 20 : -20;
        std::vector<quad_run> runs;
        visible_runs(out.layout, vec3{eye[0], eye[1], eye[2]}, runs);
        auto on_face = [&](std::uint32_t q) {
            for (int i = 0; i < 4; ++i) {
                const vertex& w = out.opaque[4 * q + std::uint32_t(i)];
                if ((sd.axis == 0 ? w.x : (sd.axis == 1 ? w.y : w.z)) != sd.plane) return false;
            }
            return true;
        };
        std::vector<std::uint32_t> drawn;
        for (const quad_run& r : runs)
            for (std::uint32_t k = 0; k < r.count; ++k) {
                const std::uint32_t q = r.last_first ? r.first + r.count - 1 - k : r.first + k;
                if (on_face(q)) drawn.push_back(q);
            }
        ASSERT_EQ(drawn.size(), 2u) << "the face toward the eye, tile and overlay";
        const bool up = sd.axis == 1 && sd.plane > 4.5f;
        const vertex& tile_quad = out.opaque[4 * drawn[0]];
        const vertex& overlay_quad = out.opaque[4 * drawn[1]];
        SCOPED_TRACE(std::to_string(eye[0]) + "," + std::to_string(eye[1]) + "," + std::to_string(eye[2]));
        EXPECT_EQ(tile_quad.color, up ? top_colour : palette_colour);
        EXPECT_EQ(overlay_quad.color, grout_colour);
    }
}

// A solid cube hides what lies behind it, whatever holes its tiles have: the stereo's dark
// front is no window. Its overlays keep their holes, and so do leaves, a plant and a cube
// that asks for its tiles' alpha.
TEST(NodeHoles, OnlyTheTilesOfASolidCubeIgnoreTheirAlpha) {
    engine::item_registry reg;
    reg.register_node("test:cube", {.drawtype = drawtype::normal,
                                    .tiles = {"hearthware_stereo_front.png"},
                                    .overlay_tiles = {"default_grass_side.png"}});
    reg.register_node(
        "test:clipped",
        {.drawtype = drawtype::normal, .tiles = {"default_stone.png"}, .use_texture_alpha = texture_alpha::clip});
    reg.register_node("test:leaves", {.drawtype = drawtype::allfaces_optional, .tiles = {"default_leaves.png"}});
    reg.register_node("test:plant", {.drawtype = drawtype::plantlike, .tiles = {"default_grass_1.png"}});
    reg.freeze();
    tile_textures tiles(game_maker());
    const look_table looks = tiles.looks(reg);
    const struct {
        const char* name;
        bool opaque_tiles;
    } cases[] = {{"test:cube", true}, {"test:clipped", false}, {"test:leaves", false}, {"test:plant", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mesh_input in{};
        for (auto& n : in.nodes) n = node{content_air, 0, 0};
        in.nodes[std::size_t(mesh_input::index(4, 4, 4))] = node{reg.id(c.name), 0, 0};
        block_mesh out;
        build_mesh(in, looks, out);
        ASSERT_FALSE(out.opaque.empty());
        int opaque = 0, overlays = 0;
        for (std::size_t q = 0; q < out.opaque.size(); q += 4) {
            const int overlay_layer = looks[reg.id(c.name)].overlay[0];
            const bool overlay = overlay_layer >= 0 && out.opaque[q].layer == overlay_layer;
            const bool ignores_alpha = (out.opaque[q].wave & opaque_face) != 0;
            if (overlay) {
                ++overlays;
                EXPECT_FALSE(ignores_alpha) << "an overlay keeps its holes";
            } else {
                opaque += ignores_alpha;
            }
        }
        EXPECT_EQ(opaque > 0, c.opaque_tiles);
        if (c.opaque_tiles) {
            EXPECT_EQ(opaque, 6);
            EXPECT_EQ(overlays, 6);
        }
    }
}

}  // namespace
}  // namespace wh::window
