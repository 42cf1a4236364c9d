#include "engine/map/chunk_workers.h"

#include <algorithm>

namespace wh::engine {

chunk_workers::chunk_workers(std::size_t threads) : thread_count_(threads == 0 ? 1 : threads) {}

chunk_workers::~chunk_workers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void chunk_workers::start(node_pos chunk_min, job work) {
    if (threads_.empty())
        for (std::size_t n = 0; n < thread_count_; ++n) threads_.emplace_back([this] { run(); });
    {
        std::lock_guard lock(mutex_);
        results_.emplace(chunk_min, std::nullopt);
        queue_.push_back({chunk_min, std::move(work)});
    }
    wake_.notify_one();
}

bool chunk_workers::has(node_pos chunk_min) const {
    std::lock_guard lock(mutex_);
    return results_.contains(chunk_min);
}

std::size_t chunk_workers::size() const {
    std::lock_guard lock(mutex_);
    return results_.size();
}

bool chunk_workers::ready(node_pos chunk_min) {
    std::lock_guard lock(mutex_);
    auto it = results_.find(chunk_min);
    return it != results_.end() && it->second.has_value();
}

made_chunk chunk_workers::take(node_pos chunk_min) {
    std::unique_lock lock(mutex_);
    auto it = results_.find(chunk_min);
    if (it == results_.end()) return {};
    // A chunk that no worker has begun is made here, rather than waiting for one to wake up.
    auto queued_at =
        std::find_if(queue_.begin(), queue_.end(), [&](const queued& q) { return q.chunk_min == chunk_min; });
    if (queued_at != queue_.end()) {
        job work = std::move(queued_at->work);
        queue_.erase(queued_at);
        if (!free_buffers_.empty()) {
            own_.buffer = std::move(free_buffers_.back());
            free_buffers_.pop_back();
        }
        lock.unlock();
        made_chunk made = work(own_);
        lock.lock();
        results_.erase(it);
        return made;
    }
    ended_.wait(lock, [&] { return it->second.has_value(); });
    made_chunk out = std::move(*it->second);
    results_.erase(it);
    return out;
}

void chunk_workers::give_back(std::unique_ptr<chunk_buffer> buffer) {
    if (!buffer) return;
    std::lock_guard lock(mutex_);
    // One for each thread is all that can be in use at once; what a callback made bigger
    // is let go with the rest.
    if (free_buffers_.size() < thread_count_) free_buffers_.push_back(std::move(buffer));
}

void chunk_workers::finish() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [&] { return queue_.empty() && running_ == 0; });
}

void chunk_workers::run() {
    terrain_gen::workspace keep;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        queued next = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        if (!free_buffers_.empty()) {
            keep.buffer = std::move(free_buffers_.back());
            free_buffers_.pop_back();
        }
        lock.unlock();
        made_chunk made = next.work(keep);
        lock.lock();
        // The chunk's buffer went with it; one not used (a flat chunk, an error) stays here.
        results_[next.chunk_min] = std::move(made);
        --running_;
        ended_.notify_all();
    }
}

}  // namespace wh::engine
