// The allocator's pages go back on a thread of their own: a request is served soon after,
// requests made meanwhile need no trim each, and a returner goes away cleanly at any time.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/map/page_returner.h"

namespace wh::engine {
namespace {

bool trimmed_within(const page_returner& r, unsigned at_least, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (r.trims() < at_least) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(PageReturner, ARequestIsServedOffTheCallersThread) {
    page_returner r;
    EXPECT_EQ(r.trims(), 0u);
    r.request();
    EXPECT_TRUE(trimmed_within(r, 1, std::chrono::seconds(10)));
    // A burst of requests is served too, though not by a trim each.
    const unsigned before = r.trims();
    for (int i = 0; i < 100; ++i) r.request();
    EXPECT_TRUE(trimmed_within(r, before + 1, std::chrono::seconds(10)));
}

TEST(PageReturner, GoesAwayIdleOrWithARequestPending) {
    { page_returner idle; }
    {
        page_returner busy;
        busy.request();
    }
    SUCCEED();
}

}  // namespace
}  // namespace wh::engine
