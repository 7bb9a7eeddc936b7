#!/usr/bin/env bash
# Runs a headless scenario script twice with the same seed: both runs must
# succeed and print the same dumps (runs are repeatable).
set -euo pipefail
game="$1"
script="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
"$game" --headless --script "$script" --seed 7 --dump "$tmp/first.jsonl"
"$game" --headless --script "$script" --seed 7 --dump "$tmp/second.jsonl"
if ! cmp -s "$tmp/first.jsonl" "$tmp/second.jsonl"; then
  echo "the two runs of $(basename "$script") differ:"
  diff "$tmp/first.jsonl" "$tmp/second.jsonl" | head -n 20
  exit 1
fi
echo "$(basename "$script"): $(wc -l < "$tmp/first.jsonl") dump(s), identical in both runs"
