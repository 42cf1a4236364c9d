// Decor storage: the list and its form, the log of what goes in and out, and the owner lock
// that refuses everyone else, with the base game's keys as a second way in.
#include "decor_fixture.h"
#include "engine/core/screen_host.h"
#include "mods/hearthware_common/storage_forms.h"
#include "platform/optional_packages.h"

namespace wh::mods::test {
namespace {

// All helpers work on the one cell at. put and take go through the world's move action, so a
// piece's refusals and log lines take effect; both return how many items moved, 0 when refused.
class storage : public decor_world {
protected:
    const node_pos at{0, 1, 0};

    // Goes through place, not set_node, because the owner is recorded only on placement. The fixed
    // view makes a wide piece extend towards +x. A failed ASSERT here leaves just this helper, and
    // the calling test runs on.
    void place_locked(std::string_view item) {
        look(0);
        ASSERT_TRUE(place(item, at));
        ASSERT_EQ(name_at(at), item);
    }
    // Moves a whole stack from the player's first slot into the node's list, as the form does.
    int put(std::string_view who, item_stack stack, std::string_view list = "main") {
        const player_ref player = p().player(who);
        // Overwrites whatever the slot held, so a stack left there by a refused move is gone at
        // the next put.
        player.inventory().set_stack("main", 0, stack);
        return world->actions().move_items(
            player, {.from = {.type = inventory_location::kind::player, .name = std::string(who)},
                     .from_list = "main",
                     .to = {.type = inventory_location::kind::node, .pos = at},
                     .to_list = std::string(list)});
    }
    int take(std::string_view who) {
        const player_ref player = p().player(who);
        // The target slot 5 keeps taken items clear of slot 0, which put overwrites.
        return world->actions().move_items(player,
                                           {.from = {.type = inventory_location::kind::node, .pos = at},
                                            .from_list = "main",
                                            .to = {.type = inventory_location::kind::player, .name = std::string(who)},
                                            .to_list = "main",
                                            .to_index = 5});
    }
    bool logged(std::string_view line) {
        const std::vector<std::string> log = log_lines();
        // Matches part of a line, so text around the expected words does not matter.
        return std::ranges::any_of(log, [&](const std::string& l) { return l.find(line) != std::string::npos; });
    }
};

TEST_F(storage, a_second_player_is_refused_by_the_lock_and_the_refusal_is_logged) {
    place_locked("hearthware:test_fridge_locked");
    const node_meta_ref meta = p().map.meta(at);
    EXPECT_EQ(meta.get_string("owner"), "singleplayer");
    EXPECT_EQ(meta.get_string("infotext"), "Refrigerator (owned by singleplayer)");
    EXPECT_EQ(put("singleplayer", item_stack("default:dirt", 3)), 3);
    EXPECT_TRUE(logged("singleplayer moves default:dirt to test_fridge_locked at (0,1,0)"));

    stranger();
    EXPECT_EQ(put("stranger", item_stack("default:gold_ingot")), 0);
    EXPECT_TRUE(logged("stranger tried to access a test_fridge_locked belonging to singleplayer at (0,1,0)"));
    EXPECT_EQ(take("stranger"), 0);
    // Still the owner's three dirt: neither the refused gold nor the refused take changed the
    // list.
    EXPECT_EQ(meta.inventory().stack("main", 0).count, 3);
    // Nobody digs it while it holds something; the stranger not even when it is empty.
    EXPECT_FALSE(p().actions.node_dig(at, p().map.get_node(at), p().player("stranger")));
    // The owner passes the lock, so only the three dirt can be what stops this dig. The same call
    // succeeds at the end, once take has emptied the list.
    EXPECT_FALSE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_EQ(take("singleplayer"), 3);
    EXPECT_TRUE(logged("singleplayer takes default:dirt from test_fridge_locked at (0,1,0)"));
    // The list is empty by now, which leaves the lock as the one reason to refuse.
    EXPECT_FALSE(p().actions.node_dig(at, p().map.get_node(at), p().player("stranger")));
    EXPECT_EQ(name_at(at), "hearthware:test_fridge_locked");
    EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
}

TEST_F(storage, a_piece_without_hover_text_shows_its_twin_description_and_its_own_refusals_stand) {
    place_locked("hearthware:test_desk_locked");
    // With no hover text of its own, the twin's description goes in front of the owner; the fridge
    // above shows its own text, without "(Locked)".
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Desk (Locked) (owned by singleplayer)");
    p().map.remove_node(at);
    p().map.remove_node({1, 1, 0});
    p().map.set_node(at, "hearthware:test_cabinet");
    item_stack none;
    // set_node does not run the placement step, so it is called by hand with the player who is to
    // become the owner.
    def("hearthware:test_cabinet").after_place_node(at, me(), none, pointed_thing{});
    EXPECT_EQ(put("singleplayer", item_stack("default:glass")), 0);  // the cabinet's own no
    EXPECT_EQ(put("singleplayer", item_stack("default:dirt")), 1);
}

TEST_F(storage, keys_open_only_a_lock_a_key_was_cut_for) {
    place_locked("hearthware:test_box_locked");
    const item_def& box = def("hearthware:test_box_locked");
    const player_ref other = stranger();
    // No key was cut yet: a key without a secret opens nothing.
    other.set_wielded_item(item_stack("default:key"));
    box.on_key_use(at, other);
    EXPECT_FALSE(world->screens().open_screen("stranger"));

    // A non-owner gets no key cut, and "guess" is not stored either: the owner's first cut below
    // still sets "first".
    EXPECT_FALSE(box.on_skeleton_key_use(at, other, "guess"));
    const std::optional<key_cut> first = box.on_skeleton_key_use(at, me(), "first");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->secret, "first");
    EXPECT_EQ(first->owner, "singleplayer");
    // The lock keeps its first secret and ignores the newly offered one, so keys cut earlier go on
    // fitting.
    EXPECT_EQ(box.on_skeleton_key_use(at, me(), "second")->secret, "first");

