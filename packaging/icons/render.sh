#!/bin/sh
# Renders the committed PNG icons from the SVG; run after changing the SVG or the sizes in
# ../app_id.cmake (needs librsvg2-bin).
set -eu
cd "$(dirname "$0")"
sizes=$(sed -n 's/^set(OVRIN_ICON_SIZES \(.*\))$/\1/p' ../app_id.cmake)
[ -n "$sizes" ] || { echo "no OVRIN_ICON_SIZES in ../app_id.cmake" >&2; exit 1; }
for size in $sizes; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" ovrin.svg -o "${size}x${size}/ovrin.png"
done
