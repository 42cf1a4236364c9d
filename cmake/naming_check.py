#!/usr/bin/env python3
"""Checks the names in src/ against the house style (readability-identifier-naming of .clang-tidy).

    cmake/naming_check.py BUILD_DIR [-j N] [--skip DIR]...

Runs clang-tidy's naming check alone, warnings as errors, over every translation unit under src/
in BUILD_DIR's compile_commands.json and the headers of src/ that they include. Each name is
reported once, with its file and line. The exit status is 1 when any name breaks the rule.

--skip src/mods/x leaves a folder out, its sources and its headers alike; --only REGEX checks
only the sources whose path matches.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def gcc_only(arg):
    # Flags that clang does not take: the precompiled header is GCC's, and clang reads the
    # headers themselves instead.
    return arg in ("-Winvalid-pch", "-fno-semantic-interposition") or arg.startswith("-fpch")


def clang_command(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    # The launcher (ccache, or env ... ccache) stands before the compiler.
    while args and not re.search(r"(g\+\+|c\+\+|clang\+\+)[-0-9.]*$", args[0]):
        args = args[1:]
    out = []
    skip_next = False
    for i, a in enumerate(args):
        if skip_next:
            skip_next = False
            continue
        if a == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            skip_next = True
            continue
        if gcc_only(a):
            continue
        out.append(a)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build_dir")
    ap.add_argument("-j", type=int, default=3)
    ap.add_argument("--skip", action="append", default=[])
    ap.add_argument("--clang-tidy", default="clang-tidy")
    ap.add_argument("--only", help="check only the sources whose path matches this expression")
    opts = ap.parse_args()

    with open(os.path.join(opts.build_dir, "compile_commands.json")) as f:
        db = json.load(f)
    skips = [os.path.join(root, s.rstrip("/")) + "/" for s in opts.skip]
    src = os.path.join(root, "src") + "/"
    units = []
    for entry in db:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if not path.startswith(src) or any(path.startswith(s) for s in skips):
            continue
        if opts.only and not re.search(opts.only, path):
            continue
        units.append((path, entry))
    if not units:
        print("naming check: no source of src/ in the compile commands", file=sys.stderr)
        return 1

    # Headers are reported wherever the units reach them (some through the build's folders of
    # links to rooms), and kept where their real path lies under src/ outside the skipped folders.
    def ours(file):
        real = os.path.realpath(file)
        return real if real.startswith(src) and not any(real.startswith(s) for s in skips) else None

    def run(unit):
        path, entry = unit
        cmd = [opts.clang_tidy, "--quiet", "--checks=-*,readability-identifier-naming",
               "--warnings-as-errors=*", "--header-filter=.*", path, "--"]
        cmd += [a for a in clang_command(entry)[1:] if a not in (path, entry["file"], "-c")]
        # Drop the output file and the source from the compiler's own arguments.
        cleaned = []
        skip = False
        for a in cmd:
            if skip:
                skip = False
                continue
            if a == "-o":
                skip = True
                continue
            cleaned.append(a)
        done = subprocess.run(cleaned, cwd=entry["directory"], capture_output=True, text=True)
        return path, done.returncode, done.stdout + done.stderr

    found = {}
    failed_units = []
    with ThreadPoolExecutor(max_workers=opts.j) as pool:
        for path, code, text in pool.map(run, units):
            for line in text.splitlines():
                m = re.match(r"^(/[^:]+):(\d+):(\d+): (warning|error): (.*\[readability-identifier-naming.*\])$", line)
                if m and ours(m.group(1)):
                    found.setdefault((ours(m.group(1)), int(m.group(2)), int(m.group(3))), m.group(5))
            if code != 0 and not any(k[0] == path for k in found) and "readability-identifier-naming" not in text:
                failed_units.append((path, text))

    for (file, line, col), what in sorted(found.items()):
        print(f"{os.path.relpath(file, root)}:{line}:{col}: {what}")
    for path, text in failed_units:
        print(f"{os.path.relpath(path, root)}: clang-tidy failed:\n{text}", file=sys.stderr)
    print(f"naming check: {len(units)} files, {len(found)} names against the rule", file=sys.stderr)
    return 1 if found or failed_units else 0


if __name__ == "__main__":
    sys.exit(main())
