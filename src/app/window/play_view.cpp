#include "app/window/play_view.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "app/console/world_session.h"
#include "app/window/eye_position.h"
#include "app/window/item_look.h"
#include "app/window/marked_text.h"
#include "engine/core/chat_host.h"
#include "engine/core/clock_impl.h"
#include "engine/core/native_stub.h"
#include "engine/core/screen_host.h"
#include "engine/core/server.h"
#include "engine/items/interaction.h"
#include "engine/items/item_registry.h"
#include "engine/map/world_map.h"
#include "engine/players/player_world.h"
#include "engine/storage/world_db.h"

namespace wh::window {
namespace {

constexpr double step_s = 0.05;
constexpr int max_steps_a_frame = 6;
constexpr auto steps_budget = std::chrono::milliseconds(15);  // of a frame, for its world steps
constexpr double mouse_radians_per_pixel = 0.0035;
constexpr double mesh_budget_ms = 8;  // generating and meshing never hold a frame for long
constexpr int most_hotbar_keys = 8;   // the keys 1 to 8
constexpr double reach = 4.0;

const char* const controls_help[] = {
    "W A S D  walk",
    "Space  jump, swim and fly up",
    "Shift  sneak, fly down",
    "E  aux1",
    "Mouse  look",
    "Left button  dig, punch, use",
    "Right button  place",
    "1 to 8, wheel  hotbar",
    "I  inventory",
    "Q  drop",
    "T, /  chat",
    "F5  view from behind",
    "Escape  this screen",
};

// HUD text over the world, with a shadow that keeps it readable over a bright sky.
void shadowed_text(ImDrawList* dl, ImVec2 at, float px, ImU32 colour, const std::string& text) {
    const float off = std::max(1.0f, px / 13.0f);
    ImFont* font = gui_font(px);
    const unsigned alpha = (colour >> IM_COL32_A_SHIFT) & 255;  // the shadow fades with the text
    dl->AddText(font, px, {at.x + off, at.y + off}, IM_COL32(0, 0, 0, 160 * alpha / 255), text.c_str());
    dl->AddText(font, px, at, colour, text.c_str());
}

// A heart `r` wide each side of `c`: two round lobes over a point.
void draw_heart(ImDrawList* dl, ImVec2 c, float r, ImU32 colour) {
    const float lobe = r * 0.52f;
    dl->AddCircleFilled({c.x - r + lobe, c.y - r * 0.3f}, lobe, colour, 12);
    dl->AddCircleFilled({c.x + r - lobe, c.y - r * 0.3f}, lobe, colour, 12);
    dl->AddTriangleFilled({c.x - r, c.y - r * 0.2f}, {c.x + r, c.y - r * 0.2f}, {c.x, c.y + r * 0.85f}, colour);
}

}  // namespace

sky_look sky_at(double t, const sky_params& p) {
    const double sun = std::clamp((std::cos((t - 0.5) * 2 * pi) + 0.25) / 0.75, 0.0, 1.0);
    sky_look s;
    s.daylight = float(0.12 + 0.88 * sun);
    s.time_of_day = t;
    const std::uint32_t c = p.base_color;
    const double r = double((c >> 16) & 255) / 255.0, g = double((c >> 8) & 255) / 255.0, b = double(c & 255) / 255.0;
    if (p.type == sky_type::plain) {
        // One colour all over, with no sun or moon: an overcast or underground sky.
        s.r = s.top_r = float(r), s.g = s.top_g = float(g), s.b = s.top_b = float(b);
        s.sun_and_moon = false;
        return s;
    }
    // Overhead: the player's colour by day, deep blue at night, touched by the glow at dusk.
    // At the horizon: paler by day, and where the glow of a low sun is strongest.
    const double dusk = std::clamp(1.0 - std::abs(sun - 0.3) / 0.3, 0.0, 1.0);
    const double glow[3] = {0.92, 0.5, 0.3};
    const double day[3] = {r, g, b}, night_top[3] = {0.01, 0.015, 0.05}, night_horizon[3] = {0.03, 0.04, 0.09};
    float* top[3] = {&s.top_r, &s.top_g, &s.top_b};
    float* horizon[3] = {&s.r, &s.g, &s.b};
    for (int i = 0; i < 3; ++i) {
        const double pale = day[i] + (0.94 - day[i]) * 0.45;
        const double high = day[i] * sun + night_top[i] * (1 - sun);
        const double low = pale * sun + night_horizon[i] * (1 - sun);
        *top[i] = float(high * (1 - 0.25 * dusk) + glow[i] * 0.25 * dusk * 0.6);
        *horizon[i] = float(low * (1 - 0.8 * dusk) + glow[i] * 0.8 * dusk);
    }
    return s;
}

void draw_progress(int w, int h, const char* caption, float fraction) {
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    float bw = float(w) * 0.5f, bh = 24;
    ImVec2 p{(float(w) - bw) / 2, float(h) / 2};
    dl->AddRectFilled({0, 0}, {float(w), float(h)}, IM_COL32(40, 30, 24, 255));
    dl->AddText({p.x, p.y - 24}, IM_COL32(250, 235, 200, 255), caption);
    dl->AddRect(p, {p.x + bw, p.y + bh}, IM_COL32(250, 235, 200, 255));
    dl->AddRectFilled({p.x + 3, p.y + 3}, {p.x + 3 + (bw - 6) * std::clamp(fraction, 0.0f, 1.0f), p.y + bh - 3},
                      IM_COL32(120, 170, 80, 255));
}

play_view::play_view(app::console_session& session, SDL_Window* window, const assets::image_maker& maker,
                     const assets::model_maker& models, gui_textures& textures, sound_player& sounds, world_start start)
    : session_(session),
      window_(window),
      textures_(textures),
      models_(models),
      sounds_(sounds),
      tiles_(maker),
      screen_view_(textures, &models),
      start_(start) {
    look_table looks = tiles_.looks(srv().items(), &models);
    tiles_.upload();
    world_ = std::make_unique<world_view>(srv().map(), tiles_, std::move(looks));
    objects_ = std::make_unique<object_view>(srv(), textures_, models);
    sky_ = std::make_unique<sky_view>();
    if (!sky_->error().empty()) std::fprintf(stderr, "The sky's shaders failed: %s\n", sky_->error().c_str());
    if (!world_->error().empty())
        std::fprintf(stderr, "The world view's shaders failed: %s\n", world_->error().c_str());
    // The window meshes every block within this many nodes of the eye: a range out of reason
    // would want more blocks than there is memory for.
    view_range_ = int(std::clamp(srv().api().settings.get_number("viewing_range", 80), 20.0, 500.0));
}

play_view::~play_view() { SDL_SetRelativeMouseMode(SDL_FALSE); }

engine::server& play_view::srv() { return session_.world().server(); }

player_ref play_view::player() { return srv().api().player(session_.world().acting_name()); }

void play_view::handle_event(const SDL_Event& ev) {
    const bool screen_open = srv().screens().current(session_.world().acting_name()) != nullptr;
    if (ev.type == SDL_MOUSEMOTION && SDL_GetRelativeMouseMode()) {
        player_ref p = player();
        p.set_look_horizontal(p.look_horizontal() - ev.motion.xrel * mouse_radians_per_pixel);
        p.set_look_vertical(std::clamp(p.look_vertical() + ev.motion.yrel * mouse_radians_per_pixel, -1.55, 1.55));
    }
    if (ev.type == SDL_MOUSEWHEEL && !screen_open && !paused_) {
        player_ref p = player();
        const int slots = hotbar_slots();
        int i = p.wield_index() - (ev.wheel.y > 0 ? 1 : -1);
        p.set_wield_index((i + slots - 1) % slots + 1);
    }
    // A click that is over before the next frame looks at the button still digs, punches or uses.
    if (ev.type == SDL_MOUSEBUTTONDOWN && SDL_GetRelativeMouseMode() && ev.button.button == SDL_BUTTON_LEFT)
        clicked_ = true;
    if (ev.type == SDL_MOUSEBUTTONDOWN && SDL_GetRelativeMouseMode() && ev.button.button == SDL_BUTTON_RIGHT) {
        auto pt = pointed();
        srv().actions().place_wielded(player(), pt ? *pt : pointed_thing{});
    }
    // The key that opened the chat types its own character too, which the line leaves out.
    if (ev.type == SDL_TEXTINPUT && swallow_text_) {
        swallow_text_ = false;
        ImVector<ImWchar>& queued = ImGui::GetIO().InputQueueCharacters;
        if (!queued.empty()) queued.pop_back();
    }
    if (ev.type != SDL_KEYDOWN) return;
    const SDL_Keycode key = ev.key.keysym.sym;
    // Enter and Escape are taken from the key's own event: the GUI library sees only whether a
    // key is down at each frame, and misses a tap that is over within one.
    if (chatting_) {
        swallow_text_ = false;  // a key that typed nothing: this one's character is the player's
        if (key == SDLK_ESCAPE) chatting_ = false;
        // Sent at the next frame, once the line has taken the characters typed before it.
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) send_chat_ = true;
        return;
    }
    if (screen_open || paused_) {
        if (screen_open && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) screen_view_.press_enter();
        if (key == SDLK_ESCAPE && paused_)
            paused_ = false;
        else if (key == SDLK_ESCAPE)
            srv().screens().escape(session_.world().acting_name());
        return;
    }
    if (key == SDLK_ESCAPE)
        paused_ = true;
    else if (key == SDLK_i)
        inventory_screen();
    else if (key == SDLK_q)
        srv().actions().drop_wielded(player(), 1);
    else if (key == SDLK_t || key == SDLK_SLASH) {
        chatting_ = true;
        swallow_text_ = true;
        send_chat_ = false;
        chat_line_ = key == SDLK_SLASH ? "/" : "";
    } else if (key == SDLK_F5)
        third_person_ = !third_person_;
    else if (key >= SDLK_1 && key < SDLK_1 + std::min(most_hotbar_keys, hotbar_slots()))
        player().set_wield_index(int(key - SDLK_1) + 1);
}

