#!/usr/bin/env bash
# Times the stream mode of ovrin-cli against dateutils on the same 1,000,000 random dates (years
# 1900..2099), every row in one run, with the output read through a pipe as a script reads it:
#
#   bench/stream_bench.sh [path/to/ovrin-cli]
#
#   diff -                       lines "FROM TO", on one thread and on the default threads, against
#                                ddiff on its own stream form: the TO dates against one reference
#                                (`ddiff REF -f '%Y %m %d' < dates`)
#   shift - --years 1 --months 2 --days 3, in text, iso and json, against `dadd +1y2mo3d < dates`
#
# Each pair of commands takes turns, so that a change in the machine's load meets both alike; the
# best of RUNS wall times of each counts.
# Default binary: build/bench/cli/ovrin-cli (cmake --preset bench && cmake --build --preset bench).
# Environment: LINES_N (default 1000000), RUNS (default 5).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-${OVRIN_CLI:-$root/build/bench/cli/ovrin-cli}}
lines=${LINES_N:-1000000}
runs=${RUNS:-5}

if [[ ! -x $cli ]]; then
    echo "stream_bench: no executable at $cli (build the bench preset first)" >&2
    exit 2
fi
ddiff=$(command -v dateutils.ddiff || command -v ddiff || true)
dadd=$(command -v dateutils.dadd || command -v dadd || true)
if [[ -z $ddiff || -z $dadd ]]; then
    echo "stream_bench: ddiff or dadd not found (Debian package dateutils)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Random pairs over 1900..2099, the same every run.
awk -v n="$lines" 'function civil(z,   era, doe, yoe, doy, mp, d, m, y) {
        z += 719468; era = int(z / 146097); doe = z - era * 146097
        yoe = int((doe - int(doe / 1460) + int(doe / 36524) - int(doe / 146096)) / 365)
        y = yoe + era * 400; doy = doe - (365 * yoe + int(yoe / 4) - int(yoe / 100))
        mp = int((5 * doy + 2) / 153); d = doy - int((153 * mp + 2) / 5) + 1
        m = mp < 10 ? mp + 3 : mp - 9
        return sprintf("%04d-%02d-%02d", y + (m <= 2), m, d)
    }
    BEGIN { srand(1); for (i = 0; i < n; i++) {
        from = civil(-25567 + int(rand() * 73049)); to = civil(-25567 + int(rand() * 73049))
        print from, to > "'"$work"'/pairs"; print to > "'"$work"'/dates" } }'

# Wall time in microseconds of the command in "$@" with stdin from $1 and its output read through
# a pipe. The bytes read go to $work/bytes.
wall_us() {
    local input=$1 start end
    shift
    start=${EPOCHREALTIME/./}
    LC_ALL=C "$@" <"$input" 2>/dev/null | wc -c >"$work/bytes" || true
    end=${EPOCHREALTIME/./}
    echo $((end - start))
}

# The CPUs this run may use, and so the default threads of ovrin-cli.
cpus=$(nproc)
echo "$lines lines, $cpus CPUs (of $(nproc --all)), best of $runs runs, output read through a pipe"
printf '%-44s %9s %9s %9s\n' "" "ms" "ns/line" "MB out"

# Runs ours ("$2" ...) against theirs (the command after the "--") on input $1, in turns.
compare() {
    local input=$1 ours=() theirs=() a="" b="" t bytes_a bytes_b
    shift
    while [[ $1 != -- ]]; do
        ours+=("$1")
        shift
    done
    shift
    theirs=("$@")
    for ((run = 0; run < runs; run++)); do
        t=$(wall_us "$input" "$cli" "${ours[@]}")
        bytes_a=$(<"$work/bytes")
        [[ -z $a || $t -lt $a ]] && a=$t
        t=$(wall_us "$input" "${theirs[@]}")
        bytes_b=$(<"$work/bytes")
        [[ -z $b || $t -lt $b ]] && b=$t
    done
    local name_a="ovrin-cli ${ours[*]}" name_b
    name_b="$(basename "${theirs[0]}") ${theirs[*]:1}"
    awk -v n="$lines" -v a="$a" -v b="$b" -v ba="$bytes_a" -v bb="$bytes_b" \
        -v na="$name_a" -v nb="$name_b" 'BEGIN {
        printf "%-44s %9.1f %9.1f %9.1f\n", na, a / 1e3, a * 1e3 / n, ba / 1e6
        printf "%-44s %9.1f %9.1f %9.1f\n", nb, b / 1e3, b * 1e3 / n, bb / 1e6
        printf "%-44s %8.1fx\n", "  ovrin-cli faster per line", b / a }'
}

compare "$work/pairs" diff - --threads 1 -- "$ddiff" 2000-01-01 -f '%Y %m %d'
compare "$work/pairs" diff - -- "$ddiff" 2000-01-01 -f '%Y %m %d'
for format in text iso json; do
    compare "$work/dates" shift - --years 1 --months 2 --days 3 --format "$format" -- \
        "$dadd" +1y2mo3d
done
