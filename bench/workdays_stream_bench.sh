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
# Default binary and environment: bench/stream_common.sh.
set -euo pipefail

bench=workdays_stream_bench
source "$(dirname "$0")/stream_common.sh"
ddiff=$(dateutils ddiff)
ref=2000-01-01

# Random dates over 1970..2099, the years every region covers; the same every run.
awk -v n="$lines" -v ref="$ref" "$civil"'
    BEGIN { srand(1); for (i = 0; i < n; i++) {
        to = civil(int(rand() * 47482))
        print ref, to > "'"$work"'/pairs"; print to > "'"$work"'/dates" } }'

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
