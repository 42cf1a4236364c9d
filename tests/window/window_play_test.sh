#!/usr/bin/env bash
# Plays the game in a real window under Xvfb: presses "Survival" while another process holds
# that world and reads the reason on the menu, presses it again once the world is free, walks,
# digs a node, opens the inventory, then makes the world's saves fail (its file may grow no
# more) and reads that on the screen, leaves and reads on the menu that the last minutes were
# lost, plays on once saving works again, pauses, closes the window, and finds the dug item in
# the saved world through the console. What the player is shown is read back from the window's
# own trace of its notices. Runs on the display that under_xvfb.sh gives it.
#   under_xvfb.sh window_play_test.sh WILDHEARTH_BINARY
set -euo pipefail
bin=$1
command -v xdotool >/dev/null || { echo "window test: xdotool is missing"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "window test: no display (run it under under_xvfb.sh)"; exit 1; }
command -v prlimit >/dev/null || { echo "window test: prlimit is missing"; exit 1; }
home=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${holder:-}" ] && kill "$holder" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
fail() {
  echo "window test: $1"
  tail -20 "$home/window.log"
  echo "0 passed, 1 failed"
  exit 1
}
# Waits up to 20 s for a notice that the window showed the player.
shown() {
  for _ in $(seq 100); do
    grep -qF "On screen: $1" "$home/window.log" && return 0
    sleep 0.2
  done
  return 1
}

# Another process holds the survival world open.
mkfifo "$home/holder.in"
"$bin" --console --home "$home" --seed 7 <"$home/holder.in" >"$home/holder.out" 2>/dev/null &
holder=$!
exec 4>"$home/holder.in"
echo "submit btn_survival" >&4
for _ in $(seq 300); do
  [ -s "$home/holder.out" ] && break
  sleep 0.2
done
grep -q '"ok":true' "$home/holder.out" || fail "the console did not start the world"

# The game goes on this display, whatever desktop the test itself runs under. A write past the
# largest file size the test allows fails rather than ending the game, and the log goes through
# a pipe, which that limit leaves alone.
trap '' XFSZ
WH_WINDOW_TRACE=1 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --home "$home" --seed 7 \
  > >(cat >"$home/window.log") 2>&1 &
game=$!
# Waits while the game runs, so that one that could not open its window is told at once.
for _ in $(seq 100); do
  xdotool search --name Wildhearth >/dev/null 2>&1 && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
sleep 2

# The survival button: the left one of the three large buttons of the menu. The world is held,
# so the menu stays and says why.
xdotool mousemove 230 280 click 1
shown "World 'survival': it is already open in another process" || fail "the menu did not show the locked world"
echo quit >&4
exec 4>&-
wait "$holder" || true
holder=""

# Waits until the world has started for the COUNT-th time.
started() {
  for _ in $(seq 600); do
    [ "$(grep -c "The world is ready" "$home/window.log")" -ge "$1" ] && return 0
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  return 1
}
xdotool mousemove 230 280 click 1
# The world starts behind a progress bar; wait until it is shown.
started 1 || fail "the world never started"
# However quick the start, the player saw the progress bar.
frames=$(sed -n 's/.*The world is ready after .* s, \([0-9]*\) frames behind the progress bar.*/\1/p' "$home/window.log" | head -n 1)
[ "${frames:-0}" -ge 2 ] || fail "the progress bar was drawn ${frames:-0} times"
sleep 1

xdotool keydown w; sleep 1; xdotool keyup w
sleep 1
# Look down at the ground and hold the left button long enough to dig by hand.
xdotool mousemove_relative -- 0 500
sleep 0.5
xdotool mousedown 1; sleep 6; xdotool mouseup 1
sleep 1
xdotool key i; sleep 1; xdotool key Escape; sleep 1
# An autosave takes the dug item; then the world file may grow no more, and every save fails.
sleep 7
prlimit --pid "$game" --fsize=1:unlimited
shown "World 'survival': save failed" || fail "the failed save was not shown in play"
# Paused, the box warns of it over "Exit to menu", which leaving then says was lost.
xdotool key Escape; sleep 1
xdotool mousemove 480 436 click 1
shown "World 'survival' was not saved: the last minute" || fail "leaving did not say that the last minutes were lost"
# Once the file may grow again the world opens at its last good save, and saves again.
prlimit --pid "$game" --fsize=unlimited:unlimited
xdotool mousemove 230 280 click 1
started 2 || fail "the world did not start again"
sleep 7
grep -c "On screen: World 'survival': save failed" "$home/window.log" | grep -qx 1 || fail "the failed save was told more than once"
# Closed while paused, when no step of the world runs to take the signal, the game still saves.
xdotool key Escape; sleep 1

kill -TERM "$game"
for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$game" 2>/dev/null; then fail "the game did not close"; fi
game=""

reply=$(printf 'submit btn_survival\nplayer\nquit\n' | "$bin" --console --home "$home" 2>/dev/null | sed -n 2p)
echo "$reply" | head -c 2000; echo
if echo "$reply" | grep -qE '"name":"default:(dirt|sand|dirt_with_grass|dirt_with_dry_grass|snow|silver_sand|desert_sand|gravel|dry_dirt|permafrost|snowblock|ice|coniferous_litter|dirt_with_snow|dirt_with_rainforest_litter|dirt_with_coniferous_litter|grass_[1-5]|dry_grass_[1-5]|junglegrass|marram_grass_[1-3]|fern_[1-3])"'; then
  echo "1 passed, 0 failed"
else
  fail "no dug item in the saved player's inventory"
fi
