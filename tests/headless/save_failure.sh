#!/usr/bin/env bash
# A headless run whose saved game cannot be written says so and fails; what
# was saved before stays.
set -euo pipefail
game="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
printf 'set-int COIN 700\n' > first.script
"$game" --headless --script first.script --data-dir data

# A file size limit stands in for a full disk: the store opens, but a big
# write does not fit.
{ printf 'set-string level '; head -c 300000 /dev/zero | tr '\0' L; printf '\n'; } > big.script
status=0
(ulimit -f 64; trap '' XFSZ; exec "$game" --headless --script big.script --data-dir data) 2> err.txt || status=$?
if [ "$status" -eq 0 ] || ! grep -q "cannot write the key" err.txt; then
  echo "a refused write should fail the run and say so; status $status, stderr:"
  cat err.txt
  exit 1
fi

printf 'expect /keys/COIN == 700\n' > check.script
"$game" --headless --script check.script --data-dir data
echo "save failure reported (status $status); saved keys kept"
