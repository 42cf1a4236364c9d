/*
 * Turns a block into the bytes the world file holds, and back. encode_raw writes one untagged
 * stream in a fixed order: session and time, table of names, cells, params, extras, timers,
 * objects. block_compressor then compresses it behind a version byte. decode_block reads the same
 * fields in the same order, so a change to one side needs the same change in the other and a new
 * format number. A live block is encoded directly by encode_block. A save first copies blocks with
 * snapshot_block and later encodes the copies in finish_block_encoding, without touching the
 * registry.
 */
#include "engine/map/block_codec.h"

#include <zstd.h>

#include <bit>
#include <cstring>
#include <unordered_map>

namespace wh::engine {

namespace {

// Blocks of the first format hold their objects without a facing; they still load.
constexpr std::uint8_t format_version = 2;
// Only read, never written: compress puts format_version on each block.
constexpr std::uint8_t format_without_yaw = 1;
// A low zstd level, which gives up some size for speed.
constexpr int compression_level = 1;
// No block holds more than this decoded; a larger claim is damage, not a block.
constexpr size_t max_decoded_bytes = 64u << 20;

// Appends values with no tags or padding between them, so the reader must ask for the same types
// in the same order. A string is its length in four bytes and then its text: "stone" takes 9
// bytes.
class writer {
public:
    void u8(std::uint8_t v) { out_.push_back(char(v)); }
    void u16(std::uint16_t v) { raw(&v, 2); }
    // One append for the whole list, with no count in front. The bytes are the same as from single
    // u16 calls, which is how decode_block reads them back.
    void u16s(const std::vector<std::uint16_t>& v) { raw(v.data(), v.size() * 2); }
    void reserve(size_t n) { out_.reserve(n); }
    void u32(std::uint32_t v) { raw(&v, 4); }
    void f64(double v) { raw(&v, 8); }
    void str(std::string_view s) {
        u32(std::uint32_t(s.size()));
        out_.append(s);
    }
    std::string& bytes() { return out_; }

private:
    // Little-endian on every machine we build for; the format says little-endian.
    void raw(const void* p, size_t n) {
        // A big-endian build stops here instead of writing files with swapped bytes.
        static_assert(std::endian::native == std::endian::little);
        out_.append(static_cast<const char*>(p), n);
    }
    std::string out_;
};

// The first read past the end clears ok_ for good. Later reads then give zeros or empty strings
// and move nothing, so callers may read several fields and check once. It only views its input,
// which must outlive it.
class reader {
public:
    explicit reader(std::string_view in) : in_(in) {}
    bool ok() const { return ok_; }
    bool at_end() const { return pos_ == in_.size(); }
    std::uint8_t u8() {
        std::uint8_t v = 0;
        raw(&v, 1);
        return v;
    }
    std::uint16_t u16() {
        std::uint16_t v = 0;
        raw(&v, 2);
        return v;
    }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        raw(&v, 4);
        return v;
    }
    double f64() {
        double v = 0;
        raw(&v, 8);
        return v;
    }
    std::string str() {
        std::uint32_t n = u32();
        // pos_ never passes the end, so the subtraction cannot wrap, whereas adding an untrusted
        // length to pos_ might on a narrow size_t.
        if (!ok_ || n > in_.size() - pos_) {
            ok_ = false;
            return {};
        }
        std::string s(in_.substr(pos_, n));
        pos_ += n;
        return s;
    }
    // A count of items that take at least `min_bytes` each: more than the bytes left is damage.
    std::uint32_t count(size_t min_bytes) {
        std::uint32_t n = u32();
        // With 100 bytes left and items of at least 8 bytes, 12 passes and 13 fails, since 13 * 8
        // is 104. The check keeps a damaged count from causing a huge reserve or a long loop; a
        // failed count comes back as 0.
        if (ok_ && size_t(n) * min_bytes > in_.size() - pos_) ok_ = false;
        return ok_ ? n : 0;
    }

private:
    void raw(void* p, size_t n) {
        if (!ok_ || n > in_.size() - pos_) {
            ok_ = false;
            return;
        }
        std::memcpy(p, in_.data() + pos_, n);
        pos_ += n;
    }
    std::string_view in_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// Unregistered nodes share the id content_unknown, so their own names are kept by cell index.
// Without such an entry the registry's name for content_unknown is used.
const std::string& name_of(const map_block& block, int index, const registry& items) {
    node n = block.nodes[size_t(index)];
    if (n.id == content_unknown) {
        auto it = block.unknown_names.find(index);
        if (it != block.unknown_names.end()) return it->second;
    }
    return items.name(n.id);
}

// Three counted lists: fields, private keys, inventories. An empty stack is written as an empty
// string, so the stacks after it keep their slots.
void write_extra(writer& w, const node_extra& e) {
    w.u32(std::uint32_t(e.meta.fields().size()));
    for (const auto& [k, v] : e.meta.fields()) {
        w.str(k);
        w.str(v);
    }
    w.u32(std::uint32_t(e.private_keys.size()));
    for (const auto& k : e.private_keys) w.str(k);
    w.u32(std::uint32_t(e.inventory.size()));
    for (const auto& list : e.inventory) {
        w.str(list.name);
        w.u32(std::uint32_t(list.width));
        w.u32(std::uint32_t(list.stacks.size()));
        for (const auto& s : list.stacks) w.str(s.empty() ? std::string{} : s.to_string());
    }
}

// The minimum sizes given to count are those of empty entries: 8 for two string lengths, 4 for
// one, and 12 for a list's name length, width and number of stacks. They must follow any change in
// write_extra.
bool read_extra(reader& r, const registry& items, node_extra& e) {
    for (std::uint32_t n = r.count(8); n > 0 && r.ok(); --n) {
        std::string k = r.str();
        std::string v = r.str();
        e.meta.set_string(k, v);
    }
    for (std::uint32_t n = r.count(4); n > 0 && r.ok(); --n) e.private_keys.insert(r.str());
    for (std::uint32_t n = r.count(12); n > 0 && r.ok(); --n) {
        inventory_list list;
        list.name = r.str();
        list.width = int(r.u32());
        std::uint32_t size = r.count(4);
        list.stacks.reserve(size);
        for (std::uint32_t i = 0; i < size && r.ok(); ++i) {
            std::string text = r.str();
            // Text that does not parse leaves an empty slot instead of failing the block, and the
            // later stacks stay in place.
            auto stack = text.empty() ? std::optional<item_stack>(item_stack{}) : item_stack::parse(text);
            // A stack stored under an old name loads as the item its alias names now.
            if (stack && !stack->empty()) stack->name = items.resolve(stack->name);
            list.stacks.push_back(stack.value_or(item_stack{}));
        }
        e.inventory.push_back(std::move(list));
    }
    return r.ok();
}

}  // namespace

namespace {

// What an encoding reads of a block: the block itself, or a save's copy of it.
struct block_parts {
    std::uint32_t session;
    double timestamp;
    const node* nodes;  // block_volume of them
    // These are references, so the block or snapshot they come from must outlive the encoding and
    // stay unchanged during it.
    const std::map<int, std::string>& unknown_names;
    const std::map<int, node_extra>& extras;
    const std::map<int, node_timer>& timers;
    // Time the timers have yet to be given; encode_raw adds it to each one's elapsed time.
    double timers_pending;
    const std::vector<stored_object>& objects;
};

// `name_of_id(id)` gives the registered name of an id.
template <class NameOfId>
std::string encode_raw(const block_parts& block, NameOfId&& name_of_id) {
    writer w;
    // Names, cells, both params, and room for a few timers and fields.
    w.reserve(block_volume * 4 + 4096);
    w.u32(block.session);
    w.f64(block.timestamp);

    // The block's own table of names: index in the table for each node. A block holds few
    // ids, so they are looked up in a short list; an unregistered node goes by its name.
    std::vector<std::string_view> names;
    std::vector<std::pair<content_id, std::uint16_t>> slot_of_id;
    // The keys, like the entries of names, are views of strings owned by the block or by
    // name_of_id. That function must therefore return a reference to a string that stays put until
    // the encoding ends, not a temporary.
    std::unordered_map<std::string_view, std::uint16_t> slot_of_name;
    std::vector<std::uint16_t> cells(block_volume);
    auto slot_for = [&](int i, content_id id) -> std::uint16_t {
        // content_unknown is never looked up by id, because two cells with that id may hold
        // different names.
        if (id != content_unknown) {
            for (auto [known, slot] : slot_of_id)
                if (known == id) return slot;
        }
        // An id and a stored name that is the same text share one entry.
        const std::string* name = nullptr;
        if (id == content_unknown)
            if (auto it = block.unknown_names.find(i); it != block.unknown_names.end()) name = &it->second;
        if (!name) name = &name_of_id(id);
        // A new name takes the next free index. There is at most one name for each cell, so
        // block_volume also bounds the table, and decode_block relies on that.
        auto [it, fresh] = slot_of_name.try_emplace(*name, std::uint16_t(names.size()));
        if (fresh) names.push_back(*name);
        if (id != content_unknown) slot_of_id.emplace_back(id, it->second);
        return it->second;
    };
    // Most cells repeat the one before; only a new id looks its slot up.
    content_id last_id = content_unknown;
    std::uint16_t last_slot = 0;
    for (int i = 0; i < block_volume; ++i) {
        const content_id id = block.nodes[size_t(i)].id;
        // An unknown node looks its name up even after another unknown one. As last_id starts as
        // content_unknown, the first cell also gets a real lookup.
        if (id != last_id || id == content_unknown) {
            last_slot = slot_for(i, id);
            last_id = id;
        }
        cells[size_t(i)] = last_slot;
    }
    // The table goes before the cells that point into it. Cells of air, air, stone give the table
    // air, stone and the indices 0, 0, 1.
    w.u16(std::uint16_t(names.size()));
    for (auto n : names) w.str(n);
    w.u16s(cells);
    std::string& bytes = w.bytes();
    const size_t params_at = bytes.size();
    // All of param1 comes first, then all of param2. The pointers are taken after the resize,
    // which may move the buffer.
    bytes.resize(params_at + 2 * block_volume);
    char* param1 = bytes.data() + params_at;
    char* param2 = param1 + block_volume;
    for (int i = 0; i < block_volume; ++i) {
        param1[i] = char(block.nodes[size_t(i)].param1);
        param2[i] = char(block.nodes[size_t(i)].param2);
    }

    std::uint32_t extras = 0;
    // Empty extras are left out of the count by the same test that skips them below. If the two
    // differed, the reader would lose its place.
    for (const auto& [i, e] : block.extras) extras += e.empty() ? 0 : 1;
    w.u32(extras);
    for (const auto& [i, e] : block.extras) {
        if (e.empty()) continue;
        w.u16(std::uint16_t(i));
        write_extra(w, e);
    }
    w.u32(std::uint32_t(block.timers.size()));
    for (const auto& [i, t] : block.timers) {
        w.u16(std::uint16_t(i));
        w.f64(t.timeout);
        // The pending time is not stored separately, so it has to be included here: 2.0 elapsed
        // with 3.5 pending is written as 5.5.
        w.f64(t.elapsed + block.timers_pending);
    }
    w.u32(std::uint32_t(block.objects.size()));
    for (const auto& o : block.objects) {
        w.str(o.name);
        w.f64(o.pos.x);
        w.f64(o.pos.y);
        w.f64(o.pos.z);
        w.f64(o.yaw);
        w.str(o.staticdata);
    }

    // bytes() returns a reference, so without the move the whole buffer would be copied.
    return std::move(w.bytes());
}

}  // namespace

// The objects come from the caller; those still waiting in block.objects are not added here.
block_snapshot snapshot_block(const map_block& block, std::vector<stored_object> objects) {
    block_snapshot s{.pos = block.pos,
                     .session = block.session,
                     .timestamp = block.timestamp,
                     .nodes = block.nodes,
                     .unknown_names = block.unknown_names,
                     .timers = block.timers,
                     .timers_pending = block.timers_pending,
                     .objects = std::move(objects)};
    for (const auto& [i, e] : block.extras)
        if (!e.empty()) s.extras.emplace(i, e);
    return s;
}

// The context may be null. compress then uses the zstd call that needs none, and freeing null does
// nothing.
block_compressor::block_compressor() : context_(ZSTD_createCCtx()) {}
block_compressor::~block_compressor() { ZSTD_freeCCtx(static_cast<ZSTD_CCtx*>(context_)); }

// The version byte stays outside the compressed data, so decode_block can check the format before
// it decompresses anything.
std::string block_compressor::compress(std::string_view raw) {
    std::string out(1 + ZSTD_compressBound(raw.size()), '\0');
    out[0] = char(format_version);
    auto* context = static_cast<ZSTD_CCtx*>(context_);
    size_t n =
        context ? ZSTD_compressCCtx(context, out.data() + 1, out.size() - 1, raw.data(), raw.size(), compression_level)
                : ZSTD_compress(out.data() + 1, out.size() - 1, raw.data(), raw.size(), compression_level);
    out.resize(ZSTD_isError(n) ? 1 : 1 + n);
    // Made room for the worst case: what waits to be written keeps only what it needs, a
    // tenth of that or less for most blocks.
    out.shrink_to_fit();
    return out;
}

// Names are read straight from the registry, so it must not change during the call. Only `objects`
// is written; any in block.objects are the caller's to include.
std::string encode_block(const map_block& block, const registry& items, const std::vector<stored_object>& objects,
                         block_compressor& compressor) {
    const block_parts parts{block.session, block.timestamp, block.nodes.data(),   block.unknown_names,
                            block.extras,  block.timers,    block.timers_pending, objects};
    return compressor.compress(encode_raw(parts, [&](content_id id) -> const std::string& { return items.name(id); }));
}

std::string encode_block(const map_block& block, const registry& items, const std::vector<stored_object>& objects) {
    block_compressor compressor;
    return encode_block(block, items, objects, compressor);
}

void finish_block_encoding(blocks_to_encode& blocks, save_batch& batch, block_compressor& compressor) {
    const content_names& names = *blocks.names;
    auto name_of_id = [&](content_id id) -> const std::string& {
        // An id beyond the copied table is written under the name of content_unknown.
        return names[id < names.size() ? id : content_unknown];
    };
    for (block_snapshot& b : blocks.blocks) {
        // encode_raw copies staticdata as it stands, so the text has to be written first.
        for (stored_object& o : b.objects) o.write_staticdata();
        const block_parts parts{b.session, b.timestamp, b.nodes.data(),   b.unknown_names,
                                b.extras,  b.timers,    b.timers_pending, b.objects};
        batch.blocks[b.pos] = compressor.compress(encode_raw(parts, name_of_id));
        // Drops the copy at once, along with its share of the nodes, so that copies and encoded
        // bytes do not all pile up together.
        b = block_snapshot{};
    }
    blocks.blocks.clear();
}

// Expects a fresh block: extras, timers, unknown names and objects are added to what `out` already
// holds. Its position is not in the bytes and is not set here.
bool decode_block(std::string_view bytes, const registry& items, map_block& out, std::string& error) {
    const std::uint8_t format = bytes.empty() ? 0 : std::uint8_t(bytes[0]);
    if (format != format_version && format != format_without_yaw) {
        error = bytes.empty() ? "empty block" : "unknown block format " + std::to_string(std::uint8_t(bytes[0]));
        return false;
    }
    bytes.remove_prefix(1);
    // The size the frame claims is checked before any memory is set aside for it. A frame that
    // does not state its size is refused too.
    unsigned long long size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size > max_decoded_bytes) {
        error = "not a compressed block";
        return false;
    }
    std::string raw(size, '\0');
    size_t got = ZSTD_decompress(raw.data(), raw.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(got) || got != size) {
        error = "compressed data damaged";
        return false;
    }

