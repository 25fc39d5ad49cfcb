#!/usr/bin/env bash
# What an installation carries, checked in a fresh install into a temporary prefix.
# Usage: installed_files.sh CHECK CMAKE BUILD_DIR
#   CHECK: layout | desktop_entry | appstream | manual_page
# Exits 77 (skipped) when the check's validator is not installed; ./test.sh installs them.
set -euo pipefail
check="$1" cmake="$2" build="$3"
id=hu.bimbula.Bimbula
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
# The manual pages: English where man looks first, Hungarian where it looks under hu.
manual=$share/man/man6/bimbula.6.gz
manual_hu=$share/man/hu/man6/bimbula.6.gz

fail() { echo "FAIL: $*"; exit 1; }
need() { # tool package
    command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed (Debian package $2)"; exit 77; }
}
# A desktop entry's value for a key of its [Desktop Entry] group.
entry() { sed -n "s/^$1=//p" "$desktop"; }

# Width and height from a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

case "$check" in
layout)
    for file in "$bindir/bimbula" share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
                share/man/man6/bimbula.6.gz share/man/hu/man6/bimbula.6.gz \
                share/doc/bimbula/copyright share/doc/bimbula/changelog.gz; do
        [ -f "$prefix/$file" ] || fail "$file is not installed"
    done
    [ -x "$prefix/$bindir/bimbula" ] || fail "the executable is not executable"
    # The effects module, in the game's own folder under the library folder: a library of
    # the game's, not one for others, and not a program.
    module=$libdir/bimbula/bimbula-effects.so
    [ -f "$prefix/$module" ] || fail "$module is not installed"
    [ "$(stat -c %a "$prefix/$module")" = 644 ] || fail "$module has mode $(stat -c %a "$prefix/$module")"
    others=$(find "$prefix" -name '*.so*' ! -path "$prefix/$module")
    [ -z "$others" ] || fail "other libraries installed: $others"
    # No library search path, installed or in the build folder: the game links only the
    # system's libraries, and an empty entry would have the loader try the current folder.
    for file in "$prefix/$bindir/bimbula" "$prefix/$module" "$build/bimbula"; do
        path=$(readelf -d "$file" | grep -E 'R(UN)?PATH' || true)
        [ -z "$path" ] || fail "$file has a library search path: $path"
    done
    # Each size drawn for its folder, at that size.
    for size in 16 22 24 32 48 64 128 256; do
        icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
        [ -f "$icon" ] || fail "no ${size}x${size} icon"
        [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
    done
    extra=$(find "$share/icons" -type f ! -path "*/apps/$id.png")
    [ -z "$extra" ] || fail "unexpected files in the icon theme: $extra"
    # The gzipped files carry no time stamp, so the same source makes the same package.
    for file in "$manual" "$manual_hu" "$share/doc/bimbula/changelog.gz"; do
        [ "$(od -An -tu1 -j4 -N4 "$file" | tr -s ' ')" = " 0 0 0 0" ] || fail "$file carries a time stamp"
    done
    ;;
desktop_entry)
    need desktop-file-validate desktop-file-utils
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    [ -x "$prefix/$bindir/$(entry Exec)" ] || fail "Exec=$(entry Exec) is not the installed executable"
    [ -f "$share/icons/hicolor/48x48/apps/$(entry Icon).png" ] || fail "Icon=$(entry Icon) is not in the theme"
    [ "$(entry Categories)" = "Game;BoardGame;" ] || fail "Categories=$(entry Categories)"
    [ "$(entry 'Name\[hu\]')" = Bimbula ] && [ "$(entry Name)" = Bimbula ] || fail "the name is not Bimbula"
    [ -n "$(entry 'Comment\[hu\]')" ] && [ -n "$(entry Comment)" ] || fail "a comment is missing"
    [ -n "$(entry 'Keywords\[hu\]')" ] && [ -n "$(entry Keywords)" ] || fail "keywords are missing"
    # X11 desktops match the running window's class (the application's name) to the entry.
    [ "$(entry StartupWMClass)" = bimbula ] || fail "StartupWMClass=$(entry StartupWMClass)"
    ;;
appstream)
    need appstreamcli appstream
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $out"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "no launchable for $id.desktop"
    grep -qF "<id>$id</id>" "$metainfo" || fail "the id is not $id"
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
    grep -qF "<release version=\"$version\" date=\"" "$metainfo" || fail "no $version release"
    grep -qF '<translation type="qt">bimbula</translation>' "$metainfo" || fail "no Qt translation domain"
    ;;
manual_page)
    need man man-db
    need lexgrog man-db
    shortcuts=$(grep -A1 '<property name="shortcut">' "$(dirname "$0")/../../ui/MainWindow.ui" | sed -n 's/.*<string[^>]*>\(.*\)<\/string>.*/\1/p' || true)
    [ -n "$shortcuts" ] || fail "no shortcuts found in ui/MainWindow.ui"
    # Each page in its language: its name line and its first section's title.
    # The accelerators are the labels' own in each language.
    for page in "$manual:NAME:Alt+G Alt+B Alt+S Alt+X Alt+T Alt+F Alt+H" "$manual_hu:NÉV:Alt+J Alt+L Alt+H Alt+K Alt+B Alt+F Alt+S"; do
        file=${page%%:*} rest=${page#*:}
        name=${rest%%:*} accelerators=${rest#*:}
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >"$work/page")
        [ -z "$warnings" ] || fail "$file: man --warnings: $warnings"
        lexgrog "$file" >/dev/null || fail "$file: lexgrog finds no name line"
        if command -v mandoc >/dev/null; then
            out=$(mandoc -T lint -W warning "$file" 2>&1) || fail "$file: mandoc -T lint: $out"
        fi
        [ "$(gzip -dc "$file" | sed -n '/^\.SH /{s/^\.SH //p;q}')" = "$name" ] || fail "$file does not begin with $name"
        # Every option of --help has its paragraph, and so do the keys: the main window's
        # shortcuts as its layout gives them, and the accelerators of its buttons and menus.
        for word in --help --version --data-dir --language $shortcuts $accelerators \
                    HISCORE.DAT settings.dat game.dat '~/.local/share/bimbula/'; do
            grep -qF -- "$word" "$work/page" || fail "$file does not mention $word"
        done
    done
    # The two pages say the same, section by section: the same sections, subsections and
    # paragraphs of options, keys and folders, in the same order.
    outline() { gzip -dc "$1" | grep -oE '^\.(SH|SS|TP|PP)' | tr '\n' ' '; }
    [ "$(outline "$manual")" = "$(outline "$manual_hu")" ] || fail "the pages' outlines differ: $(outline "$manual") / $(outline "$manual_hu")"
    ;;
*)
    echo "usage: installed_files.sh layout|desktop_entry|appstream|manual_page CMAKE BUILD_DIR" >&2
    exit 2
    ;;
esac
echo "1 passed, 0 failed"
