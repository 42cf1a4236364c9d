/*
 * Reads and writes colours and PNG pictures in memory, with stb doing the PNG work and its file
 * functions left out. Pixels are four bytes each in both directions, so the image's vector can be
 * copied or passed on as one block.
 */
#include "assets/images/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Caps each side, so a decoded picture takes at most 4096 * 4096 * 4 bytes, 64 MiB.
#define STBI_MAX_DIMENSIONS 4096
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace wh::assets {

std::optional<rgba> parse_color(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha starts at 255, so six digits give an opaque colour; in "7c7c78cc" the last pair sets
    // it to 204.
    std::uint8_t v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i] = std::uint8_t(hi * 16 + lo);
    }
    return rgba{v[0], v[1], v[2], v[3]};
}

rgba mix(rgba a, rgba b, double t) {
    // Expects t from 0 to 1, as the result is not clamped.
    auto m = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

rgba shade(rgba c, double f) {
    // Clamped before narrowing: 200 times 1.5 is 300 and becomes 255 instead of wrapping. Alpha
    // stays as it was.
    auto s = [f](std::uint8_t x) { return std::uint8_t(std::clamp(std::lround(x * f), 0L, 255L)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

std::optional<image> decode_png(std::string_view bytes) {
    // This also keeps the size within the int that stb takes.
    if (bytes.size() > (64u << 20)) return std::nullopt;
    int w = 0, h = 0, n = 0;
    unsigned char* data =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), &w, &h, &n, 4);
    if (!data) return std::nullopt;
    image img(w, h);
    std::memcpy(img.pixels().data(), data, std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(data);
    return img;
}

std::string encode_png(const image& img) {
    std::string out;
    auto sink = [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), std::size_t(size));
    };
    // The sink appends, so the output may arrive in several pieces.
    stbi_write_png_to_func(sink, &out, img.width(), img.height(), 4, img.pixels().data(), img.width() * 4);
    return out;
}

}  // namespace wh::assets
