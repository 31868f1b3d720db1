#!/bin/sh
# Builds the bench preset and runs the benchmarks: bench/run.sh [Google Benchmark options...]
# Prints Google Benchmark's table (medians of 9 interleaved repetitions) and each operation's
# ratios to its floor kernel and to std::chrono, measured in the same run; then the self-test run
# through the windows against its floor, and the program's start-up and peak memory against a
# bare window (bench/startup.sh).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench --target calc_bench window_bench ovrin_first_paint bare_first_paint

bin=$root/build/bench/bench
# Interleaved repetitions, so that a change in the machine's load falls on every row alike.
"$bin/calc_bench" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true "$@"
"$bin/window_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
"$root/bench/startup.sh" 30 "$bin"
