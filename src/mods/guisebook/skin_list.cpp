// The skin list read from the package's folder "textures": the file name gives the key,
// whether the file is a preview, the player it belongs to, the sort number and, failing a
// metadata file in "meta", the display name.

#include <cctype>

#include "mods/guisebook/skins.h"

namespace wh::mods {
namespace {

constexpr double private_sort_base = 0;
constexpr double public_sort_base = 5000;

struct parsed_name {
    std::string key;
    bool preview = false;
    std::optional<std::string> player;
    double sort_id = public_sort_base;
    std::string display_name;
};

std::vector<std::string> split_parts(std::string name) {
    for (char& c : name)
        if (c == '.') c = '_';
    std::vector<std::string> parts;
    std::string cur;
    for (char c : name) {
        if (c == '_') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

bool is_number(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (!std::isdigit((unsigned char)c)) return false;
    return true;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower((unsigned char)c));
    return s;
}

std::string join(const std::vector<std::string>& parts, std::size_t from, char sep) {
    std::string out;
    for (std::size_t i = from; i < parts.size(); ++i) {
        if (!out.empty()) out += sep;
        out += parts[i];
    }
    return out;
}

std::optional<parsed_name> parse_skin_file(const std::string& file) {
    auto parts = split_parts(file);
    if (parts.size() < 2 || (parts.front() != "player" && parts.front() != "character") || lower(parts.back()) != "png")
        return std::nullopt;
    parts.pop_back();
    parsed_name out;
    if (parts.size() > 1 && parts.back() == "preview") {
        out.preview = true;
        parts.pop_back();
    }
    out.key = join(parts, 0, '_');
    if (out.preview) return out;
    if (parts.front() == "player") {
        // "player_bob_2" belongs to bob; a file "player.png" names no one and is no skin.
        if (parts.size() < 2) return std::nullopt;
        out.player = parts[1];
        parts.erase(parts.begin());
        out.sort_id = private_sort_base;
    }
    if (is_number(parts.back())) out.sort_id += std::stod(parts.back());
    std::size_t from = (parts.size() > 1 && !is_number(parts[1])) ? 1 : 0;
    out.display_name = join(parts, from, ' ');
    return out;
}

// Metadata files: line 1 the name, 2 the author, 3 the licence; empty lines count.
void read_meta(skin_class& skin, const std::string& text) {
    static const char* const keys[] = {"name", "author", "license"};
    std::size_t pos = 0;
    for (const char* key : keys) {
        if (pos > text.size()) break;
        auto nl = text.find('\n', pos);
        skin.set_meta(key, text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
}

}  // namespace

void skins::load_skin_list() {
    package_files& files = p_.packages.files(package_name);
    for (const std::string& file : files.list("textures")) {
        auto parsed = parse_skin_file(file);
        if (!parsed) continue;
        skin_class* skin = get(parsed->key);
        if (!skin) skin = new_skin(parsed->key);
        if (!skin) continue;
        if (parsed->preview) {
            skin->set_preview(file);
            continue;
        }
        skin->set_texture(file);
        skin->set_meta("_sort_id", parsed->sort_id);
        if (parsed->player) {
            skin->set_meta("assignment", "player:" + *parsed->player);
            skin->set_meta("playername", *parsed->player);
        }
        auto bytes = files.read("textures", file);
        if (auto format = bytes ? get_skin_format(*bytes) : std::nullopt) {
            skin->set_meta("format", *format);
            if (*format == "1.0") skin->set_hand_from_texture();
        }
        if (auto meta = files.read("meta", parsed->key + ".txt"))
            read_meta(*skin, *meta);
        else
            skin->set_meta("name", parsed->display_name);
    }
}

}  // namespace wh::mods
