#!/usr/bin/env python3
"""Writes the image rows of the base game's packages (assets/<package>/images.rows).

The rows are data: run this after changing a colour or a family here, and commit the result.
"""
import os
import sys

root = sys.argv[1] if len(sys.argv) > 1 else "assets"

# One warm palette for the whole base game: name -> (main, dark, light).
C = {
    "stone": ("7d7b76", "66645f", "939089"), "desert_stone": ("b0724c", "96603e", "c4865e"),
    "sandstone": ("d9c58e", "c2ad76", "e8d7a4"), "desert_sandstone": ("c99a6a", "b08457", "dcae7e"),
    "silver_sandstone": ("c9c5b8", "b1ada0", "dcd8cc"), "obsidian": ("2a2230", "1c1622", "3c3244"),
    "dirt": ("8a5e3c", "744e31", "9e6e48"), "dry_dirt": ("a27a50", "8a6842", "b68c60"),
    "grass": ("6da23f", "5a8a32", "82b852"), "dry_grass": ("b8a655", "9e8e46", "ccba6a"),
    "sand": ("e3d39a", "cfbe84", "efe2b0"), "desert_sand": ("d6a46a", "c08e58", "e6b87e"),
    "silver_sand": ("d8d4c6", "c4c0b2", "e6e2d6"), "gravel": ("8c8680", "716c66", "a39d96"),
    "clay": ("a6a8b6", "8e909e", "babcca"), "snow": ("f2f4f8", "dde2ea", "ffffff"), "ice": ("a8d4f0", "8cbfe0", "c8e6fa"),
    "permafrost": ("6e6056", "5a4e46", "827266"), "moss": ("4e7a34", "3e6428", "62903e"),
    "coniferous_litter": ("7a5a36", "644a2c", "8e6c44"), "rainforest_litter": ("5e4a2a", "4a3a20", "725a36"),
    "water": ("3a78c0", "2e64a8", "5a94d8"), "river_water": ("4a90c8", "3a7cb4", "68a8dc"),
    "lava": ("e0601c", "c04810", "ffa040"),
    "wood": ("b8874e", "9a6e3c", "cc9c62"), "tree": ("6e4a2a", "583a20", "846038"),
    "leaves": ("4c8a34", "3c7028", "5ea642"),
}
WOODS = {  # tree name -> (wood, bark, leaves)
    "": ("b8874e", "6e4a2a", "4c8a34"), "jungle": ("8e5a3a", "4e3a24", "2e7a30"), "pine": ("d2b078", "5a3e26", "2e5e3a"),
    "acacia": ("c2623a", "76624c", "6e9a30"), "aspen": ("e0cfa0", "c8c0a6", "8cb048"),
}
METALS = {  # material -> (main, dark, light)
    "coal": ("2e2a28", "1e1a18", "46403c"), "iron": ("c8a890", "a88a74", "dcc0aa"), "steel": ("d0d4d8", "aab0b6", "eceff2"),
    "copper": ("d8804a", "b8683a", "eca06a"), "tin": ("c0c8cc", "a0a8ac", "d8e0e4"), "bronze": ("c88a3a", "a8702c", "dea656"),
    "gold": ("eab032", "b47a1c", "fde48a"), "mese": ("f2f03a", "b8b818", "ffffb0"), "diamond": ("8ae8f0", "6ac8d8", "c0f8fc"),
}
TOOL_MATERIALS = {"wood": "b8874e", "stone": "7d7b76", "bronze": "c88a3a", "steel": "d0d4d8", "mese": "e8e030", "diamond": "8ae8f0"}
DYES = {"white": "f4f2ec", "grey": "8e8e8e", "dark_grey": "4e4e4e", "black": "262424", "violet": "7a4a9a", "blue": "3a5aa8",
        "cyan": "3a9aa8", "dark_green": "2e6a2e", "green": "5aa83a", "yellow": "e8d03a", "brown": "7a4e2a", "orange": "e0882e",
        "red": "b8342e", "magenta": "b83a8e", "pink": "e8a0b0"}
FLOWERS = {"rose": "c8302e", "tulip": "e87a2e", "dandelion_yellow": "f0d030", "dandelion_white": "f4f4ec", "chrysanthemum_green": "9ad040",
           "geranium": "4a5ad0", "viola": "8a4ac8", "tulip_black": "2a2230"}

rows = {}


