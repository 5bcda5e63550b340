#!/usr/bin/env bash
# Tries one language of the game, the way a translator wants to after editing its catalogue:
# installs what is missing, builds the game with the catalogues, checks that every text of the
# language fits the control it stands in at the design scale and at twice it, saves a picture of
# each window at both scales, then starts the game in that language.
#   scripts/try-language.sh LANGUAGE   (the catalogue's: de for i18n/translations/myacheboy_de.ts)
set -euo pipefail
cd "$(dirname "$0")/.."

language=${1:-}
if ! [[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]]; then
    echo "usage: $0 LANGUAGE, as in i18n/translations/myacheboy_LANGUAGE.ts (de, pt_BR)" >&2
    exit 2
fi
catalogue=i18n/translations/myacheboy_$language.ts
[ -f "$catalogue" ] || { echo "There is no $catalogue: docs/translating.md says how to make one" >&2; exit 2; }
grep -q "myacheboy_$language.ts" i18n/qt/CMakeLists.txt ||
    { echo "$catalogue is not built into the game: add it to TS_FILES in i18n/qt/CMakeLists.txt" >&2; exit 2; }

scripts/install-deps.sh build
cmake -S . -B build-language -G Ninja -DCMAKE_BUILD_TYPE=Release -DMYACHEBOY_BENCH=OFF >/dev/null
cmake --build build-language --target myacheboy test_texts_fit

pictures=$PWD/build-language/pictures
rm -rf "$pictures"
mkdir -p "$pictures"
fits=yes
for scale in 1 2; do
    echo "At ${scale}x the design's scale, each text's width and the room its control has:"
    MYACHEBOY_FIT_REPORT=1 MYACHEBOY_FIT_SHOTS=$pictures QT_SCALE_FACTOR=$scale \
        QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false' \
        build-language/tests/windows/test_texts_fit "everyTextFits:$language" >"$pictures/fit.log" ||
        fits=no
    sed -n 's/^QINFO *: [^)]*) /  /p' "$pictures/fit.log"
done
echo "Pictures of the windows: $pictures"
if [ "$fits" = no ]; then
    echo "Some texts need more room than their control has: shorten them (the windows keep their sizes)."
fi

# The language the game shows comes from the locale variables; LC_ALL and LC_MESSAGES would
# override LANGUAGE, so they are left out.
exec env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG="$language.UTF-8" build-language/app/myacheboy
