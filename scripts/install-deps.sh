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

# Another package manager (unattended-upgrades, PackageKit, a software centre) often holds apt's
# locks on a desktop just started: wait for it rather than fail, saying once whom we wait for.
lock_wait_seconds=600
apt_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
    /var/cache/apt/archives/lock)

# The program holding one of apt's locks, as "name (pid N)"; nothing when they are all free. apt
# and dpkg take POSIX record locks, which /proc/locks lists by device and inode for every user.
apt_lock_holder() {
    local lock dev id
    for lock in "${apt_locks[@]}"; do
        [ -e "$lock" ] || continue
        dev=$(stat -c %d "$lock")
        id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) \
            "$(stat -c %i "$lock")")
        # Waiting requests are listed with "->" before them: only the holder's line has six fields
        # before the range.
        awk -v id="$id" '$2 != "->" && $6 == id { print $5; exit }' /proc/locks | while read -r pid; do
            echo "$(cat "/proc/$pid/comm" 2>/dev/null || echo unknown) (pid $pid)"
        done | grep . && return 0
    done
    return 1
}

wait_for_apt_locks() {
    local holder waited=0
    holder=$(apt_lock_holder) || return 0
    echo "Waiting for another package manager to finish: $holder holds apt's lock (at most $((lock_wait_seconds / 60)) minutes)."
    while apt_lock_holder >/dev/null; do
        if [ "$waited" -ge "$lock_wait_seconds" ]; then
            echo "apt's lock is still held after $((lock_wait_seconds / 60)) minutes; try again when it is free." >&2
            exit 1
        fi
        sleep 2
        waited=$((waited + 2))
    done
}

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
wait_for_apt_locks
# Should another package manager take a lock between our look and apt's start: the install waits
# for dpkg's lock itself; the update, which waits for none, is tried again after that one is done.
for attempt in 1 2 3; do
    "${as_root[@]}" apt-get update -qq && break
    [ "$attempt" -lt 3 ] && apt_lock_holder >/dev/null || exit 1
    wait_for_apt_locks
done
apt_wait=(-o "DPkg::Lock::Timeout=$lock_wait_seconds")
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get "${apt_wait[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
