#!/usr/bin/env bash
# run-fuzz.sh FUZZER CORPUS SECONDS: fuzzes for that long on a copy of the seed corpus, so that
# the inputs it finds stay out of the source folder; the log is shown only when it fails.
set -euo pipefail
fuzzer="$1" seeds="$2" seconds="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp "$seeds"/* "$work/corpus/"
if ! "$fuzzer" -max_total_time="$seconds" "$work/corpus" >"$work/log" 2>&1; then
    cat "$work/log"
    exit 1
fi
grep -E '^Done' "$work/log"
