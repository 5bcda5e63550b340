#!/usr/bin/env bash
# Installs what is missing, builds the game and makes its Debian package in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
scripts/build-game.sh
rm -f build/myacheboy_*.deb
(cd build && cpack -G DEB)