def row(pkg, name, pattern, colors, **extra):
    rows.setdefault(pkg, []).append((name, pattern, colors, extra))


def tri(key):
    return " ".join(C[key])


# Ground and stone.
for n in ["stone", "desert_stone", "sandstone", "desert_sandstone", "silver_sandstone", "obsidian", "dirt", "dry_dirt",
          "sand", "desert_sand", "silver_sand", "gravel", "clay", "snow", "ice", "permafrost", "moss",
          "coniferous_litter", "rainforest_litter"]:
    row("default", f"default_{n}.png", "noise", tri(n))
for n in ["stone", "desert_stone", "sandstone", "desert_sandstone", "silver_sandstone", "obsidian"]:
    row("default", f"default_{n}_brick.png", "bricks", tri(n))
    row("default", f"default_{n}brick.png", "bricks", tri(n))
    row("default", f"default_{n}_block.png", "tiles", tri(n))
row("default", "default_cobble.png", "cobble", tri("stone"))
row("default", "default_desert_cobble.png", "cobble", tri("desert_stone"))
row("default", "default_mossycobble.png", "cobble", "6e7a5e 4e6a3a 8e9a7a")
row("default", "default_brick.png", "bricks", "a8543a 8e4a34 c06a4e")
row("default", "default_grass.png", "noise", tri("grass"))
row("default", "default_dry_grass.png", "noise", tri("dry_grass"))
for top, ground in [("grass", "dirt"), ("dry_grass", "dirt"), ("snow", "dirt"), ("moss", "permafrost"),
                    ("coniferous_litter", "dirt"), ("rainforest_litter", "dirt")]:
    row("default", f"default_{top}_side.png", "grass_side", " ".join(C[top]) + " " + C[ground][0])
# Liquids: still and flowing, with their animated strips.
for n in ["water", "river_water", "lava"]:
    for suffix in ["", "_source_animated", "_flowing_animated"]:
        row("default", f"default_{n}{suffix}.png", "liquid", tri(n), **({"frames": 16} if suffix else {}))
# Trees.
for t, (wood, bark, leaves) in WOODS.items():
    p = f"{t}_" if t else ""
    row("default", f"default_{p}wood.png" if t != "jungle" else "default_junglewood.png", "planks", wood)
    row("default", f"default_{p}tree.png" if t != "jungle" else "default_jungletree.png", "log", bark)
    row("default", f"default_{p}tree_top.png" if t != "jungle" else "default_jungletree_top.png", "rings",
        f"{wood} {bark} {wood} {bark}")
    row("default", f"default_{p}leaves.png" if t not in ("pine",) else "default_pine_needles.png", "leaves", leaves)
    row("default", f"default_{p}sapling.png" if t != "jungle" else "default_junglesapling.png", "sapling", f"{leaves} {leaves} {leaves} {bark}")
row("default", "default_jungleleaves.png", "leaves", WOODS["jungle"][2])
row("default", "default_aspen_leaves.png", "leaves", WOODS["aspen"][2])
row("default", "default_acacia_leaves.png", "leaves", WOODS["acacia"][2])
row("default", "default_apple.png", "round", "c8302e 9a2420 e8604e 6e4a2a")
# Plants.
row("default", "default_grass_*.png", "grass", tri("grass"))
row("default", "default_dry_grass_*.png", "grass", tri("dry_grass"))
row("default", "default_junglegrass.png", "grass", "3e8a2e 2e6a22 5aa83e")
row("default", "default_fern_*.png", "grass", "3e7a34 2e6028 58963e")
row("default", "default_marram_grass_*.png", "grass", "a8b86a 8a9a52 c0d080")
row("default", "default_dry_shrub.png", "grass", "8a6a3a 6e5230 a48450")
row("default", "default_papyrus.png", "grass", "7aa83a 5e8a2e 98c452")
row("default", "default_cactus_side.png", "log", "4e8a34 3e7028 62a042")
row("default", "default_cactus_top.png", "rings", "5e9a3e 3e7028 72b04e 3e7028")
row("default", "default_kelp.png", "grass", "3e6a2e 2e5222 528a3e")
for coral, col in [("brown", "8e5e3a 74492c a8764e"), ("cyan", "3aa8b0 2a8890 5ac4ca"), ("green", "5aa04a 46843a 76ba62"),
                   ("orange", "e07a30 c06222 f09a52")]:
    row("default", f"default_coral_{coral}.png", "noise", col)
