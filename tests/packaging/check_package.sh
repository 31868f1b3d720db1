#!/bin/bash
# Unpacks the .deb and checks it as a distribution and a desktop would see it.
# Usage: check_package.sh DEB SCRATCH_DIR VERSION APP_ID LINTIAN_KNOWN ICON_SIZE...
# VERSION is the program's, without the Debian revision; LINTIAN_KNOWN lists the lintian tags
# that are known, one a line as lintian prints them.
set -euo pipefail
shopt -s extglob

deb=$1 scratch=$2 version=$3 id=$4 known=$5
shift 5
sizes=("$@")

for tool in dpkg-deb dpkg-parsechangelog desktop-file-validate appstreamcli file readelf lintian man; do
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
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = ovrin ] || fail "package name is '$(field Package)'"
[[ $(field Version) == "$version"-+([0-9]) ]] ||
    fail "version is '$(field Version)', not $version with a Debian revision"
[ "$(field Section)" = utils ] || fail "section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ "$(field Homepage)" = https://ovrin.example.org/ ] || fail "homepage is '$(field Homepage)'"
# Only dpkg-shlibdeps puts the Qt libraries in; an empty or hand-written list would miss them.
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks libqt6widgets6: $(field Depends)"
# The face the windows are laid out in, and one for Japanese and Chinese.
field Depends | grep -q 'fonts-liberation' || fail "Depends lacks fonts-liberation: $(field Depends)"
field Recommends | grep -q 'fonts-noto-cjk' || fail "Recommends lacks a CJK font: $(field Recommends)"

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

# A run path would make the packaged programs look for libraries where the build was.
for binary in "$root"/usr/bin/*; do
    if readelf -d "$binary" | grep -E 'R(UN)?PATH'; then
        fail "$(basename "$binary") keeps a run path"
    fi
done

# Manual pages and changelogs compressed as Debian wants them: gzip at its best, with no name
# and no time in the header (which would differ from build to build).
gzipped=$(find "$root/usr/share/man" "$root/usr/share/doc" -type f -name '*.gz')
[ -n "$gzipped" ] || fail "no compressed manual page or changelog"
for gz in $gzipped; do
    header=$(od -A n -t x1 -N 10 "$gz" | tr -d ' \n')
    # magic, deflate, no flags (no name), time 0, best compression
    [[ $header == 1f8b08000000000002* ]] || fail "${gz#"$root"} is not gzip -9n: $header"
done
uncompressed=$(find "$root/usr/share/man" -type f ! -name '*.gz')
[ -z "$uncompressed" ] || fail "manual pages not compressed: $uncompressed"
changelog=$root/usr/share/doc/ovrin/changelog.Debian.gz
[ -f "$changelog" ] || fail "no changelog.Debian.gz"
zcat "$changelog" >"$scratch/changelog"
newest=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$newest" = "$(field Version)" ] || fail "the changelog's newest entry is $newest, not $(field Version)"
# Each page as man finds it by name in the package's tree, rendered without a complaint.
[ -f "$root/usr/share/man/man1/ovrin.1.gz" ] || fail "no manual page for ovrin"
for page in "$root"/usr/share/man/man1/*.1.gz; do
    name=$(basename "$page" .1.gz)
    found=$(man -M "$root/usr/share/man" -w "$name") || fail "man finds no page for $name"
    [ "$found" = "$page" ] || fail "man finds $found for $name, not the packaged page"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -M "$root/usr/share/man" --warnings -E UTF-8 \
        -Tutf8 -Z "$name" 2>&1 >/dev/null) || fail "man cannot render the page for $name"
    [ -z "$warnings" ] || fail "the page for $name has troff warnings: $warnings"
done

# Lintian as a distribution runs it, every tag shown; any error, warning or informational tag
# (hardening, stripping) that is not a known one fails.
lintian --display-info --pedantic --show-overrides --fail-on none "$deb" \
    >"$scratch/lintian.log" 2>"$scratch/lintian.err" ||
    { cat "$scratch/lintian.err"; fail "lintian did not run"; }
cat "$scratch/lintian.log"
known_tags() { grep -v -e '^#' -e '^$' "$known" || true; }
unexpected=$(grep -E '^[EWI]: ' "$scratch/lintian.log" | grep -vxF -f <(known_tags) || true)
[ -z "$unexpected" ] || fail "lintian reports tags that are not known:
$unexpected"
while read -r tag; do
    grep -qxF "$tag" "$scratch/lintian.log" ||
        echo "NOTE: lintian no longer reports '$tag'; remove it from $known"
done < <(known_tags)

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
