#pragma once
// Every loaded object of a world, entities and players alike: generation-checked handles,
// properties, attachment, punches and clicks, physics, the spatial index, and the seam with
// the map through which objects are stored in their blocks and activated again.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/huge_pages.h"
#include "engine/map/map_links.h"
#include "engine/map/world_map.h"
#include "engine/objects/box_mover.h"
#include "engine/objects/collision_grid.h"
#include "engine/objects/entity_rooms.h"
#include "engine/objects/fast_floor.h"
#include "engine/objects/node_boxes.h"
#include "engine/objects/pinned_array.h"
#include "engine/objects/spatial_grid.h"
#include "engine/objects/stored_object.h"
#include "platform/log.h"
#include "platform/map.h"
#include "platform/objects.h"
#include "platform/players.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/settings.h"

namespace wh::engine {

// What the players room does for the objects that are players. The objects room keeps their
// place, box and health; the players room runs the health hooks, death and the held item.
class player_side {
public:
    virtual ~player_side() = default;
    // A change of a player's health; the players room runs its hooks, stores it and handles death.
    virtual void change_player_hp(object_id player, int new_hp, std::string_view reason) = 0;
    // After a punch's damage: the players room knocks the player back.
    virtual void player_punched(object_id player, object_ref puncher, const punch& p) = 0;
    virtual player_ref player_handle(object_id player) = 0;
};

class object_world final : public object_host, public block_object_store {
public:
    object_world(registry& items, world_map& map, random_source& random, log_service& log, settings& config);
    ~object_world() override;
    object_world(const object_world&) = delete;
    object_world& operator=(const object_world&) = delete;

    void set_player_side(player_side* side) { players_ = side; }

    // Registers `__builtin:item` and `__builtin:falling_node`; the server calls this before the
    // packages load, so that a package can wrap them.
    void register_builtin_entities();
    // After the registry froze, and again after a definition changed: the table of collision boxes.
    void refresh_content();
    // The same, when a definition changed since the table was built (once a step at most).
    void refresh_content_if_edited();

    // One step: every active entity steps and moves (players moved before, by their room).
    void step(double dtime);
    // Destroys what was removed during the step; called at the step's end.
    void destroy_removed();

    // Moves one object by its velocity and acceleration for dtime, against nodes and objects.
    move_result move_object(object_id id, double dtime);
    // The same, written over `out` in place so that a step allocates nothing.
    void move_object(object_id id, double dtime, move_result& out);

    // Players are objects too: the players room makes and drops theirs.
    object_ref add_player_object(std::string_view name, vec3 pos, const object_properties& props);
    void remove_player_object(object_id id);

    // The block seam. Entities whose origin lies in the block (block coordinates); unloading
    // deactivates them and asks for their saved text (with side effects) and removes them,
    // otherwise the text is a snapshot without side effects and they stay.
    std::vector<stored_object> store_block_objects(node_pos block, bool unloading) override;
    // The same snapshot for many blocks, in one pass over the objects.
    std::vector<std::vector<stored_object>> snapshot_block_objects(const std::vector<node_pos>& blocks) override;
    void activate_block_objects(node_pos block, std::vector<stored_object> objects, double dtime_s) override;
    // Blocks whose stored objects may differ from what the map last encoded: those that hold
    // entities (whose saved text may have changed) and those that entities left or were
    // removed from since the last call. The map encodes them again at the next save.
    std::vector<node_pos> take_changed_blocks() override;
    bool objects_left(node_pos block) const override { return left_blocks_.contains(block); }

    // A falling node that the map sets loose: the node and its metadata ride in the entity.
    std::optional<object_ref> add_falling_node(node_pos p, node n, const metadata& meta);

    // Numbers for the console: never reused in a world's run.
    std::uint64_t number_of(object_id id) const;
    object_ref by_number(std::uint64_t number) const;
    object_ref ref(object_id id) const { return object_ref(const_cast<object_world*>(this), id); }
    int loaded_count() const { return live_entities_; }

    const node_boxes& boxes() const { return boxes_; }
    // The block (16 nodes a side, in block coordinates) that holds a position.
    static node_pos block_of(vec3 pos) { return engine::block_of(round_node_fast(pos)); }
    registry& items() { return items_; }
    node_map& map() { return map_; }
    random_source& random() { return random_; }
    settings& config() { return config_; }
    player_side* players() { return players_; }

