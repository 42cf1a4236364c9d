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
//
// A name may stand for more than one object: the game's own extension of the base game's
// `default` loads right after it under the same name. So a package that builds on another
// finds it by its type, find_as<T>(), which gives the first loaded that is a T, or nothing.
// find() and has() ask by name alone, for the optional packages that this game lacks (see
// optional_packages.h) and for names that change only what a package registers; names()
// lists each name once.
class package_set {
public:
    virtual ~package_set() = default;
    virtual package* find(std::string_view name) const = 0;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    virtual std::vector<std::string> names() const = 0;
    // Every loaded package object, in load order.
    virtual std::vector<package*> all() const = 0;
    template <class T>
    T* find_as() const {
        for (package* p : all())
            if (auto* t = dynamic_cast<T*>(p)) return t;
        return nullptr;
    }
};

struct package_entry {
    std::string name;
    std::function<std::unique_ptr<package>(platform&, const package_set&)> load;
};

}  // namespace wh