row("default", "default_coral_*.png", "noise", "d86a7a b8505e ec8a98")  # and the pink one
row("default", "default_coral_skeleton.png", "noise", "e8e0d0 d0c8b8 f4eee4")
row("default", "default_blueberries.png", "seeds", "3a4aa8 2a3488 5a6ac8")
row("default", "default_*bush_leaves.png", "leaves", "4a7a34")
row("default", "default_*bush_stem.png", "stick", "6e4a2a")
row("default", "default_blueberry_bush_leaves.png", "leaves", "3e7a3a")
# Ores, lumps, ingots, blocks and crystals.
# Gems show as bright crystals in their stone, metals and coal as lumps: gold from mese at a glance.
for m, (main, dark, light) in METALS.items():
    crystal = {"form": "crystal"} if m in ("mese", "diamond") else {}
    row("default", f"default_mineral_{m}.png", "spots", f"{main} {dark} {light}", **crystal)
    row("default", f"default_{m}_lump.png", "lump", f"{main} {dark} {light}")
    row("default", f"default_{m}_ingot.png", "ingot", f"{main} {dark} {light}")
    row("default", f"default_{m}_block.png", "tiles", f"{main} {dark} {light}")
row("default", "default_mese_crystal.png", "blob", " ".join(METALS["mese"]))
row("default", "default_mese_crystal_fragment.png", "seeds", " ".join(METALS["mese"]))
row("default", "default_diamond.png", "blob", " ".join(METALS["diamond"]))
row("default", "default_flint.png", "blob", "3a3634 2a2624 56524e")
row("default", "default_clay_lump.png", "lump", tri("clay"))
row("default", "default_clay_brick.png", "ingot", "a8543a 8e4a34 c06a4e")
row("default", "default_snowball.png", "round", "f4f6fa dde2ea ffffff f4f6fa")
row("default", "default_obsidian_shard.png", "seeds", tri("obsidian"))
row("default", "default_stick.png", "stick", "8a5a2e")
row("default", "default_paper.png", "solid", "f0ead8")
row("default", "default_book.png", "book", "8a3a2e 6e2e24 a84e40")
row("default", "default_book_written.png", "book", "3a5a8a 2e4a70 4e70a8")
row("default", "default_bookshelf.png", "planks", "7a5a34 5a3e22 8e6e44 8a3a2e 3a5a8a 4e7a3a", overlay="shelf")
row("default", "default_key.png", "key", " ".join(METALS["gold"]))
row("default", "default_key_skeleton.png", "key", " ".join(METALS["steel"]))
# Tools of six materials.
for mat, col in TOOL_MATERIALS.items():
    for kind in ["pick", "shovel", "axe", "sword"]:
        row("default", f"default_tool_{mat}{kind}.png", kind, col)
row("default", "wieldhand.png", "solid", "e8b48a")
# Household.
row("default", "default_glass.png", "glass", "d8eef8")
row("default", "default_obsidian_glass.png", "glass", "3c3244")
row("default", "default_glass_detail.png", "glass", "d8eef8")
row("default", "default_obsidian_glass_detail.png", "glass", "3c3244")
for part in ["side", "top", "inside"]:
    row("default", f"default_chest_{part}.png", "planks", "9a6e3c 6e4a2a b8874e")
# An iron plate on a plain chest; a locked one shows a gold lock.
row("default", "default_chest_front.png", "planks", "9a6e3c 6e4a2a b8874e 8e969c", overlay="latch")
row("default", "default_chest_lock.png", "planks", "9a6e3c 6e4a2a b8874e " + METALS["gold"][0], overlay="latch")
FURNACE = "6a6660 4a4642 8a8680"
for part in ["side", "top", "bottom"]:
    row("default", f"default_furnace_{part}.png", "cobble", FURNACE)
