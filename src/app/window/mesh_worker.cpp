/*
 * Passes jobs through a queue to one thread and gathers its meshes in a second list, both under
 * the same mutex. A single worker taking jobs from the front keeps the results in order of
 * submission.
 */
#include "app/window/mesh_worker.h"

#include <utility>

namespace wh::window {

// The thread is the last member, so the mutex, queues and flag exist before run uses them.
mesh_worker::mesh_worker(const look_table& looks) : looks_(looks), thread_([this] { run(); }) {}

mesh_worker::~mesh_worker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the worker could miss it between its check and its sleep.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void mesh_worker::submit(job j) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(j));
    }
    wake_.notify_one();
}

void mesh_worker::take_finished(std::vector<result>& into) {
    std::lock_guard lock(mutex_);
    for (result& r : finished_) into.push_back(std::move(r));
    finished_.clear();
}

void mesh_worker::run() {
    // The mesher's room stays with the thread from one block to the next.
    block_mesh scratch;
    for (;;) {
        job j;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            j = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Built with the lock released, so that submit and take_finished need not wait for a mesh.
        build_mesh(*j.input, looks_, scratch);
        result r{.block = j.block,
                 .versions = j.versions,
                 .opaque = std::move(scratch.opaque),
                 .transparent = std::move(scratch.transparent),
                 .layout = scratch.layout,
                 .input = std::move(j.input)};
        scratch.opaque.clear();
        scratch.transparent.clear();
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(r));
    }
}

}  // namespace wh::window
