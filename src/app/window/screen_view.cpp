/*
 * Lays out and draws a screen's elements with ImGui and turns clicks, typing and drags into
 * results and item moves. frame_of fixes the scale and origin; draw then visits the elements in
 * order with a handler for each type, and afterwards settles the area tooltips, the Escape key,
 * the carried stack and the tooltip box. Typed texts, choices, model turns and the held stack live
 * in the view between frames, keyed by element name or place, and current_fields gathers the texts
 * and choices for a result. style_gui has to run first, since text sizes are read from the fonts
 * it adds.
 */
#include "app/window/screen_view.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstring>

#include "app/window/rich_text.h"
#include "app/window/screen_models.h"

namespace wh::window {
namespace {

constexpr float slot_units = 1.0f;  // an inventory slot is one unit square
// Half the gap goes to each side of a slot: the drawn square starts 0.04 in and is 0.92 wide.
constexpr float slot_gap = 0.08f;
constexpr double drag_degrees_per_pixel = 0.5;

// Turns a screen's units into window pixels, (ox, oy) being where its 0,0 falls: with unit 50 and
// ox 100, x = 2 lands at 200. Sizes never go below one pixel, since ImGui's invisible buttons need
// a size and screen_models draws nothing smaller.
struct scale {
    float unit, ox, oy;
    ImVec2 at(vec2 p) const { return {ox + float(p.x) * unit, oy + float(p.y) * unit}; }
    ImVec2 size(vec2 s) const { return {std::max(1.0f, float(s.x) * unit), std::max(1.0f, float(s.y) * unit)}; }
};

// ImGui takes a texture as a pointer-sized handle, so the GL name is widened before the cast.
ImTextureID tex(const gui_texture& t) { return (ImTextureID)(intptr_t)t.id; }

// Joins several lambdas into one object whose call operators std::visit chooses between by element
// type.
template <class... F>
struct overloaded : F... {
    using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;

// The height of the usual text before the window scales it: the first font's.
float usual_text_px() { return ImGui::GetIO().Fonts->Fonts[0]->FontSize; }

ImU32 im_colour(std::uint32_t argb) { return IM_COL32((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24); }

// One word of a run and the blanks after it, measured at its size.
struct text_piece {
    // Points into the document, as text does, so the pieces hold only while the document does.
    const text_run* run;
    std::string_view text;  // the word and its blanks
    std::size_t word_length;
    float size, word_width, width;
};

// Lays the paragraphs out in lines no wider than `width` from `origin`, draws them and
// gives the height they take. `scale` turns style sizes into pixels.
float draw_rich_document(ImDrawList* dl, const rich_document& doc, ImVec2 origin, float width, float scale) {
    const float base = usual_text_px();
    const float usual = base * scale;
    float y = 0;
    for (const text_paragraph& para : doc.paragraphs) {
        std::vector<text_piece> pieces;
        for (const text_run& run : para.runs) {
            const float size = (run.style.size > 0 ? run.style.size : base) * scale;
            ImFont* font = gui_font(size);
            std::string_view t = run.text;
            while (!t.empty()) {
                // A word may be empty where the run starts with blanks; a piece never is.
                const std::size_t word = std::min(t.find(' '), t.size());
                // For "  ab  cd" the pieces are two blanks with an empty word, "ab" with two
                // blanks, and "cd". A piece has at least one byte, so the loop comes to an end.
                const std::size_t end = std::min(t.find_first_not_of(' ', word), t.size());
                const std::string_view piece = t.substr(0, end);
                const float ww = font->CalcTextSizeA(size, FLT_MAX, 0, piece.data(), piece.data() + word).x;
                const float w = font->CalcTextSizeA(size, FLT_MAX, 0, piece.data(), piece.data() + piece.size()).x;
                pieces.push_back({&run, piece, word, size, ww, w});
                t.remove_prefix(end);
            }
        }
        // Lines: pieces while they fit; a word wider than the whole line stands alone.
        std::size_t first = 0;
        // Runs at least once, so an empty paragraph still takes one line of the usual height.
        do {
            std::size_t last = first;
            float line_w = 0, line_h = pieces.empty() ? usual : 0;
            while (last < pieces.size()) {
                const text_piece& p = pieces[last];
                // Only the word has to fit, not its blanks: at width 100, a line of 60 still takes
                // a word of 40 with 4 of blanks. The first piece is taken whatever its width,
                // without which the loop over lines would never move on.
                if (last > first && line_w + p.word_width > width) break;
                line_w += p.width;
                line_h = std::max(line_h, p.size);
                ++last;
            }
            const bool final_line = last >= pieces.size();
            // The blanks after the line's last word take no room.
            float text_w = line_w;
            if (last > first) text_w -= pieces[last - 1].width - pieces[last - 1].word_width;
            float x = 0, gap_extra = 0;
            if (para.align == text_align::center) x = (width - text_w) / 2;
            if (para.align == text_align::right) x = width - text_w;
            // The spare width is shared among the gaps between pieces: 30 pixels left over and 4
            // pieces give 10 each. The last line keeps its natural spacing, and a single piece has
            // no gap to widen, so the division by zero is kept out.
            if (para.align == text_align::justify && !final_line && last - first > 1)
                gap_extra = std::max(0.0f, width - text_w) / float(last - first - 1);
            // A word wider than the line would otherwise start left of the box when centred or set
            // right.
            x = std::max(0.0f, x);
            for (std::size_t k = first; k < last; ++k) {
                const text_piece& p = pieces[k];
                const text_style& st = p.run->style;
                const ImVec2 at{origin.x + x, origin.y + y + line_h - p.size};
                const char* b = p.text.data();
                const char* e = b + p.word_length;
                const ImU32 col = im_colour(st.color);
                ImFont* font = gui_font(p.size);
                const int from = dl->VtxBuffer.Size;
                dl->AddText(font, p.size, at, col, b, e);
                // Bold is the word drawn again a fourteenth of its size to the right, 2 pixels at
                // size 28. It comes before the slant so that both copies lean.
                if (st.bold) dl->AddText(font, p.size, {at.x + std::max(1.0f, p.size / 14), at.y}, col, b, e);
                if (st.italic) {
                    // Slanted by shearing what was just drawn about its baseline.
                    const float base = at.y + p.size;
                    // At size 20 the top of the word moves 4 pixels right and the bottom stays
                    // put.
                    for (int v = from; v < dl->VtxBuffer.Size; ++v)
                        dl->VtxBuffer[v].pos.x += (base - dl->VtxBuffer[v].pos.y) * 0.2f;
                }
                if (st.underline)
                    dl->AddLine({at.x, at.y + p.size}, {at.x + p.word_width, at.y + p.size}, col,
                                std::max(1.0f, p.size / 14));
                x += p.width + gap_extra;
            }
            y += line_h;
            first = last;
        } while (first < pieces.size());
    }
    return y;
}

// A location of no kind stands for the player's own inventory; giving it the player's name lets it
// compare equal to the same place spelled out.
inventory_location own(const inventory_location& l, const std::string& self) {
    if (l.type == inventory_location::kind::none) return {.type = inventory_location::kind::player, .name = self};
    return l;
}

}  // namespace

float gui_scale(float window_h) { return std::clamp(window_h / usual_window_h, least_gui_scale, most_gui_scale); }

// Needs an ImGui context, and has to run before the font atlas is built. Once is enough: a second
// call would add the fonts again.
void style_gui() {
    // Warm browns, the palette of the game's own art, for every widget the GUI library draws.
    ImGuiStyle& style = ImGui::GetStyle();
    ImVec4* c = style.Colors;
    auto rgb = [](int r, int g, int b, int a = 255) { return ImVec4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); };
    c[ImGuiCol_Text] = rgb(250, 238, 214);
    c[ImGuiCol_WindowBg] = rgb(40, 32, 26, 240);
    c[ImGuiCol_ChildBg] = rgb(0, 0, 0, 0);
    c[ImGuiCol_PopupBg] = rgb(34, 26, 20, 245);
    c[ImGuiCol_Border] = rgb(150, 120, 80, 200);
    c[ImGuiCol_FrameBg] = rgb(70, 54, 42);
    c[ImGuiCol_FrameBgHovered] = rgb(92, 72, 54);
    c[ImGuiCol_FrameBgActive] = rgb(104, 82, 60);
    c[ImGuiCol_TitleBg] = rgb(62, 46, 34);
    c[ImGuiCol_TitleBgActive] = rgb(96, 68, 44);
    c[ImGuiCol_TitleBgCollapsed] = rgb(62, 46, 34, 180);
    c[ImGuiCol_Button] = rgb(120, 84, 52);
    c[ImGuiCol_ButtonHovered] = rgb(150, 106, 64);
    c[ImGuiCol_ButtonActive] = rgb(96, 66, 40);
    c[ImGuiCol_Header] = rgb(120, 84, 52);
    c[ImGuiCol_HeaderHovered] = rgb(150, 106, 64);
    c[ImGuiCol_HeaderActive] = rgb(96, 66, 40);
    c[ImGuiCol_CheckMark] = rgb(246, 214, 138);
    c[ImGuiCol_SliderGrab] = c[ImGuiCol_ScrollbarGrab] = rgb(130, 96, 62);
    c[ImGuiCol_SliderGrabActive] = c[ImGuiCol_ScrollbarGrabActive] = rgb(160, 120, 76);
    c[ImGuiCol_ScrollbarGrabHovered] = rgb(150, 110, 70);
    c[ImGuiCol_ScrollbarBg] = rgb(30, 24, 20, 120);
    c[ImGuiCol_Separator] = rgb(150, 120, 80, 160);
    c[ImGuiCol_TextSelectedBg] = rgb(170, 120, 64, 120);
    c[ImGuiCol_PlotHistogram] = rgb(120, 170, 80);
    c[ImGuiCol_NavHighlight] = rgb(246, 214, 138);
    style.FrameRounding = 3;
    style.WindowRounding = 4;
    style.GrabRounding = 3;

