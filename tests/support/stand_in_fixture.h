#pragma once
// A world that loads a test's stand-in for an optional package this game lacks, so that a
// package's branch for it can be seen working: `with_stand_in<fences, fake_signs,
// "hearthware_fences", "signs_lib">` is the `fences` fixture with a `fake_signs` loaded as
// "signs_lib" just before "hearthware_fences". `stand_in` points at it once the world is up.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "support/world_options.h"

namespace wh::test {

// A package name given as a template argument.
template <std::size_t N>
struct package_name_text {
    char text[N];
    constexpr package_name_text(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

template <class Base, class Fake, package_name_text Before, package_name_text Name>
class with_stand_in : public Base {
protected:
    engine::server_options options() override {
        engine::server_options o = Base::options();
        load_fake_before(o, Before.view(), std::string(Name.view()), stand_in);
        return o;
    }
    Fake* stand_in = nullptr;
};

}  // namespace wh::test
