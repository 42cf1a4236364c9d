#pragma once
// Web fetch: asynchronous, with a time limit and a size limit, certificates checked.
// The callback runs on the game thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wh {

// Only http and https addresses are fetched, redirects included.
struct http_request {
    std::string url;
    double timeout_s = 10;
    std::size_t max_bytes = 8 * 1024 * 1024;
    std::string user_agent;                  // empty: the engine's own
    std::vector<std::string> extra_headers;  // "Name: value"
};

struct http_response {
    bool completed = false;  // false: it failed, timed out or grew past max_bytes
    bool timed_out = false;
    long code = 0;
    std::string data;  // the body, byte for byte
};

class http_service {
public:
    virtual ~http_service() = default;
    virtual void fetch(http_request req, std::function<void(const http_response&)> done) = 0;
};

}  // namespace wh
