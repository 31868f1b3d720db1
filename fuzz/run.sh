#!/bin/sh
# Fuzzes the date arithmetic: fuzz/run.sh [seconds] [libFuzzer options...]
# Builds the fuzz preset and runs the target from the committed seed corpus. A bounded run
# (default 60 s) works on a throw-away copy and leaves fuzz/corpus untouched; 0 runs until
# stopped, keeping what it learns in build/fuzz/work-corpus. Exits non-zero on a broken law or a
# sanitizer report; the failing input is saved in build/fuzz/artifacts/.
set -eu

seconds=${1:-60}
[ $# -gt 0 ] && shift
case $seconds in
'' | *[!0-9]*)
    echo "usage: fuzz/run.sh [seconds] [libFuzzer options...]" >&2
    exit 2
    ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target calc_fuzz

build=$root/build/fuzz
mkdir -p "$build/artifacts"
if [ "$seconds" -eq 0 ]; then
    work=$build/work-corpus
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

# New inputs go to the first directory only; the committed seeds are read, never written.
"$build/fuzz/calc_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" "$@" "$work" "$root/fuzz/corpus"
