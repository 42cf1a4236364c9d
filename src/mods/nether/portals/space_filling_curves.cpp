#include "mods/nether/portals/space_filling_curves.h"

namespace wh::mods {

namespace {

// Turns a quadrant's cell so that the curve inside it joins its neighbours.
void turn_quadrant(int side, int& x, int& y, int rx, int ry) {
    if (ry != 0) return;
    if (rx == 1) {
        x = side - 1 - x;
        y = side - 1 - y;
    }
    std::swap(x, y);
}

// The Moore curve's quadrants hold Hilbert curves, mirrored through the anti-diagonal on the
// left and with x and y exchanged on the right; both are their own inverse.
void moore_local(bool left, int q, int& x, int& y) {
    if (left) {
        const int lx = x;
        x = q - 1 - y;
        y = q - 1 - lx;
    } else {
        std::swap(x, y);
    }
}

}  // namespace

long long get_hilbert_distance(int n, int x, int y) {
    long long d = 0;
    for (int s = n / 2; s > 0; s /= 2) {
        const int rx = (x & s) > 0, ry = (y & s) > 0;
        d += (long long)s * s * ((3 * rx) ^ ry);
        turn_quadrant(n, x, y, rx, ry);
    }
    return d;
}

std::pair<int, int> get_hilbert_coords(int n, long long d) {
    int x = 0, y = 0;
    for (int s = 1; s < n; s *= 2) {
        const int rx = int((d / 2) % 2);
        const int ry = int(d % 2) ^ rx;
        turn_quadrant(s, x, y, rx, ry);
        x += s * rx;
        y += s * ry;
        d /= 4;
    }
    return {x, y};
}

long long get_moore_distance(int n, int x, int y) {
    const int q = n / 2;
    const bool left = x < q, top = y >= q;
    const int quadrant = left ? (top ? 0 : 1) : (top ? 3 : 2);
    int lx = x % q, ly = y % q;
    moore_local(left, q, lx, ly);
    return (long long)quadrant * q * q + get_hilbert_distance(q, lx, ly);
}

std::pair<int, int> get_moore_coords(int n, long long d) {
    const int q = n / 2;
    const long long per_quadrant = (long long)q * q;
    const int quadrant = int(d / per_quadrant);
    auto [x, y] = get_hilbert_coords(q, d % per_quadrant);
    moore_local(d < 2 * per_quadrant, q, x, y);
    if (quadrant == 2 || quadrant == 3) x += q;
    if (quadrant == 0 || quadrant == 3) y += q;
    return {x, y};
}

}  // namespace wh::mods
