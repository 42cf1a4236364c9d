#pragma once
// A fixed set of threads that make chunks for the map, one at a time each, in the order they
// were asked for. Each keeps its light scratch from one chunk to the next, and the buffers of
// chunks that went in come back to make the next ones in, so that a chunk costs no big
// allocation once the first few are made. Making a chunk is pure: which thread made it, and
// when, changes nothing in it.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/map/map_block.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

// A chunk as a worker hands it over: the buffer, and its blocks (x fastest, then y, then z)
// made from it.
struct made_chunk {
    std::unique_ptr<chunk_buffer> buffer;
    std::vector<std::unique_ptr<map_block>> blocks;
};

class chunk_workers {
public:
    using job = std::function<made_chunk(terrain_gen::workspace&)>;

    // The threads start with the first job.
    explicit chunk_workers(std::size_t threads);
    // Ends the jobs under way and drops the rest.
    ~chunk_workers();
    chunk_workers(const chunk_workers&) = delete;
    chunk_workers& operator=(const chunk_workers&) = delete;

    void start(node_pos chunk_min, job work);
    // Started and not yet taken.
    bool has(node_pos chunk_min) const;
    std::size_t size() const;
    bool ready(node_pos chunk_min);
    // The chunk, which must have been started: made on this thread if no worker has begun
    // it, else waited for.
    made_chunk take(node_pos chunk_min);
    // A buffer whose chunk went in, for a later chunk to be made in.
    void give_back(std::unique_ptr<chunk_buffer> buffer);
    // Waits until every job started has ended; their chunks stay to be taken.
    void finish();

private:
    struct queued {
        node_pos chunk_min;
        job work;
    };
    void run();

    std::size_t thread_count_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, ended_;
    std::deque<queued> queue_;
    std::size_t running_ = 0;
    // Every chunk started and not taken, made once it has a value; the game thread alone
    // adds and removes entries, the workers only fill them, under the mutex.
    std::map<node_pos, std::optional<made_chunk>> results_;
    std::vector<std::unique_ptr<chunk_buffer>> free_buffers_;
    terrain_gen::workspace own_;  // the game thread's, for a chunk it makes itself
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace wh::engine