    // object_host
    std::optional<object_ref> add_entity(vec3 pos, std::string_view name, std::string_view staticdata = {}) override;
    std::optional<object_ref> add_item(vec3 pos, const item_stack& stack) override;
    std::vector<object_ref> objects_inside_radius(vec3 pos, double radius) const override;
    std::vector<object_ref> players_inside_radius(vec3 pos, double radius) const override;
    entity_kinds kinds_of(const std::vector<std::string>& entity_names, bool players) override;
    std::vector<object_ref> kinds_inside_radius(vec3 pos, double radius, const entity_kinds& kinds) const override;
    std::vector<object_ref> objects_in_area(vec3 min, vec3 max) const override;
    int count_in_area(vec3 min, vec3 max) const override;
    int count_inside_radius(vec3 pos, double radius, std::string_view entity_name = {}) const override;
    int count_inside_radius(vec3 pos, double radius, const entity_kinds& kinds) const override;
    std::vector<object_ref> all_entities() const override;
    const entity_type* type(std::string_view name) const override;

    bool valid(object_id) const override;
    bool is_player(object_id) const override;
    std::string player_name(object_id) const override;
    std::string entity_name(object_id) const override;
    std::optional<vec3> pos(object_id) const override;
    void set_pos(object_id, vec3, bool smooth) override;
    vec3 velocity(object_id) const override;
    void set_velocity(object_id, vec3) override;
    vec3 acceleration(object_id) const override;
    void set_acceleration(object_id, vec3) override;
    std::optional<object_motion> motion(object_id) const override;
    vec3 rotation(object_id) const override;
    void set_rotation(object_id, vec3) override;
    int hp(object_id) const override;
    void set_hp(object_id, int, std::string_view reason) override;
    std::vector<armor_group> armor_groups(object_id) const override;
    void set_armor_groups(object_id, std::vector<armor_group>) override;
    void punch(object_id target, object_ref puncher, double time_from_last, const tool_capabilities* caps,
               std::optional<vec3> dir) override;
    void right_click(object_id target, object_ref clicker) override;
    void remove(object_id) override;
    void set_attach(object_id, object_ref parent, std::string_view bone, vec3 position, vec3 rotation,
                    bool forced_visible) override;
    void set_detach(object_id) override;
    object_ref attached_to(object_id) const override;
    std::vector<object_ref> children(object_id) const override;
    void set_bone_position(object_id, std::string_view bone, vec3 position, vec3 rotation) override;
    std::pair<vec3, vec3> bone_position(object_id, std::string_view bone) const override;
    void set_animation(object_id, animation, double blend) override;
    std::optional<animation> get_animation(object_id) const override;
    void set_animation_frame_speed(object_id, double) override;
    void set_texture_mod(object_id, std::string_view) override;
    std::string texture_mod(object_id) const override;
    void set_sprite(object_id, double x, double y, int frames, double frame_length, bool select_by_angle) override;
    object_properties properties(object_id) const override;
    void set_properties(object_id, const object_properties&) override;
    entity* entity_of(object_id) const override;
    std::optional<item_stack> item(object_id) const override;
    void set_item(object_id, const item_stack&) override;

    // Where an attached object sits, and its yaw, in the world.
    struct attachment {
        object_id parent;
        std::string bone;
        vec3 position, rotation;
        bool forced_visible = false;
    };
    const attachment* attachment_of(object_id id) const;

