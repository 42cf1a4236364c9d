#pragma once
// Meshes blocks on a thread of its own, so that building a block's triangles never holds a
// frame: the window copies a block and its neighbours into a job, and takes the finished
// meshes back at a later frame, in the order it handed them over, to upload them.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/window/mesher.h"

namespace wh::window {

class mesh_worker {
public:
    // The looks are read by the worker: they must outlive it and stay as they are.
    explicit mesh_worker(const look_table& looks);
    // Drops the jobs not yet begun, finishes the one under way and stops.
    ~mesh_worker();
    mesh_worker(const mesh_worker&) = delete;
    mesh_worker& operator=(const mesh_worker&) = delete;

    struct job {
        node_pos block;
        std::uint64_t versions = 0;  // what the block and its neighbours were as of the copy
        std::unique_ptr<mesh_input> input;
    };
    struct result {
        node_pos block;
        std::uint64_t versions = 0;
        std::vector<vertex> opaque, transparent;
        quad_layout layout;
        std::unique_ptr<mesh_input> input;  // handed back, to be filled for another job
    };

    void submit(job j);
    // The meshes finished since the last call, appended in the order of their jobs.
    void take_finished(std::vector<result>& into);

private:
    void run();

    const look_table& looks_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<job> jobs_;
    std::vector<result> finished_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace wh::window
