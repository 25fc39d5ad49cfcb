#!/usr/bin/env bash
# An installed game never writes into its installation: it keeps its files in the per-user
# data folder, the same files the portable game writes; --data-dir wins over both.
# Usage: installed_game.sh CMAKE BUILD_DIR DRIVER
#
# The build is installed into a temporary prefix that is then made read-only. Permission bits
# do not stop root, so what proves that nothing is written there is a listing of the prefix
# (paths, modes, sizes, times, contents) taken before and compared after.
set -uo pipefail
cmake="$1" build="$2" driver="$3"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || exit 1
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
installed=$prefix/$bindir/bimbula
# The driver plays from the installed executable's folder (see InstalledGameDriver.cpp).
cp "$driver" "$prefix/$bindir/"
chmod -R a-w "$prefix"
snapshot() {
    (cd "$prefix" && find . -printf '%p %y %m %s %T@\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
snapshot >"$work/prefix.before"

passed=0 failed=0
problems=()
fail() { problems+=("$*"); }
report() { # name
    if [ ${#problems[@]} -eq 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $1"
        printf '  %s\n' "${problems[@]}"
    fi
    problems=()
}

# A player's own folders, new for each run; data=1 sets XDG_DATA_HOME, else it is unset and
# the per-user folder is ~/.local/share/bimbula.
player() { # folder data
    mkdir -p "$1/home" "$1/config" && mkdir -m 700 "$1/run"
    if [ "$2" = 1 ]; then
        player_env=(XDG_DATA_HOME="$1/data")
        per_user=$1/data/bimbula
    else
        player_env=(-u XDG_DATA_HOME)
        per_user=$1/home/.local/share/bimbula
    fi
    player_env+=(HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_RUNTIME_DIR="$1/run" QT_QPA_PLATFORM=offscreen)
}

# Data files anywhere under the run's folders or the prefix but in the expected folder.
stray_files() { # expected folder...
    find "$prefix" "${@:2}" \( -name HISCORE.DAT -o -name settings.dat -o -name game.dat \) ! -path "$1/*" 2>/dev/null
}

# --- the same game played and saved, installed and portable --------------------------
player "$work/installed-player" 1
mkdir "$work/portable"
cp "$driver" "$work/portable/"
driver_name=$(basename "$driver")
env "${player_env[@]}" "$prefix/$bindir/$driver_name" >"$work/installed.log" 2>&1 \
    || fail "the installed game: $(cat "$work/installed.log")"
installed_files=$per_user
player "$work/portable-player" 1
env "${player_env[@]}" "$work/portable/$driver_name" >"$work/portable.log" 2>&1 \
    || fail "the portable game: $(cat "$work/portable.log")"
[ ! -e "$per_user" ] || fail "the portable game made the per-user folder"
for file in HISCORE.DAT settings.dat; do
    if [ ! -f "$installed_files/$file" ]; then
        fail "the installed game wrote no $file in the per-user folder"
    elif [ ! -f "$work/portable/$file" ]; then
        fail "the portable game wrote no $file beside its executable"
    elif ! cmp -s "$installed_files/$file" "$work/portable/$file"; then
        fail "$file differs between the installed and the portable game"
    fi
done
stray=$(stray_files "$installed_files" "$work/installed-player")
[ -z "$stray" ] || fail "the installed game wrote elsewhere: $stray"
report "a game played into the hall of fame and saved, installed and portable"

# --- the game's own executable: where it creates its files ---------------------------
# name | executable (installed or portable) | arguments | XDG_DATA_HOME set | expected folder
cases=(
    "installed|installed||1|per-user"
    "installed, without XDG_DATA_HOME|installed||0|per-user"
    "installed, a named folder|installed|--data-dir @/named|1|named"
    "installed, a named folder given with =|installed|--data-dir=@/named|0|named"
    "portable|portable||1|beside"
    "portable, a named folder|portable|--data-dir @/named|1|named"
)
row=0
for case in "${cases[@]}"; do
    IFS='|' read -r name executable arguments data expected <<<"$case"
    row=$((row + 1))
    base=$work/game$row
    player "$base" "$data"
    program=$installed
    if [ "$executable" = portable ]; then
        mkdir "$base/portable"
        cp "$build/bimbula" "$base/portable/"
        program=$base/portable/bimbula
    fi
    read -ra args <<<"${arguments//@/$base}"
    case "$expected" in
    per-user) folder=$per_user ;;
    beside) folder=$base/portable ;;
    named) folder=$base/named ;;
    esac
    # The game writes the hall of fame's default list on start, when there is none.
    env "${player_env[@]}" "$program" "${args[@]}" >"$base/log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
        [ -f "$folder/HISCORE.DAT" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ -f "$folder/HISCORE.DAT" ] || fail "no HISCORE.DAT in $folder: $(cat "$base/log")"
    stray=$(stray_files "$folder" "$base")
    [ -z "$stray" ] || fail "files elsewhere: $stray"
    report "$name"
done

snapshot >"$work/prefix.after"
diff "$work/prefix.before" "$work/prefix.after" >"$work/prefix.diff" || fail "the prefix changed: $(cat "$work/prefix.diff")"
report "nothing under the prefix changed"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