    // What the window draws of one object: read-only views, valid during the call.
    struct sight {
        object_id id;
        bool player = false;
        std::string_view name;
        vec3 pos, velocity, rotation;
        const object_properties& props;
        const animation* anim;
        std::string_view texture_mod;
        const item_stack* item;      // a dropped item's stack
        const attachment* attached;  // where it rides, if it does
        double sprite_x = 0, sprite_y = 0;
        int sprite_frames = 1;
        double sprite_frame_length = 0.2;
        bool sprite_by_angle = false;
    };
    // Every object within `radius` of `center`, in no particular order.
    void for_each_sight(vec3 center, double radius, const std::function<void(const sight&)>& f) const;
    // The players room stores a player's health after running its hooks.
    void store_player_hp(object_id id, int hp);

private:
    struct sprite_state {
        double x = 0, y = 0;
        int frames = 1;
        double frame_length = 0.2;
        bool select_by_angle = false;
    };
    // Where a body's last move started, when it ended where it started (a body at rest): the
    // same start among the same surroundings gives the same move again, so the step keeps the
    // last result instead of gathering and sweeping.
    // Held while the slot's `at_rest` is set.
    struct rest_key {
        vec3 pos, velocity, acceleration;
        aabb box;
        double stepheight = 0;
        double dtime = 0;
        aabb reach;                   // what the move could touch, step height included
        std::uint64_t blocks = 0;     // the change counts of the blocks around, added up
        std::uint64_t block_set = 0;  // the map's set of loaded blocks then
        std::uint64_t content = 0;    // the table of node boxes then
        std::uint64_t nodes = 0;      // the map's count of node changes when the blocks were last found the same
        // The loaded blocks around, when they are few: while the set of loaded blocks stays
        // `block_set` they stay where they are, and their change counts are read from here.
        static constexpr int most_around = 8;
        bool around_held = false;
        std::uint8_t around_count = 0;
        std::array<const map_block*, most_around> around{};
    };
    // What a step reads of an object's properties, copied to the head of its slot; set_props
    // keeps the copies.
    struct body_props {
        bool physical = false;
        bool collide_with_objects = true;
        bool faces_movement = false;
        bool turns = false;     // automatic_rotate is not 0
        double stepheight = 0;  // within 0 and 3
        aabb box;
    };
    // How a body that faces the way it moves, or turns by itself, turns: read only by those.
    struct turning {
        double face_offset = 0;  // degrees, when it faces the way it moves
        double automatic_rotate = 0;
    };
    // The full cubes (and unloaded nodes) around a body's last move, when they were all it met
    // there: while the same nodes are looked at in the same blocks, unchanged, the next move
    // takes them from here and only tests them against its own reach.
    struct cube_cache {
        static constexpr int capacity = 12;
        bool held = false;
        std::uint8_t count = 0;
        std::array<std::uint16_t, capacity> cubes{};  // from low(), five bits an axis: x, y << 5, z << 10
        // On a stretch of ground, the cells below lie in it: whole layers of cells, from the low
        // y up, each all full cubes (a bit of `layers`) or all empty, reaching `around` further
        // across (low x, low z, high x, high z), so that a reach that rounds to other cells
        // within the stretch lists their cubes without a read.
        bool ground = false;
        std::uint8_t layers = 0;
        // The cells that the faces of the reach they were found for round to: its low x, y and z,
        // then its high x, y and z, as a reach is laid out. The nodes read reach the table of node
        // boxes' reach beyond them; the cubes kept lie within them.
        std::array<std::int32_t, 6> cells{};
        std::array<std::uint8_t, 4> around{};
        node_pos low() const { return {cells[0], cells[1], cells[2]}; }
        node_pos high() const { return {cells[3], cells[4], cells[5]}; }
        // The stretch of ground's corners.
        node_pos ground_low() const { return {cells[0] - around[0], cells[1], cells[2] - around[1]}; }
        node_pos ground_high() const { return {cells[3] + around[2], cells[4], cells[5] + around[3]}; }
        std::uint64_t blocks = 0;     // the change counts of the blocks around, added up
        std::uint64_t nodes = 0;      // the map's count of node changes when they were last found unchanged
        std::uint64_t block_set = 0;  // the map's set of loaded blocks then
        std::uint64_t content = 0;    // the table of node boxes then
    };
    // What a step reads of an object only now and then, and what punches, saves and the window
    // read: where a body at rest came to rest, and its properties. Kept apart from the slots in
    // an array of their own, laid out in the same order, so that the step's walk over the slots
    // of moving bodies reads lines that lie side by side. A tail starts on a line, with what a
    // body at rest reads first, so that those lines are as few as they can be.
    struct alignas(64) slot_tail {
        rest_key rest;
        move_result rest_result;  // the result of the move that came to rest, while at rest

