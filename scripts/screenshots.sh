#!/usr/bin/env bash
# Takes the screenshots of the translated windows in docs/ (main-window-<language>.png,
# checking-dialog-<language>.png) under Xvfb at 96 DPI with a window manager, from the ci build.
# scripts/screenshots.sh [LANGUAGE...]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ovrin_install $OVRIN_TEST_PACKAGES openbox xdotool imagemagick
cmake --preset ci >/dev/null
cmake --build --preset ci --target forms_snapshot >/dev/null
snapshot=$PWD/build/ci/tests/forms/forms_snapshot
languages=${*:-de fr es it pt_BR pl ja zh_CN}

export DISPLAY=:${OVRIN_DISPLAY:-57}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -dpi 96 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
openbox >/dev/null 2>&1 &
sleep 1

shoot() { # state language file
    "$snapshot" "$1" "$2" &
    local app=$!
    sleep 2
    import -window "$(xdotool search --sync --onlyvisible --pid $app | tail -1)" "$3"
    kill $app
    wait $app 2>/dev/null || true
}
for language in $languages; do
    shoot main "$language" "docs/main-window-$language.png"
    shoot dialog "$language" "docs/checking-dialog-$language.png"
done