void play_view::inventory_screen() {
    // The inventory key opens the screen that the packages set for the player.
    const std::string& name = session_.world().acting_name();
    if (const screen* s = srv().players().inventory_screen(name)) srv().screens().show(name, "", *s);
}

void play_view::apply_controls() {
    const std::string& name = session_.world().acting_name();
    const bool free =
        !paused_ && !chatting_ && srv().screens().current(name) == nullptr && !srv().native().advert_running();
    SDL_SetRelativeMouseMode(free ? SDL_TRUE : SDL_FALSE);
    player_controls c;
    if (free) {
        const Uint8* k = SDL_GetKeyboardState(nullptr);
        Uint32 mouse = SDL_GetMouseState(nullptr, nullptr);
        c.up = k[SDL_SCANCODE_W];
        c.down = k[SDL_SCANCODE_S];
        c.left = k[SDL_SCANCODE_A];
        c.right = k[SDL_SCANCODE_D];
        c.jump = k[SDL_SCANCODE_SPACE];
        c.sneak = k[SDL_SCANCODE_LSHIFT] || k[SDL_SCANCODE_RSHIFT];
        c.aux1 = k[SDL_SCANCODE_E];
        c.dig = mouse & SDL_BUTTON(SDL_BUTTON_LEFT);
        c.place = mouse & SDL_BUTTON(SDL_BUTTON_RIGHT);
    }
    srv().players().set_controls(name, c);
}