        object_properties props;
        std::string name;  // entity type or player name
        int hp = 0;
        std::vector<armor_group> armor{{"fleshy", 100}};
        std::optional<item_stack> item;  // dropped items
        std::vector<object_id> children;
        std::map<std::string, std::pair<vec3, vec3>, std::less<>> bones;
        std::optional<animation> anim;
        double anim_blend = 0;
        std::string texture_mod;
        sprite_state sprite;
    };
    // One object. What the step and the move read of a moving body comes first, in five lines:
    // the head (its first line all that a query reads of the objects it passes), the cubes
    // around it, its entity, its place for queries and its tail. A move's result goes to the
    // entity's step from the objects' own scratch, and is kept in the tail only by a body that
    // comes to rest, for the steps it stays at rest. A sixth line holds where it faces and how
    // it turns, read only by the bodies that turn and the entities whose step reads that.
    struct alignas(64) slot {
        std::uint32_t generation = 1;
        std::uint16_t type_index = 0;
        bool live : 1 = false;     // holds an object that has not been removed
        bool removed : 1 = false;  // removed, waiting for the end of the step
        bool player : 1 = false;
        bool deactivated : 1 = false;  // on_deactivate already ran (the block unloaded)
        bool at_rest : 1 = false;      // `tail->rest` holds: the last move ended where it started
        // Where it faces was read or set, by its entity's step or anyone (a creature turns).
        mutable bool faced : 1 = false;
        vec3 pos, velocity;
        std::uint64_t number = 0;  // radius queries sort by it
        vec3 acceleration;
        body_props body;
        std::unique_ptr<attachment> attached;  // where it rides, if it does
        collision_grid::place near_place;      // in the fine grid for collisions
        node_pos block;                        // the block the object was last seen in
        cube_cache cubes;
        std::unique_ptr<entity> script;
        spatial_grid::place place;  // in the grid for queries
        slot_tail* tail = nullptr;  // kept by the array of tails, at this slot's index

        alignas(64) vec3 rotation;
        turning turn;
    };
    static_assert(sizeof(slot) == 6 * 64);

    slot* live_slot(object_id id) {
        if (id.index >= slots_.size()) return nullptr;
        slot& s = slots_[id.index];
        return s.generation == id.generation && s.live && !s.removed ? &s : nullptr;
    }
    const slot* live_slot(object_id id) const { return const_cast<object_world*>(this)->live_slot(id); }
    object_id allocate(std::string_view name, bool player);
    static void set_props(slot& s, const object_properties& p);
    // An entity in the step's order: where its slot lies and what its entity is, as they were
    // when it was made, good while the slot's generation is the one kept here.
    struct step_entry {
        slot* at;
        entity* script;
        slot_tail* tail;
        std::uint32_t index, generation;
        std::uint8_t script_lines;  // of the entity's head, that its step reads first
        bool resting;               // at rest when it last stepped
        bool facing;                // a step of it has read or set where it faces
        bool live() const { return at->generation == generation && at->live && !at->removed; }
    };
    // Asks the memory for what the step will read of an entity that it comes to soon: the
    // head of its slot, where a body at rest came to rest (in its tail), where it faces if a
    // step of it has read or set that, and the head of its entity.
    static void prefetch(const step_entry& e);
    // The lines of a slot's head.
    static constexpr std::size_t slot_head_lines = 5;
    std::uint16_t type_index_of(std::string_view name);
    // A stored object comes back with its yaw, which its activation may change.
    std::optional<object_ref> activate(vec3 pos, std::string_view name, std::string_view staticdata, double dtime_s,
                                       double yaw = 0);
    void load_blocks_around(vec3 pos);
    void detach_children(object_id parent);
    void follow_parent(std::uint32_t index);
    // After an object's position changed: the spatial indexes, and the blocks it left.
    void moved(std::uint32_t index);
    inline void moved(slot& s, std::uint32_t index);  // the same, in the step's own file
    inline void stay_in_world(slot& s, vec3 to);      // in the step's own file
    void index(std::uint32_t index);
    void unindex(std::uint32_t index);
    static stored_object snapshot_of(const slot& s);
    void note_box(const aabb& box);
    // The step's move of an entity, through its rest when nothing changed.
    // Moves a body and tells the result its entity's step gets.
    const move_result& step_move(slot& s, std::uint32_t index, double dtime);
    void move_slot(slot* s, std::uint32_t index, double dtime, move_result& r);
    std::uint64_t blocks_around(const aabb& reach, rest_key* keep = nullptr) const;
    // Whether the blocks around a body at rest hold the nodes they held when it came to rest.
    bool same_blocks_around(rest_key& k) const;
    bool objects_within(std::uint32_t mover, const aabb& reach) const;
    // Where a gathering left the nodes that a move may meet.
    enum class node_obstacles : std::uint8_t {
        listed,     // in the list, before the objects
        kept,       // left out: the kept cubes, for a reach that covers their cells
        kept_read,  // left out: the kept cubes, read just now around the reach
    };
    // `cubes` are the mover's kept cubes.
    node_obstacles gather_obstacles(std::uint32_t mover, cube_cache& cubes, const aabb& reach, bool with_objects);
    [[gnu::always_inline]] inline node_obstacles gather_node_obstacles(std::uint32_t mover, const aabb& reach,
                                                                       obstacle_list& obstacles, cube_cache& cubes);
    [[gnu::noinline]] node_obstacles gather_node_obstacles_afresh(std::uint32_t mover, const aabb& reach,
                                                                  obstacle_list& obstacles, cube_cache& cubes);
    static bool touches_all_kept(const aabb& reach, const cube_cache& cubes);
    // Lists the cubes of the cells of a stretch of ground that `reach` rounds to, in place of
    // those listed: false when the reach rounds to cells outside it, or to more cubes than the
    // cache holds.
    [[gnu::noinline]] static bool cubes_of_ground(const aabb& reach, cube_cache& cubes);
    // After a read of cubes alone: the same cubes and empty cells in layers further across, if
    // the blocks read hold them, kept as a stretch of ground. `widen` is how far the boxes of
    // nodes may reach out of their cells.
    void widen_to_ground(cube_cache& cubes, int widen);
    static void add_kept_cubes(const aabb& reach, obstacle_list& obstacles, const cube_cache& cubes, bool all);
    static void add_kept_cubes_in_front(const aabb& reach, obstacle_list& obstacles, const cube_cache& cubes, bool all);
    bool boxes_reach_out(map_block& b) const;
    void bring_shapes_up_to_date(map_block& b, unsigned wanted) const;
    [[gnu::noinline]] void refresh_shapes(map_block& b, unsigned layers) const;
    // True when the nodes are the kept cubes alone, left out of the list.
    bool read_nearby_node_obstacles(const aabb& reach, node_pos lo, node_pos hi, int widen, std::uint64_t versions,
                                    obstacle_list& obstacles, cube_cache& cubes);
    // A loaded block near the objects being moved, or null: kept at hand while the map's set
    // of loaded blocks stays the same, once keep_near_blocks() has seen that set.
    map_block* near_block(node_pos block) const;
    // Forgets the blocks kept at hand when the set of loaded blocks changed since they were found.
    void keep_near_blocks() const;
    // What a moving box needs to know of another object, kept in the collision grid. Riders
    // block nothing, and neither does what is neither physical nor a player.
    collision_grid::member obstacle_of(std::uint32_t index) const { return obstacle_of(slots_[index], index); }
    static collision_grid::member obstacle_of(const slot& s, std::uint32_t index) {
        return {s.body.box.offset(s.pos), index, s.live && !s.removed && !s.attached && (s.body.physical || s.player)};
    }
    void refresh_obstacle(std::uint32_t index);
    int damage_of(const slot& target, const tool_capabilities& caps, double time_from_last) const;
    const tool_capabilities& hand_caps() const;
    void kill_entity(object_id id, object_ref killer);
    template <class F>
    void for_each_in_radius(vec3 pos, double radius, F&& f) const;

