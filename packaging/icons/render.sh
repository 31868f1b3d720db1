#!/bin/sh
# Renders the committed PNG icons from the SVG; run after changing the SVG (needs librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" org.example.ovrin.svg -o "${size}x${size}/org.example.ovrin.png"
done
