#!/usr/bin/env bash
# The catalogues are in step with the code: lupdate over the game's sources, as the
# update_translations target runs it, changes neither catalogue; every Hungarian text is
# translated, and the English catalogue has both forms of every counted text.
# Usage: check_catalogues.sh SOURCE_DIR LUPDATE_PROJECT_CMAKE GENERATOR_SCRIPT LUPDATE
set -uo pipefail
source_dir=$1 project=$2 generator=$3 lupdate=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cp "$source_dir"/translations/bimbula_*.ts "$work/"
cmake -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generator" || exit 1
(cd "$(dirname "$project")/.." && "$lupdate" -silent -project "$work/project.json" -locations none -no-obsolete \
    -ts "$work/bimbula_hu.ts" "$work/bimbula_en.ts") 2>"$work/lupdate.err" || { cat "$work/lupdate.err"; exit 1; }
for ts in bimbula_hu.ts bimbula_en.ts; do
    if ! cmp -s "$source_dir/translations/$ts" "$work/$ts"; then
        fail "translations/$ts is not in step with the code; run: cmake --build BUILD --target update_translations"
        diff -u "$source_dir/translations/$ts" "$work/$ts" | head -40
    fi
done

# Every Hungarian entry has its text.
untranslated=$(grep -B3 'type="unfinished"' "$source_dir/translations/bimbula_hu.ts" | grep '<source>' || true)
[ -z "$untranslated" ] || fail "untranslated in bimbula_hu.ts: $untranslated"
# English is the source language: only the counted texts need entries of their own.
python3 - "$source_dir/translations/bimbula_en.ts" <<'PY' || failed=1
import sys, xml.etree.ElementTree as ET
bad = []
for m in ET.parse(sys.argv[1]).getroot().iter('message'):
    if m.get('numerus') == 'yes':
        forms = [f.text for f in m.find('translation').findall('numerusform')]
        if len(forms) != 2 or not all(forms) or m.find('translation').get('type') == 'unfinished':
            bad.append(m.find('source').text)
for source in bad:
    print('FAIL: bimbula_en.ts lacks the two forms of: %r' % source)
sys.exit(1 if bad else 0)
PY
[ "$failed" -eq 0 ] && echo "catalogues in step with the code"
exit "$failed"
