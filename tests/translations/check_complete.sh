#!/bin/sh
# Fails when a text of the windows has no translation in some language: brings a copy of every
# .ts up to date with the sources, as `update_translations` would, and looks for what is left
# unfinished. A text added without running lupdate shows here too.
# Usage: check_complete.sh LUPDATE SOURCE_DIR SCRATCH_DIR
set -eu
lupdate=$1 source=$2 scratch=$3

rm -rf "$scratch"
mkdir -p "$scratch"
for ts in "$source"/translations/ovrin_*.ts; do
    cp "$ts" "$scratch/"
done
"$lupdate" -source-language en -locations none -no-obsolete -silent \
    "$source"/forms/*.cpp "$source"/forms/*.h "$source"/forms/*.ui -ts "$scratch"/*.ts

status=0
for ts in "$scratch"/*.ts; do
    if grep -q 'type="unfinished"' "$ts"; then
        echo "FAIL: $(basename "$ts") has no translation for:" >&2
        grep -B3 'type="unfinished"' "$ts" | sed -n 's:.*<source>\(.*\)</source>.*:  \1:p' >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "OK: every text has a translation in every language"
exit "$status"
