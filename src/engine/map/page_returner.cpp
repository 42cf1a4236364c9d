/*
 * A worker thread sleeps until a flag is set under the mutex, then calls malloc_trim with the
 * mutex released, so a request does not wait for a running trim.
 */
#include "engine/map/page_returner.h"

#include <malloc.h>

namespace wh::engine {

page_returner::page_returner() : thread_([this](std::stop_token stop) { run(stop); }) {}

page_returner::~page_returner() {
    thread_.request_stop();
    wake_.notify_all();
}

void page_returner::request() {
    {
        std::lock_guard lock(mutex_);
        wanted_ = true;
    }
    wake_.notify_one();
}

unsigned page_returner::trims() const {
    std::lock_guard lock(mutex_);
    return trims_;
}

void page_returner::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // Once a stop is requested the wait returns the flag itself, so a trim still wanted runs
    // before the loop ends.
    while (wake_.wait(lock, stop, [this] { return wanted_; })) {
        wanted_ = false;
        lock.unlock();
        malloc_trim(0);
        lock.lock();
        ++trims_;
    }
}

}  // namespace wh::engine
