#pragma once
// A block as the world file holds it: the names of its nodes (unregistered ones too), its
// nodes with both params, metadata with private keys, node inventories, timers and stored
// objects, compressed with zstd. Names are the truth on disk; ids are this run's.

#include <string>
#include <string_view>
#include <vector>

#include "engine/map/map_block.h"
#include "engine/objects/stored_object.h"
#include "engine/storage/save_batch.h"
#include "platform/registry.h"

namespace wh::engine {

std::string encode_block(const map_block& block, const registry& items, const std::vector<stored_object>& objects);

// The same in two halves: the encoding, which reads the block and so belongs on the game
// thread, and the compression, which is pure and may run on any thread.
std::string encode_block_raw(const map_block& block, const registry& items, const std::vector<stored_object>& objects);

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

// Compresses the blocks the map left to compress in a batch, making it ready for the world file.
void finish_block_encoding(save_batch& batch, block_compressor& compressor);

// Fills `out` (nodes, extras, timers, unknown names, objects, session, timestamp); names pass
// through aliases. False with a reason when the bytes are damaged; `out` is then unusable.
bool decode_block(std::string_view bytes, const registry& items, map_block& out, std::string& error);

// The distinct node names a stored block holds, without decoding the rest; for load-time
// actions, which match unregistered names too.
std::vector<std::string> block_names(const map_block& block, const registry& items);

}  // namespace wh::engine
