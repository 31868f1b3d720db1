#!/usr/bin/env bash
# Times `ovrin-cli workdays -` against dateutils' business-day count on the same 1,000,000
# questions (Saturday–Sunday weekend, no holidays), output read through a pipe as a script reads
# it:
#
#   bench/workdays_stream_bench.sh [path/to/ovrin-cli]
#
# ddiff's stream form counts from one reference date to each line's date
# (`ddiff REF -f '%db' < dates`), so ours gets the same questions as lines "REF DATE". Also
# ours with the holidays of DE-BY, which ddiff has no counterpart of. Each pair of commands takes
# turns; the best of RUNS wall times counts.
# Default binary: build/bench/cli/ovrin-cli (cmake --preset bench && cmake --build --preset bench).
# Environment: LINES_N (default 1000000), RUNS (default 5).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-${OVRIN_CLI:-$root/build/bench/cli/ovrin-cli}}
lines=${LINES_N:-1000000}
runs=${RUNS:-5}
ref=2000-01-01

if [[ ! -x $cli ]]; then
    echo "workdays_stream_bench: no executable at $cli (build the bench preset first)" >&2
    exit 2
fi
ddiff=$(command -v dateutils.ddiff || command -v ddiff || true)
if [[ -z $ddiff ]]; then
    echo "workdays_stream_bench: ddiff not found (Debian package dateutils)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Random dates over 1970..2099, the years every region covers; the same every run.
awk -v n="$lines" -v ref="$ref" 'function civil(z,   era, doe, yoe, doy, mp, d, m, y) {
        z += 719468; era = int(z / 146097); doe = z - era * 146097
        yoe = int((doe - int(doe / 1460) + int(doe / 36524) - int(doe / 146096)) / 365)
        y = yoe + era * 400; doy = doe - (365 * yoe + int(yoe / 4) - int(yoe / 100))
        mp = int((5 * doy + 2) / 153); d = doy - int((153 * mp + 2) / 5) + 1
        m = mp < 10 ? mp + 3 : mp - 9
        return sprintf("%04d-%02d-%02d", y + (m <= 2), m, d)
    }
    BEGIN { srand(1); for (i = 0; i < n; i++) {
        to = civil(int(rand() * 47482))
        print ref, to > "'"$work"'/pairs"; print to > "'"$work"'/dates" } }'

wall_us() {
    local input=$1 start end
    shift
    start=${EPOCHREALTIME/./}
    LC_ALL=C "$@" <"$input" 2>/dev/null | wc -c >"$work/bytes" || true
    end=${EPOCHREALTIME/./}
    echo $((end - start))
}

# The counts must agree before the times mean anything: forward, where both count the days after
# REF up to the date. Backward ours counts [date, REF) and ddiff (date, REF], so they differ by
# whether each end is a working day.
paste -d' ' "$work/dates" <(LC_ALL=C "$cli" workdays - --weekend sat,sun <"$work/pairs" | cut -d' ' -f1) \
    <("$ddiff" "$ref" -f '%db' <"$work/dates" | tr -d b) | awk -v ref="$ref" '$1 >= ref && $2 != $3 { bad++ } END {
        if (bad) { print "workdays_stream_bench: " bad " counts differ from ddiff" > "/dev/stderr"; exit 1 } }'

best() { sort -n | head -n 1; }
ours=() theirs=() holidays=() one=()
for ((r = 0; r < runs; r++)); do
    ours+=("$(wall_us "$work/pairs" "$cli" workdays - --weekend sat,sun)")
    one+=("$(wall_us "$work/pairs" "$cli" workdays - --weekend sat,sun --threads 1)")
    holidays+=("$(wall_us "$work/pairs" "$cli" workdays - --weekend sat,sun --holidays DE-BY)")
    theirs+=("$(wall_us "$work/dates" "$ddiff" "$ref" -f '%db')")
done
o=$(printf '%s\n' "${ours[@]}" | best)
s=$(printf '%s\n' "${one[@]}" | best)
h=$(printf '%s\n' "${holidays[@]}" | best)
t=$(printf '%s\n' "${theirs[@]}" | best)
per_line() { awk -v us="$1" -v n="$lines" 'BEGIN { printf "%.0f ns", us * 1000 / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1fx", a / b }'; }
printf '%-52s %10s per line\n' "ddiff $ref -f '%db' < dates" "$(per_line "$t")"
printf '%-52s %10s per line  %s faster\n' "workdays - --weekend sat,sun" "$(per_line "$o")" "$(ratio "$t" "$o")"
printf '%-52s %10s per line  %s faster\n' "workdays - --weekend sat,sun --threads 1" "$(per_line "$s")" "$(ratio "$t" "$s")"
printf '%-52s %10s per line  %s faster\n' "workdays - --weekend sat,sun --holidays DE-BY" "$(per_line "$h")" "$(ratio "$t" "$h")"
