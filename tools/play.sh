#!/usr/bin/env bash
# Sets up a fresh machine, builds the optimised game and opens it in a window.
# Extra arguments go to the game (e.g. --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec ./build/release/ragdoll "$@"
