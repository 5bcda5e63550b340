#!/usr/bin/env bash
# Brings every catalogue in i18n/translations up to date with the texts of the sources: new texts
# come in unfinished, texts gone from the sources go. With --check, changes nothing and fails when
# a catalogue lacks a text, keeps one the sources no longer have, or has one unfinished.
set -euo pipefail
cd "$(dirname "$0")/.."
# lupdate comes with the build's packages (qt6-l10n-tools); the check runs where they are.
[ "${1:-}" = --check ] || scripts/install-deps.sh build
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
# GAME_TEXT marks a text in the plain C++ parts; gameText and translatedText look one up where the
# windows show it.
options=(-tr-function-alias QT_TRANSLATE_NOOP+=GAME_TEXT,translate+=gameText,translate+=translatedText
    -source-language ru -locations none -no-obsolete -extensions cpp,h)
# Every source of the game that marks or looks up a text, in whatever folder it lies; tests, tools,
# benchmarks and the fuzzer show the players nothing.
mapfile -t sources < <(grep -rlE --include='*.cpp' --include='*.h' \
    --exclude-dir='build*' --exclude-dir=.git --exclude-dir=tests --exclude-dir=bench \
    --exclude-dir=tools --exclude-dir=fuzz \
    'GAME_TEXT|gameText|translatedText|QT_TR(ANSLATE)?_NOOP|\<(tr|translate)\(' . | sort)

status=0
for catalogue in i18n/translations/*.ts; do
    if [ "${1:-}" != --check ]; then
        # lupdate says what it did: the texts found, how many of them are new (added, unfinished)
        # and how many were there already (kept), and the entries removed (dropped).
        "$lupdate" "${options[@]}" "${sources[@]}" -ts "$catalogue"
        unfinished=$(grep -c 'type="unfinished"' "$catalogue" || true)
        echo "$catalogue: $unfinished entries to translate"
        continue
    fi
    updated=$(mktemp --suffix=.ts)
    cp "$catalogue" "$updated"
    "$lupdate" "${options[@]}" -silent "${sources[@]}" -ts "$updated"
    if ! diff -u "$catalogue" "$updated"; then
        echo "$catalogue: not up to date with the sources; run scripts/update-translations.sh" >&2
        status=1
    fi
    if grep -n 'type="unfinished"' "$catalogue"; then
        echo "$catalogue: the entries above have no finished translation" >&2
        status=1
    fi
    rm -f "$updated"
done
exit $status