# The mouth holds grey embers when cold and flames when lit.
row("default", "default_furnace_front.png", "cobble", FURNACE + " 3e3632 4e4440", overlay="hearth")
row("default", "default_furnace_front_active.png", "cobble", FURNACE + " e0601c ffc040", overlay="hearth")
row("default", "default_furnace_fire_bg.png", "solid", "3a2a22")
row("default", "default_furnace_fire_fg.png", "blob", "e0601c c04810 ffa040")
row("default", "gui_furnace_arrow_bg.png", "arrow", "5a4a3e")
row("default", "gui_furnace_arrow_fg.png", "arrow", "e8d8b0")
# The torch a node shows flickers through the frames its tile counts; the item's stays still.
row("default", "default_torch_on_floor_animated.png", "torch", "f0a030 c07020 ffe080 6e4a2a", frames=16)
row("default", "default_torch*.png", "torch", "f0a030 c07020 ffe080 6e4a2a")
row("default", "default_ladder_wood.png", "ladder", "9a6e3c 6e4a2a b8874e")
row("default", "default_ladder_steel.png", "ladder", " ".join(METALS["steel"]))
row("default", "default_sign_wood.png", "planks", "b8874e")
row("default", "default_sign_steel.png", "tiles", " ".join(METALS["steel"]))
row("default", "default_sign_wall_*.png", "planks", "b8874e")
row("default", "default_fence_*.png", "planks", "b8874e")
row("default", "default_fence_overlay.png", "frame", "00000000 ff7e7e")
row("default", "default_fence_rail_overlay.png", "frame", "00000000 ff7e7e")
row("default", "character.png", "solid", "d8a074")
row("default", "player.png", "solid", "d8a074")
row("default", "player_back.png", "solid", "c8906a")
row("default", "gui_hotbar.png", "solid", "3a302a")
row("default", "gui_hotbar_selected.png", "frame", "00000000 f0d890")
row("default", "default_cloud.png", "solid", "f4f6fa")
row("default", "default_meselamp.png", "frame", "fcf470 c8c020 fefeb0")
row("default", "default_mese_post_light_side.png", "planks", "fcf470")
row("default", "default_mese_post_light_top.png", "rings", "fcf470 c8c020 fefeb0 b8874e")
# The other base packages.
row("bucket", "bucket.png", "bucket", "b8bec4 8e969c d8dee2")
row("bucket", "bucket_water.png", "bucket", "3a78c0 2e64a8 5a94d8")
row("bucket", "bucket_river_water.png", "bucket", "4a90c8 3a7cb4 68a8dc")
row("bucket", "bucket_lava.png", "bucket", "e0601c c04810 ffa040")
row("vessels", "vessels_*.png", "bottle", "c8e0ec a0c0d0 eaf6fc")
row("vessels", "vessels_shelf.png", "planks", "9a6e3c 6e4a2a b8874e c8e0ec a0c0d0 8ec8b0", overlay="shelf")
row("vessels", "vessels_glass_fragments.png", "seeds", "c8e0ec a0c0d0 eaf6fc")
for d, col in DYES.items():
    row("dye", f"dye_{d}.png", "blob", col)
    row("wool", f"wool_{d}.png", "wool", col)
for f, col in FLOWERS.items():
    row("flowers", f"flowers_{f}.png", "flower", f"{col} 4e8a34 {col}")
row("flowers", "flowers_mushroom_red.png", "flower", "c8302e 4e8a34 f4f2ec")
row("flowers", "flowers_mushroom_brown.png", "flower", "8a5a34 4e8a34 c89a6a")
row("flowers", "flowers_waterlily*.png", "pad", "4a8a3a 356a2a 62a24e f0f0e4 f0c83a")
for flame in ["basic", "permanent"]:
    row("fire", f"fire_{flame}_flame_animated.png", "flame", "f08a2e c0441a ffd860", frames=8)
    row("fire", f"fire_{flame}_flame.png", "flame", "f08a2e c0441a ffd860")
row("fire", "fire_flint_steel.png", "key", "8e969c")
for part, col in [("top", "c8302e"), ("bottom", "8a2420"), ("side", "b82e2a"), ("top_burning", "f0a030")]:
    row("tnt", f"tnt_{part}.png", "frame", f"{col} 3a2a22 e8d8b0")
