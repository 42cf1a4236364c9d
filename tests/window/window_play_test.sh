#!/usr/bin/env bash
# Plays the game in a real window under Xvfb: presses "Survival" with a mouse click, walks,
# digs a node, opens the inventory, pauses, closes the window, and finds the dug item in the
# saved world through the console. Runs on the display that under_xvfb.sh gives it.
#   under_xvfb.sh window_play_test.sh WILDHEARTH_BINARY
set -euo pipefail
bin=$1
command -v xdotool >/dev/null || { echo "window test: xdotool is missing"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "window test: no display (run it under under_xvfb.sh)"; exit 1; }
home=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT

# The game goes on this display, whatever desktop the test itself runs under.
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --home "$home" --seed 7 >"$home/window.log" 2>&1 &
game=$!
# Waits while the game runs, so that one that could not open its window is told at once.
for _ in $(seq 100); do
  xdotool search --name Wildhearth >/dev/null 2>&1 && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
sleep 2

# The survival button: the left one of the three large buttons of the menu.
xdotool mousemove 230 280 click 1
# The world starts behind a progress bar; wait until it is shown.
for _ in $(seq 600); do
  grep -q "The world is ready" "$home/window.log" 2>/dev/null && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
grep -q "The world is ready" "$home/window.log" || { echo "window test: the world never started"; tail -20 "$home/window.log"; exit 1; }
# However quick the start, the player saw the progress bar.
frames=$(sed -n 's/.*The world is ready after .* s, \([0-9]*\) frames behind the progress bar.*/\1/p' "$home/window.log")
[ "${frames:-0}" -ge 2 ] || { echo "window test: the progress bar was drawn ${frames:-0} times"; exit 1; }
sleep 1

xdotool keydown w; sleep 1; xdotool keyup w
sleep 1
# Look down at the ground and hold the left button long enough to dig by hand.
xdotool mousemove_relative -- 0 500
sleep 0.5
xdotool mousedown 1; sleep 6; xdotool mouseup 1
sleep 1
xdotool key i; sleep 1; xdotool key Escape; sleep 1
# Closed while paused, when no step of the world runs to take the signal, the game still saves.
xdotool key Escape; sleep 1

kill -TERM "$game"
for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$game" 2>/dev/null; then echo "window test: the game did not close"; exit 1; fi
game=""

reply=$(printf 'submit btn_survival\nplayer\nquit\n' | "$bin" --console --home "$home" 2>/dev/null | sed -n 2p)
echo "$reply" | head -c 2000; echo
if echo "$reply" | grep -qE '"name":"default:(dirt|sand|dirt_with_grass|dirt_with_dry_grass|snow|silver_sand|desert_sand|gravel|dry_dirt|permafrost|snowblock|ice|coniferous_litter|dirt_with_snow|dirt_with_rainforest_litter|dirt_with_coniferous_litter|grass_[1-5]|dry_grass_[1-5]|junglegrass|marram_grass_[1-3]|fern_[1-3])"'; then
  echo "1 passed, 0 failed"
else
  echo "window test: no dug item in the saved player's inventory"
  tail -20 "$home/window.log"
  echo "0 passed, 1 failed"
  exit 1
fi
