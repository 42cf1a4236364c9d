#pragma once
// Small pixel masks for items: tools, lumps, ingots, foods, vessels, plants.
#include <string>
#include <string_view>
#include <vector>

namespace wh::assets {

// The 16 rows of a named mask, or nullptr when there is none.
const char* const* silhouette_rows(std::string_view name);
std::vector<std::string> silhouette_names();

}  // namespace wh::assets
