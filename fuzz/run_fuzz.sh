#!/usr/bin/env bash
# Runs one fuzz target for a bounded time, starting from its kept inputs.
# New inputs it finds go to a scratch folder (the kept corpus is only read);
# a crashing input is kept in the current folder as fuzz-crash-<target>-*.
set -euo pipefail
fuzzer="$1"
corpus="$2"
seconds="$3"
name=$(basename "$fuzzer")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$corpus"
"$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$PWD/fuzz-crash-$name-" -print_final_stats=1 "$scratch" "$corpus" 2>&1 | tail -n 25
exit "${PIPESTATUS[0]}"