std::optional<pointed_thing> play_view::pointed() {
    player_ref p = player();
    vec3 eye = p.pos_or({}) + vec3{0, eye_height, 0};
    for (const auto& hit : srv().api().map.raycast(eye, eye + p.look_dir() * reach, true, false)) {
        if (hit.is_object() && hit.object == object_ref(p)) continue;
        return hit;
    }
    return std::nullopt;
}

void play_view::step_world(double dt) {
    apply_controls();
    player_ref p = player();
    // Digging: hold the left button on a node for as long as the wielded item needs.
    const bool clicked = std::exchange(clicked_, false);
    const bool dig = p.controls().dig || clicked;
    if (dig) {
        auto pt = pointed();
        if (pt && pt->is_node()) {
            // Each node is dug from the start: turning to another one punches it and starts again.
            if (!digging_ || dig_node_ != pt->under) {
                srv().actions().hit_node(pt->under, p);
                dig_node_ = pt->under;
                dig_time_ = 0;
            }
            digging_ = true;
            dig_time_ += dt;
            const item_def& def = srv().items().def(srv().api().map.get_node(pt->under).id);
            dig_params d = srv().actions().dig_params_for(def.groups, p.wielded_item());
            dig_fraction_ = d.diggable && d.time > 0 ? float(std::min(1.0, dig_time_ / d.time)) : 0.0f;
            if (d.diggable && dig_time_ >= d.time) {
                srv().actions().finish_dig(pt->under, p);
                dig_time_ = 0;
                digging_ = false;
            }
        } else if (!digging_) {
            // A click at an object punches it, or uses the item on it; at nothing it only uses the item.
            const item_def* held = srv().items().find(p.wielded_item().name);
            const bool usable = held && held->on_use;
            if (pt && pt->is_object() && !usable)
                pt->object.punch(p, seconds_since_last_punch(), &srv().actions().capabilities_of(p.wielded_item()));
            else if (usable)
                srv().actions().use_wielded(p, pt ? *pt : pointed_thing{});
            digging_ = true;
        }
    } else {
        digging_ = false;
        dig_time_ = 0;
        dig_fraction_ = 0;
    }
    step_acc_ += dt;
    int steps = 0;
    const auto began = std::chrono::steady_clock::now();
    while (step_acc_ >= step_s && steps < max_steps_a_frame) {
        // After a long step (a chunk taken in, a save) the steps still due wait for the next
        // frames, which run more than one step until the world has caught up.
        if (steps > 0 && std::chrono::steady_clock::now() - began > steps_budget) break;
        objects_->before_step(p.pos_or({}), view_range_);
        srv().step();
        step_acc_ -= step_s;
        ++steps;
    }
    // A slow frame drops time rather than piling it up.
    if (steps == max_steps_a_frame) step_acc_ = 0;
    step_acc_ = std::min(step_acc_, max_steps_a_frame * step_s);
}

// In game time, which stands still while the game is paused. The first punch is a full one.
int play_view::hotbar_slots() {
    const engine::player_state* own = srv().players().state(session_.world().acting_name());
    return std::clamp(own ? own->hotbar_itemcount : most_hotbar_keys, 1, 32);
}

