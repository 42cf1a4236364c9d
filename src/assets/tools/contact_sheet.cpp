// Lays the stand-in looks out on pages, to judge them at a glance: each image at five times
// its size with its name beneath, and each creature model as a posed box model seen from
// its front left, as the window would draw it.
//   contact_sheet ASSETS_DIR OUT_PREFIX < LIST
// Each line of LIST is one cell:
//   image LABEL EXPRESSION
//   model LABEL MESH TEXTURE X0 Y0 Z0 X1 Y1 Z1      (the collision box; MESH may be "-")
// Pages are written as OUT_PREFIX-01.png, OUT_PREFIX-02.png and so on.
// tools/contact_sheet_lists.py writes such lists of every item and creature of the game.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/images/image_expression.h"
#include "assets/images/image_maker.h"
#include "assets/images/pixel_font.h"
#include "assets/models/body_plan.h"
#include "assets/models/model_maker.h"

namespace {

using wh::assets::image;
using wh::assets::rgba;

// A full page holds 54 cells and measures 900 by 936 pixels.
constexpr int columns = 6, rows_per_page = 9;
// The picture starts 4 pixels down its cell and the label 8 below the picture, at 88, which leaves
// 16 of the 104 rows for the text.
constexpr int cell_w = 150, cell_h = 104, picture_side = 80;
const rgba page_ground{0x4a, 0x44, 0x3e, 255}, cell_ground{0x5e, 0x57, 0x4f, 255}, ink{0xf4, 0xec, 0xd8, 255};

struct cell {
    std::string label;
    image picture;
};

// Draws `src` scaled to fit a square of `side` at (x, y), over whatever is there.
void blit_scaled(image& dst, const image& src, int x, int y, int side) {
    // Without this return an empty image would divide by zero in the scale below.
    if (src.empty()) return;
    // The longer side fills the square and the other keeps its proportion: a 16 by 8 image scales
    // by 5 to 80 by 40, then moves down 20 to sit centred.
    const double scale = double(side) / std::max(src.width(), src.height());
    const int w = int(src.width() * scale), h = int(src.height() * scale);
    x += (side - w) / 2;
    y += (side - h) / 2;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            // Takes the nearest source pixel, so enlarged pixels keep hard edges. The min guards
            // the last column and row against a rounded division landing one past the end.
            const rgba s =
                src.at(std::min(src.width() - 1, int(px / scale)), std::min(src.height() - 1, int(py / scale)));
            if (s.a == 0 || x + px < 0 || y + py < 0 || x + px >= dst.width() || y + py >= dst.height()) continue;
            rgba& d = dst.at(x + px, y + py);
            // The source goes in as opaque because its alpha already serves as the mixing weight.
            d = wh::assets::mix(d, rgba{s.r, s.g, s.b, 255}, s.a / 255.0);
        }
}

// The first frame of an animated strip.
image first_frame(const image& img) {
    // Any image taller than it is wide counts as a strip, and its top square is the frame: 16 by
    // 64 gives 16 by 16.
    if (img.height() <= img.width()) return img;
    image out(img.width(), img.width());
    for (int y = 0; y < img.width(); ++y)
        for (int x = 0; x < img.width(); ++x) out.at(x, y) = img.at(x, y);
    return out;
}

// A corner ready to draw: x and y in picture pixels with y downwards, smaller depth nearer, u and
// v as fractions of the texture's size.
struct vertex {
    double x, y, depth, u, v;
};

