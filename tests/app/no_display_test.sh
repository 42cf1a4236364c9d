#!/usr/bin/env bash
# Without a display the game opens no window: it says in one line how to use the console and
# ends at once, whether no display is named or the named one is not there.
#   no_display_test.sh WILDHEARTH_BINARY
set -uo pipefail
bin=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failed=0
for display in "" ":$((500 + RANDOM % 400))"; do
  out=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" timeout -s KILL 30 "$bin" --home "$home" </dev/null 2>&1)
  status=$?
  if [ "$status" -ne 2 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || ! grep -q -- "--console" <<<"$out"; then
    echo "no display '$display': status $status, said: $out"
    failed=1
  fi
done
if [ "$failed" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