double play_view::seconds_since_last_punch() {
    const double now = srv().clock().game_time();
    const double since = last_punch_s_ ? now - *last_punch_s_ : std::numeric_limits<double>::infinity();
    last_punch_s_ = now;
    return since;
}

bool play_view::start_frame(int w, int h) {
    // The world starts behind the progress bar until the blocks around the player are there and
    // the window has meshed as many, nearest first, so that the first frame of the world shows
    // the ground rather than an empty sky. Meshing now costs the start nothing: it would take
    // the first frames of the world otherwise.
    constexpr int near_x = 2, near_y = 1, near_z = 2;
    constexpr int near_blocks = (2 * near_x + 1) * (2 * near_y + 1) * (2 * near_z + 1);
    constexpr double give_up_s = 20;  // a start that takes longer shows what there is
    srv().step();
    const node_pos at = engine::block_of(round_node(player().pos_or({})));
    int loaded = 0;
    for (int dz = -near_z; dz <= near_z; ++dz)
        for (int dy = -near_y; dy <= near_y; ++dy)
            for (int dx = -near_x; dx <= near_x; ++dx)
                loaded += srv().map().loaded_block(at + node_pos{dx, dy, dz}) != nullptr;
    world_->update(make_camera(w, h), view_range_, 2 * mesh_budget_ms);
    const int meshed = std::min(world_->meshed_blocks(), near_blocks);
    const float fraction =
        world_start::view_made + (1 - world_start::view_made) * float(loaded + meshed) / float(2 * near_blocks);
    // Shown in this frame: the bar is seen for at least a frame, however quick the start.
    draw_progress(w, h, "Starting the world...", fraction);
    ++start_.frames_shown;
    const bool ready = loaded == near_blocks && meshed == near_blocks;
    return (ready && start_.frames_shown >= 2) || clock_ > give_up_s;
}

camera play_view::make_camera(int w, int h) {
    player_ref p = player();
    camera cam;
    const double alpha = paused_ ? 1.0 : std::min(1.0, step_acc_ / step_s);
    std::optional<vec3> mount;
    if (const object_ref parent = p.attached_to(); parent.valid())
        mount = objects_->drawn_at(parent.id(), parent.pos_or({}), alpha);
    cam.eye =
        eye_position(objects_->drawn_at(p.id(), p.pos_or({}), alpha), mount, p.look_horizontal(), p.eye_offset().first);
    cam.yaw = p.look_horizontal();
    cam.pitch = p.look_vertical();
    cam.aspect = double(w) / std::max(1, h);
    if (third_person_) cam.eye -= p.look_dir() * 3.0;
    return cam;
}

void play_view::frame(double dt, int w, int h) {
    clock_ += dt;
    if (loading_) {
        if (!start_frame(w, h)) return;
        loading_ = false;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_.since).count();
        char line[128];
        std::snprintf(line, sizeof line, "The world is ready after %.2f s, %d frames behind the progress bar", seconds,
                      start_.frames_shown);
        srv().api().log.action(line);
    }
    using trace_clock = std::chrono::steady_clock;
    auto ms_since = [](trace_clock::time_point t) {
        return std::chrono::duration<double, std::milli>(trace_clock::now() - t).count();
    };
    const auto step_start = trace_clock::now();
    if (!paused_) step_world(dt);
    trace_step_ms_ = std::max(trace_step_ms_, ms_since(step_start));

    camera cam = make_camera(w, h);
    sky_look sky = sky_at(srv().clock().time_of_day(), player().sky());
    // Where no sunlight reaches the eye, deep in a cave or the realm far below, the sky and
    // the fog that takes its tint go dark with it, and no sun or moon shows.
    const node_pos eye = round_node(cam.eye);
    const float sunlit = float(srv().map().natural_light(eye, 0.5).value_or(15)) / 15.0f;
    sky.r *= sunlit, sky.g *= sunlit, sky.b *= sunlit;
    sky.top_r *= sunlit, sky.top_g *= sunlit, sky.top_b *= sunlit;
    if (sunlit <= 0) sky.sun_and_moon = false;
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const auto mesh_start = trace_clock::now();
    world_->update(cam, view_range_, mesh_budget_ms);
    trace_mesh_ms_ = std::max(trace_mesh_ms_, ms_since(mesh_start));
    tiles_.animate(clock_);
    // The sky goes behind the world's solid faces, where they leave the screen bare: drawn
    // first, each of its pixels would be worked out only to be covered.
    world_->draw(cam, sky, view_range_, clock_, [&] { sky_->draw(cam, sky); });
    object_view::frame_input objects{.cam = cam,
                                     .sky = sky,
                                     .view_range = view_range_,
                                     .dt = dt,
                                     .alpha = paused_ ? 1.0 : std::min(1.0, step_acc_ / step_s),
                                     .time_s = clock_,
                                     .self = player().id(),
                                     .hidden = third_person_ ? std::nullopt : std::optional(player().id()),
                                     .pointed = std::nullopt,
                                     .dig_fraction = digging_ ? dig_fraction_ : 0.0f,
                                     .screen_h = h};
    if (auto pt = pointed(); pt && pt->is_node()) objects.pointed = pt->under;
    objects_->draw(objects);
    sounds_.sync(srv().effects().sounds());
    objects_->draw_labels(objects, w, h);
    // WH_WINDOW_TRACE: every two seconds, the frame rate, the longest frame and the longest
    // time that the world's steps (generation included) and meshing took in one frame.
    trace_frames_ += 1;
    trace_longest_ = std::max(trace_longest_, dt);
    if ((trace_s_ += dt) >= 2.0) {
        if (std::getenv("WH_WINDOW_TRACE"))
            std::fprintf(stderr,
                         "%.1f frames a second, longest %.0f ms (steps %.0f ms, meshing %.0f ms), %d blocks meshed, "
                         "%d draws of %ld triangles, %d particles, eye %.1f %.1f %.1f\n",
                         trace_frames_ / trace_s_, trace_longest_ * 1000, trace_step_ms_, trace_mesh_ms_,
                         world_->meshed_blocks(), world_->stats().draws, world_->stats().triangles,
                         objects_->particles_drawn(), cam.eye.x, cam.eye.y, cam.eye.z);
        trace_s_ = 0;
        trace_frames_ = 0;
        trace_longest_ = trace_step_ms_ = trace_mesh_ms_ = 0;
    }

    if (!third_person_ && player().hp() > 0) draw_wielded(w, h, sky);
    draw_hud(w, h);
    note_saving();
    // The pause box stands alone over the world: the open screen, the chat, the shop button
    // and the advert wait under it, and nothing of them answers until the game goes on.
    if (paused_) {
        draw_pause(w, h);
        return;
    }
    draw_native(w, h);
    draw_chat(w, h);
    draw_open_screen(w, h);
    draw_save_notice(w, h);
}

