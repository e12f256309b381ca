#!/bin/bash
# Keys typed as a message box closes, on the real program under an X server with a window manager
# (run by hand; the tests' offscreen platform has none). Under Xvfb and openbox on DISPLAY: The
# Sailings, 75 in L1's minutes, "Out of Range" answered by Enter, the mouse held on Calculate while
# 3, Backspace and 4 are typed, let go, and 9 typed; then L1's minutes are read through the
# clipboard (Ctrl+A, Ctrl+C, read by Python's tkinter). The held box should end "759" (with
# "Out of Range" up again). Prints one line a run: its number and the text read.
#
#   tools/box_keys_under_wm.sh build/src/app/zenobar 40 [busy]
#
# With `busy`, the program is stopped (SIGSTOP) from just before the Enter until 0.1 s after the
# 9, as a program busy under load: every key reaches the box's window before the box closes.
# Needs xdotool and python3 with tkinter.
set -u
BIN=$(realpath "$1"); RUNS=${2:-40}; BUSY=${3:-}
export DISPLAY=${DISPLAY:?run under an X server with a window manager}

run() {
  local dir pid main sail act
  dir=$(mktemp -d); cd "$dir" || return
  "$BIN" > "$dir/out.log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    main=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -1); [ -n "$main" ] && break
    sleep 0.1
  done
  [ -z "$main" ] && { echo "no main menu"; kill $pid; return; }
  xdotool windowactivate --sync "$main" > /dev/null 2>&1; sleep 0.3
  xdotool key alt+g
  for _ in $(seq 100); do
    sail=$(xdotool search --onlyvisible --name "Sailings" 2>/dev/null | head -1); [ -n "$sail" ] && break
    sleep 0.1
  done
  [ -z "$sail" ] && { echo "no sailings"; kill $pid; return; }
  sleep 0.5
  xdotool mousemove --window "$sail" 60 136 click 1; sleep 0.3   # L1's degrees
  xdotool key Tab; sleep 0.2
  xdotool type 75
  for _ in $(seq 100); do
    act=$(xdotool getactivewindow 2>/dev/null); [ -n "$act" ] && [ "$act" != "$sail" ] && break
    sleep 0.05
  done
  sleep 0.3
  [ -n "$BUSY" ] && kill -STOP $pid
  xdotool key Return
  sleep 0.1
  xdotool mousemove --window "$sail" 236 284 mousedown 1   # Calculate
  xdotool key 3 BackSpace 4
  xdotool mouseup 1
  xdotool key 9
  [ -n "$BUSY" ] && { sleep 0.1; kill -CONT $pid; }
  sleep 1
  act=$(xdotool getactivewindow 2>/dev/null)
  [ "$act" != "$sail" ] && { xdotool key Return; sleep 0.6; }   # "Out of Range" again
  xdotool key ctrl+a ctrl+c; sleep 0.3
  python3 -c 'import tkinter; r = tkinter.Tk(); r.withdraw(); print(repr(r.clipboard_get()))' \
    2> /dev/null || echo "nothing read"
  kill $pid; wait $pid 2> /dev/null; rm -rf "$dir"
}

for i in $(seq "$RUNS"); do echo "$i $(run)"; done
