#!/usr/bin/env bash
# Lays the C++ sources out as .clang-format says, with Debian's clang-format:
#   tools/format.sh           formats every source git knows of, new ones too
#   tools/format.sh --check   changes nothing; names each source that is not laid out so and
#                             fails if there is one (.ci/run runs this)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed (apt install clang-format)" >&2; exit 1; }
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

case "${1:-}" in
"")
    clang-format -i "${sources[@]}"
    ;;
--check)
    unformatted=0
    for source in "${sources[@]}"; do
        if ! clang-format "$source" | cmp -s - "$source"; then
            echo "not formatted: $source"
            unformatted=$((unformatted + 1))
        fi
    done
    if [ "$unformatted" -ne 0 ]; then
        echo "$unformatted of ${#sources[@]} sources are not formatted; tools/format.sh formats them" >&2
        exit 1
    fi
    echo "all ${#sources[@]} sources are formatted"
    ;;
*)
    echo "usage: tools/format.sh [--check]" >&2
    exit 2
    ;;
esac