    // Fonts are baked as bitmaps, so a few sizes are kept and gui_font picks the nearest, which
    // leaves little stretching. usual_text_px reads the first entry, so 13 has to stay in front.
    ImFontAtlas* fonts = ImGui::GetIO().Fonts;
    // The usual size first: it stays the default font.
    for (float px : {13.0f, 20.0f, 26.0f, 39.0f}) {
        ImFontConfig config;
        config.SizePixels = px;
        fonts->AddFontDefault(&config);
    }
}

// Needs a current window, as the scale is set on it. At scale 1.7 the text is to be 22.1 pixels:
// the font of 20 is nearest and the window scale makes up the rest, 1.105.
scaled_text::scaled_text(float scale) {
    const float px = usual_text_px() * scale;
    ImFont* font = gui_font(px);
    ImGui::PushFont(font);
    ImGui::SetWindowFontScale(px / font->FontSize);
}

// Puts back the font alone; the window's font scale stays, and a caller that draws on in the same
// window sets it again, as the label handler does.
scaled_text::~scaled_text() { ImGui::PopFont(); }

// Starts from the current font and changes it only for a closer one, so a tie keeps the earlier
// choice. For 32 pixels, 26 is 6 away and 39 is 7, so 26 is taken.
ImFont* gui_font(float px) {
    ImFont* best = ImGui::GetFont();
    for (ImFont* f : ImGui::GetIO().Fonts->Fonts)
        if (std::abs(f->FontSize - px) < std::abs(best->FontSize - px)) best = f;
    return best;
}

// Gives the list after `from` in the ring, or nothing when `from` isn't in it or is all there is.
// With a chest list and a main list in the ring, each leads to the other.
std::optional<list_place> next_in_ring(const screen& s, const list_place& from, const std::string& self) {
    std::vector<list_place> ring;
    for (const auto& e : s.elements) {
        const auto* r = std::get_if<ui::list_ring>(&e);
        if (!r) continue;
        if (!r->list_name.empty()) {
            ring.push_back({own(r->location, self), r->list_name});
            continue;
        }
        for (const auto& shown : s.elements)
            if (const auto* l = std::get_if<ui::list>(&shown)) ring.push_back({own(l->location, self), l->list_name});
    }
    const inventory_location at = own(from.location, self);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (!(ring[i].location == at && ring[i].list == from.list)) continue;
        for (std::size_t k = 1; k < ring.size(); ++k) {
            // The modulo wraps past the end of the ring. Places equal to the start are passed
            // over, since the same list may be in the ring more than once.
            const list_place& next = ring[(i + k) % ring.size()];
            if (!(next.location == at && next.list == from.list)) return next;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

screen_view::screen_view(gui_textures& textures, const assets::model_maker* models)
    : textures_(textures), model_rows_(models) {}

// Defaulted here because destroying models_ needs the full definition of screen_models, which is
// included above.
screen_view::~screen_view() = default;

// An element with nothing stored under its name gives the value the screen set. A checkbox isn't
// gathered: its value goes out with the result that its own click sends.
screen_fields screen_view::current_fields(const screen& s) const {
    screen_fields f;
    for (const auto& e : s.elements) {
        if (auto* fld = std::get_if<ui::field>(&e)) {
            auto it = texts_.find(fld->name);
            f[fld->name] = it != texts_.end() ? it->second : fld->text;
        } else if (auto* ta = std::get_if<ui::text_area>(&e)) {
            auto it = texts_.find(ta->name);
            // A read-only area is shown, never sent: the screen's handler wrote it.
            if (!ta->name.empty() && !ta->readonly) f[ta->name] = it != texts_.end() ? it->second : ta->text;
        } else if (auto* dd = std::get_if<ui::dropdown>(&e)) {
            auto it = drops_.find(dd->name);
            int sel = it != drops_.end() ? it->second : dd->selected;
            // Choices count from 1, and 0 or anything out of range sends no entry. With items "a"
            // and "b", choice 2 goes out as "2" when send_index is set and as "b" otherwise.
            if (sel >= 1 && sel <= int(dd->items.size()))
                f[dd->name] = dd->send_index ? std::to_string(sel) : dd->items[std::size_t(sel - 1)];
        }
    }
    return f;
}

screen_frame frame_of(const screen& s, float window_w, float window_h) {
    // The screen's panel holds its inventory lists whole, even where they reach past its size,
    // and a dropdown beside it.
    vec2 own = s.size;
    for (const auto& e : s.elements)
        if (const auto* l = std::get_if<ui::list>(&e)) {
            own.x = std::max(own.x, l->pos.x + l->width * slot_units);
            own.y = std::max(own.y, l->pos.y + l->height * slot_units);
        } else if (const auto* d = std::get_if<ui::dropdown>(&e)) {
            own.x = std::max(own.x, d->pos.x + d->size.x);
            own.y = std::max(own.y, d->pos.y + d->size.y);
        }
    // A background that reaches past the panel's edges is kept in view too.
    vec2 lo{0, 0}, hi = own;
    for (const auto& e : s.elements)
        if (const auto* b = std::get_if<ui::background>(&e); b && !b->fullscreen) {
            lo = {std::min(lo.x, b->pos.x), std::min(lo.y, b->pos.y)};
            hi = {std::max(hi.x, b->pos.x + b->size.x), std::max(hi.y, b->pos.y + b->size.y)};
        }
    const double across = hi.x - lo.x, down = hi.y - lo.y;
    // One spare unit across and two down leave a margin. A 9 by 10 panel in a 1200 by 720 window
    // gets min(1200 / 10, 720 / 12) = 60 pixels a unit, an ox of 330 and an oy of 90, which leaves
    // 90 pixels above the panel and 30 below.
    const float unit = std::min(window_w / float(std::max(1.0, across + 1)), window_h / float(std::max(1.0, down + 2)));
    // ox and oy place the panel's 0,0, not the corner of what is drawn: a background that starts
    // at -1 makes lo.x -1, and the panel begins one unit in from the left edge of the whole. w and
    // h cover the panel alone.
    return {.unit = unit,
            .ox = (window_w - float(across) * unit) / 2 - float(lo.x) * unit,
            .oy = (window_h - float(down) * unit) / 2 + unit / 2 - float(lo.y) * unit,
            .w = float(own.x) * unit,
            .h = float(own.y) * unit};
}

// To be called once a frame while the screen is open, between ImGui's NewFrame and Render. At most
// one result comes back, and a later event in the frame replaces an earlier one. Item moves don't
// wait for the result: the backend is called during the drawing.
std::optional<screen_result> screen_view::draw(const screen& s, float w, float h, const screen_backend& backend,
                                               const std::string& self) {
    const screen_frame frame = frame_of(s, w, h);
    const float unit = frame.unit, sw = frame.w, sh = frame.h;
    scale sc{unit, frame.ox, frame.oy};
    std::optional<screen_result> result;
    auto send = [&](std::string name, std::string value, bool close) {
        // Takes the stored values as they stand at this moment, so handlers store a new value
        // before they call this.
        screen_result r{current_fields(s), close};
        if (!name.empty()) r.fields[name] = std::move(value);
        result = std::move(r);
    };

    // The window covers everything from 0,0 without padding, so cursor positions and draw list
    // positions are the same numbers and sc serves for both.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({w, h});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("##screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    // Text grows and shrinks with the screen's elements: at the usual window size it has its
    // usual size, whatever the screen's own size.
    const float text_scale =
        std::clamp(unit / frame_of(s, usual_window_w, usual_window_h).unit, least_gui_scale, most_gui_scale);
    // At a text scale of 1.5 the text is to be 19.5 pixels: the font of 20 is taken and a font
    // scale of 0.975 brings it down.
    ImFont* font = gui_font(usual_text_px() * text_scale);
    const float font_scale = usual_text_px() * text_scale / font->FontSize;
    ImGui::PushFont(font);
    ImGui::SetWindowFontScale(font_scale);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    bool has_background = false, has_lists = false;
    // Both answers are needed before the first element is drawn: the panel goes under them all,
    // and a field takes the focus only on a screen without lists.
    for (const auto& e : s.elements) {
        if (std::holds_alternative<ui::background>(e) || std::holds_alternative<ui::background_color>(e))
            has_background = true;
        has_lists = has_lists || std::holds_alternative<ui::list>(e);
    }
    // Without a background of its own, a screen dims the world and stands on a plain panel.
    if (!has_background) {
        dl->AddRectFilled({0, 0}, {w, h}, IM_COL32(0, 0, 0, 90));
        // A rim round the elements, so that slots at the edge don't touch it.
        const float rim = unit * 0.2f;
        dl->AddRectFilled({sc.ox - rim, sc.oy - rim}, {sc.ox + sw + rim, sc.oy + sh + rim}, IM_COL32(40, 32, 26, 248),
                          rim);
    }

    // Tooltips name an element, or cover an area of the screen (over an image, say).
    std::map<std::string, std::string> tooltips;
    std::vector<const ui::tooltip*> areas;
    // A later tooltip for the same element replaces the earlier, while areas keep their order for
    // the search below.
    for (const auto& e : s.elements)
        if (auto* t = std::get_if<ui::tooltip>(&e)) {
            if (t->element.empty())
                areas.push_back(t);
            else
                tooltips[t->element] = t->text;
        }
    // The tooltip is drawn once the screen is, in a box of its own at the screen's text size.
    std::optional<std::string> tip_text;
    auto show_tip = [&](const std::string& text) { tip_text = text; };
    // Has to follow the element's widget directly, because IsItemHovered speaks of the last item
    // submitted.
    auto tip = [&](const std::string& name) {
        auto it = tooltips.find(name);
        if (it != tooltips.end() && ImGui::IsItemHovered()) show_tip(it->second);
    };

    // A field's label stands just above it, and the field where the screen puts it.
    auto label_above = [&](vec2 pos, const std::string& label) {
        const ImVec2 at = sc.at(pos);
        if (!label.empty()) {
            ImGui::SetCursorPos({at.x, at.y - ImGui::GetTextLineHeightWithSpacing()});
            ImGui::TextUnformatted(label.c_str());
        }
        ImGui::SetCursorPos(at);
    };

    // A click while a field is being typed in ends the typing first, so that it reaches what it
    // lands on at once, a button drawn before the field included.
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && ImGui::GetIO().WantTextInput) ImGui::SetWindowFocus(nullptr);
    // Counts elements, and as it is raised on PushID the handlers see the place plus one. turns_,
    // the model targets and several widget ids hang on it, so they hold while the screen's
    // elements keep their order.
    int id = 0;
    for (const auto& e : s.elements) {
        ImGui::PushID(id++);
        std::visit(
            overloaded{
                [&](const ui::background_color& b) {
                    ImU32 c = IM_COL32((b.color >> 16) & 255, (b.color >> 8) & 255, b.color & 255, b.color >> 24);
                    if (b.fullscreen)
                        dl->AddRectFilled({0, 0}, {w, h}, c);
                    else
                        dl->AddRectFilled({sc.ox, sc.oy}, {sc.ox + sw, sc.oy + sh}, c);
                },
                [&](const ui::background& b) {
                    const auto& t = textures_.get(b.texture);
                    if (b.fullscreen)
                        dl->AddImage(tex(t), {0, 0}, {w, h});
                    else {
                        ImVec2 p = sc.at(b.pos);
                        ImVec2 z = sc.size(b.size);
                        dl->AddImage(tex(t), p, {p.x + z.x, p.y + z.y});
                    }
                },
                [&](const ui::label& l) {
                    const ImVec2 at = sc.at(l.pos);
                    ImGui::SetCursorPos(at);
                    // A size of its own scales as the screen's text does; a colour of its own
                    // holds for this label alone.
                    std::optional<scaled_text> sized;
                    // A label of size 26 at text scale 1 gives 26 / 13 = 2, so its text is 26
                    // pixels high; sizes outside 4 to 160 are pulled in.
                    if (l.font_size && *l.font_size > 0)
                        sized.emplace(text_scale * float(std::clamp(*l.font_size, 4.0, 160.0)) / usual_text_px());
                    if (l.color) ImGui::PushStyleColor(ImGuiCol_Text, im_colour(*l.color));
                    // Undoes colour and font scale on both ways out of this handler. Being
                    // declared after `sized`, it runs first, so the scale is back before the font
                    // is popped.
                    struct restore {
                        bool colour;
                        float scale;
                        ~restore() {
                            if (colour) ImGui::PopStyleColor();
                            ImGui::SetWindowFontScale(scale);
                        }
                    } restored{l.color.has_value(), font_scale};
                    if (!l.vertical) {
                        // A long label wraps at the panel's right edge, and has some room even
                        // where it starts near or past that edge.
                        ImGui::PushTextWrapPos(std::max(sc.ox + sw, at.x + 3 * unit));
                        ImGui::TextUnformatted(l.text.c_str());
                        ImGui::PopTextWrapPos();
                        return;
                    }
                    // One character under the other.
                    std::string column;
                    for (std::size_t i = 0; i < l.text.size(); ++i) {
                        // In UTF-8 the bytes 10xxxxxx continue a character, so the break goes
                        // before other bytes only: é is C3 A9, and A9 stays with C3.
                        if (i > 0 && (static_cast<unsigned char>(l.text[i]) & 0xC0) != 0x80) column += '\n';
                        column += l.text[i];
                    }
                    ImGui::TextUnformatted(column.c_str());
                },
                [&](const ui::rich_text& r) {
                    // Scrolls with the wheel when the text is longer than its box.
                    const ImVec2 z = sc.size(r.size);
                    ImGui::SetCursorPos(sc.at(r.pos));
                    ImGui::BeginChild(("##rich" + std::to_string(id)).c_str(), z, false, ImGuiWindowFlags_NoBackground);
                    // How much larger than usual text is in this child window, with the screen's
                    // font and scale counted in. The markup is read at the unscaled size on the
                    // next line, so that the scale is applied once, in draw_rich_document.
                    const float scale = ImGui::GetFontSize() / usual_text_px();
                    const rich_document doc = parse_rich_text(r.text, usual_text_px());
                    // Room for the scroll bar is kept even when there is none, so the lines don't
                    // break anew when it appears.
                    const float width = z.x - ImGui::GetStyle().ScrollbarSize;
                    const float height =
                        draw_rich_document(ImGui::GetWindowDrawList(), doc, ImGui::GetCursorScreenPos(), width, scale);
                    // Text put straight into the draw list takes no room in the layout; this item
                    // gives the child its content height, which the scrolling goes by.
                    ImGui::Dummy({width, height});
                    ImGui::EndChild();
                    tip(r.name);
                },
                [&](const ui::image& i) {
                    ImGui::SetCursorPos(sc.at(i.pos));
                    ImGui::Image(tex(textures_.get(i.texture)), sc.size(i.size));
                },
                [&](const ui::item_image& i) {
                    const ImVec2 p = sc.at(i.pos), z = sc.size(i.size);
                    ImGui::SetCursorPos(p);
                    ImGui::Dummy(z);
                    if (backend.item_image)
                        draw_item(dl, textures_, backend.item_image(i.item), p, {p.x + z.x, p.y + z.y});
                },
                [&](const ui::model& m) {
                    const ImVec2 p = sc.at(m.pos), z = sc.size(m.size);
                    ImGui::SetCursorPos(p);
                    // Nothing to see, but it catches the pointer: it makes the area hoverable for
                    // the tooltip and active during a drag.
                    ImGui::InvisibleButton(("##model" + std::to_string(id)).c_str(), z);
                    tip(m.name);
                    vec2& turn = turns_[id];
                    if (m.mouse_control && ImGui::IsItemActive()) {
                        const ImVec2 d = ImGui::GetIO().MouseDelta;
                        // Half a degree a pixel: 100 pixels to the right turn the model by 50. The
                        // tilt the player adds stops at 90 degrees either way, while the turn
                        // about the upright has no limit.
                        turn.y += d.x * drag_degrees_per_pixel;
                        turn.x = std::clamp(turn.x - d.y * drag_degrees_per_pixel, -90.0, 90.0);
                    }
                    if (!model_rows_) {
                        if (!m.textures.empty())
                            dl->AddImage(tex(textures_.get(m.textures[0])), p, {p.x + z.x, p.y + z.y});
                        return;
                    }
                    // Made on the first model drawn, so a view that shows none holds no GL objects
                    // for them.
                    if (!models_) models_ = std::make_unique<screen_models>(textures_, *model_rows_);
                    std::optional<assets::box3> box = backend.model_box ? backend.model_box(m.mesh) : std::nullopt;
                    const GLuint picture = models_->draw(id, m, box, turn, ImGui::GetTime(), int(z.x), int(z.y));
                    // GL keeps the picture bottom row first.
                    if (picture)
                        dl->AddImage((ImTextureID)(intptr_t)picture, p, {p.x + z.x, p.y + z.y}, {0, 1}, {1, 0});
                },
                [&](const ui::button& b) {
                    ImGui::SetCursorPos(sc.at(b.pos));
                    bool pressed = false;
                    if (b.type == ui::button::kind::plain) {
                        // What follows ## is part of the widget's id but isn't shown, so buttons
                        // with the same text stay apart. The joined string lives until the call is
                        // over, which is as long as ImGui needs it.
                        pressed =
                            ImGui::Button(b.text.empty() ? ("##" + b.name).c_str() : (b.text + "##" + b.name).c_str(),
                                          sc.size(b.size));
                    } else {
                        const item_picture img = b.type == ui::button::kind::item && backend.item_image
                                                     ? backend.item_image(b.image)
                                                     : item_picture(b.image);
                        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, 0});
                        if (!b.border) ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(0, 0, 0, 0));
                        ImVec2 p = ImGui::GetCursorScreenPos();
                        // Pressed when the button is let go over it, as plain buttons are, so
                        // that its pressed image shows while it is held.
                        pressed = ImGui::InvisibleButton(("##" + b.name + std::to_string(id)).c_str(), sc.size(b.size));
                        bool held = ImGui::IsItemActive() && !b.pressed_image.empty();
                        ImVec2 z = sc.size(b.size);
                        if (b.border) {
                            const ImGuiCol frame = ImGui::IsItemActive()    ? ImGuiCol_ButtonActive
                                                   : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered
                                                                            : ImGuiCol_Button;
                            dl->AddRectFilled(p, {p.x + z.x, p.y + z.y}, ImGui::GetColorU32(frame), 3);
                        }
                        const float inset = b.border ? std::min(z.x, z.y) * 0.08f : 0;
                        draw_item(dl, textures_, held ? item_picture(b.pressed_image) : img, {p.x + inset, p.y + inset},
                                  {p.x + z.x - inset, p.y + z.y - inset});
                        // A borderless button lights up under the pointer, over its picture.
                        if (!b.border && ImGui::IsItemHovered() && !held)
                            dl->AddRectFilled(p, {p.x + z.x, p.y + z.y}, IM_COL32(255, 240, 210, 36),
                                              std::min(z.x, z.y) * 0.04f);
                        if (!b.text.empty())
                            dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(),
                                        {p.x + ImGui::GetFontSize() / 3, p.y + (z.y - ImGui::GetFontSize()) / 2},
                                        IM_COL32_WHITE, b.text.c_str());
                        if (!b.border) ImGui::PopStyleColor();
                        ImGui::PopStyleVar();
                    }
                    tip(b.name);
                    if (pressed) send(b.name, b.text, b.exit);
                },
                [&](const ui::field& f) {
                    label_above(f.pos, f.label);
                    // SetKeyboardFocusHere is about the next widget, so it comes before InputText.
                    // The flag falls at the first field, focused or not, so the later ones don't
                    // claim the focus.
                    if (focus_first_field_ && !has_lists) {
                        ImGui::SetKeyboardFocusHere();
                        caret_to_end_ = true;
                    }
                    focus_first_field_ = false;
                    // The screen's own text counts only when nothing is stored under the name;
                    // after that the stored text, with what the player typed, is the one shown.
                    std::string& text = texts_.try_emplace(f.name, f.text).first->second;
                    // Room to type, beyond whatever the field already holds: a long text is never cut.
                    std::vector<char> buf(text.size() + 1024, 0);
                    std::memcpy(buf.data(), text.data(), text.size());
                    ImGui::SetNextItemWidth(sc.size(f.size).x);
                    ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue;
                    if (f.password) flags |= ImGuiInputTextFlags_Password;
                    // A field focused for the player goes on from the end of its text, rather than
                    // with all of it chosen, where the first key typed would replace it.
                    if (caret_to_end_) flags |= ImGuiInputTextFlags_CallbackAlways;
                    bool enter = ImGui::InputText(("##" + f.name).c_str(), buf.data(), buf.size(), flags,
                                                  [](ImGuiInputTextCallbackData* d) {
                                                      // ImGui takes a plain function pointer, so the
                                                      // lambda captures nothing and reaches the flag
                                                      // through UserData. It runs only while the field is
                                                      // active, so the flag lasts until the focus has
                                                      // arrived and then falls.
                                                      bool& once = *static_cast<bool*>(d->UserData);
                                                      if (once)
                                                          d->SelectionStart = d->SelectionEnd = d->CursorPos =
                                                              d->BufTextLen;
                                                      once = false;
                                                      return 0;
                                                  },
                                                  &caret_to_end_);
                    // enter_pressed_ counts for the field being typed in, and IsItemActive still
                    // means that field here.
                    enter = enter || (enter_pressed_ && ImGui::IsItemActive());
                    text = buf.data();
                    tip(f.name);
                    // The world's screens hear which field Enter was pressed in.
                    if (enter) send("key_enter", f.name, f.close_on_enter);
                },
                [&](const ui::text_area& t) {
                    label_above(t.pos, t.label);
                    std::string& text = texts_.try_emplace(t.name, t.text).first->second;
                    if (t.readonly || t.name.empty()) {
                        // Text to read wraps within the box, which scrolls when it is longer.
                        const ImGuiStyle& style = ImGui::GetStyle();
                        ImGui::PushStyleColor(ImGuiCol_ChildBg, style.Colors[ImGuiCol_FrameBg]);
                        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, style.FramePadding);
                        ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, style.FrameRounding);
                        ImGui::BeginChild(("##" + t.name + std::to_string(id)).c_str(), sc.size(t.size), false,
                                          ImGuiWindowFlags_AlwaysUseWindowPadding);
                        ImGui::PushTextWrapPos(0);
                        ImGui::TextUnformatted(text.c_str());
                        ImGui::PopTextWrapPos();
                        ImGui::EndChild();
                        ImGui::PopStyleVar(2);
                        ImGui::PopStyleColor();
                        tip(t.name);
                        return;
                    }
                    std::vector<char> buf(text.size() + 4096, 0);
                    std::memcpy(buf.data(), text.data(), text.size());
                    ImGuiInputTextFlags flags = t.readonly || t.name.empty() ? ImGuiInputTextFlags_ReadOnly : 0;
                    ImGui::InputTextMultiline(("##" + t.name + std::to_string(id)).c_str(), buf.data(), buf.size(),
                                              sc.size(t.size), flags);
                    text = buf.data();
                    tip(t.name);
                },
                [&](const ui::dropdown& d) {
                    ImGui::SetCursorPos(sc.at(d.pos));
                    // A reference into drops_, so the choice below is stored before send gathers
                    // the fields.
                    int& sel = drops_.try_emplace(d.name, d.selected).first->second;
                    const char* preview =
                        sel >= 1 && sel <= int(d.items.size()) ? d.items[std::size_t(sel - 1)].c_str() : "";
                    ImGui::SetNextItemWidth(sc.size(d.size).x);
                    if (ImGui::BeginCombo(("##" + d.name).c_str(), preview)) {
                        for (int i = 0; i < int(d.items.size()); ++i) {
                            if (ImGui::Selectable(d.items[std::size_t(i)].c_str(), sel == i + 1)) {
                                sel = i + 1;
                                send("", "", false);  // a dropdown sends on change
                            }
                        }
                        ImGui::EndCombo();
                    }
                    tip(d.name);
                },
                [&](const ui::checkbox& c) {
                    ImGui::SetCursorPos(sc.at(c.pos));
                    bool& v = checks_.try_emplace(c.name, c.selected).first->second;
                    if (ImGui::Checkbox((c.label + "##" + c.name).c_str(), &v))
                        send(c.name, v ? "true" : "false", false);
                    tip(c.name);
                },
                [&](const ui::list& l) {
                    auto stacks = backend.stacks(l.location, l.list_name);
                    for (int i = 0; i < l.width * l.height; ++i) {
                        // Slots run row by row: in a list 8 wide, i = 10 is column 2 of row 1,
                        // counted from 0. start shifts the index into the inventory alone, not the
                        // place on the screen.
                        int index = l.start + i;
                        // Slots are a unit apart, drawn a little smaller so that a gap shows.
                        vec2 cell{l.pos.x + (i % l.width) * slot_units + slot_gap / 2,
                                  l.pos.y + (i / l.width) * slot_units + slot_gap / 2};
                        ImVec2 p = sc.at(cell);
                        ImVec2 z = sc.size({slot_units - slot_gap, slot_units - slot_gap});
                        dl->AddRectFilled(p, {p.x + z.x, p.y + z.y}, IM_COL32(90, 74, 60, 230), 3);
                        ImGui::SetCursorPos(p);
                        ImGui::InvisibleButton(("##slot" + std::to_string(index)).c_str(), z);
                        bool hovered = ImGui::IsItemHovered();
                        const bool here =
                            held_ && held_->loc == l.location && held_->list == l.list_name && held_->index == index;
                        if (index < int(stacks.size()) && !stacks[std::size_t(index)].empty()) {
                            // The slot a stack was picked from shows what stays in it: the items
                            // held follow the pointer until they are put down.
                            item_stack st = stacks[std::size_t(index)];
                            // With 4 held out of 7 the slot shows 3. The max covers a stack that
                            // has shrunk since it was picked up.
                            if (here) st.count = std::max(0, st.count - held_->count);
                            if (st.count > 0) {
                                if (backend.item_image)
                                    draw_item(dl, textures_, backend.item_image(st.name), {p.x + 3, p.y + 3},
                                              {p.x + z.x - 3, p.y + z.y - 3});
                                draw_stack_marks(dl, st, p, {p.x + z.x, p.y + z.y}, ImGui::GetFontSize());
                                if (hovered && backend.description) show_tip(backend.description(st.name));
                            }
                        }
                        if (here) dl->AddRect(p, {p.x + z.x, p.y + z.y}, IM_COL32(255, 230, 120, 255), 3, 0, 2);
                        // Dragging: a stack picked with the left button drops where the button is let go.
                        if (held_ && held_->dragged &&
                            ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
                            ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
                            if (!here) {
                                backend.move(held_->loc, held_->list, held_->index, l.location, l.list_name, index,
                                             held_->count);
                                held_.reset();
                            } else {
                                held_->dragged = false;  // let go where it was picked: it stays held
                            }
                            continue;
                        }
                        bool left = ImGui::IsItemClicked(ImGuiMouseButton_Left);
                        bool right = ImGui::IsItemClicked(ImGuiMouseButton_Right);
                        if (!left && !right) continue;
                        bool has = index < int(stacks.size()) && !stacks[std::size_t(index)].empty();
                        if (!held_) {
                            if (!has) continue;
                            const item_stack& st = stacks[std::size_t(index)];
                            if (left && ImGui::GetIO().KeyShift) {
                                // Needs both a next list and a backend that can move there;
                                // otherwise the click does nothing.
                                if (auto to = next_in_ring(s, {l.location, l.list_name}, self);
                                    to && backend.shift_move)
                                    backend.shift_move(l.location, l.list_name, index, to->location, to->list);
                                continue;
                            }
                            // Right takes half, rounded up; left takes the whole stack.
                            held_ =
                                held_stack{l.location, l.list_name, index, right ? (st.count + 1) / 2 : st.count, left};
                        } else {
                            // With a stack held, a click on another slot moves it all, or one item
                            // with the right button. A click on its own slot only puts it down.
                            // Either way nothing is held afterwards.
                            if (!here)
                                backend.move(held_->loc, held_->list, held_->index, l.location, l.list_name, index,
                                             right ? 1 : held_->count);
                            held_.reset();
                        }
                    }
                },
                [&](const auto&) {},
            },
            e);
        ImGui::PopID();
    }
    // The last area tooltip under the pointer, unless an element showed its own.
    if (!tip_text && !ImGui::IsAnyItemActive())
        for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
            const ImVec2 a = sc.at((*it)->pos), z = sc.size((*it)->size);
            if (!ImGui::IsMouseHoveringRect(a, {a.x + z.x, a.y + z.y})) continue;
            show_tip((*it)->text);
            break;
        }
    // Comes after the slots have seen the release: a stack let go outside them is no longer
    // dragged but stays held, and a click places it.
    if (held_ && ImGui::IsMouseReleased(ImGuiMouseButton_Left)) held_->dragged = false;
    // The key by its index in the backend's table: the enum alone names another key.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) {
        // Takes the place of a result from earlier in the frame, and sends quit alone, without the
        // fields.
        held_.reset();
        result = screen_result{.fields = {{"quit", "true"}}, .close = true};
    }
    // The stack picked up follows the pointer until it is put down.
    if (held_) {
        // Asked for again, as a move in this frame may have changed the slot. If it is empty now,
        // nothing is drawn at the pointer.
        const auto stacks = backend.stacks ? backend.stacks(held_->loc, held_->list) : std::vector<item_stack>{};
        if (held_->index < int(stacks.size()) && !stacks[std::size_t(held_->index)].empty() && backend.item_image) {
            item_stack shown = stacks[std::size_t(held_->index)];
            shown.count = held_->count;
            const ImVec2 m = ImGui::GetMousePos();
            // Half a drawn slot, so the picture is centred on the pointer: 27.6 pixels at 60 a
            // unit.
            const float half = unit * (slot_units - slot_gap) / 2;
            ImDrawList* top = ImGui::GetForegroundDrawList();
            draw_item(top, textures_, backend.item_image(shown.name), {m.x - half, m.y - half},
                      {m.x + half, m.y + half});
            draw_stack_marks(top, shown, {m.x - half, m.y - half}, {m.x + half, m.y + half}, ImGui::GetFontSize());
            tip_text.reset();
        }
    }
    // Holds for one frame, whether a field used it or not.
    enter_pressed_ = false;
    // Undone in reverse: the font was pushed inside the window and the padding before it, so the
    // padding is popped after End.
    ImGui::PopFont();
    ImGui::End();
    ImGui::PopStyleVar();
    if (tip_text && !tip_text->empty()) {
        // The tooltip is a window of its own, begun after the screen's has ended, so font, padding
        // and scale are set again for it.
        ImGui::PushFont(font);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {6 * text_scale, 4 * text_scale});
        ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 3 * text_scale);
        ImGui::PushStyleColor(ImGuiCol_PopupBg, IM_COL32(34, 26, 20, 240));
        ImGui::PushStyleColor(ImGuiCol_Border, IM_COL32(150, 120, 80, 255));
        ImGui::BeginTooltip();
        ImGui::SetWindowFontScale(font_scale);
        ImGui::TextUnformatted(tip_text->c_str());
        ImGui::EndTooltip();
        ImGui::PopStyleColor(2);
        ImGui::PopStyleVar(2);
        ImGui::PopFont();
    }
    return result;
}

}  // namespace wh::window
