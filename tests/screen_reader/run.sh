#!/bin/bash
# Runs the program on a desktop of its own: a private X server, a window manager, a session bus
# with the accessibility bus, and then the screen reader's script against it.
# Usage: run.sh PROGRAM SCRIPT
set -euo pipefail

program=$1 script=$2

skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in Xvfb dbus-run-session openbox xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
# The bindings belong to the distribution's Python, which another python3 on PATH may not be.
python=
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip "python3-pyatspi is not installed"

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits for a file to appear, up to $2 seconds.
await_file() {
    local i
    for ((i = 0; i < $2 * 10; ++i)); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# The server picks a free display, so runs side by side do not meet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
await_file "$work/display" 30 || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM

# Everything below shares one private session bus; the accessibility bus is started on it when
# the program asks for it, and goes with it.
export program script python work
dbus-run-session -- bash -euo pipefail -c '
    openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
    wm=$!
    for ((i = 0; i < 300; ++i)); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
    [ -e "$work/wm-ready" ] || { echo "FAIL: the window manager did not start"; exit 1; }

    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C "$program" \
        >"$work/program.log" 2>&1 &
    app=$!
    status=0
    "$python" "$script" "$app" || status=$?

    # Closing the main window ends the program: the window manager closes it as Alt+F4 asks.
    if kill -0 "$app" 2>/dev/null; then
        xdotool key --clearmodifiers alt+F4 || true
        for ((i = 0; i < 300; ++i)); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    fi
    if kill -0 "$app" 2>/dev/null; then
        echo "FAIL: the program did not end when its main window was closed"
        kill "$app"
        status=1
    fi
    code=0
    wait "$app" || code=$?
    if [ "$code" -ne 0 ]; then
        echo "FAIL: the program ended with status $code"
        status=1
    fi
    if grep -qE "AddressSanitizer|LeakSanitizer|runtime error:" "$work/program.log"; then
        echo "FAIL: the sanitizers reported errors"
        status=1
    fi
    if [ "$status" -ne 0 ]; then
        echo "--- program output"
        cat "$work/program.log"
    fi
    kill "$wm" 2>/dev/null || true
    exit "$status"
'
