#pragma once
// Gives the allocator's free pages back to the system on a thread of its own. Trimming walks
// every arena and can take ten milliseconds after thousands of blocks unloaded at once, which
// the game thread, that only asks for it, no longer waits for. A request made while a trim
// runs is served by one more trim afterwards; destroying the returner waits for a running one.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace wh::engine {

class page_returner {
public:
    page_returner();
    ~page_returner();
    page_returner(const page_returner&) = delete;
    page_returner& operator=(const page_returner&) = delete;

    void request();
    // How many trims have run; for tests.
    unsigned trims() const;

private:
    void run(std::stop_token stop);
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    bool wanted_ = false;
    unsigned trims_ = 0;
    std::jthread thread_;  // last: it starts once the rest stands and stops before it goes
};

}  // namespace wh::engine
