#!/usr/bin/env bash
# Sets up a fresh machine, builds under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite; then builds the
# fuzz targets with Clang and runs each for a few seconds on its kept inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --preset ci
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
ctest --preset fuzz
