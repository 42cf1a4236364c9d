/*
 * Turns an image expression into pixels, left to right, with one current picture.
 * render_expression checks the length and starts a renderer; its expr cuts the text at '^', lays
 * each part over the picture so far, and hands parts that begin with '[' to generator when there
 * is no picture yet, or to modify when there is one. Brackets and the arguments of combine,
 * inventorycube, mask and lowpart come back into expr one level deeper. Depth and the pixel count
 * in work_ bound the whole tree, and a failure in a nested part passes up as nullopt.
 */
#include "assets/images/image_expression.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace wh::assets {
namespace {

// Depth starts at 0 and the test is greater-than, so 16 levels below the top are allowed and a
// 17th gives nothing.
constexpr int max_depth = 16;

// Splits at a separator that stands outside brackets and is not escaped with a backslash.
std::vector<std::string_view> split_top(std::string_view s, char sep) {
    // The parts are views into s, still escaped; a caller unescapes one only when handing it down.
    // Cutting first and unescaping once a level lets "0,0=a\^b" pass the '^' split whole and reach
    // the nested expr as "a^b".
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\') {
            // Steps over the escaped character too, so an escaped bracket does not change the
            // depth; a backslash at the very end just ends the loop.
            ++i;
            continue;
        }
        if (c == '(')
            ++depth;
        else if (c == ')')
            depth = std::max(0, depth - 1);
        else if (c == sep && depth == 0) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    // Runs even for empty text, so the result has at least one part and callers may read element 0
    // unchecked; a trailing separator gives an empty last part.
    parts.push_back(s.substr(start));
    return parts;
}

std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) ++i;
        out += s[i];
    }
    return out;
}

