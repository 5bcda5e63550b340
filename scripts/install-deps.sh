#!/usr/bin/env bash
# Installs the Debian packages the game needs and that are missing: `build` for building and playing,
# `package` for that and making its Debian package, `test` for those and everything the tests and
# benchmarks use. Uses sudo when not run as root.
set -euo pipefail

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev
    libxcb-xinput-dev libxcb-xkb-dev libx11-dev qt6-qpa-plugins qt6-wayland fonts-dejavu-core
    fonts-liberation2)
# The X server's screen saver, kept off while a game runs.
build_packages+=(libxcb-screensaver0-dev)
build_packages+=(libsdl2-dev)
# Network play: ENet, the transport two games play over.
build_packages+=(libenet-dev)
# The translation tools that build the game's catalogues, and Qt's own catalogues.
build_packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# dpkg-buildflags: the game is built with the hardening flags Debian builds its packages with.
build_packages+=(dpkg-dev)
# Nothing more: dpkg-dev above also brings dpkg-shlibdeps, which finds the package's dependencies.
package_packages=()
test_packages=(xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick libxtst-dev qt6-svg-dev appstream desktop-file-utils
    clang libclang-rt-14-dev)
# The check of who may include whom is a Python script.
test_packages+=(python3)
# A faster linker for the many test programs; the build takes it wherever it is installed.
test_packages+=(lld)
# Window managers the end-to-end tests run the game under, and the session bus xfwm4 needs.
test_packages+=(openbox xfwm4 dbus-daemon)
# The Wayland desktop of the end-to-end tests: sway, its key typer and screenshots, and XWayland.
test_packages+=(sway wtype grim xwayland x11-xserver-utils)
# The Debian package's check, and the manual page's (man-db comes with it).
test_packages+=(lintian)
# The desktops' own services that keep the screen on, run for real: GNOME's session manager and
# screen saver, mate-screensaver (with MATE's session manager), xscreensaver, and the desktop portal
# with its GTK backend, reached from a sandbox of bubblewrap through Flatpak's bus proxy.
test_packages+=(gnome-session-bin gnome-screensaver mate-screensaver xscreensaver
    xdg-desktop-portal xdg-desktop-portal-gtk bubblewrap xdg-dbus-proxy)

case "${1:-build}" in
build) wanted=("${build_packages[@]}") ;;
package) wanted=("${build_packages[@]}" "${package_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
*) echo "usage: $0 [build|package|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
