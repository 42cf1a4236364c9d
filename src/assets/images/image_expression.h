#pragma once
// Image names are expressions: overlays joined by '^', brackets, and modifiers that begin
// with '[' (combine, mask, resize, sheet, transform, multiply, colorize, brighten, noalpha,
// makealpha, lowpart, inventorycube). Players can type them, so a malformed or huge one
// gives nothing (the caller's fallback look) rather than a crash or an unbounded picture.

#include <cstdint>
#include <optional>
#include <string_view>

#include "assets/images/image.h"
#include "assets/images/image_maker.h"

namespace wh::assets {

inline constexpr int max_expression_side = 512;  // pixels, for resize and combine
inline constexpr std::size_t max_expression_length = 65536;
// Pixels that all the steps of one expression may make: sixty-four steps at the largest size.
inline constexpr std::int64_t max_expression_work = 64 * max_expression_side * max_expression_side;

std::optional<image> render_expression(std::string_view expr, const image_maker& maker);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a few colour words; nothing when malformed.
std::optional<rgba> parse_color_text(std::string_view text);

}  // namespace wh::assets
