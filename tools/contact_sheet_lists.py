#!/usr/bin/env python3
"""Writes the lists that contact_sheet lays out: every item's look and every creature, as the game names them.

    tools/contact_sheet_lists.py build/release/wildhearth OUT_DIR
    build/release/src/assets/contact_sheet assets OUT_DIR/default < OUT_DIR/default.txt

It asks the console of the real game: each item's inventory image and the top, side and front of its tiles
(each look once), one list a package; and each creature spawned on a flat world, with its texture and
collision box, in creatures.txt. A creature's body plan comes from the model row that its name ends with.
"""
import glob
import json
import os
import subprocess
import sys
import tempfile

binary, out_dir = sys.argv[1], sys.argv[2]
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def console(commands):
    with tempfile.TemporaryDirectory() as home:
        run = subprocess.run([binary, "--console", "--home", home, "--seed", "7", "--set", "mg_name=flat"],
                             input="submit btn_survival\n" + "\n".join(commands) + "\nquit\n",
                             capture_output=True, text=True, check=True)
    replies = [json.loads(line) for line in run.stdout.splitlines()]
    return replies[1:-1]  # past the world's start, before quitting


lists = {}
items = console(["names items"])[0]["names"]
seen = set()
for name, info in zip(items, console([f"item {n}" for n in items])):
    if not info.get("ok"):
        continue
    tiles = info.get("tiles") or []
    looks = [info.get("inventory_image")] + [tiles[i] for i in (0, 2, 5) if i < len(tiles)]
    for look in looks:
        if look and look not in seen:
            seen.add(look)
            package = name.split(":")[0] if ":" in name else "bare"
            lists.setdefault(package, []).append(f"image {name.split(':')[-1]} {look}")

model_rows = []
for path in glob.glob(os.path.join(root, "assets", "*", "*.rows")):
    with open(path) as f:
        model_rows += [line.strip()[1:-1].replace("*", "") for line in f if line.startswith("[") and ".b3d" in line]
model_rows.sort(key=len, reverse=True)

entities = [e for e in console(["names entities"])[0]["names"] if not e.startswith("__builtin")]
spawns = [f"spawn {i * 3},1,40 {e}" for i, e in enumerate(entities)]
replies = console(spawns + ["objects"])
alive = {o["id"]: o["name"] for o in replies[-1]["objects"]}
kinds = {}
for reply in replies[:-1]:
    if reply.get("id") in alive:
        kinds.setdefault(alive[reply["id"]], reply["id"])
objects = console(spawns + [f"object #{i}" for i in kinds.values()])[len(spawns):]
for name, o in zip(kinds, objects):
    texture = next((t for t in o.get("textures", []) if t), "")
    if not o.get("ok") or not texture:
        continue
    short = name.split(":")[-1]
    mesh = next((m for m in model_rows if m.split(".")[0].endswith(short) or short.startswith(m.split("_", 1)[-1].split(".")[0])), "-")
    lists.setdefault("creatures", []).append(f"model {short} {mesh} {texture} " + " ".join(map(str, o["collisionbox"])))

os.makedirs(out_dir, exist_ok=True)
for package, lines in sorted(lists.items()):
    with open(os.path.join(out_dir, package + ".txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{package}: {len(lines)}")