    reader r(raw);
    out.session = r.u32();
    out.timestamp = r.f64();
    std::uint16_t name_count = r.u16();
    // The reads above need no check of their own: if the data ran out, name_count is 0 and is
    // refused here.
    if (name_count == 0 || name_count > block_volume) {
        error = "bad table of names";
        return false;
    }
    std::vector<std::string> names(name_count);
    std::vector<content_id> ids(name_count);
    node* const nodes = out.nodes.overwrite();
    for (size_t i = 0; i < name_count && r.ok(); ++i) {
        // An old name loads as what its alias names now, a name nobody registers too: that is
        // the name it keeps, and the one load-time actions are given.
        names[i] = r.str();
        // An empty answer from resolve keeps the stored name. Aliases are applied before the id
        // lookup, so a renamed node gets its present id.
        if (std::string now = items.resolve(names[i]); !now.empty()) names[i] = std::move(now);
        ids[i] = items.id(names[i]);
    }
    for (int i = 0; i < block_volume && r.ok(); ++i) {
        std::uint16_t c = r.u16();
        // Guards the lookup in ids. A read past the end gives 0, which passes, but the loop then
        // stops and the last check refuses the block.
        if (c >= name_count) {
            error = "node names a missing table entry";
            return false;
        }
        nodes[size_t(i)].id = ids[c];
        // The id alone would lose the name, which has to be kept for the block to be written out
        // again with it.
        if (ids[c] == content_unknown) out.unknown_names[i] = names[c];
    }
    for (int i = 0; i < block_volume; ++i) nodes[i].param1 = r.u8();
    for (int i = 0; i < block_volume; ++i) nodes[i].param2 = r.u8();

