#!/bin/sh
# Builds the bench preset and runs the benchmarks: bench/run.sh [Google Benchmark options...]
# Prints Google Benchmark's table (medians of 5 repetitions) and each operation's ratio to its
# floor kernel, measured in the same run; then the self-test run through the windows against its
# floor, and the program's start-up and peak memory against a bare window (bench/startup.sh).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench --target calc_bench window_bench ovrin_first_paint bare_first_paint

bin=$root/build/bench/bench
"$bin/calc_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
"$bin/window_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
"$root/bench/startup.sh" 30 "$bin"
