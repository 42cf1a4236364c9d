#!/usr/bin/env bash
# Runs a command with a display of its own under Xvfb, and gives back its status. Xvfb picks a
# free display itself and names it once it takes connections, so that tests running side by
# side never share one, and a slow start on a loaded machine is waited for.
#   under_xvfb.sh COMMAND [ARGUMENT]...
set -uo pipefail
command -v Xvfb >/dev/null || { echo "under_xvfb: Xvfb is missing"; exit 1; }
named=$(mktemp)
Xvfb -displayfd 3 -screen 0 960x540x24 -nolisten tcp 3>"$named" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$named"' EXIT
for _ in $(seq 600); do
  [ -s "$named" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$named" ] || { echo "under_xvfb: Xvfb did not start"; exit 1; }
DISPLAY=":$(head -n 1 "$named")" "$@"
