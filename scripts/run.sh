#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ovrin_install $OVRIN_RUN_PACKAGES
cmake --preset release
cmake --build --preset release --target ovrin
exec build/release/ovrin
