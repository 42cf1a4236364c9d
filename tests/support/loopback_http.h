#pragma once
// A real web server on loopback, in a thread of its own. A test hands it its pages; it listens
// on a free port from construction until it is destroyed.
//
//     loopback_http web([](httplib::Server& http) {
//         http.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain");
//         });
//     });
//     fetch(web.url("/hello"));

#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace wh::test {

class loopback_http {
public:
    explicit loopback_http(const std::function<void(httplib::Server&)>& pages) {
        pages(http_);
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~loopback_http() {
        http_.stop();
        thread_.join();
    }
    loopback_http(const loopback_http&) = delete;
    loopback_http& operator=(const loopback_http&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(std::string_view path) const { return base() + std::string(path); }

private:
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace wh::test
