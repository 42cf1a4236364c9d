#pragma once
// Names that come from packages, menus and the console and end up as parts of a path.

#include <string_view>

namespace wh::engine {

// One path part that stays inside its folder: not empty, no slash or backslash, no "..",
// not "." and no NUL. Anything else is refused rather than cleaned up.
bool is_single_path_part(std::string_view name);

// A subfolder below a package's folder: empty, or single path parts joined by '/'.
bool is_relative_subfolder(std::string_view subfolder);

}  // namespace wh::engine