    // Destroyed after every entity of the world.
    entity_rooms entity_rooms_;
    registry& items_;
    world_map& map_;
    random_source& random_;
    log_service& log_;
    settings& config_;
    player_side* players_ = nullptr;
    node_boxes boxes_;
    std::uint64_t content_version_ = 0;    // bumped whenever the table of node boxes is built
    std::uint64_t boxes_definitions_ = 0;  // the registry's definitions version the table was built from

    // The slots move only between steps, when the step's order is made again (a callback that
    // adds an object keeps our references valid), and a number reaches its slot in one read of
    // a table beside them.
    pinned_array<slot> slots_;
    pinned_array<slot_tail> tails_;  // each slot's tail, at the same index
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> pending_destroy_;
    std::vector<object_id> player_objects_;  // in the order they were made, so by number
    // Two indexes over the same objects: blocks-sized cells for radius queries and counts, and
    // small cells for the few objects a moving box can touch in one step.
    spatial_grid grid_;
    collision_grid near_;
    // Every object's collision box lies within this box around its origin.
    aabb object_extent_{};
    move_scratch scratch_move_;
    move_result step_result_;  // of the move the step made last
    // The order in which entities step: by collision cell, so that neighbours in the world are
    // neighbours in the step and the map's and the grids' caches stay warm. Rebuilt now and
    // then (entities move slowly); new entities join at the end until then.
    std::vector<step_entry, huge_page_allocator<step_entry>> step_order_;
    // Room for making the order again: the order being made, and where each cell's entities begin in it.
    std::vector<step_entry, huge_page_allocator<step_entry>> next_order_;
    std::vector<std::uint32_t> cell_starts_;
    struct order_key {
        std::uint32_t cell, entry;  // the entity's cell, and its place in the order so far
        std::uint64_t number;
    };
    std::vector<order_key> order_keys_, sorted_keys_;
    int steps_since_order_ = 0;
    int attachments_ = 0;  // objects riding on another
    void rebuild_step_order();
    std::unordered_map<std::uint64_t, std::uint32_t> by_number_;
    std::unordered_map<std::string, std::uint16_t> type_indices_;
    std::unordered_map<node_pos, std::vector<stored_object>> dormant_;  // entities of unknown types
    std::unordered_set<node_pos> left_blocks_;                          // blocks that entities left since the last save
    obstacle_list scratch_obstacles_;
    // The nodes that the last read around a mover listed, every one the read came to, before the
    // test against its reach, where they are more than the kept cubes (a node of another shape
    // is near, or cubes past their room): the next move that reads the same cells of the same
    // blocks, none of them changed, takes them from here rather than reading them again. A
    // node whose boxes join its neighbours, which may lie beyond those blocks, keeps none.
    struct listed_nodes {
        bool valid = false;
        node_pos lo, hi;
        std::uint64_t blocks = 0, block_set = 0, content = 0;
        cube_cache cubes;  // as the read left them
        std::vector<std::pair<aabb, node_pos>> nodes;
    };
    std::vector<listed_nodes> listed_;  // by slot
    // Where the read under way records what it lists, and whether a joining node spoilt that.
    std::vector<std::pair<aabb, node_pos>>* recording_ = nullptr;
    bool recording_spoilt_ = false;
    std::vector<aabb> scratch_boxes_;
    std::vector<node> scratch_nodes_;
    // The blocks the moves read, by the low six bits of the block's x and z and one of its y, so
    // that the two to eight blocks around one box never push each other out and the step,
    // which goes through the entities block by block in the order z, y, x, finds the blocks of
    // an area of up to 64 by 64 blocks where it left them, from row to row and from
    // one step to the next. A block's tag holds the rest of its coordinates; null entries are
    // blocks that are not loaded; all of it holds while the set of loaded blocks stays
    // `near_blocks_set_`.
    struct near_blocks {
        static constexpr std::uint32_t none = ~std::uint32_t(0);  // no block lies there
        static constexpr std::size_t size = 8192;
        // Blocks in the world lie within 2,048 of the origin along each axis, and the tags
        // tell apart the blocks within that reach.
        static constexpr int reach = 2048;
        static_assert(world_limit / 16 < reach);
        static std::size_t slot_of(node_pos b) { return std::size_t((b.x & 63) | (b.z & 63) << 6 | (b.y & 1) << 12); }
        static std::uint32_t tag_of(node_pos b) {
            return std::uint32_t(b.x >> 6 & 0x3F) | std::uint32_t(b.z >> 6 & 0x3F) << 6 |
                   std::uint32_t(b.y >> 1 & 0x7FF) << 12;
        }
        std::array<std::uint32_t, size> tags;
        std::array<map_block*, size> blocks;
        near_blocks() { tags.fill(none); }
    };
    mutable near_blocks near_blocks_;
    mutable std::uint64_t near_blocks_set_ = ~std::uint64_t(0);
    // The two to eight blocks around the last move, for the next ones that span the same.
    struct nearby_blocks {
        node_pos b0{1 << 30, 0, 0}, b1{1 << 30, 0, 0};  // no block lies there
        map_block* blocks[2][2][2] = {};                // [z][y][x] from b0; null where not loaded
        map_block* loaded[8] = {};                      // the loaded ones among them, in that order
        int count = 0;
        // Their collision shapes were last found up to date in the layers from y `shapes_lo_y`
        // to `shapes_hi_y`, while their change counts added up to `shapes_versions` and the
        // table of node boxes was `shapes_content`.
        std::uint64_t shapes_versions = ~std::uint64_t(0), shapes_content = ~std::uint64_t(0);
        int shapes_lo_y = 0, shapes_hi_y = -1;
    };
    mutable nearby_blocks nearby_;
    std::uint64_t next_number_ = 1;
    int live_entities_ = 0;
    tool_capabilities fallback_hand_;
};

}  // namespace wh::engine
