#pragma once
// A picture in memory: straight RGBA, rows top to bottom.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh::assets {

struct rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const rgba&) const = default;
};

// "7c7c78" or "#7c7c78" or "7c7c78cc"; nothing when malformed.
std::optional<rgba> parse_color(std::string_view hex);
rgba mix(rgba a, rgba b, double t);
rgba shade(rgba c, double factor);  // factor < 1 darkens, > 1 lightens

class image {
public:
    image() = default;
    image(int w, int h, rgba fill = {}) : w_(w), h_(h), px_(std::size_t(w) * std::size_t(h), fill) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return px_.empty(); }
    rgba& at(int x, int y) { return px_[std::size_t(y) * std::size_t(w_) + std::size_t(x)]; }
    const rgba& at(int x, int y) const { return px_[std::size_t(y) * std::size_t(w_) + std::size_t(x)]; }
    const std::vector<rgba>& pixels() const { return px_; }
    std::vector<rgba>& pixels() { return px_; }

private:
    int w_ = 0, h_ = 0;
    std::vector<rgba> px_;
};

// PNG in and out. A broken or huge file gives nothing.
std::optional<image> decode_png(std::string_view bytes);
std::string encode_png(const image& img);

}  // namespace wh::assets
