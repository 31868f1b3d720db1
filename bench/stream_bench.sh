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
# best of RUNS wall times of each counts. The input is a file, which ovrin-cli maps; through a pipe
# (`cat dates | ...`) it reads it.
# Default binary and environment: bench/stream_common.sh.
set -euo pipefail

bench=stream_bench
source "$(dirname "$0")/stream_common.sh"
ddiff=$(dateutils ddiff)
dadd=$(dateutils dadd)

# Random pairs over 1900..2099, the same every run.
awk -v n="$lines" "$civil"'
    BEGIN { srand(1); for (i = 0; i < n; i++) {
        from = civil(-25567 + int(rand() * 73049)); to = civil(-25567 + int(rand() * 73049))
        print from, to > "'"$work"'/pairs"; print to > "'"$work"'/dates" } }'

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
