#pragma once
// Where a model comes from on this stand-in: a row of some package's *.rows files names its
// body plan and which frame ranges are which pose; a model without a row gets a plan guessed
// from its collision box.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/models/model_row.h"

namespace wh::assets {

class model_maker {
public:
    explicit model_maker(const std::filesystem::path& assets_root);
    model_maker() = default;

    // The row of a model name, or nullptr.
    const model_row* find(std::string_view name) const;
    bool has_row(std::string_view name) const { return find(name) != nullptr; }
    // The row that draws a node of this mesh: the node's own, else its mesh's, else nullptr.
    const model_row* find_node(std::string_view node, std::string_view mesh) const;
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::map<std::string, model_row, std::less<>> exact_;
    std::vector<model_row> wildcard_;  // longest fixed part first
    std::vector<std::string> problems_;
};

}  // namespace wh::assets
