#!/bin/bash
# Start-up of the program against a bare Qt window: wall time from launch to the first paint of
# the main window (both windows created), and peak resident memory up to then, offscreen unless
# QT_QPA_PLATFORM says otherwise. bench/startup.sh [RUNS] [BIN_DIR]
# Prints the median and fastest of RUNS launches of each, alternated, and the ratio of medians;
# a bare window with one label shows how much of the gap is loading fonts at all.
set -eu

runs=${1:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${2:-}
if [ -z "$bin" ]; then
    cd "$root"
    cmake --preset bench >/dev/null
    cmake --build --preset bench --target ovrin_first_paint bare_first_paint >/dev/null
    bin=$root/build/bench/bench
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# One launch: "<ms from launch to painted> <peak KiB> <size>".
launch() {
    local start=$EPOCHREALTIME line
    line=$("$@" 2>/dev/null)
    [[ $line =~ painted_at=([0-9.]+)\ .*peak_kib=([0-9]+)\ size=([0-9x]+) ]] || {
        echo "no first paint from $1" >&2
        exit 1
    }
    awk -v a="$start" -v b="${BASH_REMATCH[1]}" -v k="${BASH_REMATCH[2]}" -v s="${BASH_REMATCH[3]}" \
        'BEGIN { printf "%.3f %d %s\n", (b - a) * 1000, k, s }'
}

# The bare window gets the main window's size, so both paint the same area.
size=$(launch "$bin/ovrin_first_paint" | cut -d' ' -f3)
for _ in $(seq "$runs"); do
    echo "ovrin $(launch "$bin/ovrin_first_paint")" >>"$out"
    echo "bare $(launch "$bin/bare_first_paint" "${size%x*}" "${size#*x}")" >>"$out"
    echo "label $(launch "$bin/bare_first_paint" "${size%x*}" "${size#*x}" Calculate)" >>"$out"
done

# Peak resident memory of the whole program, start to the exit that follows its first paint.
maxrss=$(/usr/bin/time -f %M "$bin/ovrin_first_paint" 2>&1 >/dev/null | tail -n 1)

summary() {
    grep "^$1 " "$out" | sort -k"$2" -g | awk -v f="$2" '
        { v[NR] = $f }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}
read -r omed omin _ < <(summary ovrin 2)
read -r bmed bmin _ < <(summary bare 2)
read -r lmed lmin _ < <(summary label 2)
read -r kmed _ kmax < <(summary ovrin 3)
read -r bkmed _ _ < <(summary bare 3)

echo "start-up to first paint, $runs launches each, window ${size}, platform $QT_QPA_PLATFORM"
printf '%-22s %10s %10s\n' "" "median ms" "fastest ms"
printf '%-22s %10.2f %10.2f\n' "ovrin (both windows)" "$omed" "$omin"
printf '%-22s %10.2f %10.2f\n' "bare Qt window" "$bmed" "$bmin"
printf '%-22s %10.2f %10.2f  (what drawing any text adds: fonts)\n' "bare window + label" \
    "$lmed" "$lmin"
awk -v o="$omed" -v b="$bmed" 'BEGIN {
    r = o / b; printf "ratio of medians %.2f (target <= 2: %s)\n", r, r <= 2 ? "met" : "MISSED" }'
awk -v k="$kmed" -v x="$kmax" -v bk="$bkmed" -v m="$maxrss" 'BEGIN {
    printf "peak resident at first paint: median %.1f MiB, largest %.1f MiB (bare window %.1f MiB)\n",
        k / 1024, x / 1024, bk / 1024
    printf "peak resident of the whole run to exit: %.1f MiB (target < 40: %s)\n",
        m / 1024, (x < 40 * 1024 && m < 40 * 1024) ? "met" : "MISSED" }'
