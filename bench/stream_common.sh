# Sourced by the stream benchmarks after `set -euo pipefail`, with $bench set to the script's name
# and the script's arguments passed on: the binary, the sizes, a scratch folder, the random dates
# and the timing both use.
# Default binary: build/bench/cli/ovrin-cli (cmake --preset bench && cmake --build --preset bench).
# Environment: LINES_N (default 1000000), RUNS (default 5).

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cli=${1:-${OVRIN_CLI:-$root/build/bench/cli/ovrin-cli}}
lines=${LINES_N:-1000000}
runs=${RUNS:-5}

if [[ ! -x $cli ]]; then
    echo "$bench: no executable at $cli (build the bench preset first)" >&2
    exit 2
fi

# The path of a dateutils program ("ddiff", "dadd"), under either of the names Debian installs.
dateutils() {
    command -v "dateutils.$1" || command -v "$1" || {
        echo "$bench: $1 not found (Debian package dateutils)" >&2
        return 2
    }
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An awk function: the date of day z counted from 1970-01-01, as YYYY-MM-DD.
civil='function civil(z,   era, doe, yoe, doy, mp, d, m, y) {
    z += 719468; era = int(z / 146097); doe = z - era * 146097
    yoe = int((doe - int(doe / 1460) + int(doe / 36524) - int(doe / 146096)) / 365)
    y = yoe + era * 400; doy = doe - (365 * yoe + int(yoe / 4) - int(yoe / 100))
    mp = int((5 * doy + 2) / 153); d = doy - int((153 * mp + 2) / 5) + 1
    m = mp < 10 ? mp + 3 : mp - 9
    return sprintf("%04d-%02d-%02d", y + (m <= 2), m, d)
}'

# Wall time in microseconds of the command in "$@" with stdin from $1 and its output read through
# a pipe. The bytes read go to $work/bytes.
wall_us() {
    local input=$1 start end
    shift
    start=${EPOCHREALTIME/./}
    LC_ALL=C "$@" <"$input" 2>/dev/null | wc -c >"$work/bytes" || true
    end=${EPOCHREALTIME/./}
    echo $((end - start))
}