std::optional<int> to_int(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character that does not fit, so the pointer test refuses
    // "12px"; empty text or a number too big for int sets ec. A minus sign is accepted, which
    // combine can use for offsets.
    if (ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// "WxH" within the size limit.
std::optional<std::pair<int, int>> parse_size(std::string_view s) {
    auto x = s.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = to_int(s.substr(0, x)), h = to_int(s.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > max_expression_side || *h > max_expression_side) return std::nullopt;
    return std::pair{*w, *h};
}

image scaled(const image& src, int w, int h) {
    image out(w, h);
    if (src.empty()) return out;
    // Nearest pixel, rounded down: from width 16 to 32, x = 5 reads column 5 * 16 / 32 = 2. As x
    // stays below w, the column stays inside the source.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.at(x, y) = src.at(x * src.width() / w, y * src.height() / h);
    return out;
}

void blend_over(image& base, const image& top_in, int ox = 0, int oy = 0) {
    const image& top = top_in;
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x) {
            int bx = x + ox, by = y + oy;
            if (bx < 0 || by < 0 || bx >= base.width() || by >= base.height()) continue;
            rgba t = top.at(x, y);
            rgba& b = base.at(bx, by);
            // Opaque pixels, and pixels over clear ground, replace the base without mixing in a
            // clear pixel's hidden colour. A clear pixel on top leaves the base alone.
            if (t.a == 255 || b.a == 0) {
                if (t.a) b = t;
                continue;
            }
            double a = t.a / 255.0;
            rgba mixed = mix(b, t, a);
            // The alpha is worked out here, in place of whatever mix gave: 128 over 100 gives 128
            // + 100 * (1 - 128 / 255) = 177.8, cut to 177.
            mixed.a = std::uint8_t(std::min(255.0, t.a + b.a * (1 - a)));
            b = mixed;
        }
}

// Overlay: the smaller picture is scaled up to the larger.
image overlay(image base, const image& top) {
    int w = std::max(base.width(), top.width()), h = std::max(base.height(), top.height());
    if (base.width() != w || base.height() != h) base = scaled(base, w, h);
    if (top.width() != w || top.height() != h)
        blend_over(base, scaled(top, w, h));
    else
        blend_over(base, top);
    return base;
}

image transformed(const image& src, int t) {
    // 0..3 turn by 90° steps counter-clockwise; 4..7 mirror in x first.
    int turns = t & 3;
    // Code 6 is a mirror and 6 & 3 = 2 quarter turns, which together flip the picture top to
    // bottom.
    bool flip = t >= 4;
    image cur = src;
    if (flip) {
        image f(cur.width(), cur.height());
        for (int y = 0; y < cur.height(); ++y)
            for (int x = 0; x < cur.width(); ++x) f.at(x, y) = cur.at(cur.width() - 1 - x, y);
        cur = f;
    }
    for (int i = 0; i < turns; ++i) {
        // Width and height trade places on a quarter turn; the right column of cur becomes row 0
        // of r.
        image r(cur.height(), cur.width());
        for (int y = 0; y < cur.height(); ++y)
            for (int x = 0; x < cur.width(); ++x) r.at(y, cur.width() - 1 - x) = cur.at(x, y);
        cur = r;
    }
    return cur;
}

std::optional<int> transform_code(std::string s) {
    for (char& c : s) c = char(std::toupper((unsigned char)c));
    // Pairs that end at the same picture share a code: FY is 6, a mirror in x and a half turn, so
    // FYR90 adds a quarter to give 7, the same as FXR270.
    static const std::map<std::string, int> codes = {{"I", 0},      {"R90", 1},    {"R180", 2},   {"R270", 3},
                                                     {"FX", 4},     {"FXR90", 5},  {"FY", 6},     {"FYR90", 7},
                                                     {"FYR270", 5}, {"FXR270", 7}, {"FXR180", 6}, {"FYR180", 4}};
    if (auto it = codes.find(s); it != codes.end()) return it->second;
    if (auto n = to_int(s); n && *n >= 0 && *n <= 7) return *n;
    return std::nullopt;
}

// Holds the state of one expression: work_ only grows, so a renderer serves one render_expression
// call, and its maker must outlive it.
class renderer {
public:
    explicit renderer(const image_maker& maker) : maker_(maker) {}

    std::optional<image> expr(std::string_view s, int depth) {
        if (depth > max_depth || s.empty()) return std::nullopt;
        auto parts = split_top(s, '^');
        std::optional<image> cur;
        for (std::string_view part : parts) {
            if (part.empty()) return std::nullopt;
            // Only the first part may generate: "[combine:..." after a picture goes to modify,
            // which knows no such name and fails. Inside brackets it is the first part of its own
            // expr and works.
            if (part.front() == '[') {
                if (!cur) {
                    cur = generator(part, depth);
                } else if (!modify(*cur, part, depth)) {
                    return std::nullopt;
                }
            } else {
                auto img = term(part, depth);
                if (!img) return std::nullopt;
                cur = cur ? overlay(std::move(*cur), *img) : std::move(*img);
            }
            // Nested calls have already counted their steps in the same work_, so "(a^b)^c" pays
            // for a, a^b, the bracket's result and the final overlay.
            if (!cur || !spend(*cur)) return std::nullopt;
        }
        return cur;
    }

private:
    // Every step of an expression costs about the pixels it leaves; past the budget the whole
    // expression gives nothing, so that a long chain of large steps never holds the game.
    bool spend(const image& img) {
        work_ += std::int64_t(img.width()) * img.height();
        return work_ <= max_expression_work;
    }

    std::optional<image> term(std::string_view part, int depth) {
        if (part.front() == '(') {
            // "(" alone fails here; "()" passes and hands empty text to expr, which refuses it.
            if (part.back() != ')') return std::nullopt;
            return expr(part.substr(1, part.size() - 2), depth + 1);
        }
        return maker_.make_or_fallback(unescape(part));
    }

    std::optional<image> generator(std::string_view part, int depth) {
        if (part.rfind("[combine:", 0) == 0) return combine(part.substr(9), depth);
        if (part.rfind("[inventorycube", 0) == 0) return inventory_cube(part.substr(14), depth);
        return std::nullopt;
    }

    std::optional<image> combine(std::string_view rest, int depth) {
        // Field 0 is the size and each later one is "x,y=expression". The first '=' ends the
        // position, so the expression may hold more of them.
        auto fields = split_top(rest, ':');
        if (fields.empty()) return std::nullopt;
        auto size = parse_size(fields[0]);
        if (!size) return std::nullopt;
        image out(size->first, size->second);
        for (std::size_t i = 1; i < fields.size(); ++i) {
            auto eq = fields[i].find('=');
            if (eq == std::string_view::npos) return std::nullopt;
            auto at = fields[i].substr(0, eq);
            auto comma = at.find(',');
            if (comma == std::string_view::npos) return std::nullopt;
            auto x = to_int(at.substr(0, comma)), y = to_int(at.substr(comma + 1));
            if (!x || !y) return std::nullopt;
            // The string from unescape lives until this statement ends, which is long enough, as
            // expr gives back an image and no view of the text.
            auto img = expr(unescape(fields[i].substr(eq + 1)), depth + 1);
            if (!img) return std::nullopt;
            blend_over(out, *img, *x, *y);
        }
        return out;
    }

    std::optional<image> inventory_cube(std::string_view rest, int depth) {
        auto faces = split_top(rest, '{');
        // Three faces, each after a '{', make four parts; the text before the first '{' is not
        // read.
        if (faces.size() != 4) return std::nullopt;
        image out(16, 16);
        const double shades[3] = {1.0, 0.8, 0.65};
        for (int f = 0; f < 3; ++f) {
            auto img = expr(unescape(faces[std::size_t(f) + 1]), depth + 1);
            if (!img) return std::nullopt;
            image face = scaled(*img, 8, 8);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    rgba c = shade(face.at(x, y), shades[f]);
                    int px, py;
                    if (f == 0) {
                        // Turns the square on its corner: (0, 0) goes to (8, 0), (7, 0) to (15, 3)
                        // and (0, 7) to (1, 3).
                        px = 8 + (x - y);
                        py = (x + y) / 2;
                    }  // the top, as a diamond
                    else if (f == 1) {
                        px = x;
                        py = 4 + y + x / 2;
                    } else {
                        px = 8 + x;
                        py = 8 + y - x / 2;
                    }
                    if (px >= 0 && py >= 0 && px < 16 && py < 16 && c.a) out.at(px, py) = c;
                }
        }
        return out;
    }

    bool modify(image& cur, std::string_view part, int depth) {
        // Only the first colon ends the name; later ones stay in arg for the modifier to split.
        // Without a colon arg is empty.
        auto colon = part.find(':');
        std::string_view name = part.substr(1, colon == std::string_view::npos ? std::string_view::npos : colon - 1);
        std::string_view arg = colon == std::string_view::npos ? std::string_view{} : part.substr(colon + 1);
        if (name == "brighten") {
            for (auto& p : cur.pixels()) p = mix(p, rgba{255, 255, 255, p.a}, 0.5);
            return true;
        }
        if (name == "noalpha") {
            for (auto& p : cur.pixels()) p.a = 255;
            return true;
        }
        if (name.rfind("transform", 0) == 0) {
            auto code = transform_code(std::string(name.substr(9)));
            if (!code) return false;
            cur = transformed(cur, *code);
            return true;
        }
        if (name == "resize") {
            auto size = parse_size(arg);
            if (!size) return false;
            cur = scaled(cur, size->first, size->second);
            return true;
        }
        if (name == "makealpha") {
            auto rgb = split_top(arg, ',');
            if (rgb.size() != 3) return false;
            auto r = to_int(rgb[0]), g = to_int(rgb[1]), b = to_int(rgb[2]);
            if (!r || !g || !b) return false;
            for (auto& p : cur.pixels())
                if (p.r == *r && p.g == *g && p.b == *b) p.a = 0;
            return true;
        }
        if (name == "multiply") {
            auto c = parse_color_text(arg);
            if (!c) return false;
            for (auto& p : cur.pixels())
                p = {std::uint8_t(p.r * c->r / 255), std::uint8_t(p.g * c->g / 255), std::uint8_t(p.b * c->b / 255),
                     p.a};
            return true;
        }
        if (name == "colorize") {
            auto fields = split_top(arg, ':');
            auto c = parse_color_text(fields[0]);
            if (!c) return false;
            // The second field is a strength from 0 to 255, so 51 mixes in 51 / 255 = 0.2 of the
            // colour. Left out, or given as "alpha", the strength is the colour's own alpha; other
            // text fails.
            bool by_alpha = fields.size() > 1 && fields[1] == "alpha";
            std::optional<int> ratio = fields.size() > 1 && !by_alpha ? to_int(fields[1]) : std::nullopt;
            if (fields.size() > 1 && !by_alpha && (!ratio || *ratio < 0 || *ratio > 255)) return false;
            double t = ratio ? *ratio / 255.0 : c->a / 255.0;
            for (auto& p : cur.pixels()) {
                rgba target{c->r, c->g, c->b, p.a};
                p = mix(p, target, by_alpha ? c->a / 255.0 : t);
                p.a = target.a;
            }
            return true;
        }
        if (name == "mask") {
            auto m = expr(unescape(arg), depth + 1);
            if (!m) return false;
            image mask =
                (m->width() == cur.width() && m->height() == cur.height()) ? *m : scaled(*m, cur.width(), cur.height());
            // A white opaque mask pixel keeps the picture and an all-zero one clears it. The mask
            // was brought to the same size above, so one index fits both arrays.
            for (std::size_t i = 0; i < cur.pixels().size(); ++i) {
                rgba& p = cur.pixels()[i];
                const rgba& q = mask.pixels()[i];
                p = {std::uint8_t(p.r & q.r), std::uint8_t(p.g & q.g), std::uint8_t(p.b & q.b),
                     std::uint8_t(p.a & q.a)};
            }
            return true;
        }
        if (name == "sheet") {
            auto fields = split_top(arg, ':');
            if (fields.size() != 2) return false;
            auto grid = parse_size(fields[0]);
            auto comma = fields[1].find(',');
            if (!grid || comma == std::string_view::npos) return false;
            auto x = to_int(fields[1].substr(0, comma)), y = to_int(fields[1].substr(comma + 1));
            if (!x || !y || *x < 0 || *y < 0 || *x >= grid->first || *y >= grid->second) return false;
            // For a 64x64 sheet, "4x4:1,2" gives 16x16 tiles and a copy that starts at (16, 32).
            // The minimum of 1 covers a picture smaller than its grid.
            int tw = std::max(1, cur.width() / grid->first), th = std::max(1, cur.height() / grid->second);
            image tile(tw, th);
            for (int j = 0; j < th; ++j)
                for (int i = 0; i < tw; ++i) {
                    int sx = *x * tw + i, sy = *y * th + j;
                    if (sx < cur.width() && sy < cur.height()) tile.at(i, j) = cur.at(sx, sy);
                }
            cur = tile;
            return true;
        }
        if (name == "lowpart") {
            auto fields = split_top(arg, ':');
            if (fields.size() != 2) return false;
            auto percent = to_int(fields[0]);
            auto img = expr(unescape(fields[1]), depth + 1);
            if (!percent || *percent < 0 || *percent > 100 || !img) return false;
            image low = (img->width() == cur.width() && img->height() == cur.height())
                            ? *img
                            : scaled(*img, cur.width(), cur.height());
            // At 25 percent of height 16, from = 16 - 4 = 12: rows 0 to 11 of the copy are made
            // clear and rows 12 to 15 are laid over the picture.
            int from = cur.height() - cur.height() * *percent / 100;
            for (int y = 0; y < from; ++y)
                for (int x = 0; x < low.width(); ++x) low.at(x, y).a = 0;
            blend_over(cur, low);
            return true;
        }
        return false;
    }

    const image_maker& maker_;
    std::int64_t work_ = 0;  // pixels made so far
};

}  // namespace

std::optional<rgba> parse_color_text(std::string_view text) {
    static const std::map<std::string_view, rgba> named = {
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},        {"red", {255, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},       {"yellow", {255, 255, 0, 255}},
        {"orange", {255, 165, 0, 255}},  {"grey", {128, 128, 128, 255}},   {"gray", {128, 128, 128, 255}},
        {"brown", {165, 42, 42, 255}},   {"pink", {255, 192, 203, 255}},   {"cyan", {0, 255, 255, 255}},
        {"magenta", {255, 0, 255, 255}}, {"violet", {238, 130, 238, 255}},
    };
    if (auto it = named.find(text); it != named.end()) return it->second;
    if (text.empty() || text.front() != '#') return std::nullopt;
    std::string_view h = text.substr(1);
    if (h.size() == 3 || h.size() == 4) {
        std::string wide;
        // Each digit is doubled, so "f80" becomes "ff8800".
        for (char c : h) wide += std::string(2, c);
        return parse_color(wide);
    }
    return parse_color(h);
}

std::optional<image> render_expression(std::string_view expr, const image_maker& maker) {
    if (expr.empty() || expr.size() > max_expression_length) return std::nullopt;
    return renderer(maker).expr(expr, 0);
}

}  // namespace wh::assets
