#!/usr/bin/env python3
"""Checks the replies of a console script against the outcomes that its `// expect` lines state.

    check_replies.py SCRIPT REPLIES

An expectation is a comment line, so the console skips it, and it speaks of the reply to the
nearest command above it:

    node 5,100,4
    // expect name = default:chest
    // expect inventory.main has default:steel_ingot 1

    // expect PATH = VALUE       the value there is VALUE (also !=, <, <=, >, >=)
    // expect PATH has NAME [N]  a list (or every list of a map) holds NAME: as a text, or as the
                                 name of a stack or an object; with N, exactly N of it in all
                                 (quote a NAME of several words)
    // expect PATH lacks NAME    it holds no NAME

PATH is keys apart by dots (`fields.tamed`, `nodes.default:dirt`); a number in it is an entry of
a list counted from 1, as the console counts slots (`inventory.main.1.name`). VALUE is JSON
(`null`, `true`, `3`, `"two words"`) or else a bare word taken as a text. A script must state at
least one outcome.
"""

import json
import re
import shlex
import sys

EXPECT = re.compile(r"^\s*//\s*expect\s+(\S+)\s+(=|!=|<=|>=|<|>|has|lacks)\s*(.*?)\s*$")
MISSING = object()


def is_skipped(line):
    stripped = line.lstrip(" \t\r")
    return stripped == "" or stripped.startswith("//")


def walk(value, path):
    for key in path.split("."):
        if isinstance(value, list) and re.fullmatch(r"[1-9][0-9]*", key):
            index = int(key) - 1
            value = value[index] if index < len(value) else MISSING
        elif isinstance(value, dict) and key in value:
            value = value[key]
        else:
            return MISSING
    return value


def literal(text):
    try:
        return json.loads(text)
    except ValueError:
        return text


def entries(value):
    """What a `has` looks through: a list, or the lists of a map (a node's or a player's inventory)."""
    if isinstance(value, dict):
        return [e for v in value.values() if isinstance(v, list) for e in v]
    return value if isinstance(value, list) else []


def amount_of(value, name):
    total = 0
    found = False
    for e in entries(value):
        if e == name:
            total, found = total + 1, True
        elif isinstance(e, dict) and e.get("name") == name:
            total, found = total + (e.get("count", 1) if isinstance(e.get("count"), int) else 1), True
    return total if found else 0


def well_formed_name(op, operand):
    try:
        words = shlex.split(operand)
    except ValueError:
        return False
    if op == "lacks":
        return len(words) == 1
    return len(words) == 1 or (len(words) == 2 and words[1].isdigit())


def holds(value, op, operand):
    if op in ("=", "!="):
        same = value == literal(operand)
        return same if op == "=" else not same
    if op in ("<", "<=", ">", ">="):
        number = literal(operand)
        if isinstance(value, bool) or not isinstance(value, (int, float)) or not isinstance(number, (int, float)):
            return False
        return {"<": value < number, "<=": value <= number, ">": value > number, ">=": value >= number}[op]
    words = shlex.split(operand)
    found = amount_of(value, words[0])
    if op == "lacks":
        return found == 0
    if len(words) > 1:
        return found == int(words[1])
    return found > 0


def check(script_path, replies_path):
    with open(script_path, encoding="utf-8") as f:
        script = f.read().split("\n")
    with open(replies_path, encoding="utf-8") as f:
        replies = [line for line in f.read().split("\n") if line]
    failures = []
    stated = 0
    command, reply_index = None, -1
    for number, line in enumerate(script, 1):
        if not is_skipped(line):
            command, reply_index = line.strip(), reply_index + 1
            continue
        if not re.match(r"^\s*//\s*expect\b", line):
            continue
        stated += 1
        match = EXPECT.match(line)
        if not match:
            failures.append("%s:%d: not an expectation: %s" % (script_path, number, line.strip()))
            continue
        if command is None:
            failures.append("%s:%d: an expectation before any command" % (script_path, number))
            continue
        if reply_index >= len(replies):
            failures.append("%s:%d: '%s' got no reply" % (script_path, number, command))
            continue
        path, op, operand = match.groups()
        if op in ("has", "lacks") and not well_formed_name(op, operand):
            failures.append("%s:%d: '%s' takes a name%s: %s" %
                            (script_path, number, op, " and maybe a count" if op == "has" else "", operand))
            continue
        try:
            reply = json.loads(replies[reply_index])
        except ValueError:
            failures.append("%s:%d: '%s' was answered with no JSON" % (script_path, number, command))
            continue
        value = walk(reply, path)
        if value is MISSING or not holds(value, op, operand):
            shown = "nothing" if value is MISSING else json.dumps(value)
            if len(shown) > 400:
                shown = shown[:400] + "..."
            failures.append("%s:%d: after '%s', expected %s %s %s, found %s" %
                            (script_path, number, command, path, op, operand, shown))
    if stated == 0:
        failures.append("%s: states no outcome (no '// expect' line)" % script_path)
    return failures


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    failures = check(sys.argv[1], sys.argv[2])
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
