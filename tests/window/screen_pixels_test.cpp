// Screens drawn in a real GL window and read back: what a player would see of the elements
// that are more than a rectangle. The runner gives the test a display (tests/CMakeLists.txt).
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/window/gl_program.h"
#include "app/window/gui_textures.h"
#include "app/window/screen_view.h"
#include "assets/images/image_maker.h"
#include "assets/models/model_maker.h"
#include "support/test_support.h"

namespace wh::window {
namespace {

constexpr int width = 480, height = 270;

struct rgb {
    int r, g, b;
};

class ScreenPixels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("screen test", 0, 0, width, height, SDL_WINDOW_OPENGL);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        gl_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(gl_, nullptr) << SDL_GetError();
        set_shader_header(true);
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
        ImGui_ImplOpenGL3_Init("#version 300 es");
        images_ = std::make_unique<assets::image_maker>(test::source_dir() / "assets");
        models_ = std::make_unique<assets::model_maker>(test::source_dir() / "assets");
        textures_ = std::make_unique<gui_textures>(*images_);
        view_ = std::make_unique<screen_view>(*textures_, models_.get());
    }
    void TearDown() override {
        view_.reset();
        textures_.reset();
        if (ImGui::GetCurrentContext()) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (gl_) SDL_GL_DeleteContext(gl_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // One frame of the screen over black, with the pointer where it is given; what it sent.
    std::optional<screen_result> frame(const screen& s, ImVec2 pointer = {-1, -1}, bool pressed = false,
                                       const screen_backend& backend = {}, int button = 0) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {float(width), float(height)};
        io.MousePos = pointer;
        for (int b = 0; b < 2; ++b) io.MouseDown[b] = pressed && b == button;
        ImGui::NewFrame();
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        auto sent = view_->draw(s, float(width), float(height), backend, "");
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        return sent;
    }
    // Draws the screen for a few frames and keeps the last one, top row first.
    void show(const screen& s, ImVec2 pointer = {-1, -1}, const screen_backend& backend = {}) {
        for (int i = 0; i < 3; ++i) frame(s, pointer, false, backend);
        pixels_.assign(std::size_t(width * height * 4), 0);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    }
    rgb at(int x, int y) const {
        const std::size_t i = std::size_t(((height - 1 - y) * width + x) * 4);
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // How many pixels of the box pass the test.
    template <class F>
    int count(int x0, int y0, int x1, int y1, F f) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += f(at(x, y));
        return n;
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    std::unique_ptr<assets::image_maker> images_;
    std::unique_ptr<assets::model_maker> models_;
    std::unique_ptr<gui_textures> textures_;
    std::unique_ptr<screen_view> view_;
    std::vector<std::uint8_t> pixels_;
};

// A screen on black, so that what is drawn stands out.
screen black_screen() {
    screen s;
    s.size = {9, 4.5};
    s.add(ui::background_color{.color = 0xFF000000, .fullscreen = true});
    return s;
}
bool lit(rgb c) { return c.r + c.g + c.b > 60; }

TEST_F(ScreenPixels, AModelIsABodyNotAFlatPicture) {
    screen s = black_screen();
    // A plain white texture: drawn flat, it would fill its square.
    s.add(ui::model{.pos = {0, 0},
                    .size = {4, 4},
                    .mesh = "mobs_cow.b3d",
                    .textures = {"tintwheel_white_square.png"},
                    .rotation = {0, 90},
                    .mouse_control = false});
    show(s);
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (lit(at(x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    ASSERT_GT(y1 - y0, 40) << "nothing drawn";
    // Seen from the side, a four-legged body fills much less than the box around it: the
    // gaps between its legs and under its head stay dark.
    const int area = (x1 - x0 + 1) * (y1 - y0 + 1);
    const int body = count(x0, y0, x1 + 1, y1 + 1, lit);
    EXPECT_LT(body, area * 8 / 10);
    EXPECT_GT(body, area / 4);
}

TEST_F(ScreenPixels, RichTextDrawsItsColours) {
    screen s = black_screen();
    s.add(ui::rich_text{.pos = {0, 0},
                        .size = {8, 2},
                        .text = "<global size=20><style color=#ff0000>Red</style> <style color=#00ff00>green</style>"
                                "\n<b>broken <tag and \\<not a tag>"});
    show(s);
    auto red = [](rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    auto green = [](rgb c) { return c.g > 200 && c.r < 60 && c.b < 60; };
    EXPECT_GT(count(0, 0, width, height, red), 20);
    EXPECT_GT(count(0, 0, width, height, green), 20);
    // The second line is drawn too, in the usual white.
    auto white = [](rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(count(0, 0, width, height, white), 20);
}

TEST_F(ScreenPixels, ALabelTakesItsOwnColourAndSizeAndADropdownBesideTheScreenIsShown) {
    screen s = black_screen();
    s.add(ui::label{.pos = {0, 0.5}, .text = "Small", .color = 0xFFFF0000});
    s.add(ui::label{.pos = {0, 2}, .text = "Large", .font_size = 39, .color = 0xFF00FF00});
    s.add(ui::label{.pos = {5, 2}, .text = "Usual"});
    // Beside the screen's 9 units: its panel widens to hold it.
    s.add(ui::dropdown{.pos = {10, 0}, .size = {1.5, 0.5}, .name = "d", .items = {"a", "b"}});
    show(s);
    auto red = [](rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    auto green = [](rgb c) { return c.g > 200 && c.r < 60 && c.b < 60; };
    auto white = [](rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    const int reds = count(0, 0, width, height, red), greens = count(0, 0, width, height, green);
    EXPECT_GT(reds, 20);
    EXPECT_GT(greens, 2 * reds);                       // three times the size, many times the ink
    EXPECT_GT(count(0, 0, width, height, white), 20);  // the colour held for its own label alone
    // The dropdown's frame stands right of the labels, and whole inside the window.
    EXPECT_GT(count(width * 3 / 4, 0, width, height / 3, lit), 20);
    EXPECT_EQ(count(width - 4, 0, width, height, lit), 0);
}

// Where the black screen's units fall: it is laid out 9 by 4.5 units, centred, with a margin
// of half a unit at the sides and a unit and a half over it.
constexpr float unit = std::min(width / 10.0f, height / 6.5f);
constexpr float slot_left = (width - 9 * unit) / 2, slot_top = (height - 4.5f * unit) / 2 + unit / 2;

// One slot holding a stack of a test node that wears a plain white tile, or of a flat item
// drawn with that same tile.
screen_backend one_stack(bool node) {
    return {.item_image =
                [node](const std::string&) {
                    item_def d{.name = "test:white", .type = node ? item_type::node : item_type::craft};
                    if (node)
                        d.tiles = {"tintwheel_white_square.png"};
                    else
                        d.inventory_image = "tintwheel_white_square.png";
                    return picture_of(d);
                },
            .stacks = [](const inventory_location&,
                         const std::string&) { return std::vector<item_stack>{item_stack("test:white")}; },
            .move = [](auto&&...) {},
            .description = [](const std::string&) { return std::string("White Block"); }};
}

TEST_F(ScreenPixels, ANodeInASlotIsABlockWithAShadedTopAndSides) {
    screen s = black_screen();
    s.add(ui::list{.list_name = "main", .pos = {4, 1.5}, .width = 1, .height = 1});
    const float x0 = slot_left + 4 * unit, y0 = slot_top + 1.5f * unit;
    auto white = [](rgb c) { return c.r > 240 && c.g > 240 && c.b > 240; };
    auto shade = [](rgb c) { return c.r > 100 && c.r < 230 && c.r == c.g && c.g == c.b; };
    const int inner = int(unit * 0.25f);
    for (bool node : {false, true}) {
        SCOPED_TRACE(node ? "node" : "flat item");
        show(s, {-1, -1}, one_stack(node));
        const int corner = count(int(x0) + 4, int(y0) + 4, int(x0) + 4 + inner / 2, int(y0) + 4 + inner / 2, white);
        const int middle = count(int(x0 + unit / 2) - inner / 2, int(y0 + unit / 2) - inner,
                                 int(x0 + unit / 2) + inner / 2, int(y0 + unit / 2), white);
        EXPECT_GT(middle, inner * inner / 4);
        if (node) {
            // The top in full light, the sides darker; the corners of the slot stay empty.
            EXPECT_EQ(corner, 0);
            EXPECT_GT(count(int(x0), int(y0 + unit / 2), int(x0 + unit), int(y0 + unit), shade), inner * inner);
        } else {
            EXPECT_GT(corner, inner * inner / 8);
        }
    }
}

TEST_F(ScreenPixels, APickedStackLeavesWhatStaysInItsSlot) {
    screen s = black_screen();
    s.add(ui::list{.list_name = "main", .pos = {4, 1.5}, .width = 1, .height = 1});
    // Two red items: the picture is red, the count white.
    const screen_backend two_red{
        .item_image = [](const std::string&) { return item_picture("tintwheel_white_square.png^[multiply:#ff0000"); },
        .stacks = [](const inventory_location&,
                     const std::string&) { return std::vector<item_stack>{item_stack("test:red", 2)}; },
        .move = [](auto&&...) {}};
    const int x0 = int(slot_left + 4 * unit), y0 = int(slot_top + 1.5f * unit), side = int(unit);
    auto red = [](rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    auto white = [](rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    const ImVec2 on_slot{float(x0) + unit / 2, float(y0) + unit / 2}, away{4, 4};
    struct row {
        const char* what;
        int button;
        bool picture_stays;
    };
    for (const row& r : {row{"right takes one of two", 1, true}, row{"left takes both", 0, false}}) {
        SCOPED_TRACE(r.what);
        view_->reset();
        show(s, away, two_red);
        ASSERT_GT(count(x0, y0, x0 + side, y0 + side, red), side * side / 4);
        ASSERT_GT(count(x0, y0, x0 + side, y0 + side, white), 10) << "the count of two";
        frame(s, on_slot, false, two_red, r.button);
        frame(s, on_slot, true, two_red, r.button);
        frame(s, on_slot, false, two_red, r.button);
        // With the pointer away, the slot shows only what stays in it: one item has no count.
        show(s, away, two_red);
        EXPECT_EQ(count(x0, y0, x0 + side, y0 + side, white), 0);
        const int picture = count(x0, y0, x0 + side, y0 + side, red);
        if (r.picture_stays) {
            EXPECT_GT(picture, side * side / 4);
        } else {
            EXPECT_EQ(picture, 0);
        }
    }
}

TEST_F(ScreenPixels, PointingAtAStackShowsItsDescription) {
    screen s = black_screen();
    s.add(ui::list{.list_name = "main", .pos = {0, 0}, .width = 1, .height = 1});
    const float x0 = slot_left, y0 = slot_top;
    auto bright = [](rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto boxed = [](rgb c) { return c.r > 25 && c.r < 60 && c.r > c.b; };  // the tooltip's warm box
    // Right of the slot and under the pointer, where only the tooltip can draw.
    const int tx0 = int(x0 + unit) + 2, ty0 = int(y0 + unit / 2), tx1 = std::min(width, tx0 + 120), ty1 = ty0 + 40;
    show(s, {-1, -1}, one_stack(true));
    EXPECT_EQ(count(tx0, ty0, tx1, ty1, bright), 0);
    show(s, {x0 + unit * 0.8f, y0 + unit / 2}, one_stack(true));
    EXPECT_GT(count(tx0, ty0, tx1, ty1, bright), 20);
    EXPECT_GT(count(tx0, ty0, tx1, ty1, boxed), 200);
}

TEST_F(ScreenPixels, AFieldLongerThanItsRoomIsSentWhole) {
    screen s = black_screen();
    s.add(ui::button{.pos = {0, 0}, .size = {9, 3}, .name = "go", .text = "Go"});
    const std::string long_text(3000, 'x');
    s.add(ui::field{.pos = {0, 3.5}, .size = {4, 0.8}, .name = "words", .text = long_text});
    // A click on the button, which covers the middle of the window.
    const ImVec2 middle{width / 2.0f, height / 2.0f};
    // The form opens with its field ready for typing, a frame after it is first drawn.
    frame(s, middle);
    frame(s, middle);
    frame(s, middle, true);
    const auto sent = frame(s, middle);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->fields.contains("go"));
    EXPECT_EQ(sent->fields.at("words"), long_text);
}

TEST_F(ScreenPixels, AFormTakesTypingAtOnceAndEnterSendsItsField) {
    screen s = black_screen();
    s.add(ui::field{.pos = {1, 1}, .size = {7, 0.8}, .name = "text", .text = "a"});
    s.add(ui::text_area{.pos = {1, 2.5}, .size = {7, 1}, .name = "notes", .text = "shown", .readonly = true});
    view_->reset();
    frame(s);
    frame(s);
    // No click on the field first: the form opened ready to type into it.
    ImGui::GetIO().AddInputCharactersUTF8("bc");
    frame(s);
    // A tap of Enter that is over before the frame, as the window hears it from the key's event.
    view_->press_enter();
    const auto sent = frame(s);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields.at("key_enter"), "text");
    EXPECT_EQ(sent->fields.at("text"), "abc");
    EXPECT_TRUE(sent->close);
    // A read-only area is never sent back: the world would refuse the whole submission.
    EXPECT_FALSE(sent->fields.contains("notes"));
    EXPECT_FALSE(frame(s)) << "Enter is sent once";
}

TEST_F(ScreenPixels, AnImageButtonShowsItsPressedImageAndActsWhenLetGo) {
    screen s = black_screen();
    s.add(ui::button{.pos = {0, 0},
                     .size = {9, 4},
                     .name = "go",
                     .type = ui::button::kind::image,
                     .image = "tintwheel_white_square.png^[multiply:#0000ff",
                     .pressed_image = "tintwheel_white_square.png^[multiply:#ff0000",
                     .border = false});
    const ImVec2 middle{width / 2.0f, height / 2.0f};
    auto red = [](rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    view_->reset();
    frame(s, middle);
    EXPECT_FALSE(frame(s, middle, true)) << "nothing is sent while the button is held";
    frame(s, middle, true);
    pixels_.assign(std::size_t(width * height * 4), 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    EXPECT_GT(count(width / 2 - 20, height / 2 - 20, width / 2 + 20, height / 2 + 20, red), 1000);
    const auto sent = frame(s, middle);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->fields.contains("go"));
}

}  // namespace
}  // namespace wh::window
