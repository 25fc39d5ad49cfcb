#!/usr/bin/env bash
# The command line: output and exit status of the real executable, case by case.
# Usage: command_line.sh BIMBULA VERSION
# The executable runs from a folder of its own, so a case that wrongly started the game would
# leave HISCORE.DAT there; none may.
set -uo pipefail
program="$1" version="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
cp "$program" "$work/bimbula"
export HOME=$work XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen

help_first_line='Használat: bimbula [kapcsolók]'
help_first_line_en='Usage: bimbula [options]'
# name | arguments | environment | status | standard output | standard error
# Output columns: "=TEXT" the whole stream, "~TEXT" a line of it, "help" the help text
# (its first line and the --data-dir line, in either language), "-" empty.
cases=(
    "help|--help||0|help|-"
    "help, short|-h||0|help|-"
    "version|--version||0|=Bimbula $version|-"
    "version, short|-v||0|=Bimbula $version|-"
    "version without a display|--version|QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY=|0|=Bimbula $version|-"
    "help without a display|--help|QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY=|0|help|-"
    "help after Qt's own option|-platform offscreen --help||0|help|-"
    "unknown option|--bogus||2|-|~bimbula: ismeretlen kapcsoló: --bogus"
    "unknown option without a display|--bogus|QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY=|2|-|~bimbula: ismeretlen kapcsoló: --bogus"
    "unknown short option|-x||2|-|~bimbula: ismeretlen kapcsoló: -x"
    "unknown options|--bogus -x||2|-|~bimbula: ismeretlen kapcsolók: --bogus, -x"
    "unknown option beside Qt's own|-platform offscreen --bogus||2|-|~bimbula: ismeretlen kapcsoló: --bogus"
    "unknown option before help|--bogus --help||2|-|~bimbula: ismeretlen kapcsoló: --bogus"
    "data folder missing|--data-dir||2|-|~bimbula: --data-dir: hiányzik az érték"
    "data folder empty|--data-dir=||2|-|~bimbula: --data-dir: hiányzik az érték"
    "value to a switch|--version=2||2|-|~bimbula: --version: ez a kapcsoló nem kap értéket"
    "stray argument|HISCORE.DAT||2|-|~bimbula: felesleges argumentum: HISCORE.DAT"
    "unknown option without a display|--bogus|QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY=|2|-|~bimbula: ismeretlen kapcsoló: --bogus"
    "Hungarian under C|--help|LANG=C LC_ALL= LANGUAGE=|0|help|-"
    "Hungarian with no locale at all|--help|-i|0|help|-"
    "English under an English locale|--help|LANG=en_US.UTF-8 LC_ALL= LANGUAGE=|0|~Usage: bimbula [options]|-"
    "English when asked|--language en --bogus||2|-|~bimbula: unknown option: --bogus"
    "Hungarian when asked|--language hu --help|LANG=en_US.UTF-8 LC_ALL= LANGUAGE=|0|help|-"
    "unknown language|--language fr||2|-|~bimbula: ismeretlen nyelv: fr (a nyelvek: hu, en)"
    # Read as UTF-8 the name would lead to another folder, "bad\uFFFDname".
    "data folder not in UTF-8|--data-dir bad"$'\xe9'"name||2|-|~bimbula: --data-dir: a mappa neve nem érvényes szöveg a rendszer kódolásában (UTF-8): bad"$'\xef\xbf\xbd'"name"
)

# Does the stream's text match the expectation?
matches() { # expectation file
    case "$1" in
    -) [ ! -s "$2" ] ;;
    =*) [ "$(cat "$2")" = "${1#=}" ] ;;
    "~"*) grep -qxF -- "${1#\~}" "$2" ;;
    help) { grep -qxF -- "$help_first_line" "$2" && grep -q -- '^  --data-dir MAPPA  ' "$2"; } ||
          { grep -qxF -- "$help_first_line_en" "$2" && grep -q -- '^  --data-dir FOLDER  ' "$2"; } ;;
    esac
}

passed=0 failed=0
for row in "${cases[@]}"; do
    IFS='|' read -r name arguments environment status stdout stderr <<<"$row"
    read -ra args <<<"$arguments"
    read -ra env_args <<<"$environment"
    # A case that wrongly started the game would otherwise play on for good.
    (cd "$work" && env "${env_args[@]}" timeout 20 ./bimbula "${args[@]}" >"$work/out" 2>"$work/err")
    got=$?
    problems=()
    [ "$got" -eq "$status" ] || problems+=("exit status $got, expected $status")
    matches "$stdout" "$work/out" || problems+=("standard output is not as expected ($stdout)")
    matches "$stderr" "$work/err" || problems+=("standard error is not as expected ($stderr)")
    # A refused command line prints the help after the message, to standard error.
    [ "$status" -ne 2 ] || matches help "$work/err" || problems+=("no help on standard error")
    [ ! -e "$work/HISCORE.DAT" ] || problems+=("the game started: HISCORE.DAT was written")
    [ -z "$(find "$work" -maxdepth 1 -name 'bad*' -print -quit)" ] || problems+=("the game made a data folder")
    if [ ${#problems[@]} -eq 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $name (bimbula $arguments)"
        printf '  %s\n' "${problems[@]}"
        sed 's/^/  stdout: /' "$work/out"
        sed 's/^/  stderr: /' "$work/err"
    fi
    rm -f "$work/HISCORE.DAT" "$work/settings.dat"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
