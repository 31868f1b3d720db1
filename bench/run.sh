#!/bin/sh
# Builds the bench preset and runs the benchmarks: bench/run.sh [Google Benchmark options...]
# Prints Google Benchmark's table (medians of 9 interleaved repetitions) and each operation's
# ratios to its floor kernel and to std::chrono, measured in the same run; then the self-test run
# through the windows against its floor, the program's start-up and peak memory against a bare
# window (bench/startup.sh), and the audit on one thread against all cores, over 40 years and
# over the self-test's whole range (bench/audit_speedup.sh), and last the stream modes against
# dateutils (bench/stream_bench.sh, bench/workdays_stream_bench.sh).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench --target calc_bench workdays_bench window_bench ovrin_first_paint bare_first_paint ovrin-cli

bin=$root/build/bench/bench
# Interleaved repetitions, so that a change in the machine's load falls on every row alike; on
# one core of its own (the last), away from what the system schedules first.
pin=""
if command -v taskset >/dev/null 2>&1; then
    pin="taskset -c $(($(nproc) - 1))"
fi
$pin "$bin/calc_bench" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true "$@"
$pin "$bin/workdays_bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true "$@"
"$bin/window_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
"$root/bench/startup.sh" 30 "$bin"
"$root/bench/audit_speedup.sh"
RUNS=1 FROM=1977-09-10 TO=2076-04-02 "$root/bench/audit_speedup.sh"
"$root/bench/stream_bench.sh" "$root/build/bench/cli/ovrin-cli"
"$root/bench/workdays_stream_bench.sh" "$root/build/bench/cli/ovrin-cli"