void play_view::note_saving() {
    const bool failing = srv().db().last_save_failed();
    if (failing && !failing_since_) {
        failing_since_ = std::chrono::steady_clock::now();
        save_notice_ = save_failure_notice(srv().db().last_error());
    } else if (!failing && failing_since_) {
        failing_since_.reset();
        save_notice_.clear();
    }
}

int play_view::unsaved_minutes() const {
    if (!failing_since_) return 0;
    // The last save that worked was up to one autosave before the first that failed.
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - *failing_since_).count() +
                     engine::server::autosave_interval_s;
    return std::max(1, int(std::ceil(s / 60)));
}

void play_view::draw_save_notice(int w, int h) {
    if (save_notice_.empty()) {
        trace_.cleared();
        return;
    }
    // Under the shop button, over any open screen: the player should not miss it.
    const float ui = gui_scale(float(h)), px = ImGui::GetFont()->FontSize * ui;
    draw_notice(ImGui::GetForegroundDrawList(), float(w) / 2, 44 * ui, float(w) * 0.7f, px, save_notice_);
    trace_.shown(save_notice_);
}

screen_backend play_view::backend() {
    engine::server& host = srv();
    player_ref p = player();
    auto self = [p](const inventory_location& l) {
        return l.type == inventory_location::kind::none
                   ? inventory_location{.type = inventory_location::kind::player, .name = p.name()}
                   : l;
    };
    return {
        .item_image =
            [&host, models = &models_](const std::string& item) {
                const item_def* d = host.items().find(item);
                return d ? picture_of(*d, models) : item_picture(item + ".png");
            },
        .stacks =
            [&host, p](const inventory_location& loc, const std::string& list) {
                inventory_ref inv = loc.type == inventory_location::kind::none
                                        ? p.inventory()
                                        : inventory_ref(&host.api().inventories, loc);
                return inv.list(list);
            },
        .move =
            [&host, p, self](const inventory_location& from, const std::string& fl, int fi,
                             const inventory_location& to, const std::string& tl, int ti, int count) {
                host.actions().move_items(p, {self(from), fl, fi, self(to), tl, ti, count});
            },
        .description =
            [&host](const std::string& item) {
                const item_def* d = host.items().find(item);
                return d ? d->description : item;
            },
        .shift_move =
            [&host, p, self](const inventory_location& from, const std::string& fl, int fi,
                             const inventory_location& to, const std::string& tl) {
                // Onto stacks of the same kind first, then into empty slots, while any is left.
                const inventory_location src = self(from), dst = self(to);
                inventory_ref in(&host.api().inventories, dst);
                for (bool onto_empty : {false, true}) {
                    for (int i = 0; i < in.size(tl); ++i) {
                        const item_stack moving = inventory_ref(&host.api().inventories, src).stack(fl, fi);
                        if (moving.empty()) return;
                        const item_stack there = in.stack(tl, i);
                        if (onto_empty ? !there.empty() : there.empty() || !there.same_kind(moving)) continue;
                        host.actions().move_items(p, {src, fl, fi, dst, tl, i, 0});
                    }
                }
            },
        .model_box = [&host, p](const std::string& mesh) -> std::optional<assets::box3> {
            auto box_of = [](const aabb& b) {
                return assets::box3{float(b.min.x), float(b.min.y), float(b.min.z),
                                    float(b.max.x), float(b.max.y), float(b.max.z)};
            };
            if (p.properties().mesh == mesh) return box_of(p.properties().collisionbox);
            for (const std::string& name : host.items().entity_names())
                if (const entity_type* e = host.items().entity(name); e && e->initial_properties.mesh == mesh)
                    return box_of(e->initial_properties.collisionbox);
            return std::nullopt;
        },
    };
}

