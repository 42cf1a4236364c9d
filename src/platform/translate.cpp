/*
 * Looks a text up in a domain's translations and fills its numbered placeholders in one pass from
 * left to right; without a translation the text itself is the template.
 */
#include "platform/translate.h"

namespace wh {

std::string fill_placeholders(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // An "@" at the very end has nothing after it to select a value, so it stays.
        if (c != '@' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        char n = text[i + 1];
        if (n == '@') {
            out += '@';
            ++i;
        } else if (n >= '1' && n <= '9') {
            size_t k = size_t(n - '1');
            // A placeholder without a value stays as written, so the gap shows.
            if (k < args.size()) {
                // Values go in unscanned: an "@2" inside one is not filled in turn.
                out += args[k];
            } else {
                out += c;
                out += n;
            }
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string translator::operator()(std::string_view text, std::initializer_list<std::string_view> args) const {
    const std::string* found = t_ ? t_->find(domain_, text) : nullptr;
    std::vector<std::string> values(args.begin(), args.end());
    return fill_placeholders(found ? std::string_view(*found) : text, values);
}

}  // namespace wh
