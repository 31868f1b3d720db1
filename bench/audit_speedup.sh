#!/usr/bin/env bash
# Measures how much faster `ovrin-cli audit` runs on all cores than on one.
#
#   bench/audit_speedup.sh [path/to/ovrin-cli]
#
# Default binary: build/bench/cli/ovrin-cli (cmake --preset bench && cmake --build --preset bench).
# Environment: FROM, TO (the audited range, default 40 years: about 213 million pairs),
# RUNS (timed runs per thread count, best kept; default 3), THREADS (default: nproc).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-${OVRIN_CLI:-$root/build/bench/cli/ovrin-cli}}
from=${FROM:-1990-01-01}
to=${TO:-2029-12-31}
runs=${RUNS:-3}
threads=${THREADS:-$(nproc)}

if [[ ! -x $cli ]]; then
    echo "audit_speedup: no executable at $cli (build the bench preset first)" >&2
    exit 2
fi

# Best wall time in seconds of $runs audits on $1 threads.
best_seconds() {
    local best="" start end elapsed
    for ((run = 0; run < runs; run++)); do
        start=$(date +%s%N)
        LC_ALL=C "$cli" audit --from "$from" --to "$to" --threads "$1" >/dev/null 2>&1
        end=$(date +%s%N)
        elapsed=$((end - start))
        if [[ -z $best || $elapsed -lt $best ]]; then best=$elapsed; fi
    done
    awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

pairs=$(LC_ALL=C "$cli" audit --from "$from" --to "$to" --threads "$threads" --format json \
    | sed -n 's/.*"pairs":\([0-9]*\).*/\1/p')
one=$(best_seconds 1)
all=$(best_seconds "$threads")

awk -v pairs="$pairs" -v one="$one" -v all="$all" -v n="$threads" -v from="$from" -v to="$to" '
BEGIN {
    speedup = one / all
    printf "audit %s .. %s: %d pairs\n", from, to, pairs
    printf "  %3d thread(s): %8.3f s  %6.1f million pairs/s\n", 1, one, pairs / one / 1e6
    printf "  %3d thread(s): %8.3f s  %6.1f million pairs/s\n", n, all, pairs / all / 1e6
    printf "  speed-up %.2f x on %d threads = %.2f x the thread count (target 0.70)\n",
        speedup, n, speedup / n
}'
