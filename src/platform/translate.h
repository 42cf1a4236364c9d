#pragma once
// Translation: a text with numbered placeholders "@1" ... "@9" and the values to put in.
// "@@" stands for "@". Unknown texts pass through with the placeholders filled.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

class translations {
public:
    virtual ~translations() = default;
    // The translated text of a domain (a package), or nothing when there is none.
    virtual const std::string* find(std::string_view domain, std::string_view text) const = 0;
};

// Fills "@1" ... in a template.
std::string fill_placeholders(std::string_view text, const std::vector<std::string>& args);

class translator {
public:
    translator() = default;
    translator(const translations* t, std::string domain) : t_(t), domain_(std::move(domain)) {}
    std::string operator()(std::string_view text, std::initializer_list<std::string_view> args = {}) const;
    const std::string& domain() const { return domain_; }

private:
    const translations* t_ = nullptr;
    std::string domain_;
};

}  // namespace wh
