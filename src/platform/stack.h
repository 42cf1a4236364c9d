#pragma once
// An item stack: a name, a count, wear and metadata. Stacks name items by text, so a
// stack may name an item that nobody registered; the registry answers for its limits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/metadata.h"

namespace wh {

inline constexpr int max_wear = 65535;

struct item_stack {
    std::string name;  // empty for an empty stack
    int count = 0;
    int wear = 0;  // 0 to 65535; a tool breaks when it reaches 65536
    metadata meta;

    item_stack() = default;
    item_stack(std::string_view item_name, int n = 1, int w = 0)
        : name(item_name), count(item_name.empty() ? 0 : n), wear(w) {
        if (count <= 0) *this = item_stack{};  // an empty stack has no wear either
    }

    bool empty() const { return count <= 0 || name.empty(); }
    void clear() { *this = item_stack{}; }

    // Takes up to n items off this stack and returns them as a stack of their own.
    item_stack take(int n);

    // The item text: "name count wear" with trailing defaults left out, and the metadata
    // as a quoted JSON-like table when present ("default:dirt 5", "default:pick_steel 1 3000").
    std::string to_string() const;
    // Parses an item text; malformed text gives nothing, never a crash.
    static std::optional<item_stack> parse(std::string_view text);

    // Stacks that differ in name, wear or metadata never merge.
    bool same_kind(const item_stack& o) const { return name == o.name && wear == o.wear && meta == o.meta; }
    bool operator==(const item_stack&) const = default;
};

}  // namespace wh
