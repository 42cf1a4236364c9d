#!/usr/bin/env python3
"""Checks that the game's rooms include only what they may.

    cmake/room_check.py SOURCE_DIR

The interface (src/platform), the base game (src/base), the game's own screens (src/builtin) and
the game (src/mods) see the standard library and the rooms their arrows point to, and nothing of
the engine, the asset makers, the program or a third-party library:

    platform -> (standard library)        builtin -> platform        mods -> base -> platform

A package (a folder of src/base or src/mods) includes another package only where its
package.cmake links that package's library itself. Each package has a package.cmake.
Every fault is listed with its file and line; the exit status is 1 when there is one.
"""
import os
import re
import sys

# The headers of the C++20 standard library, and the C library's headers in their C++ form.
STANDARD = set("""
algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
condition_variable coroutine deque exception execution expected filesystem format forward_list
fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch
limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue
random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
sstream stack stdexcept stop_token streambuf string string_view syncstream system_error thread
tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
version
cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg
cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
""".split())

ROOMS = ("platform", "base", "builtin", "mods")
# Which rooms each room may include from (a package's own folder always).
MAY_INCLUDE = {
    "platform": {"platform"},
    "builtin": {"platform", "builtin"},
    "base": {"platform", "base"},
    "mods": {"platform", "base", "mods"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LINKS = re.compile(r"target_link_libraries\s*\(\s*(\S+)([^)]*)\)", re.S)


def package_links(cmake_file):
    """The libraries a package.cmake links to its package's library, by target name."""
    with open(cmake_file) as f:
        text = re.sub(r"#[^\n]*", "", f.read())
    links = set()
    for _target, args in LINKS.findall(text):
        for word in args.split():
            if word not in ("PUBLIC", "PRIVATE", "INTERFACE"):
                links.add(word)
    return links


def main():
    src = os.path.join(sys.argv[1] if len(sys.argv) > 1 else ".", "src")
    faults = []
    links = {}  # package folder (mods/mobs) -> linked targets
    for room in ("base", "mods"):
        for name in sorted(os.listdir(os.path.join(src, room))):
            folder = os.path.join(src, room, name)
            if not os.path.isdir(folder):
                continue
            cmake_file = os.path.join(folder, "package.cmake")
            if os.path.exists(cmake_file):
                links[f"{room}/{name}"] = package_links(cmake_file)
            else:
                faults.append(f"src/{room}/{name}: no package.cmake")

    for room in ROOMS:
        for dirpath, _dirs, files in os.walk(os.path.join(src, room)):
            for file in sorted(files):
                if not file.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, file)
                rel = os.path.relpath(path, src)
                parts = rel.split(os.sep)
                # The package a file belongs to; the load order (src/mods/packages.*) has none.
                package = "/".join(parts[:2]) if room in ("base", "mods") and len(parts) > 2 else None
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        where = f"src/{rel}:{number}"
                        kind, header = m.groups()
                        if kind == "<":
                            if header not in STANDARD:
                                faults.append(f"{where}: <{header}> is not of the standard library")
                            continue
                        first = header.split("/")[0]
                        if "/" not in header:
                            if not os.path.exists(os.path.join(dirpath, header)):
                                faults.append(f'{where}: "{header}" names no room')
                            continue
                        if first not in MAY_INCLUDE[room]:
                            faults.append(f'{where}: {room}/ may not include "{header}"')
                            continue
                        if first in ("base", "mods") and package is not None:
                            other = "/".join(header.split("/")[:2])
                            target = other.replace("/", "_")
                            if other != package and target not in links.get(package, set()):
                                faults.append(f'{where}: "{header}" is of {other}, which '
                                              f"src/{package}/package.cmake does not link ({target})")
    for fault in faults:
        print(fault)
    print(f"rooms: {len(faults)} faults", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
