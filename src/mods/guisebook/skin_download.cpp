// Filling the skin list from a web catalogue: the chat command "guisebook_download_skins"
// asks how many pages there are, fetches a range of them, writes each skin's image, preview
// and metadata file into the package's writable folder, and shuts the server down so that
// the next start reads them.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "mods/guisebook/skins.h"

namespace wh::mods {
namespace {

constexpr std::string_view updater_name = "guisebook updater";
constexpr std::string_view catalogue_setting = "guisebook_catalogue_url";
constexpr int skins_per_catalogue_page = 20;
constexpr double shutdown_delay_s = 3;
constexpr double request_timeout_s = 30;
constexpr std::size_t max_reply_bytes = 16u << 20;
constexpr int shipped_skin_id = 1;  // its skin ships with the package
constexpr int invalid_number = -2000000000;

std::string page_path(int page) {
    return "/api/v2/get.json.php?getlist&page=" + std::to_string(page) + "&outformat=base64";
}

// A downloaded text may not break the metadata file's line structure.
std::string one_line(const value& v) {
    std::string s(v.as_string_or(""));
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

std::optional<int> whole_number(const std::string& word) {
    char* end = nullptr;
    double d = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !std::isfinite(d) || std::fabs(d) > 1e6) return std::nullopt;
    return int(std::floor(d));
}

// One download, shared by the replies that belong to it.
struct download {
    std::string base;
    int first_page = 1;
    int page_count = 1;
};

}  // namespace

void skins::register_download_command() {
    p_.chat.register_chatcommand(
        "guisebook_download_skins",
        {.params = "<guisebk start page> <amount of pages>",
         .description = S_("Downloads the specified range of skins and shuts down the server"),
         .privs = {"server"},
         .func = [this](std::string_view, std::string_view param) -> command_result {
             auto base = p_.settings.get(catalogue_setting);
             if (!base || base->empty()) {
                 return {false, "Cannot run " + std::string(updater_name) + ":\n\tthe setting " +
                                    std::string(catalogue_setting) + " names no skin catalogue"};
             }
             std::vector<std::string> w;
             for (std::size_t pos = 0; pos < param.size();) {
                 auto end = param.find(' ', pos);
                 std::string word(
                     param.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
                 if (!word.empty()) w.push_back(word);
                 if (end == std::string_view::npos) break;
                 pos = end + 1;
             }
             const int start = w.size() > 1 ? whole_number(w[0]).value_or(invalid_number) : invalid_number;
             const int amount = w.size() > 1 ? whole_number(w[1]).value_or(invalid_number) : invalid_number;
             if (start == invalid_number || amount == invalid_number || amount <= 0)
                 return {false, S_("Invalid page number or amount of pages")};
             auto job = std::make_shared<download>(download{*base, std::max(1, start), amount});
             fetch(job->base + page_path(1) + "&per_page=1", [this, job](const value& reply) {
                 const value& pages = reply["pages"];
                 if (!pages.is_number()) return false;
                 // Clamped before it becomes a whole number: a catalogue may answer anything.
                 const double count = std::clamp(pages.as_number(), 0.0, 1e9);
                 int total = int(std::ceil(count / skins_per_catalogue_page));
                 int last = std::min(job->first_page + job->page_count - 1, total);
                 for (int page = job->first_page; page <= last; ++page) {
                     fetch(job->base + page_path(page), [this, job, page, last](const value& r) {
                         return on_catalogue_page(job->base, page, last, r);
                     });
                 }
                 return true;
             });
             return {true, S_("Started downloading...")};
         }});
}

void skins::fetch(const std::string& url, std::function<bool(const value&)> on_reply) {
    http_request req{.url = url,
                     .timeout_s = request_timeout_s,
                     .max_bytes = max_reply_bytes,
                     .user_agent = std::string(updater_name)};
    p_.http.fetch(req, [this, url, on_reply = std::move(on_reply)](const http_response& res) {
        auto failed = [&] { p_.log.warning(std::string(updater_name) + ": Failed to download URL=" + url); };
        if (!res.completed) return failed();
        if (res.code != 200) {
            // An error page is no catalogue reply: say so and treat the request as failed.
            p_.log.warning(std::string(updater_name) + ": STATUS=" + std::to_string(res.code) + " URL=" + url);
            return;
        }
        auto json = from_json(res.data);
        if (!json || !json->is_map() || !on_reply(*json)) failed();
    });
}

bool skins::on_catalogue_page(const std::string& base, int page, int last, const value& reply) {
    const value& list = reply["skins"];
    if (!list.is_list()) return false;
    p_.log.action(std::string(updater_name) + ": Page " + std::to_string(page));
    package_files& files = p_.packages.files(package_name);
    for (const value& entry : list.list()) {
        const value& id_value = entry["id"];
        if (entry["type"].as_string_or("") != "image/png" || !id_value.is_number()) continue;
        double id_number = id_value.as_number();
        if (id_number < 1 || id_number != std::floor(id_number) || id_number > 1e9 || id_number == shipped_skin_id)
            continue;
        // Only the id's decimal digits go into file names, so no download names a file elsewhere.
        const std::string key = "character_" + std::to_string(static_cast<long long>(id_number));
        auto image = base64_decode(entry["img"].as_string_or(""));
        // An entry without an image would leave an empty file that no skin can wear.
        if (!image || image->empty()) continue;
        const bool written = files.write("meta", key + ".txt",
                                         one_line(entry["name"]) + "\n" + one_line(entry["author"]) + "\n" +
                                             one_line(entry["license"])) &&
                             files.write("textures", key + ".png", *image);
        if (!written) {
            // A skin that could not be stored is not reported as completed.
            p_.log.warning(std::string(updater_name) + ": Failed to write skin " + key);
            continue;
        }
        const std::string preview_url = base + "/skins/1/" + std::to_string(static_cast<long long>(id_number)) + ".png";
        http_request req{.url = preview_url,
                         .timeout_s = request_timeout_s,
                         .max_bytes = max_reply_bytes,
                         .user_agent = std::string(updater_name)};
        p_.http.fetch(req, [this, key, preview_url](const http_response& res) {
            if (!res.completed) {
                p_.log.warning(std::string(updater_name) + ": Failed to download URL=" + preview_url);
                return;
            }
            if (res.code != 200) {
                p_.log.warning(std::string(updater_name) + ": STATUS=" + std::to_string(res.code) +
                               " URL=" + preview_url);
                return;
            }
            if (!p_.packages.files(package_name).write("textures", key + "_preview.png", res.data))
                p_.log.warning(std::string(updater_name) + ": Failed to write the preview of skin " + key);
        });
        p_.log.action(std::string(updater_name) + ": Completed skin " + key);
    }
    if (page == last) {
        std::string message =
            std::string(updater_name) + " finished downloading all skins. Shutting down server to reload media cache";
        p_.log.action(message);
        p_.clock.request_shutdown(message, true, shutdown_delay_s);
    }
    return true;
}

}  // namespace wh::mods
