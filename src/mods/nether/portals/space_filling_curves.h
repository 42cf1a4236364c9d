#pragma once
// Two curves that pass once through every cell of a square grid of n by n cells, n a power of
// 2, each step to a neighbouring cell: the Hilbert curve, from (0, 0) to (n - 1, 0), and the
// Moore curve, four Hilbert curves joined into a closed loop that starts and ends at the two
// top-middle cells.

#include <utility>

namespace wh::mods {

long long get_hilbert_distance(int n, int x, int y);
std::pair<int, int> get_hilbert_coords(int n, long long distance);
long long get_moore_distance(int n, int x, int y);
std::pair<int, int> get_moore_coords(int n, long long distance);

}  // namespace wh::mods
