#pragma once
// A block as the world file holds it: the names of its nodes (unregistered ones too), its
// nodes with both params, metadata with private keys, node inventories, timers and stored
// objects, compressed with zstd. Names are the truth on disk; ids are this run's.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/map/map_block.h"
#include "engine/objects/stored_object.h"
#include "engine/storage/save_batch.h"
#include "platform/registry.h"

namespace wh::engine {

class block_compressor;
// A block as the world file holds it, compressed by `compressor`, which keeps its working memory
// from one block to the next; the second form makes a compressor for the one block.
std::string encode_block(const map_block& block, const registry& items, const std::vector<stored_object>& objects,
                         block_compressor& compressor);
std::string encode_block(const map_block& block, const registry& items, const std::vector<stored_object>& objects);

// A block as a save takes it on the game thread: a copy of everything its encoding reads, so
// that the save worker can encode and compress it while the block itself goes on changing.
// The nodes are shared with the block until it next writes one (then it takes a copy of its
// own), so taking a block whose nodes stay as they are copies none of them.
struct block_snapshot {
    node_pos pos;
    std::uint32_t session = 0;
    double timestamp = 0;
    block_nodes nodes;
    std::map<int, std::string> unknown_names;
    std::map<int, node_extra> extras;
    std::map<int, node_timer> timers;
    double timers_pending = 0;
    std::vector<stored_object> objects;
};
block_snapshot snapshot_block(const map_block& block, std::vector<stored_object> objects);

// The names of this run's content ids as of one save: the registry itself belongs to the
// game thread and may change there while a save is encoded.
using content_names = std::vector<std::string>;

// The blocks a save took, with the names to encode them by.
struct blocks_to_encode {
    std::vector<block_snapshot> blocks;
    std::shared_ptr<const content_names> names;
};

// Compresses encoded blocks into what the world file holds, reusing its working memory from
// one block to the next. One compressor serves one thread at a time.
class block_compressor {
public:
    block_compressor();
    ~block_compressor();
    block_compressor(const block_compressor&) = delete;
    block_compressor& operator=(const block_compressor&) = delete;
    std::string compress(std::string_view raw);

private:
    void* context_;  // the library's context; nothing when it could not be made
};

// Encodes and compresses the blocks a save took into its batch, as the world file holds them,
// freeing each copy once it is encoded; the objects' texts that the save left to it are
// written first. Runs on any thread, one at a time for one save.
void finish_block_encoding(blocks_to_encode& blocks, save_batch& batch, block_compressor& compressor);

// Fills `out` (nodes, extras, timers, unknown names, objects, session, timestamp); names pass
// through aliases. False with a reason when the bytes are damaged; `out` is then unusable.
bool decode_block(std::string_view bytes, const registry& items, map_block& out, std::string& error);

// The distinct node names a stored block holds, without decoding the rest; for load-time
// actions, which match unregistered names too.
std::vector<std::string> block_names(const map_block& block, const registry& items);

}  // namespace wh::engine