// Fills a triangle with texture, or with a feature's own colour, nearer pixels winning.
void fill_triangle(image& out, std::vector<double>& depth, const image& tex, const vertex& a, const vertex& b,
                   const vertex& c, double light, std::optional<std::uint32_t> solid) {
    // Twice the signed area. The weights below divide by it, so its sign cancels and corners may
    // run either way round; hidden faces lose by depth alone.
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // A face seen edge-on has no area to divide by.
    if (std::abs(area) < 1e-9) return;
    // The bounds are cut to the picture, which keeps every index into `out` and `depth` in range.
    const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(out.width() - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(out.height() - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Each weight is the share of the area opposite its corner, and a negative one means
            // the pixel centre lies outside. For corners (0,0), (4,0), (0,4), the centre (0.5,0.5)
            // gives 0.75, 0.125 and 0.125.
            const double wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
            const double wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
            const double wc = 1 - wa - wb;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const double d = wa * a.depth + wb * b.depth + wc * c.depth;
            // One entry per pixel, row by row, so the buffer must match the size of `out` and be
            // shared by all triangles of a model.
            double& held = depth[std::size_t(y * out.width() + x)];
            // At equal depth the triangle drawn first stays.
            if (d >= held) continue;
            if (solid) {
                held = d;
                // The colour is packed as 0xRRGGBB: 0x336699 splits into 0x33, 0x66 and 0x99.
                const rgba colour{std::uint8_t(*solid >> 16), std::uint8_t(*solid >> 8), std::uint8_t(*solid), 255};
                out.at(x, y) = wh::assets::shade(colour, light);
                continue;
            }
            const double u = wa * a.u + wb * b.u + wc * c.u, v = wa * a.v + wb * b.v + wc * c.v;
            // A coordinate of exactly 1 would index one past the last texel, hence the clamp.
            const int tx = std::clamp(int(u * tex.width()), 0, tex.width() - 1);
            const int ty = std::clamp(int(v * tex.height()), 0, tex.height() - 1);
            const rgba t = tex.at(tx, ty);
            // This test comes before the depth is stored, so a see-through texel does not hide
            // faces behind it that are drawn later.
            if (t.a < 128) continue;
            held = d;
            out.at(x, y) = wh::assets::shade(rgba{t.r, t.g, t.b, 255}, light);
        }
}

// A body plan fitted to its box and posed standing, seen from its front left and a little above.
image draw_model(const wh::assets::model_maker& models, const std::string& mesh, const image& texture,
                 const wh::assets::box3& box) {
    using namespace wh::assets;
    // With no row for the mesh, the plan is guessed from the box's shape, and the build and skin
    // layout fall back to defaults.
    const model_row* row = mesh == "-" ? nullptr : models.find(mesh);
    const body_plan plan = row ? row->plan : guess_plan(box);
    const auto parts = fit_body(plan, box, row && row->skin_layout, row ? row->build : body_build{});
    // Corners of each face (+y, -y, +x, -x, +z, -z) from the box's low (0) or high (1) ends,
    // bottom-left, bottom-right, top-right, top-left as seen from outside.
    static constexpr int corners[6][4][3] = {
        {{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
        {{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},
        {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}},
    };
    // In the same face order as `corners`: the top is brightest and the underside darkest, so the
    // box edges stay readable.
    static constexpr double face_light[6] = {1.0, 0.55, 0.8, 0.8, 0.9, 0.7};
    const double yaw = 1.15, pitch = 0.3;
    // Turns the point about the vertical axis, then tilts it. There is no perspective, and the
    // third value grows towards the viewer.
    auto project = [&](double x, double y, double z) {
        const double x1 = x * std::cos(yaw) + z * std::sin(yaw), z1 = -x * std::sin(yaw) + z * std::cos(yaw);
        return std::array<double, 3>{x1, y * std::cos(pitch) - z1 * std::sin(pitch),
                                     y * std::sin(pitch) + z1 * std::cos(pitch)};
    };
    struct face {
        std::array<std::array<double, 3>, 4> p;
        uv_rect uv;
        double light;
        std::optional<std::uint32_t> solid;
    };
    // All faces are projected before any is drawn, because the scale and centring need the extent
    // of the whole model.
    std::vector<face> faces;
    double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
    for (const model_part& part : parts) {
        const float xs[2] = {part.box.x0, part.box.x1}, ys[2] = {part.box.y0, part.box.y1},
                    zs[2] = {part.box.z0, part.box.z1};
        for (int f = 0; f < 6; ++f) {
            face out{.uv = part.faces[std::size_t(f)], .light = face_light[f], .solid = part.solid};
            for (int c = 0; c < 4; ++c) {
                out.p[std::size_t(c)] = project(xs[corners[f][c][0]], ys[corners[f][c][1]], zs[corners[f][c][2]]);
                lo_x = std::min(lo_x, out.p[std::size_t(c)][0]);
                hi_x = std::max(hi_x, out.p[std::size_t(c)][0]);
                lo_y = std::min(lo_y, out.p[std::size_t(c)][1]);
                hi_y = std::max(hi_y, out.p[std::size_t(c)][1]);
            }
            faces.push_back(out);
        }
    }
    image out(picture_side, picture_side, rgba{0, 0, 0, 0});
    // Without faces the extents still hold their starting values, and an empty texture has no
    // texel to clamp to; both cases give a transparent picture.
    if (faces.empty() || texture.empty()) return out;
    std::vector<double> depth(std::size_t(picture_side * picture_side), std::numeric_limits<double>::infinity());
    // Leaves a margin of 2 pixels on each side: a model 2 units wide and 1 high is drawn at 76 / 2
    // = 38 pixels a unit.
    const double scale = (picture_side - 4) / std::max(hi_x - lo_x, hi_y - lo_y);
    const double mid_x = (lo_x + hi_x) / 2, mid_y = (lo_y + hi_y) / 2;
    for (const face& f : faces) {
        // Follows the corner order from bottom-left, with v1 at the bottom since v runs down the
        // texture.
        const double us[4] = {f.uv.u0, f.uv.u1, f.uv.u1, f.uv.u0}, vs[4] = {f.uv.v1, f.uv.v1, f.uv.v0, f.uv.v0};
        std::array<vertex, 4> v;
        // Height is subtracted because picture rows run downwards, and depth is negated so that
        // nearer becomes smaller, as the fill expects.
        for (std::size_t c = 0; c < 4; ++c)
            v[c] = {picture_side / 2.0 + (f.p[c][0] - mid_x) * scale, picture_side / 2.0 - (f.p[c][1] - mid_y) * scale,
                    -f.p[c][2], us[c], vs[c]};
        fill_triangle(out, depth, texture, v[0], v[1], v[2], f.light, f.solid);
        fill_triangle(out, depth, texture, v[0], v[2], v[3], f.light, f.solid);
    }
    return out;
}

void write_page(const std::string& prefix, int number, const std::vector<cell>& cells) {
    const int count = int(cells.size());
    // Rounds up, so 7 cells take 2 rows and a last page is only as tall as it needs.
    const int rows = (count + columns - 1) / columns;
    image page(columns * cell_w, rows * cell_h, page_ground);
    for (int i = 0; i < count; ++i) {
        const int x = (i % columns) * cell_w, y = (i / columns) * cell_h;
        for (int py = y + 2; py < y + cell_h - 2; ++py)
            for (int px = x + 2; px < x + cell_w - 2; ++px) page.at(px, py) = cell_ground;
        blit_scaled(page, cells[std::size_t(i)].picture, x + (cell_w - picture_side) / 2, y + 4, picture_side);
        std::string label = cells[std::size_t(i)].label;
        const std::size_t fits = std::size_t((cell_w - 6) / (wh::assets::glyph_width + 1));
        if (label.size() > fits) label = label.substr(label.size() - fits);  // the distinctive end
        wh::assets::draw_text(page, label, x + (cell_w - wh::assets::text_width(label, 1)) / 2, y + picture_side + 8, 1,
                              ink);
    }
    char name[32];
    std::snprintf(name, sizeof name, "-%02d.png", number);
    // Binary mode keeps the PNG bytes from newline translation; the temporary stream closes at the
    // end of the statement.
    std::ofstream(prefix + name, std::ios::binary) << wh::assets::encode_png(page);
}

}  // namespace

// Reads cells one line at a time and writes a page whenever one fills. A bad line is reported and
// skipped, the rest is still drawn, and the exit code becomes 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contact_sheet ASSETS_DIR OUT_PREFIX < LIST\n");
        return 1;
    }
    const wh::assets::image_maker images(argv[1]);
    const wh::assets::model_maker models(argv[1]);
    std::vector<cell> cells;
    int page = 0, bad = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string kind, label;
        // Blank lines and lines of a single word are passed over without counting as bad.
        if (!(words >> kind >> label)) continue;
        cell c{.label = label};
        if (kind == "image") {
            std::string expression;
            // The expression is the whole rest of the line, so it may contain spaces.
            std::getline(words >> std::ws, expression);
            if (auto img = wh::assets::render_expression(expression, images))
                c.picture = first_frame(*img);
            else
                c.picture = wh::assets::fallback_image(expression);
        } else if (kind == "model") {
            std::string mesh, texture;
            wh::assets::box3 b;
            // Here the texture is read as one word, so its expression must not contain spaces.
            if (!(words >> mesh >> texture >> b.x0 >> b.y0 >> b.z0 >> b.x1 >> b.y1 >> b.z1)) {
                std::fprintf(stderr, "bad model line: %s\n", line.c_str());
                ++bad;
                continue;
            }
            auto tex = wh::assets::render_expression(texture, images);
            c.picture = draw_model(models, mesh, tex ? *tex : wh::assets::fallback_image(texture), b);
        } else {
            std::fprintf(stderr, "unknown line: %s\n", line.c_str());
            ++bad;
            continue;
        }
        cells.push_back(std::move(c));
        if (int(cells.size()) == columns * rows_per_page) {
            write_page(argv[2], ++page, cells);
            cells.clear();
        }
    }
    // Writes the remainder; a cell count that is an exact multiple of 54 leaves none, so no blank
    // page follows.
    if (!cells.empty()) write_page(argv[2], ++page, cells);
    std::fprintf(stderr, "%d pages\n", page);
    return bad ? 1 : 0;
}