    // The least an entry takes is 14 bytes: 2 for the cell index and 4 for each of the three
    // counts in read_extra.
    for (std::uint32_t n = r.count(14); n > 0 && r.ok(); --n) {
        int i = r.u16();
        if (i >= block_volume || !read_extra(r, items, out.extras[i])) {
            error = "damaged metadata";
            return false;
        }
    }
    // Each timer takes 18 bytes: a cell index of 2 and two doubles of 8.
    for (std::uint32_t n = r.count(18); n > 0 && r.ok(); --n) {
        int i = r.u16();
        double timeout = r.f64(), elapsed = r.f64();
        if (i >= block_volume) {
            error = "damaged timer";
            return false;
        }
        out.timers[i] = {timeout, elapsed};
    }
    // An object with empty texts takes 40 bytes: two string lengths of 4, three coordinates and a
    // yaw of 8 each. Without the yaw it is 32, and o.yaw keeps its default.
    for (std::uint32_t n = r.count(format == format_without_yaw ? 32 : 40); n > 0 && r.ok(); --n) {
        stored_object o;
        o.name = r.str();
        o.pos.x = r.f64();
        o.pos.y = r.f64();
        o.pos.z = r.f64();
        if (format != format_without_yaw) o.yaw = r.f64();
        o.staticdata = r.str();
        out.objects.push_back(std::move(o));
    }
    // Catches reads that failed in the loops above, which just end early. Bytes left over are
    // refused as well, since they mean the stream was not read as it was written.
    if (!r.ok() || !r.at_end()) {
        error = "block data cut short or too long";
        return false;
    }
    return true;
}

// Names come in the order they first appear. The keys of `seen` view the strings in the block or
// registry, not the copies in `names`, which move as that vector grows.
std::vector<std::string> block_names(const map_block& block, const registry& items) {
    std::vector<std::string> names;
    std::unordered_map<std::string_view, bool> seen;
    for (int i = 0; i < block_volume; ++i) {
        const std::string& name = name_of(block, i, items);
        if (seen.try_emplace(name, true).second) names.push_back(name);
    }
    return names;
}

}  // namespace wh::engine
