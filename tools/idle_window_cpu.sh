#!/usr/bin/env bash
# What the idle home screen costs in a real window on a virtual display:
# the game's CPU time (every thread, user + system) over wall time, measured
# from /proc over SECONDS after SETTLE seconds of start-up, the frames shown
# per second, and the main thread's CPU inside SDL's upload and present.
#   tools/idle_window_cpu.sh GAME WIDTHxHEIGHT [DISPLAY_NUMBER] [SECONDS] [SETTLE]
# Starts its own Xvfb on :DISPLAY_NUMBER (default 99) with a screen larger than
# the window, and a fresh data folder so the home screen shows no first-run panel
# other than what a new player sees.
set -euo pipefail
game=$(realpath "$1"); size=$2; display=${3:-99}; seconds=${4:-20}; settle=${5:-6}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
cleanup() {
  [ -n "${gamePid:-}" ] && kill "$gamePid" 2>/dev/null && wait "$gamePid" 2>/dev/null
  [ -n "${xPid:-}" ] && kill "$xPid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
cc -shared -fPIC -O2 -o "$tmp/probe.so" "$here/window_probe/present_probe.c" $(pkg-config --cflags sdl2) -ldl
Xvfb ":$display" -screen 0 2560x1600x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xPid=$!
sleep 1
DISPLAY=":$display" RAGDOLL_PROBE_FILE="$tmp/probe" LD_PRELOAD="$tmp/probe.so" SDL_AUDIODRIVER=dummy \
  "$game" --size "$size" --data-dir "$tmp/data" >"$tmp/game.log" 2>&1 &
gamePid=$!
sleep "$settle"
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$gamePid/stat"; }
mainCpu() { awk '{print $14 + $15}' "/proc/$gamePid/task/$gamePid/stat"; }
probe() { cat "$tmp/probe" 2>/dev/null || echo "0 0 0 0"; }
c0=$(cpu); m0=$(mainCpu); p0=$(probe); t0=$(date +%s.%N)
sleep "$seconds"
c1=$(cpu); m1=$(mainCpu); p1=$(probe); t1=$(date +%s.%N)
threads=$(awk '/^Threads:/{print $2}' "/proc/$gamePid/status")
read -r f0 _ <<<"$p0"
read -r f1 _ <<<"$p1"
awk -v c="$((c1 - c0))" -v m="$((m1 - m0))" -v hz="$ticks" -v t0="$t0" -v t1="$t1" -v th="$threads" \
    -v f="$((f1 - f0))" -v p0="$p0" -v p1="$p1" -v size="$size" 'BEGIN {
  split(p0, a, " "); split(p1, b, " ")
  u = b[2] - a[2]; k = b[3] - a[3]; s = b[4] - a[4]
  wall = t1 - t0
  printf "%s: %.2f cores (main thread %.2f, %d threads), %.1f frames/s", size, c / hz / wall, m / hz / wall, th, f / wall
  if (f > 0) printf "; per frame: upload %.2f ms, copy %.2f ms, present %.2f ms of main-thread CPU", u / f * 1e3, k / f * 1e3, s / f * 1e3
  printf "\n"
}'
