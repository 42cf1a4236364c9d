#include "app/window/light_curve.h"

#include <algorithm>
#include <cmath>

namespace wh::window {
namespace {

// A darkest level that still shows shapes, then a power of the level that keeps the bright end
// near linear and sinks fast below half; `gain` lifts it, up to full.
light_table make_curve(float power, float gain) {
    constexpr float darkest = 0.03f;
    light_table c{};
    for (int i = 0; i < light_levels; ++i) {
        const float l = darkest + (1 - darkest) * std::pow(float(i) / (light_levels - 1), power);
        c[std::size_t(i)] = std::min(1.0f, l * gain);
    }
    return c;
}

}  // namespace

const light_table& sun_curve() {
    static const light_table curve = make_curve(2.0f, 1.0f);
    return curve;
}

const light_table& lamp_curve() {
    static const light_table curve = make_curve(2.0f, 1.55f);
    return curve;
}

float brightness(const light_table& curve, float level) {
    level = std::clamp(level, 0.0f, float(light_levels - 1));
    const int lo = std::min(int(level), light_levels - 2);
    const float f = level - float(lo);
    return curve[std::size_t(lo)] * (1 - f) + curve[std::size_t(lo + 1)] * f;
}

}  // namespace wh::window
