#pragma once
// Schematics by asset name, drawn from the rows of each package's schematics.rows: the trees
// of the base game, bushes, logs, rocks, and the cave zones' columns, pools and nests. The
// maker reads the rows once; drawing a schematic reads nothing and changes nothing, so any
// thread may ask. A name no row matches gets an empty schematic that places nothing.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/schematics/cave_schematic_row.h"
#include "assets/schematics/schematic_row.h"
#include "platform/terrain.h"

namespace wh::assets {

// Rows of schematic names from one rows file, plant rows and cave rows apart; other sections
// are skipped, and a bad line is reported as "file:line: what" and left out.
void parse_schematic_rows(std::string_view text, std::string_view file_name, std::vector<schematic_row>& plants,
                          std::vector<cave_schematic_row>& caves, std::vector<std::string>& problems);

class schematic_maker {
public:
    explicit schematic_maker(const std::filesystem::path& assets_root);
    schematic_maker() = default;

    // Rows match in the order of their files (packages in name order), cave rows first.
    std::shared_ptr<const schematic> make(std::string_view name) const;
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<schematic_row> plants_;
    std::vector<cave_schematic_row> caves_;
    std::vector<std::string> problems_;
};

}  // namespace wh::assets
