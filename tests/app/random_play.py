#!/usr/bin/env python3
"""Random play through the console of the real binary.

A real world (ordinary terrain, natural spawning on) is played with random commands over every
registered item, node and creature: acting, staging, screens, crafting, leaving and rejoining, and
restarting the process on the same home. The run fails on a reply that is not one line of JSON,
a process that dies or stops answering, a sanitizer report, or a line logged as an error.

The commands follow from the seed and the replies alone, and the game's replies from the seed and
the commands, so the same seed plays the same game again: a failure prints the seed and the
command line that replays it.

    random_play.py WILDHEARTH [--seed N] [--minutes M] [--game-hours H] [--work DIR]
"""

import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import threading
import time

# What on standard error fails the run: a sanitizer's report, or a line the game logged as an
# error ("2026-01-01 12:00:00: ERROR: ...").
FAULT_LINE = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)|runtime error:|"
    r"SUMMARY: \w+Sanitizer|^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d: ERROR: ")

# Names of the materials that most recipes start from.
MATERIAL = re.compile(r"^default:(tree|wood|.*ingot|.*lump|cobble|stick|stone|sand|clay|paper|coal)|"
                      r"^farming:(wheat|cotton|string|flour)|wool:|^dye:[a-z]+$|^flowers:|_trunk$|_wood$")
# Names of nodes that keep things or settings, and so mostly have a screen.
KEEPER = re.compile(r"chest|furnace|cabinet|spawner|beehive|sign|book|mailbox|shelf|drawer|trader_block|desk_fan")
FACES = ["up", "down", "+x", "-x", "+z", "-z"]
CONTROLS = ["up", "down", "left", "right", "jump", "sneak", "dig", "place", "aux1"]
LISTS = [("main", 32), ("craft", 9)]
NODE_LISTS = ["main", "src", "fuel", "dst", "beehive"]
PRIVILEGES = ["creative", "fly", "fast", "noclip", "protection_bypass", "give", "peaceful_player", "interact"]
WORLDS = ["btn_survival", "btn_survival", "btn_survival", "btn_creative"]
WORDS = ["", "0", "1", "-1", "99", "x", "hello world", "#2", "1 1", "a=b", "Daisy", "stand", "follow",
         "character_2", "set character_3", "list", "é", "\u4e16\u754c", "\\", "''"]


class Fault(Exception):
    pass


def quote(text):
    """One word of the console's shell-like syntax."""
    return "'" + text.replace("'", "'\\''") + "'"


