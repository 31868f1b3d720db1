#!/usr/bin/env bash
# Takes the screenshots in docs/ under Xvfb at 96 DPI with a window manager, from the ci build:
# the English windows (main-window.png and checking-dialog.png, at 192 DPI too, and
# main-window-dark.png under a dark colour scheme; main-window-shift-<scheme>.png and
# checking-dialog-waves.png under dark, qt6ct's waves and white-on-black schemes) and the translated ones
# (main-window-<language>.png, checking-dialog-<language>.png); the working-days panels
# (working-days*.png, working-days-shift*.png) in English, German and under the dark scheme.
# scripts/screenshots.sh [LANGUAGE...]    only the translated windows, of these languages
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ovrin_install $OVRIN_TEST_PACKAGES $OVRIN_DOCS_PACKAGES
cmake --preset ci >/dev/null
cmake --build --preset ci --target forms_snapshot >/dev/null
snapshot=$PWD/build/ci/tests/forms/forms_snapshot
languages=${*:-$(cat translations/languages.txt)}

export DISPLAY=:${OVRIN_DISPLAY:-57}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
unset QT_QPA_PLATFORM
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -dpi 96 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
openbox >/dev/null 2>&1 &
sleep 1

shoot() { # file command...
    local file=$1
    shift
    "$@" &
    local app=$!
    sleep 2
    import -window "$(xdotool search --sync --onlyvisible --pid $app | tail -1)" "$file"
    kill $app
    wait $app 2>/dev/null || true
}
if [ $# -eq 0 ]; then
    shoot docs/main-window.png "$snapshot" main
    shoot docs/checking-dialog.png "$snapshot" dialog
    shoot docs/main-window-dark.png "$snapshot" main en_US dark
    for scheme in dark waves contrast; do
        shoot "docs/main-window-shift-$scheme.png" "$snapshot" shift en_US "$scheme"
    done
    shoot docs/checking-dialog-waves.png "$snapshot" dialog en_US waves
    shoot docs/main-window-192dpi.png env QT_SCALE_FACTOR=2 "$snapshot" main
    shoot docs/checking-dialog-192dpi.png env QT_SCALE_FACTOR=2 "$snapshot" dialog
    for panel in workdays workshift; do
        name=working-days
        if [ $panel = workshift ]; then name=working-days-shift; fi
        shoot "docs/$name.png" "$snapshot" $panel
        shoot "docs/$name-de.png" "$snapshot" $panel de
        shoot "docs/$name-dark.png" "$snapshot" $panel en_US dark
    done
fi
for language in $languages; do
    shoot "docs/main-window-$language.png" "$snapshot" main "$language"
    shoot "docs/checking-dialog-$language.png" "$snapshot" dialog "$language"
done
