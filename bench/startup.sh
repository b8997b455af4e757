#!/usr/bin/env bash
# Start-up to the visible main window beside a bare Qt window of the same
# size with one label, on an X display of the script's own: Xvfb (a free
# display number of its choosing) with the openbox window manager.
#
#   bench/startup.sh [build-folder] [rounds] [earlier-program]
#
# With an earlier program (another build of glimmerset, from before a change
# say), it is started in the same rounds too and compared with both.
#
# Prints the median milliseconds of each program, their ratio and the ratio
# of the best rounds. Needs xvfb, openbox and a build with startup_bench;
# runs under a session bus of its own (dbus-run-session) when it can.
set -euo pipefail
build=${1:-build}
rounds=${2:-15}
options=(--rounds="$rounds")
[ $# -ge 3 ] && options+=(--earlier="$(realpath "$3")")
bench=$(realpath "$build/bench/startup/startup_bench")
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "startup.sh: needs $tool (scripts/setup installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# The window manager announces itself on the root window when it is ready.
HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# A desktop has a session bus; without one every Qt program would first start
# a bus of its own for its accessibility bridge.
if command -v dbus-run-session >/dev/null; then
  dbus-run-session -- "$bench" "${options[@]}" 2> >(grep -v 'Failed to set fd limit' >&2)
else
  "$bench" "${options[@]}"
fi
