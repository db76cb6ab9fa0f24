#!/usr/bin/env bash
# Starts EXECUTABLE [ARGUMENTS...] on a private Xvfb display, waits until the
# calculator's main window is mapped there, then ends the program.  With
# EXPECT_BOX set it also waits for a window of that title (the box a bad
# design file named on the command line shows); with NO_BOX set it fails when
# a window of that title is up a second after the main window.  Fails when the program
# exits first or when the window has not appeared within START_BOUND_SECONDS:
# the bound only catches a hang, the wait ends as soon as the window is up.
# WINDOW_TITLE names the window in another language than Czech.
set -euo pipefail
exe=$1
shift
args=("$@")
bound=${START_BOUND_SECONDS:-120}
title=${WINDOW_TITLE:-"Transformace a dělení výkonu a momentu - jednoduchá planetovka (diferenciál)"}

tmp=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2> /dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2> /dev/null || true; fi
  wait 2> /dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "$*"; for log in "$tmp"/*.log; do echo "--- $(basename "$log")"; cat "$log"; done; exit 1; }

# With -displayfd the server picks a free display and writes its number once
# it accepts clients: no guessed display numbers that a parallel test may hold.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3> "$tmp/display" > "$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
SECONDS=0
until grep -qx '[0-9][0-9]*' "$tmp/display"; do
  kill -0 "$xvfb_pid" 2> /dev/null || fail "Xvfb ended before it took clients"
  ((SECONDS < bound)) || fail "Xvfb took no clients within ${bound} s"
  sleep 0.05
done
display=:$(cat "$tmp/display")

# A scratch home and runtime directory: the run leaves nothing in the user's.
mkdir -p "$tmp/home" && mkdir -m 700 "$tmp/runtime"
start=$EPOCHREALTIME
env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb HOME="$tmp/home" \
  XDG_RUNTIME_DIR="$tmp/runtime" XDG_CONFIG_HOME="$tmp/home/.config" "$exe" "${args[@]}" > "$tmp/program.log" 2>&1 &
app_pid=$!

while :; do
  if ! kill -0 "$app_pid" 2> /dev/null; then
    rc=0; wait "$app_pid" || rc=$?; app_pid=""
    fail "$exe ended (exit status $rc) before its window was shown"
  fi
  window=$(DISPLAY="$display" xwininfo -root -tree 2> /dev/null | grep -F "\"$title\":" | awk '{print $1; exit}' || true)
  if [ -n "$window" ] && DISPLAY="$display" xwininfo -id "$window" 2> /dev/null | grep -q 'Map State: IsViewable'; then
    break
  fi
  ((SECONDS < bound)) || fail "the window \"$title\" was not shown within ${bound} s"
  sleep 0.1
done
shown() { DISPLAY="$display" xwininfo -root -tree 2> /dev/null | grep -qF "\"$1\":"; }
if [ -n "${EXPECT_BOX:-}" ]; then
  until shown "$EXPECT_BOX"; do
    kill -0 "$app_pid" 2> /dev/null || fail "$exe ended before its box \"$EXPECT_BOX\" was shown"
    ((SECONDS < bound)) || fail "no box \"$EXPECT_BOX\" within ${bound} s"
    sleep 0.1
  done
  echo "box: \"$EXPECT_BOX\" shown"
fi
if [ -n "${NO_BOX:-}" ]; then
  sleep 1
  ! shown "$NO_BOX" || fail "a box \"$NO_BOX\" was shown"
fi
elapsed=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.2f", b - a}')
echo "started: $exe showed \"$title\" on $display after $elapsed s"

kill "$app_pid"
wait "$app_pid" 2> /dev/null || true
app_pid=""
