#pragma once
// A package is an object: its constructor is its load entry and takes the platform and the
// packages it builds on. Starting a world constructs every package in load order; leaving
// destroys them in reverse.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

struct platform;

class package {
public:
    virtual ~package() = default;
};

// The packages loaded so far, by name. A package asks for those it builds on; an optional
// one is probed and may be absent.
class package_set {
public:
    virtual ~package_set() = default;
    virtual package* find(std::string_view name) const = 0;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    template <class T>
    T* get(std::string_view name) const {
        return static_cast<T*>(find(name));
    }
    virtual std::vector<std::string> names() const = 0;
};

struct package_entry {
    std::string name;
    std::function<std::unique_ptr<package>(platform&, const package_set&)> load;
};

}  // namespace wh
