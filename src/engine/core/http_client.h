#pragma once
// Web fetch through libcurl's multi interface, driven from the game thread: poll() moves
// every transfer on without blocking and runs the callbacks of those that ended, so a reply
// always arrives on the game thread, in a step. Certificates are checked, only http and https
// are fetched (redirects too), and every request has a time limit and a size limit.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/http.h"

namespace wh::engine {

class http_client final : public http_service {
public:
    static constexpr int most_redirects = 5;
    static constexpr double longest_timeout_s = 300;

    http_client();
    ~http_client() override;
    http_client(const http_client&) = delete;
    http_client& operator=(const http_client&) = delete;

    struct transfer;  // one request on its way

    void fetch(http_request req, std::function<void(const http_response&)> done) override;

    // Moves the transfers on and runs the callbacks of those that ended.
    void poll();
    std::size_t in_flight() const { return transfers_.size(); }

private:
    void finish(transfer& t, int curl_code);

    void* multi_ = nullptr;                                 // CURLM*
    std::map<void*, std::unique_ptr<transfer>> transfers_;  // by CURL* handle
};

}  // namespace wh::engine