void play_view::draw_open_screen(int w, int h) {
    const std::string& name = session_.world().acting_name();
    const auto* open = srv().screens().current(name);
    if (!open) {
        last_screen_.reset();
        return;
    }
    // A screen shown anew starts from its own texts, with nothing held.
    if (open->name != last_screen_) {
        screen_view_.reset();
        last_screen_ = open->name;
    }
    auto result = screen_view_.draw(open->layout, float(w), float(h), backend(), name);
    if (!result) return;
    if (result->fields.contains("quit") && result->close) {
        srv().screens().escape(name);
        return;
    }
    std::vector<engine::screen_host::sent_field> sent;
    for (const auto& [k, v] : result->fields) sent.push_back({.name = k, .value = v});
    // What the window sends is what the screen holds; a refusal is a fault of the window's own.
    if (auto refused = srv().screens().submit(name, sent)) srv().api().log.warning("The screen refused: " + *refused);
}

void play_view::draw_hud(int w, int h) {
    // Beneath any open screen; it grows with the window as screens do.
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const float ui = gui_scale(float(h)), text_px = ImGui::GetFont()->FontSize * ui;
    const float cx = float(w) / 2, cy = float(h) / 2;
    player_ref p = player();
    // An open screen covers the hotbar and health; they would only show through its edges.
    if (srv().screens().current(session_.world().acting_name())) return;
    dl->AddLine({cx - 8 * ui, cy}, {cx + 8 * ui, cy}, IM_COL32(255, 255, 255, 200), 2 * ui);
    dl->AddLine({cx, cy - 8 * ui}, {cx, cy + 8 * ui}, IM_COL32(255, 255, 255, 200), 2 * ui);
    auto be = backend();
    auto main = p.inventory().list("main");
    // The hotbar is as long, and its slots look, as the packages set for the player.
    const int slots = hotbar_slots();
    const engine::player_state* own = srv().players().state(p.name());
    const std::string bar = own ? own->hotbar_image : "", chosen = own ? own->hotbar_selected_image : "";
    const float slot = std::min(48.0f * ui, float(w) / float(slots + 1));
    const float x0 = cx - slot * float(slots) / 2, y0 = float(h) - slot - 8 * ui;
    const float inset = slot * 0.1f;
    auto picture = [&](const std::string& image, ImVec2 a, ImVec2 b) {
        dl->AddImage((ImTextureID)(intptr_t)textures_.get(image).id, a, b);
    };
    for (int i = 0; i < slots; ++i) {
        ImVec2 a{x0 + float(i) * slot, y0}, b{x0 + float(i + 1) * slot - 2 * ui, y0 + slot - 2 * ui};
        if (bar.empty())
            dl->AddRectFilled(a, b, IM_COL32(30, 24, 20, 180), 4 * ui);
        else
            picture(bar, a, b);
        if (i + 1 == p.wield_index()) {
            if (chosen.empty())
                dl->AddRect(a, b, IM_COL32(255, 230, 140, 255), 4 * ui, 0, 3 * ui);
            else
                picture(chosen, a, b);
        }
        if (i < int(main.size()) && !main[std::size_t(i)].empty()) {
            const item_stack& st = main[std::size_t(i)];
            draw_item(dl, textures_, be.item_image(st.name), {a.x + inset, a.y + inset}, {b.x - inset, b.y - inset});
            draw_stack_marks(dl, st, {a.x + inset / 2, a.y + inset / 2}, {b.x - inset / 2, b.y - inset / 2}, text_px);
        }
    }
    // Health and breath as rows of small hearts and bubbles over the hotbar.
    const int hp = p.hp(), breath = p.breath();
    const float r = 5 * ui, step = 14 * ui, row_y = y0 - 12 * ui;
    for (int i = 0; i < 10; ++i) {
        // A heart is two points of health: an odd count leaves its left half red.
        const ImVec2 at{x0 + 8 * ui + i * step, row_y};
        draw_heart(dl, at, r * 1.2f, IM_COL32(60, 20, 20, 200));
        if (hp > i * 2) {
            const bool whole = hp >= (i + 1) * 2;
            dl->PushClipRect({at.x - 2 * r, at.y - 2 * r}, {whole ? at.x + 2 * r : at.x, at.y + 2 * r}, true);
            draw_heart(dl, at, r * 1.2f, IM_COL32(220, 40, 40, 255));
            dl->PopClipRect();
        }
        // Ten bubbles stand for the whole breath, shown only while some of it is gone.
        const int breath_max = p.properties().breath_max;
        if (breath_max > 0 && breath < breath_max)
            dl->AddCircle({x0 + slot * float(slots) - 8 * ui - float(i) * step, row_y}, r,
                          breath * 10 > i * breath_max ? IM_COL32(120, 180, 255, 255) : IM_COL32(60, 60, 90, 120), 0,
                          1.5f * ui);
    }
    // The pointed node as the inventory names it, with its info text under; an object's info text.
    std::string label;
    if (auto pt = pointed(); pt && pt->is_node()) {
        const std::string name = srv().api().map.node_name(pt->under);
        label = be.description ? be.description(name) : name;
        if (label.empty()) label = name;
        if (std::string info = srv().api().map.meta(pt->under).get_string("infotext"); !info.empty())
            label += "\n" + info;
    } else if (pt && pt->is_object()) {
        label = pt->object.properties().infotext;
    }
    if (!label.empty()) shadowed_text(dl, {8 * ui, 8 * ui}, text_px, IM_COL32(255, 255, 255, 230), unmarked(label));
}