row("tnt", "tnt_gunpowder_inventory.png", "seeds", "3a3634 2a2624 56524e")
row("tnt", "tnt_*.png", "frame", "c8302e 3a2a22")
# A red blanket over a cream mattress on a wooden frame, with a white pillow at the head.
BED = "b83a3a 8e2a2a d05050 9a6e3c f4f0e6 e0d4bc"
row("beds", "beds_bed.png", "bed", BED)
row("beds", "beds_bed_top_top.png", "wool", BED, overlay="pillow")
row("beds", "beds_bed_side_*.png", "wool", BED, overlay="bedside")
row("beds", "beds_bed_under.png", "planks", "9a6e3c 6e4a2a b8874e")
row("beds", "beds_*.png", "wool", "b83a3a 8e2a2a d05050")
row("doors", "doors_door_wood.png", "planks", "9a6e3c 6e4a2a b8874e", overlay="panel")
row("doors", "doors_door_steel.png", "tiles", " ".join(METALS["steel"]))
row("doors", "doors_door_glass.png", "glass", "d8eef8")
row("doors", "doors_door_obsidian_glass.png", "glass", "3c3244")
row("doors", "doors_trapdoor_steel*.png", "tiles", " ".join(METALS["steel"]))
row("doors", "doors_trapdoor.png", "planks", "9a6e3c 6e4a2a b8874e", overlay="panel")
# Door items: a panelled door of its own material, with a brass knob.
for kind, col in [("steel", " ".join(METALS["steel"])), ("glass", "c8e0ec a0c0d0 eaf6fc"),
                  ("obsidian_glass", "3c3244 2a2230 56486a")]:
    row("doors", f"doors_item_{kind}.png", "door", col + " f0c83a")
row("doors", "doors_item_*.png", "door", "9a6e3c 6e4a2a b8874e f0c83a")  # and the wooden one
row("doors", "doors_*.png", "planks", "9a6e3c")
row("xpanes", "xpanes_bar*.png", "bars", "4e4a48 3a3634 6e6a66")
row("xpanes", "xpanes_*.png", "glass", "d8eef8")
# Rails on sleepers, one image a shape, each kind on sleepers of its own: plain wood, the
# powered rail's mese yellow and the brake rail's coal.
for kind, sleepers in [("", "7a5434"), ("pwr", "c8a83a"), ("brk", "3a3430")]:
    for shape in ["straight", "curved", "t_junction", "crossing"]:
        if kind or shape != "straight":
            row("carts", f"carts_rail_{shape}{kind}.png", f"rail_{shape}", f"a8aeb4 5e646a d0d4d8 {sleepers}")
row("carts", "carts_rail_*.png", "rail_straight", "a8aeb4 5e646a d0d4d8 7a5434")  # and the plain straight one
row("carts", "carts_cart_inv.png", "bucket", "6e767c 4a5258 8e969c")
row("carts", "carts_*.png", "tiles", "8e969c 5a4a3e b8bec4")
row("screwdriver", "screwdriver.png", "stick", "c8302e")

# Names the base game's definitions use in their own spelling.
for m in ["bronze", "coal", "copper", "diamond", "gold", "steel", "tin"]:
    row("default", f"default_{m}block.png", "tiles", " ".join(METALS[m if m != "steel" else "steel"]))
row("default", "default_mese.png", "tiles", " ".join(METALS["mese"]))
for leaves in ["leaves", "jungleleaves", "acacia_leaves", "aspen_leaves", "pine_needles"]:
    base = {"leaves": "", "jungleleaves": "jungle", "acacia_leaves": "acacia", "aspen_leaves": "aspen", "pine_needles": "pine"}[leaves]
    row("default", f"default_{leaves}_simple.png", "noise", WOODS[base][2])
row("default", "default_pine_bush_needles.png", "leaves", WOODS["pine"][2])
row("default", "default_*bush_sapling.png", "sapling", "4a7a34 4a7a34 4a7a34 6e4a2a")
row("default", "default_blueberry_overlay.png", "spots", "3a4aa8 2a3488 5a6ac8")
row("default", "default_footprint.png", "spots", "6a5a48 5a4a3a 7a6a58")
row("default", "default_stones.png", "spots", "8c8680 716c66 a39d96")
row("default", "default_stones_side.png", "spots", "8c8680 716c66 a39d96")
row("default", "unknown_node.png", "frame", "c83a8e 3a2a22")
for colour, col in [("red", "d0402e"), ("violet", "8a4ac8"), ("white", "f4f2ec")]:
    row("butterflies", f"butterflies_butterfly_{colour}.png", "butterfly", f"{col} 2a2224")
    row("butterflies", f"butterflies_butterfly_{colour}_animated.png", "butterfly", f"{col} 2a2224", frames=3,
        motion="flap")
row("fireflies", "fireflies_firefly.png", "seeds", "f0e070 c8b840 fff8a0")
row("fireflies", "fireflies_firefly_animated.png", "seeds", "f0e070 c8b840 fff8a0", frames=4, motion="blink")
row("fireflies", "fireflies_bottle.png", "bottle", "c8e0ec a0c0d0 f0e070")
row("fireflies", "fireflies_bottle_animated.png", "bottle", "c8e0ec a0c0d0 f0e070")
row("fireflies", "fireflies_bugnet.png", "net", "d8d0b8 b0a890 ece6d4")