class Process:
    """One run of the binary: a command a line in, one reply a line out."""

    def __init__(self, binary, home, seed, timeout, transcript):
        self.timeout = timeout
        self.transcript = transcript
        self.faults = []
        self.stderr_tail = []
        self.proc = subprocess.Popen(
            [binary, "--console", "--home", home, "--seed", str(seed), "--set", "mobs_spawn=true"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            encoding="utf-8", errors="replace", bufsize=1)
        self.replies = []
        self.reply_ready = threading.Condition()
        threading.Thread(target=self._read_stdout, daemon=True).start()
        self.stderr_done = threading.Event()
        threading.Thread(target=self._read_stderr, daemon=True).start()

    def _read_stdout(self):
        for line in self.proc.stdout:
            with self.reply_ready:
                self.replies.append(line)
                self.reply_ready.notify()
        with self.reply_ready:
            self.replies.append(None)
            self.reply_ready.notify()

    def _read_stderr(self):
        for line in self.proc.stderr:
            line = line.rstrip("\n")
            self.stderr_tail = (self.stderr_tail + [line])[-40:]
            if FAULT_LINE.search(line):
                self.faults.append(line)
        self.stderr_done.set()

    def ask(self, command):
        self.transcript.write(command + "\n")
        try:
            self.proc.stdin.write(command + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise Fault("the process died before '%s'" % command)
        deadline = time.monotonic() + self.timeout
        with self.reply_ready:
            while not self.replies:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Fault("no reply within %g s to '%s': the process hangs" % (self.timeout, command))
                self.reply_ready.wait(left)
            line = self.replies.pop(0)
        if line is None:
            self.proc.wait()
            self.stderr_done.wait(self.timeout)
            if self.faults:
                raise Fault("the process ended (status %s) after '%s'; standard error says: %s" %
                            (self.proc.returncode, command, self.faults[0]))
            raise Fault("the process ended (status %s) instead of answering '%s'" % (self.proc.returncode, command))
        self.transcript.write("  " + line)
        try:
            reply = json.loads(line)
        except ValueError:
            raise Fault("'%s' was answered with a line that is not JSON: %s" % (command, line.strip()))
        if not isinstance(reply, dict) or not isinstance(reply.get("ok"), bool):
            raise Fault("'%s' was answered without \"ok\": %s" % (command, line.strip()))
        if self.faults:
            raise Fault("after '%s' standard error says: %s" % (command, self.faults[0]))
        return reply

    def quit(self):
        self.ask("quit")
        self.proc.stdin.close()
        try:
            status = self.proc.wait(self.timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise Fault("the process did not end within %g s of 'quit'" % self.timeout)
        self.stderr_done.wait(self.timeout)
        if self.faults:
            raise Fault("standard error says: %s" % self.faults[0])
        if status != 0:
            raise Fault("the process ended with status %d after 'quit'" % status)

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class Player:
    """Chooses the next command from what the world has answered so far."""

    def __init__(self, rng):
        self.rng = rng
        self.items = []
        self.entities = []
        self.commands = []
        self.item_deck = []
        self.entity_deck = []
        self.seen_items = set()
        self.seen_entities = set()
        self.pos = (0.0, 10.0, 0.0)
        self.ids = []
        self.screen_fields = []
        self.dead = False

    # Every registered name comes up once before any comes up again.
    def _draw(self, deck, names, seen):
        if not deck:
            deck.extend(names)
            self.rng.shuffle(deck)
        name = deck.pop()
        seen.add(name)
        return name

    def item(self):
        return self._draw(self.item_deck, self.items, self.seen_items)

    def entity(self):
        return self._draw(self.entity_deck, self.entities, self.seen_entities)

    def near(self, reach=6, up=4):
        x, y, z = self.pos
        r = self.rng
        return "%d,%d,%d" % (round(x) + r.randint(-reach, reach), round(y) + r.randint(-up, up),
                             round(z) + r.randint(-reach, reach))

    def teleport(self):
        # Somewhere near, above the sea and below the hills, so that the player lands on ground.
        x, _, z = self.pos
        r = self.rng
        return "teleport %d,%d,%d" % (round(x) + r.randint(-48, 48), r.randint(2, 40), round(z) + r.randint(-48, 48))

    def stack(self):
        name = self.item()
        return quote("%s %d" % (name, self.rng.choice([1, 1, 2, 5, 16, 99])))

    def object_id(self):
        if self.ids and self.rng.random() < 0.9:
            return "#%d" % self.rng.choice(self.ids)
        return "#%d" % self.rng.randint(1, 40)

    def slot(self):
        name, size = self.rng.choice(LISTS)
        return "%s:%d" % (name, self.rng.randint(1, size))

    def any_slot(self):
        r = self.rng.random()
        if r < 0.15:
            return "craft_output:1"
        if r < 0.3:
            return "%s/%s:%d" % (self.near(3, 2), self.rng.choice(NODE_LISTS), self.rng.randint(1, 4))
        return self.slot()

    def submit(self):
        if not self.screen_fields or self.rng.random() < 0.1:
            return "submit " + self.rng.choice(["quit", "btn_respawn", "btn_rewarded", "collect_1", "x=1"])
        fields = []
        for _ in range(self.rng.randint(1, 2)):
            kind, field = self.rng.choice(self.screen_fields)
            if kind in ("field", "textarea", "dropdown", "checkbox") or self.rng.random() < 0.2:
                fields.append(quote("%s=%s" % (field, self.rng.choice(WORDS))))
            else:
                fields.append(quote(field))
        return "submit " + " ".join(fields)

    def craft_grid(self):
        # Many recipes take one kind of item: a block into ingots, planks into sticks, nine into a block.
        name = self.item()
        cells = [name if self.rng.random() < 0.6 else "" for _ in range(9)]
        rows = [",".join(cells[i:i + 3]) for i in (0, 3, 6)]
        return "craft " + quote("/".join(rows))

    def craft_in_grid(self):
        """Clears the crafting grid, lays a stack out on it in a common shape and takes what it makes."""
        materials = [n for n in self.items if MATERIAL.search(n)]
        name = self.rng.choice(materials) if materials and self.rng.random() < 0.7 else self.item()
        # The grid is cleared through the eighth hotbar slot, which is emptied after each cell, so
        # that a full inventory leaves nothing on it.
        commands = ["inventory", "select 8", "wield ''"]
        for cell in range(1, 10):
            commands += ["move craft:%d main:8" % cell, "wield ''"]
        commands += ["select 1", "wield " + quote("%s 9" % name)]
        shape = self.rng.choice([[1], [1], [5], [1, 2, 4, 5], list(range(1, 10)), [2, 5], [1, 2, 3], [1, 4],
                                 self.rng.sample(range(1, 10), self.rng.randint(1, 9))])
        commands += ["move main:1 craft:%d 1" % cell for cell in shape]
        commands += ["select 8", "wield ''", "move craft_output:1 main:8", "close"]
        return commands

    def node_screen(self):
        """Sets a node and right-clicks it with an empty hand, which opens the screen it has."""
        at = self.near(3, 1)
        keepers = [n for n in self.items if KEEPER.search(n)]
        name = self.rng.choice(keepers) if keepers and self.rng.random() < 0.7 else self.item()
        return ["set %s %s" % (at, name), "wield ''", "place %s %s" % (at, self.rng.choice(FACES)), "screen"]

    def chat(self):
        if self.commands and self.rng.random() < 0.7:
            text = "/%s %s" % (self.rng.choice(self.commands), self.rng.choice(WORDS))
        else:
            text = self.rng.choice(WORDS) or "hi"
        return "chat " + quote(text.strip())

    def next_command(self):
        r = self.rng
        # A dead player mostly takes the death screen's way back; one who closed it finds it again
        # on coming back to the world.
        if self.dead and r.random() < 0.8:
            self.dead = False
            way = r.choice([["submit btn_respawn"], ["submit btn_rewarded", "advert watched"],
                            ["leave", "submit btn_survival"]])
            return ["screen"] + way + ["player"]
        choices = [
            (14, lambda: "step %g" % r.choice([0.05, 0.5, 1, 2, 5, 10, 20, 30, 60])),
            (6, lambda: "wield " + self.stack()),
            (4, lambda: "give " + self.stack()),
            (6, lambda: "place %s %s" % (self.near(), r.choice(FACES))),
            (1, lambda: "place"),
            (5, lambda: "dig " + self.near()),
            (4, lambda: "punch " + (self.near() if r.random() < 0.5 else self.object_id())),
            (4, lambda: "use " + r.choice(["", self.near(), self.object_id()])),
            (5, lambda: "click " + self.object_id()),
            (4, lambda: "set %s %s %d" % (self.near(), self.item(), r.randint(0, 255))),
            (1, lambda: "fill %s %s %s" % (self.near(), self.near(2, 1), r.choice([self.item(), "air"]))),
            (4, lambda: "spawn %s %s" % (self.near(8, 2), self.entity())),
            (3, lambda: "select %d" % r.randint(1, 8)),
            (1, lambda: "drop %d" % r.randint(1, 10)),
            (2, lambda: "hold " + " ".join(r.sample(CONTROLS, r.randint(0, 3)))),
            (1, lambda: "look %d %d" % (r.randint(-180, 180), r.randint(-90, 90))),
            (5, lambda: "move %s %s %d" % (self.any_slot(), self.any_slot(), r.randint(1, 20))),
            (2, lambda: "inventory"),
            (4, lambda: "screen"),
            (4, self.submit),
            (3, self.node_screen),
            (2, lambda: "close"),
            (2, self.chat),
            (1, lambda: "shop"),
            (1, lambda: "advert " + r.choice(["watched", "skipped"])),
            (1, self.teleport),
            (1, lambda: "health %d" % r.randint(0, 20)),
            (1, lambda: "grant " + r.choice(PRIVILEGES)),
            (1, lambda: "time %.2f" % r.random()),
            (1, lambda: "protect %s %s %s" % (self.near(), self.near(), r.choice(["singleplayer", "visitor"]))),
            (1, lambda: "blast %s %d" % (self.near(), r.randint(1, 3))),
            (1, lambda: "as " + r.choice(["singleplayer", "singleplayer", "visitor"])),
            (2, lambda: "node " + self.near()),
            (1, lambda: "census %s %s" % (self.near(), self.near())),
            (2, lambda: "objects"),
            (2, lambda: "object " + self.object_id()),
            (2, lambda: "player"),
            (1, lambda: "events"),
            (1, lambda: "item " + self.item()),
            (1, lambda: "biome " + self.near()),
            (2, self.craft_grid),
            (2, self.craft_in_grid),
            (1, lambda: "cook " + self.item()),
            (1, lambda: "fuel " + self.item()),
            (1, lambda: "stats"),
            (1, lambda: "save"),
        ]
        total = sum(w for w, _ in choices)
        pick = r.uniform(0, total)
        for weight, make in choices:
            pick -= weight
            if pick <= 0:
                return make()
        return "stats"

    def take(self, command, reply):
        """Remembers what later commands can aim at."""
        if not reply.get("ok"):
            return
        if command == "player" and isinstance(reply.get("pos"), list):
            self.pos = tuple(reply["pos"])
            self.dead = reply.get("hp") == 0
        elif command == "objects":
            self.ids = [o["id"] for o in reply.get("objects", [])]
        elif command.startswith("spawn") and isinstance(reply.get("id"), int):
            self.ids.append(reply["id"])
        elif command == "screen":
            self.screen_fields = [(e.get("kind", ""), e["field"]) for e in reply.get("elements", [])
                                  if e.get("field") and e.get("kind") != "list"]
        elif command == "close":
            self.screen_fields = []


class Play:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.player = Player(self.rng)
        self.process = None
        self.runs = 0
        self.commands = 0
        self.played = 0.0  # game seconds stepped
        self.transcript = open(os.path.join(args.work, "transcript.txt"), "w", encoding="utf-8")

    def start(self):
        self.runs += 1
        self.transcript.write("// process %d\n" % self.runs)
        self.process = Process(self.args.binary, self.home(), self.args.seed, self.args.timeout, self.transcript)
        self.ask("submit " + self.rng.choice(WORLDS))
        if not self.player.items:
            self.player.items = self.ask("names items")["names"]
            self.player.entities = self.ask("names entities")["names"]
            self.player.commands = self.ask("names commands")["names"]

    def home(self):
        return os.path.join(self.args.work, "home")

    def ask(self, command):
        self.commands += 1
        reply = self.process.ask(command)
        self.player.take(command, reply)
        return reply

    def lifecycle(self):
        """Now and then: leave and come back, or end the process and start it again on the same home."""
        r = self.rng.random()
        if r < 0.5:
            self.ask("leave")
            self.ask("submit " + self.rng.choice(WORLDS))
        else:
            self.process.quit()
            self.start()
        self.player.ids = []
        self.player.screen_fields = []

    def done(self, began):
        if self.args.game_hours and self.played >= self.args.game_hours * 3600:
            return True
        return self.args.minutes and time.monotonic() - began >= self.args.minutes * 60

    def run(self):
        began = time.monotonic()
        self.start()
        while not self.done(began):
            if self.rng.random() < 0.004:
                self.lifecycle()
                continue
            commands = self.player.next_command()
            for command in [commands] if isinstance(commands, str) else commands:
                if command.startswith("step "):
                    self.played += float(command.split()[1])
                self.ask(command)
            # An open screen is mostly answered at once, as a player would.
            if self.player.screen_fields and commands[-1] == "screen" and self.rng.random() < 0.5:
                self.ask(self.player.submit())
            # The player's place and the objects around are asked for often enough to aim well.
            if self.rng.random() < 0.1:
                self.ask("player")
            if self.rng.random() < 0.05:
                self.ask("objects")
        self.ask("stats")
        self.process.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--seed", type=int, default=None, help="replays a run (default: a new seed)")
    parser.add_argument("--minutes", type=float, default=0, help="ends after this much wall time")
    parser.add_argument("--game-hours", type=float, default=0, help="ends after this much game time stepped")
    parser.add_argument("--work", default="random_play", help="folder for the home and the transcript")
    parser.add_argument("--timeout", type=float, default=300, help="seconds a reply may take")
    args = parser.parse_args()
    if not args.minutes and not args.game_hours:
        args.minutes = 1
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 2**31)
    args.work = os.path.abspath(args.work)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    replay = "%s %s --seed %d" % (sys.argv[0], args.binary, args.seed)
    if args.game_hours:
        replay += " --game-hours %g" % args.game_hours
    print("random play: seed %d (replay: %s)" % (args.seed, replay), flush=True)

    play = Play(args)
    began = time.monotonic()
    try:
        play.run()
    except Fault as fault:
        print("random play FAILED at command %d: %s" % (play.commands, fault))
        print("seed %d; replay with: %s" % (args.seed, replay))
        print("transcript: %s" % play.transcript.name)
        if play.process:
            play.process.kill()
            print("standard error ended:\n  " + "\n  ".join(play.process.stderr_tail))
        return 1
    finally:
        play.transcript.close()
    p = play.player
    print("random play: %d commands, %d processes, %.0f game seconds stepped (%.2f game hours), %.0f s of wall "
          "time; %d of %d items and %d of %d entities named" %
          (play.commands, play.runs, play.played, play.played / 3600, time.monotonic() - began,
           len(p.seen_items), len(p.items), len(p.seen_entities), len(p.entities)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
