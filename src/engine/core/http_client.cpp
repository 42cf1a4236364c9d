/*
 * Runs web requests side by side on one libcurl multi handle. fetch() sets up an easy handle and
 * files its transfer under that handle, on_body gathers the reply while poll() drives libcurl, and
 * finish() settles the result and calls back. Nothing moves between polls, so poll() has to be
 * called regularly.
 */
#include "engine/core/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/core/version.h"

namespace wh::engine {

struct http_client::transfer {
    http_request req;
    std::function<void(const http_response&)> done;
    http_response response;
    curl_slist* headers = nullptr;
    bool too_big = false;
    // libcurl does not copy a header list, so the transfer owns it and must outlive its easy
    // handle; poll() and the destructor both clean up the handle first.
    ~transfer() { curl_slist_free_all(headers); }
};

namespace {

// libcurl's own start-up is process-wide and must happen once, before any handle.
void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t on_body(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<http_client::transfer*>(user);
    std::size_t bytes = size * n;
    // Checked before appending, so the stored body never passes the limit: with max_bytes 100 and
    // 80 held, 20 more bytes fit, but 30 end the transfer.
    if (t->response.data.size() + bytes > t->req.max_bytes) {
        t->too_big = true;
        return 0;  // makes libcurl end the transfer with an error
    }
    t->response.data.append(data, bytes);
    return bytes;
}

long timeout_ms(double seconds) {
    // Written as a negation so that NaN gets the default too. A request for 0.5 becomes 500 ms,
    // and one for 1000 is cut to 300000 ms.
    if (!(seconds > 0)) seconds = 10;
    return long(std::lround(std::min(seconds, http_client::longest_timeout_s) * 1000));
}

}  // namespace

http_client::http_client() {
    init_curl_once();
    multi_ = curl_multi_init();
}

http_client::~http_client() {
    // Transfers still under way are dropped without calling their callbacks. Each handle leaves
    // the multi handle before either is cleaned up, the order libcurl asks for.
    for (auto& [handle, t] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(handle));
        curl_easy_cleanup(static_cast<CURL*>(handle));
    }
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void http_client::fetch(http_request req, std::function<void(const http_response&)> done) {
    auto t = std::make_unique<transfer>();
    t->req = std::move(req);
    t->done = std::move(done);
    CURL* h = curl_easy_init();
    if (!h || !multi_) {
        if (h) curl_easy_cleanup(h);
        // With no handle to drive, the callback runs at once, inside fetch(), with the response
        // still as it was built.
        if (t->done) t->done(t->response);
        return;
    }
    std::string agent = t->req.user_agent.empty() ? std::string("Wildhearth/") + version() : t->req.user_agent;
    curl_easy_setopt(h, CURLOPT_URL, t->req.url.c_str());
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());  // libcurl copies strings it is given
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, long(most_redirects));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeout_ms(t->req.timeout_s));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Turns a reply down early when the server announces its length; on_body counts what really
    // arrives, which covers replies that announce none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->req.max_bytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    // The raw pointer stays good after the move into transfers_, since only the unique_ptr moves
    // and not the transfer it points to.
    curl_easy_setopt(h, CURLOPT_WRITEDATA, t.get());
    for (const auto& line : t->req.extra_headers) {
        if (line.find_first_of("\r\n") != std::string::npos) continue;  // one header, one line
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    if (t->headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, t->headers);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), h);
    transfers_.emplace(h, std::move(t));
}

void http_client::poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    std::vector<std::pair<CURL*, CURLcode>> ended;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        // Copies the handle and result, because the message does not survive
        // curl_multi_remove_handle.
        if (msg->msg == CURLMSG_DONE) ended.emplace_back(msg->easy_handle, msg->data.result);
    }
    // Callbacks run after the multi handle is left alone: one may start another fetch.
    for (auto [h, code] : ended) {
        auto it = transfers_.find(h);
        if (it == transfers_.end()) continue;
        auto t = std::move(it->second);
        // Gone from the map before the callback runs, so a fetch() made there may be given the
        // same handle address and still find its key free.
        transfers_.erase(it);
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), h);
        curl_easy_cleanup(h);
        t->response.code = status;
        finish(*t, int(code));
    }
}

void http_client::finish(transfer& t, int curl_code) {
    auto code = CURLcode(curl_code);
    // Only the transfer itself is judged: a 404 whose body arrives whole is completed, and the
    // caller has to look at the code.
    t.response.completed = code == CURLE_OK && !t.too_big;
    t.response.timed_out = code == CURLE_OPERATION_TIMEDOUT;
    // A partial body is never passed on.
    if (!t.response.completed) t.response.data.clear();
    if (t.done) t.done(t.response);
}

}  // namespace wh::engine