    // The matching secret is all that differs from the refused key above; the stranger still does
    // not own the box.
    item_stack key("default:key");
    key.meta.set_string("secret", "first");
    other.set_wielded_item(key);
    box.on_key_use(at, other);
    EXPECT_TRUE(world->screens().open_screen("stranger"));
}

TEST_F(storage, a_twin_digs_and_paints_into_locked_pieces) {
    for (const char* open : {"hearthware:test_box_open_locked", "hearthware:test_crate_open_locked"}) {
        const drop_spec& drop = def(open).drop;
        // drop is a variant, and std::get would throw if it held another alternative, hence the
        // check first.
        ASSERT_TRUE(std::holds_alternative<std::string>(drop)) << open;
        EXPECT_TRUE(std::get<std::string>(drop).ends_with("_locked")) << open;
    }
    // The plain open pieces keep their own drop.
    EXPECT_EQ(std::get<std::string>(def("hearthware:test_box_open").drop), "hearthware:test_box");
}

TEST_F(storage, default_forms_lay_the_list_out_by_its_size) {
    struct row {
        int size, columns, rows;
    };
    // Columns times rows gives the size each time, for example 10 x 5 = 50, so no slot lacks a
    // cell in the form.
    for (const row r : {row{12, 6, 2}, row{24, 8, 3}, row{32, 8, 4}, row{50, 10, 5}}) {
        const screen s = storage_form(at, r.size);
        const auto* grid = std::get_if<ui::list>(&s.elements.front());
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->width, r.columns) << r.size;
        EXPECT_EQ(grid->height, r.rows) << r.size;
    }
}

// An item conveyor of the probed name, of a version that does not keep to owners.
struct fake_conveyor final : package, conveyor_api {
    // Collects the faces of every call in order, however the registrations are split up.
    std::vector<container> faces;
    bool has_neighbours() const override { return false; }
    std::string version() const override { return "20211231"; }
    void add_container(const std::vector<container>& f) override { faces.insert(faces.end(), f.begin(), f.end()); }
};

class storage_with_conveyor : public decor_world {
protected:
    // Not owned: the package set receives the object, and this pointer stays null until the
    // factory below has run.
    fake_conveyor* conveyor = nullptr;
    // Does not call the base SetUp. The factory has to be queued before start(), which loads the
    // packages.
    void SetUp() override {
        settings.set("mg_name", "flat");
        before_decor.push_back({"hopper", [this](platform&, const package_set&) {
                                    auto c = std::make_unique<fake_conveyor>();
                                    // Taken before the move, which leaves c empty.
                                    conveyor = c.get();
                                    return std::unique_ptr<package>(std::move(c));
                                }});
        start();
    }
    // Keeps the order of registration, which the comparisons below depend on. It dereferences
    // conveyor, so the test asserts that pointer first.
    std::vector<conveyor_api::container> faces_of(std::string_view node) const {
        std::vector<conveyor_api::container> out;
        for (const auto& f : conveyor->faces)
            if (f.node_name == node) out.push_back(f);
        return out;
    }
};

TEST_F(storage_with_conveyor, storage_and_ovens_are_offered_and_locked_ones_kept_back) {
    ASSERT_NE(conveyor, nullptr);
    using faces = std::vector<conveyor_api::container>;
    const std::string fridge = "hearthware:test_fridge", oven = "hearthware:test_oven";
    // Whole vectors are compared, so a missing, extra or reordered face fails. Storage offers
    // "main" on all three faces, while an oven has a different list for each.
    EXPECT_EQ(faces_of(fridge), (faces{{"top", fridge, "main"}, {"bottom", fridge, "main"}, {"side", fridge, "main"}}));
    EXPECT_EQ(faces_of(oven), (faces{{"top", oven, "dst"}, {"bottom", oven, "src"}, {"side", oven, "fuel"}}));
    // A conveyor that does not keep to owners never reaches into a locked piece.
    EXPECT_TRUE(faces_of(fridge + "_locked").empty());
    EXPECT_TRUE(faces_of(oven + "_locked").empty());
    // A plain cube is offered on no face at all.
    EXPECT_TRUE(faces_of("hearthware:t_cube").empty());
}

}  // namespace
}  // namespace wh::mods::test
