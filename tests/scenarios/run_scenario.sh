#!/usr/bin/env bash
# Runs a headless scenario script twice with the same seed: both runs must
# succeed and print the same dumps (runs are repeatable).
#
# A script that must fail says so in a comment line of its own:
#   # expect-error: TEXT
# Then both runs must exit with status 2 and print TEXT in their error.
# A line "# size: WxH" lays the screens out for that screen size.
set -euo pipefail
game="$1"
script="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
expected_error=$(sed -n 's/^# expect-error: //p' "$script" | head -n 1)
size=$(sed -n 's/^# size: //p' "$script" | head -n 1)

run() {
  local out="$1" status=0
  "$game" --headless --script "$script" --seed 7 ${size:+--size "$size"} --dump "$out" 2> "$out.err" || status=$?
  if [ -z "$expected_error" ]; then
    cat "$out.err" >&2
    if [ "$status" -ne 0 ]; then
      echo "$(basename "$script") failed with status $status"
      exit 1
    fi
  else
    if [ "$status" -ne 2 ] || ! grep -qF -- "$expected_error" "$out.err"; then
      echo "$(basename "$script") should fail with status 2 and '$expected_error'; it exited $status with:"
      cat "$out.err"
      exit 1
    fi
  fi
}

run "$tmp/first.jsonl"
run "$tmp/second.jsonl"
if ! cmp -s "$tmp/first.jsonl" "$tmp/second.jsonl"; then
  echo "the two runs of $(basename "$script") differ:"
  diff "$tmp/first.jsonl" "$tmp/second.jsonl" | head -n 20
  exit 1
fi
if [ -n "$expected_error" ]; then
  echo "$(basename "$script"): failed as expected ($expected_error), $(wc -l < "$tmp/first.jsonl") dump(s) identical in both runs"
else
  echo "$(basename "$script"): $(wc -l < "$tmp/first.jsonl") dump(s), identical in both runs"
fi
