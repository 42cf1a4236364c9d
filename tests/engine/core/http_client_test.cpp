/*
 * Runs the HTTP client against a small server on loopback, so no outside network is needed. A
 * fetch only starts a request; its callback runs later, from poll, which the tests call in a loop
 * in place of the server's steps. Failures come back the same way, as a response that is not
 * completed, so each request here ends in a callback.
 */
#include "engine/core/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "support/loopback_http.h"

namespace wh::engine {
namespace {

// The pages of the client's tests, on loopback.
class loopback_server {
public:
    loopback_server()
        : web_([this](httplib::Server& http) {
              http.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
                  // Sends the request's user agent back in the body, so a test can see what the
                  // client sent, also after a redirect.
                  res.set_content("hello " + req.get_header_value("User-Agent"), "text/plain");
              });
              http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
                  res.status = 404;
                  res.set_content("no such page", "text/plain");
              });
              http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
                  res.set_content(std::string(100000, 'x'), "application/octet-stream");
              });
              http.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
                  // The length is given because the fourth byte is followed by a NUL: without it
                  // the string would end there, with 4 bytes instead of 7.
                  res.set_content(std::string("\x89PNG\0\r\n", 7), "image/png");
              });
              // Answers only as the server stops: a request with a time limit always runs out
              // first, however slow the machine.
              http.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
                  std::unique_lock lock(gate_mutex_);
                  // Waiting releases the mutex, so the destructor can take it. The condition is
                  // tested before sleeping and after each wake, so a gate that is already open or
                  // a stray wake does no harm.
                  gate_.wait_for(lock, std::chrono::minutes(2), [this] { return gate_open_; });
                  res.set_content("late", "text/plain");
              });
              http.Get("/hop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
          }) {}
    // The slow replies go before the server stops.
    ~loopback_server() {
        {
            // The flag changes under the mutex, so a page cannot test it, miss the notification
            // and then sleep on. The lock is released before the notification, so woken pages need
            // not wait for it.
            std::lock_guard lock(gate_mutex_);
            gate_open_ = true;
        }
        gate_.notify_all();
    }
    std::string url(const std::string& path) const { return web_.url(path); }

private:
    std::mutex gate_mutex_;
    std::condition_variable gate_;
    bool gate_open_ = false;
    wh::test::loopback_http web_;  // after the gate, which its pages use until it stops
};

// Polls as the server's steps would, until `done` holds; the deadline only ends a test that
// would otherwise hang, and is long enough for a machine under heavy load.
template <class F>
void poll_until(http_client& client, F done) {
    // A steady clock, because setting the system time must not shorten or stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Gives an empty optional if the deadline passes without a reply, so callers assert on the result
// before they read it.
std::optional<http_response> fetch_and_wait(http_client& client, http_request req) {
    std::optional<http_response> got;
    client.fetch(std::move(req), [&](const http_response& r) { got = r; });
    // Even if the request has already finished, the callback must not run from inside fetch, only
    // from a later poll.
    EXPECT_FALSE(got) << "a reply must wait for a step";
    poll_until(client, [&] { return got.has_value(); });
    return got;
}

TEST(http_client, fetches_over_loopback_with_the_user_agent_and_follows_redirects) {
    loopback_server web;
    http_client client;
    auto r = fetch_and_wait(client, {.url = web.url("/hello"), .user_agent = "guisebook-updater"});
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->completed);
    EXPECT_EQ(r->code, 200);
    EXPECT_EQ(r->data, "hello guisebook-updater");

    r = fetch_and_wait(client, {.url = web.url("/hop"), .user_agent = "x"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->data, "hello x");

    r = fetch_and_wait(client, {.url = web.url("/binary")});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->data, std::string("\x89PNG\0\r\n", 7));
    // Replies that have been delivered no longer count as in flight.
    EXPECT_EQ(client.in_flight(), 0u);
}

TEST(http_client, an_error_status_completes_with_its_code) {
    loopback_server web;
    http_client client;
    auto r = fetch_and_wait(client, {.url = web.url("/missing")});
    ASSERT_TRUE(r);
    // Completed means that an answer arrived, not that it was a good one; callers have to look at
    // the code for that.
    EXPECT_TRUE(r->completed);
    EXPECT_EQ(r->code, 404);
}

TEST(http_client, size_limit_time_limit_and_other_protocols_fail) {
    loopback_server web;
    http_client client;
    auto big = fetch_and_wait(client, {.url = web.url("/big"), .max_bytes = 1000});
    ASSERT_TRUE(big);
    EXPECT_FALSE(big->completed);
    // The page has 100000 bytes against a limit of 1000. None of it is handed over, not even the
    // part that would have fitted.
    EXPECT_TRUE(big->data.empty());

    auto slow = fetch_and_wait(client, {.url = web.url("/slow"), .timeout_s = 0.3});
    ASSERT_TRUE(slow);
    EXPECT_FALSE(slow->completed);
    EXPECT_TRUE(slow->timed_out);

    // Addresses the client cannot fetch still get their callback, so a caller waiting for an
    // answer is not left hanging.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "not a url", ""}) {
        auto r = fetch_and_wait(client, {.url = url});
        ASSERT_TRUE(r) << url;
        EXPECT_FALSE(r->completed) << url;
        EXPECT_TRUE(r->data.empty()) << url;
    }
}

TEST(http_client, a_callback_may_start_another_fetch) {
    loopback_server web;
    http_client client;
    std::optional<http_response> second;
    client.fetch({.url = web.url("/hello")}, [&](const http_response&) {
        // Starts while poll is delivering the first reply, so the client must allow its list of
        // requests to grow at that moment. The inner callback outlives the outer one, but it
        // refers to a variable of the test itself, which is still there.
        client.fetch({.url = web.url("/binary")}, [&](const http_response& r) { second = r; });
    });
    poll_until(client, [&] { return second.has_value(); });
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->completed);
}

}  // namespace
}  // namespace wh::engine
