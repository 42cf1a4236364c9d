#pragma once
// Metadata: text keys to text values, with number views.
// Writing an empty text removes a key; writing 0 stores "0".

#include <map>
#include <string>
#include <string_view>

namespace wh {

class metadata {
public:
    std::string get_string(std::string_view key) const;
    int get_int(std::string_view key) const;       // 0 when absent or not a number
    double get_float(std::string_view key) const;  // 0 when absent or not a number
    bool contains(std::string_view key) const { return fields_.find(key) != fields_.end(); }

    void set_string(std::string_view key, std::string_view text);
    void set_int(std::string_view key, long long n);
    void set_float(std::string_view key, double n);
    void clear() { fields_.clear(); }

    bool empty() const { return fields_.empty(); }
    const std::map<std::string, std::string, std::less<>>& fields() const { return fields_; }
    bool operator==(const metadata&) const = default;

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace wh
