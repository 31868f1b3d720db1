#!/usr/bin/env bash
# Times the stream mode of `ovrin-cli diff -` against dateutils' ddiff on its own stream form, side
# by side in one run, over the same 1,000,000 dates:
#
#   bench/stream_bench.sh [path/to/ovrin-cli]
#
# ovrin-cli reads lines "FROM TO"; ddiff reads the TO dates, one a line, against one reference
# (`ddiff REF -f '%Y %m %d' < dates`). Both write to /dev/null, taking turns; the best of RUNS wall
# times of each counts.
# Default binary: build/bench/cli/ovrin-cli (cmake --preset bench && cmake --build --preset bench).
# Environment: LINES_N (default 1000000), RUNS (default 5), THREADS (ovrin-cli --threads; default:
# its own).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-${OVRIN_CLI:-$root/build/bench/cli/ovrin-cli}}
lines=${LINES_N:-1000000}
runs=${RUNS:-5}
threads=()
if [[ -n ${THREADS:-} ]]; then threads=(--threads "$THREADS"); fi

if [[ ! -x $cli ]]; then
    echo "stream_bench: no executable at $cli (build the bench preset first)" >&2
    exit 2
fi
ddiff=$(command -v dateutils.ddiff || command -v ddiff || true)
if [[ -z $ddiff ]]; then
    echo "stream_bench: ddiff not found (Debian package dateutils)" >&2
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

# Wall time in microseconds of the command in "$@" with stdin from $1.
wall_us() {
    local input=$1 start end
    shift
    start=${EPOCHREALTIME/./}
    LC_ALL=C "$@" <"$input" >/dev/null 2>&1 || true
    end=${EPOCHREALTIME/./}
    echo $((end - start))
}

# The two take turns, so that a change in the machine's load meets both alike; the best run counts.
ours="" theirs=""
for ((run = 0; run < runs; run++)); do
    t=$(wall_us "$work/pairs" "$cli" diff - "${threads[@]}")
    [[ -z $ours || $t -lt $ours ]] && ours=$t
    t=$(wall_us "$work/dates" "$ddiff" 2000-01-01 -f '%Y %m %d')
    [[ -z $theirs || $t -lt $theirs ]] && theirs=$t
done
awk -v n="$lines" -v a="$ours" -v b="$theirs" -v cores="$(nproc)" 'BEGIN {
    printf "%d lines, %d cores, best of '"$runs"' runs\n", n, cores
    printf "ovrin-cli diff -       %8.1f ms  %6.1f ns/line\n", a / 1e3, a * 1e3 / n
    printf "ddiff REF -f %%Y %%m %%d %8.1f ms  %6.1f ns/line\n", b / 1e3, b * 1e3 / n
    printf "ovrin-cli is %.1fx faster per line\n", b / a }'
