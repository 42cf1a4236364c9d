/*
 * Turns a screen's layout into a JSON array with one object for each element, in layout order. A
 * visitor first describes each element as the layout defines it, always with a `kind`. Where the
 * element has a `field` and the caller passed values, the value stored under that name then
 * replaces the text or the tick. The layout itself is never changed.
 */
#include "app/console/screen_reply.h"

#include <cstdlib>

namespace wh::app {

namespace {

// std::visit needs a match for every type of element, so a new one has to get an overload here.
// The braces hold pairs that start with a string, which the JSON library turns into an object.
struct element_reply {
    json operator()(const ui::label& e) const { return {{"kind", "label"}, {"text", plain_text(e.text)}}; }
    json operator()(const ui::rich_text& e) const {
        return {{"kind", "rich_text"}, {"field", e.name}, {"text", plain_text(e.text)}};
    }
    json operator()(const ui::image& e) const { return {{"kind", "image"}, {"image", e.texture}}; }
    json operator()(const ui::item_image& e) const { return {{"kind", "item_image"}, {"image", e.item}}; }
    json operator()(const ui::model& e) const { return {{"kind", "model"}, {"field", e.name}, {"image", e.mesh}}; }
    json operator()(const ui::button& e) const {
        // Indexed by the button's kind, so the order has to follow that enum.
        static constexpr const char* kinds[] = {"button", "image_button", "item_image_button"};
        json j = {{"kind", kinds[int(e.type)]}, {"field", e.name}, {"text", plain_text(e.text)}};
        if (e.type != ui::button::kind::plain) j["image"] = e.image;
        return j;
    }
    json operator()(const ui::field& e) const {
        return {{"kind", "field"}, {"field", e.name}, {"text", plain_text(e.text)}};
    }
    json operator()(const ui::text_area& e) const {
        return {{"kind", "text_area"}, {"field", e.name}, {"text", plain_text(e.text)}};
    }
    json operator()(const ui::dropdown& e) const {
        // `selected` counts from 1. With three items, 2 shows the second, while 0 or 4 shows an
        // empty text.
        bool in_range = e.selected >= 1 && size_t(e.selected) <= e.items.size();
        return {{"kind", "dropdown"},
                {"field", e.name},
                {"text", in_range ? plain_text(e.items[size_t(e.selected - 1)]) : std::string()}};
    }
    json operator()(const ui::checkbox& e) const {
        return {{"kind", "checkbox"}, {"field", e.name}, {"text", plain_text(e.label)}, {"selected", e.selected}};
    }
    json operator()(const ui::tooltip& e) const {
        return {{"kind", "tooltip"}, {"field", e.element}, {"text", plain_text(e.text)}};
    }
    json operator()(const ui::background& e) const { return {{"kind", "background"}, {"image", e.texture}}; }
    json operator()(const ui::background_color&) const { return {{"kind", "background_color"}}; }
    json operator()(const ui::list& e) const {
        // The list `main` of the node at 1,2,3 reads `1,2,3/main`.
        return {{"kind", "list"}, {"field", location_text(e.location) + e.list_name}};
    }
    json operator()(const ui::list_ring&) const { return {{"kind", "list_ring"}}; }

    // "" for the current player's, "x,y,z/" for a node's, "NAME/" for a player's or a detached one.
    static std::string location_text(const inventory_location& l) {
        switch (l.type) {
            case inventory_location::kind::node:
                return std::to_string(l.pos.x) + "," + std::to_string(l.pos.y) + "," + std::to_string(l.pos.z) + "/";
            case inventory_location::kind::player:
            case inventory_location::kind::detached:
                return l.name + "/";
            case inventory_location::kind::none:
                break;
        }
        return {};
    }
};

}  // namespace

json json_screen_elements(const screen& s, const screen_fields* values) {
    json out = json::array();
    for (const auto& e : s.elements) {
        json j = std::visit(element_reply{}, e);
        // Shown as the player left it: a text typed in, a dropdown item chosen (kept as its
        // index from 1), a box ticked.
        const std::string* value = nullptr;
        // Elements without a field, and fields without a stored value, keep what the layout says.
        if (values && j.contains("field"))
            if (auto it = values->find(j["field"].get<std::string>()); it != values->end()) value = &it->second;
        if (value) {
            // Other kinds that carry a field, such as a tooltip, are left alone even when a value
            // has that name.
            if (std::holds_alternative<ui::field>(e) || std::holds_alternative<ui::text_area>(e)) {
                j["text"] = plain_text(*value);
            } else if (auto* d = std::get_if<ui::dropdown>(&e)) {
                // Works on a copy because the layout is const. atoi gives 0 for text that is no
                // number, which the visitor shows as an empty choice.
                ui::dropdown chosen = *d;
                chosen.selected = std::atoi(value->c_str());
                j = element_reply{}(chosen);
            } else if (std::holds_alternative<ui::checkbox>(e)) {
                // Only the exact text `true` counts as ticked.
                j["selected"] = *value == "true";
            }
        }
        out.push_back(std::move(j));
    }
    return out;
}

}  // namespace wh::app
