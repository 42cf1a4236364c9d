#pragma once
// Writes saves on a thread of its own, one at a time, so that the game thread only takes the
// world's changes and hands them over. The work handed over is whole (what is left of the
// blocks' encoding, then the transaction); its outcome comes back to the game thread, and a
// save counts as done only once the outcome is taken and says so.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace wh::engine {

class save_worker {
public:
    save_worker();
    // Finishes the save under way, then stops.
    ~save_worker();
    save_worker(const save_worker&) = delete;
    save_worker& operator=(const save_worker&) = delete;

    // A save was handed over and its outcome not yet taken.
    bool busy() const { return handed_; }
    // Hands one save over and returns at once. Only when not busy().
    void start(std::function<bool()> work);
    // The outcome of the save handed over, once it has ended; nothing while it runs or when
    // none was handed over. Taking it makes the worker free again.
    std::optional<bool> take_outcome();
    // The same, waiting for the save to end; nothing when none was handed over.
    std::optional<bool> wait_outcome();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable ended_;
    std::function<bool()> work_;
    std::optional<bool> outcome_;
    bool handed_ = false;  // touched by the game thread alone
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace wh::engine
