#!/usr/bin/env bash
# Collects the texts of the sources into the catalogues in translations/: new texts come in as
# unfinished, texts no longer in the sources go. Run it after changing a text a person reads,
# then translate the new entries (Qt Linguist, or by hand) and commit the catalogues.
#
# The tests collect the texts the same way, into copies (LUPDATE names the program then).
#
# Usage: scripts/update-translations.sh [catalogue.ts ...]   (default: every catalogue; a new
#        file takes the language its name ends in, as rze_pl.ts)
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-$(command -v lupdate || true)}
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "lupdate not found: scripts/install-deps.sh installs it" >&2; exit 1; }

catalogues=("$@")
if [ ${#catalogues[@]} -eq 0 ]; then
    catalogues=(translations/rze_*.ts)
fi

# The Qt-free libraries mark their texts with RZE_PHRASE and RZE_COUNTED (base/phrase.h).
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h -I src \
    -tr-function-alias QT_TRANSLATE_NOOP+=RZE_PHRASE,QT_TRANSLATE_N_NOOP3+=RZE_COUNTED \
    src -ts "${catalogues[@]}"
