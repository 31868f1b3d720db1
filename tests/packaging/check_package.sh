#!/bin/bash
# Builds the .deb from this build tree, unpacks it and checks it as a desktop would see it.
# Usage: check_package.sh CPACK BUILD_DIR SCRATCH_DIR VERSION APP_ID ICON_SIZE...
set -euo pipefail

cpack=$1 build=$2 scratch=$3 version=$4 id=$5
shift 5
sizes=("$@")

for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli file readelf; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack did not build the package"; }

debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $scratch/out, got: ${debs[*]}"
deb=${debs[0]}
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = ovrin ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)', not $version"
[ "$(field Section)" = utils ] || fail "section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ "$(field Homepage)" = https://ovrin.example.org/ ] || fail "homepage is '$(field Homepage)'"
# Only dpkg-shlibdeps puts the Qt libraries in; an empty or hand-written list would miss them.
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks libqt6widgets6: $(field Depends)"

root=$scratch/root
dpkg-deb -x "$deb" "$root"

program=$root/usr/bin/ovrin
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
icons=$root/usr/share/icons/hicolor
[ -x "$program" ] || fail "no program at usr/bin/ovrin"
[ -f "$desktop" ] || fail "no desktop entry at usr/share/applications/$id.desktop"
[ -f "$metainfo" ] || fail "no metainfo at usr/share/metainfo/$id.metainfo.xml"
[ -f "$root/usr/share/doc/ovrin/copyright" ] || fail "no usr/share/doc/ovrin/copyright"
grep -q '<svg' "$icons/scalable/apps/$id.svg" || fail "no scalable icon"
for size in "${sizes[@]}"; do
    png=$icons/${size}x${size}/apps/$id.png
    file "$png" | grep -q "PNG image data, $size x $size," || fail "icon $png: $(file -b "$png")"
done

grep -qx 'Exec=ovrin' "$desktop" || fail "desktop entry does not start plain 'ovrin'"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry names another icon"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

# A run path into the build tree would make the packaged program use build-tree libraries.
if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "the packaged program keeps a run path into the build tree"
fi

# The program takes no arguments and stays up until its window is closed; offscreen nothing can
# close it, so "still running after 2 s" means it started. The painting log shows the main
# window reached the screen.
log=$scratch/run.log
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.widgets.painting=true' "$program" >"$log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    cat "$log"
    fail "the packaged program ended within 2 s (exit status $status)"
fi
kill -TERM "$pid"
wait "$pid" || true
if grep -E 'AddressSanitizer|runtime error:|Could not load|Could not find' "$log"; then
    fail "the packaged program reported errors"
fi
grep -qE 'Flushing QRegion.* of ([A-Za-z_:]*::)?TForm1\(' "$log" ||
    { tail -n 20 "$log"; fail "the main window TForm1 was never drawn"; }
echo "OK: $(basename "$deb")"
