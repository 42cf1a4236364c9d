#pragma once
// The image names that the loaded definitions use and that get only the fallback look: no
// shipped file and no row of a maker draws them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wh::app {

class world_session;

// The plain image names inside an image expression ("a.png^[colorize:#f00^(b.png)" gives a.png, b.png).
std::vector<std::string> image_names_in(std::string_view expression);

std::vector<std::string> fallback_images(world_session& w, const std::filesystem::path& source_dir);

}  // namespace wh::app
