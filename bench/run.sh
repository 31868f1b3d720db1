#!/bin/sh
# Builds the bench preset and runs the benchmarks: bench/run.sh [Google Benchmark options...]
# Prints Google Benchmark's table (medians of 5 repetitions) and each operation's ratio to its
# floor kernel, measured in the same run.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench --target calc_bench

bin=$root/build/bench/bench
"$bin/calc_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
