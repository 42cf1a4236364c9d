#!/bin/sh
# The compiler launcher of the target that builds the tests' precompiled header. The header is
# built with no older build of itself beside it: the compiler cache would take that older file
# for one the new build includes, key the new header on its bytes, and could hand back a header
# built from other sources.
prev=""
for arg in "$@"; do
  if [ "$prev" = "-o" ]; then
    case "$arg" in *.gch) rm -f "$arg" ;; esac
  fi
  prev=$arg
done
exec "$@"
