#!/usr/bin/env bash
# Installs what is missing, then checks the format, builds and runs every test: the normal build
# with warnings as errors, then the AddressSanitizer/UndefinedBehaviorSanitizer build; fuzzes the
# date arithmetic for a minute in between, and builds the benchmarks last.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ovrin_install $OVRIN_TEST_PACKAGES

export QT_QPA_PLATFORM=offscreen

echo "== format"
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror

echo "== fuzz: 60 s from the seed corpus"
fuzz/run.sh 60

# Each workflow configures, builds and tests one preset; ctest reads the job count from here.
export CTEST_PARALLEL_LEVEL="$(nproc)"
for preset in ci asan; do
    echo "== build and test: $preset"
    cmake --workflow --preset "$preset"
done

# The benchmarks are not run here (bench/run.sh does), but they must still build.
echo "== build: bench"
cmake --preset bench >/dev/null
cmake --build --preset bench
