#!/usr/bin/env bash
# Installs what is missing and builds the game alone, optimised, in build/: what the play command
# starts and what the install rules and the Debian package take.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
# Hardened as Debian builds its packages, with dpkg-buildflags' flags: fortified functions, the
# stack protector, format checks, and relocations read-only and bound at start (relro, now); PIE is
# the compiler's default. Without its -g and -O2: no debug symbols are shipped, and the Release
# build type's -O3 optimises, which the fortified functions need.
flag() {
    DEB_BUILD_MAINT_OPTIONS=hardening=+all \
        DEB_CXXFLAGS_MAINT_STRIP="-g -O2" dpkg-buildflags --get "$1"
}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMYACHEBOY_TESTS=OFF -DMYACHEBOY_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=$(flag CPPFLAGS) $(flag CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(flag LDFLAGS)" >/dev/null
cmake --build build --target myacheboy