void play_view::draw_wielded(int w, int h, const sky_look& sky) {
    // The wielded item, or the bare hand, low on the right; it swings while digging or punching.
    player_ref p = player();
    const item_stack held = p.wielded_item();
    const float side = float(std::min(w, h)) * 0.32f;
    const float swing = digging_ ? float(std::sin(clock_ * 14.0)) : 0.0f;
    const float bob = float(std::sin(clock_ * 3.0)) * 2.0f;
    const ImVec2 c{float(w) - side * 0.75f - swing * side * 0.15f, float(h) - side * 0.45f + bob + swing * side * 0.2f};
    const float angle = -0.5f + swing * 0.6f;
    auto at = [&](float x, float y) {
        const float cs = std::cos(angle), sn = std::sin(angle);
        return ImVec2{c.x + (x * cs - y * sn) * side / 2, c.y + (x * sn + y * cs) * side / 2};
    };
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    // Lit as the player stands, like everything else in the world.
    const float l = objects_->light_at(p.pos_or({}) + vec3{0, 1, 0}, sky);
    auto lit = [l](int r, int g, int b) {
        return IM_COL32(int(float(r) * l), int(float(g) * l), int(float(b) * l), 255);
    };
    if (held.empty()) {
        dl->AddQuadFilled(at(-0.25f, -0.2f), at(0.25f, -0.2f), at(0.3f, 1.6f), at(-0.3f, 1.6f), lit(216, 162, 122));
        return;
    }
    const item_picture pic = backend().item_image(held.name);
    if (pic.block) {
        // A node is held as a block of itself; it dips with the swing rather than turning.
        const float half = side * 0.42f;
        draw_item(dl, textures_, pic, {c.x - half, c.y - half}, {c.x + half, c.y + half}, lit(255, 255, 255));
        return;
    }
    const auto& t = textures_.get(pic.flat);
    dl->AddImageQuad((ImTextureID)(intptr_t)t.id, at(-1, -1), at(1, -1), at(1, 1), at(-1, 1), {0, 0}, {1, 0}, {1, 1},
                     {0, 1}, lit(255, 255, 255));
}

void play_view::draw_native(int w, int h) {
    engine::native_stub& native = srv().native();
    // The app's shop button, top right; it can be pressed whenever the pointer is free. It is
    // measured in the HUD's units, so that it grows and shrinks with the window as the hotbar does.
    const float ui = gui_scale(float(h));
    const ImVec2 size{64 * ui, 26 * ui};
    const float margin = 8 * ui;
    ImGui::SetNextWindowPos({float(w) - margin - size.x, margin});
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("##shop", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground);
    {
        const ImVec2 at = ImGui::GetCursorScreenPos();
        if (ImGui::InvisibleButton("##shop_button", size)) native.press_shop();
        const ImGuiCol look = ImGui::IsItemActive()    ? ImGuiCol_ButtonActive
                              : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered
                                                       : ImGuiCol_Button;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        dl->AddRectFilled(at, {at.x + size.x, at.y + size.y}, ImGui::GetColorU32(look), 4 * ui);
        const float text_px = ImGui::GetIO().Fonts->Fonts[0]->FontSize * ui;
        ImFont* font = gui_font(text_px);
        const ImVec2 text = font->CalcTextSizeA(text_px, FLT_MAX, 0, "Shop");
        dl->AddText(font, text_px, {at.x + (size.x - text.x) / 2, at.y + (size.y - text.y) / 2},
                    ImGui::GetColorU32(ImGuiCol_Text), "Shop");
    }
    ImGui::End();
    ImGui::PopStyleVar();
    if (!native.advert_running()) return;
    // The stand-in advert: a card that ends by itself, watched, or that the player skips.
    ImGui::SetNextWindowPos({float(w) / 2, float(h) / 2}, 0, {0.5f, 0.5f});
    ImGui::SetNextWindowSize({float(w) * 0.5f, float(h) * 0.4f});
    ImGui::Begin("Advert", nullptr,
                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                     ImGuiWindowFlags_NoMove);
    {
        const scaled_text text(ui);
        ImGui::TextWrapped("A stand-in advert, drawn by the game itself.");
        ImGui::Text("It ends in %.0f s.", std::ceil(native.advert_left_s()));
        ImGui::ProgressBar(float(1.0 - native.advert_left_s() / engine::native_stub::advert_seconds), {-1, 0});
        if (ImGui::Button("Skip", {120 * ui, 0})) native.end_advert(false);
    }
    ImGui::End();
}