SILHOUETTES = {"pick", "axe", "shovel", "sword", "hoe", "stick", "lump", "ingot", "round", "seeds", "bucket", "bottle",
               "book", "key", "blob", "egg", "torch", "flame", "flower", "grass", "sapling", "arrow", "ladder", "pad",
               "rail_straight", "rail_curved", "rail_t_junction", "rail_crossing"}
# Names that look alike and differ by a word: one wildcard row draws them all, written where the
# first of them stands. Their rows above must agree, which the writer checks.
FOLDS = {
    "default_stone*brick.png": ["default_stone_brick.png", "default_stonebrick.png"],
    "default_desert_stone*brick.png": ["default_desert_stone_brick.png", "default_desert_stonebrick.png"],
    "default_sandstone*brick.png": ["default_sandstone_brick.png", "default_sandstonebrick.png"],
    "default_desert_sandstone*brick.png": ["default_desert_sandstone_brick.png", "default_desert_sandstonebrick.png"],
    "default_silver_sandstone*brick.png": ["default_silver_sandstone_brick.png", "default_silver_sandstonebrick.png"],
    "default_obsidian*brick.png": ["default_obsidian_brick.png", "default_obsidianbrick.png"],
    "default_water_*_animated.png": ["default_water_source_animated.png", "default_water_flowing_animated.png"],
    "default_river_water_*_animated.png": ["default_river_water_source_animated.png",
                                           "default_river_water_flowing_animated.png"],
    "default_lava_*_animated.png": ["default_lava_source_animated.png", "default_lava_flowing_animated.png"],
    "default_jungle*leaves.png": ["default_jungle_leaves.png", "default_jungleleaves.png"],
    "default_pine_*needles.png": ["default_pine_needles.png", "default_pine_bush_needles.png"],
    **{f"default_{m}*block.png": [f"default_{m}_block.png", f"default_{m}block.png"]
       for m in ["coal", "copper", "tin", "bronze", "gold", "diamond", "steel"]},
    "default_fence_*overlay.png": ["default_fence_overlay.png", "default_fence_rail_overlay.png"],
    "default_glass*.png": ["default_glass.png", "default_glass_detail.png"],
    "default_obsidian_glass*.png": ["default_obsidian_glass.png", "default_obsidian_glass_detail.png"],
    "default_chest_*.png": ["default_chest_side.png", "default_chest_top.png", "default_chest_inside.png"],
    "default_furnace_*.png": ["default_furnace_side.png", "default_furnace_top.png", "default_furnace_bottom.png"],
    "default_stones*.png": ["default_stones.png", "default_stones_side.png"],
    "fire_*_flame_animated.png": ["fire_basic_flame_animated.png", "fire_permanent_flame_animated.png"],
    "fire_*_flame.png": ["fire_basic_flame.png", "fire_permanent_flame.png"],
    "fireflies_bottle*.png": ["fireflies_bottle.png", "fireflies_bottle_animated.png"],
}
folded_into = {name: wildcard for wildcard, names in FOLDS.items() for name in names}

for pkg, entries in rows.items():
    path = os.path.join(root, pkg, "images.rows")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f"# Stand-in looks of {pkg}'s images, drawn where no real file of the name exists.\n")
        f.write("# Made by tools/base_image_rows.py.\n")
        seen = set()
        folded = {}
        # A look that a row above has already is written as that row's, by its name.
        first_with_look = {}
        for name, pattern, colors, extra in entries:
            if name in seen:
                continue
            seen.add(name)
            if name in folded_into:
                wildcard = folded_into[name]
                if wildcard in folded:
                    if folded[wildcard] != (pattern, colors, extra):
                        sys.exit(f"{name} does not look like the rest of {wildcard}")
                    continue
                folded[wildcard] = (pattern, colors, extra)
                name = wildcard
            look = (pattern, colors, tuple(extra.items()))
            if look in first_with_look:
                f.write(f"\n[{name}]\nlike = {first_with_look[look]}\n")
                continue
            first_with_look[look] = name
            f.write(f"\n[{name}]\npattern = {pattern}\ncolors = {colors}\n")
            for k, v in extra.items():
                f.write(f"{k} = {v}\n")
