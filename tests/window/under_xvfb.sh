#!/usr/bin/env bash
# Runs a command with a display of its own under Xvfb, and gives back its status.
#   under_xvfb.sh COMMAND [ARGUMENT]...
set -uo pipefail
command -v Xvfb >/dev/null || { echo "under_xvfb: Xvfb is missing"; exit 1; }
display=":$((500 + RANDOM % 400))"
Xvfb "$display" -screen 0 960x540x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY=$display "$@"
