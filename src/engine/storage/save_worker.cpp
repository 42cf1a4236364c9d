/*
 * Runs one piece of work at a time on its own thread and passes the result back through outcome_.
 * start() fills work_, run() empties it and sets outcome_, and taking the outcome clears handed_.
 * The mutex guards work_, outcome_ and stopping_.
 */
#include "engine/storage/save_worker.h"

#include <utility>

namespace wh::engine {

// thread_ is declared last, so the mutex and both conditions exist before run() uses them.
save_worker::save_worker() : thread_([this] { run(); }) {}

save_worker::~save_worker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void save_worker::start(std::function<bool()> work) {
    {
        std::lock_guard lock(mutex_);
        work_ = std::move(work);
        outcome_.reset();
    }
    handed_ = true;
    wake_.notify_one();
}

std::optional<bool> save_worker::take_outcome() {
    if (!handed_) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (!outcome_) return std::nullopt;
    handed_ = false;
    return std::exchange(outcome_, std::nullopt);
}

std::optional<bool> save_worker::wait_outcome() {
    if (!handed_) return std::nullopt;
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return outcome_.has_value(); });
    handed_ = false;
    return std::exchange(outcome_, std::nullopt);
}

void save_worker::run() {
    for (;;) {
        std::function<bool()> work;
        {
            std::unique_lock lock(mutex_);
            // A save handed over before the end is still written.
            wake_.wait(lock, [this] { return work_ || stopping_; });
            if (!work_) return;
            work = std::exchange(work_, nullptr);
        }
        // Runs without the lock, so take_outcome() can poll meanwhile without waiting for the
        // save.
        const bool ok = work();
        {
            std::lock_guard lock(mutex_);
            outcome_ = ok;
        }
        ended_.notify_all();
    }
}

}  // namespace wh::engine