void play_view::draw_chat(int w, int h) {
    const std::string& name = session_.world().acting_name();
    // Under any open screen, like the rest of the HUD.
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const float ui = gui_scale(float(h)), text_px = ImGui::GetFont()->FontSize * ui;
    // The newest lines stand lowest, over the line being typed and clear of the hotbar; each
    // fades a while after it came, and all come back while the chat is open.
    const float entry_y = float(h) - 110 * ui;
    if (const auto* lines = srv().chat().recent(name)) {
        chat_seen_.update(*lines, clock_);
        constexpr std::size_t most_lines = 6, most_lines_open = 12;
        ImFont* font = gui_font(text_px);
        auto measure = [&](std::string_view t) {
            return font->CalcTextSizeA(text_px, FLT_MAX, 0, t.data(), t.data() + t.size()).x;
        };
        const float left = 10 * ui, width = float(w) - 2 * left, row_h = text_px * 1.4f;
        float y = entry_y - 30 * ui;
        std::size_t back = 0;
        for (auto it = lines->rbegin(); it != lines->rend() && back < (chatting_ ? most_lines_open : most_lines);
             ++it, ++back) {
            const float opacity = chat_seen_.opacity(back, clock_, chatting_);
            if (opacity <= 0) break;  // the older lines have faded too
            const int alpha = int(230 * opacity);
            // A line shows in the colours its marks give, the marks themselves left out.
            const std::vector<chat_row> rows = wrap_marked(*it, width, measure);
            for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
                for (const chat_piece& piece : *row) {
                    const std::uint32_t c = piece.rgb;
                    shadowed_text(dl, {left + piece.x, y}, text_px,
                                  IM_COL32((c >> 16) & 255, (c >> 8) & 255, c & 255, alpha), piece.text);
                }
                y -= row_h;
            }
        }
    }
    if (!chatting_) return;
    ImGui::SetNextWindowPos({10 * ui, entry_y});
    ImGui::Begin("##chat", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
    bool entered = false;
    {
        const scaled_text text(ui);
        char buf[512];
        std::snprintf(buf, sizeof buf, "%s", chat_line_.c_str());
        ImGui::SetKeyboardFocusHere();
        ImGui::SetNextItemWidth(float(w) * 0.6f);
        entered = ImGui::InputText("##line", buf, sizeof buf, ImGuiInputTextFlags_EnterReturnsTrue);
        chat_line_ = buf;
    }
    ImGui::End();
    if (entered || send_chat_) {
        if (!chat_line_.empty()) srv().chat().receive(name, chat_line_);
        chatting_ = send_chat_ = false;
        chat_line_.clear();
    }
}

void play_view::draw_pause(int w, int h) {
    // The world dims under the box, HUD and all.
    ImGui::GetBackgroundDrawList()->AddRectFilled({0, 0}, {float(w), float(h)}, IM_COL32(0, 0, 0, 110));
    ImGui::SetNextWindowPos({float(w) / 2, float(h) / 2}, 0, {0.5f, 0.5f});
    ImGui::SetNextWindowFocus();
    ImGui::Begin("##paused", nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoDecoration);
    const float ui = gui_scale(float(h));
    {
        // The title grows with the window as the rest does, and stands out from it.
        const scaled_text title(ui * 1.6f);
        ImGui::TextUnformatted("Paused");
    }
    {
        const scaled_text text(ui);
        ImGui::Separator();
        for (const char* line : controls_help) ImGui::TextUnformatted(line);
        ImGui::Separator();
        if (failing_since_) {
            ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 170, 140, 255));
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 200 * ui);
            ImGui::TextWrapped("Saving the world fails: leaving now loses what happened since the last good save.");
            ImGui::PopTextWrapPos();
            ImGui::PopStyleColor();
        }
        if (ImGui::Button("Continue", {200 * ui, 0})) paused_ = false;
        if (ImGui::Button("Exit to menu", {200 * ui, 0})) exit_to_menu_ = true;
    }
    ImGui::End();
}

}  // namespace wh::window
