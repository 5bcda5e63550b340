#!/usr/bin/env bash
# Checks the install rules and the Debian package as a user meets them: installs the game built by
# the play command, then makes the package, has lintian check it, installs it with apt, compares the
# manual page's options with the program's, starts the installed game as its desktop entry says on
# an Xvfb of its own until its window shows, quits it with Ctrl+Q and removes the package. Fails on
# any step. Installs what is missing first; uses sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
work=$(mktemp -d)
xvfb_pid=
game_pid=
installed=
cleanup() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    [ -z "$installed" ] || "${as_root[@]}" apt-get remove -y -qq myacheboy >/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The install rules take what the play command built, the game's target alone. The desktop entry
# names the program where this prefix puts it.
scripts/build-game.sh
cmake --install build --prefix "$work/prefix" >/dev/null
[ -x "$work/prefix/games/myacheboy" ] ||
    { echo "cmake --install put no program in $work/prefix/games" >&2; exit 1; }
grep -qx "Exec=$work/prefix/games/myacheboy" "$work/prefix/share/applications/myacheboy.desktop" ||
    { echo "The installed desktop entry does not start $work/prefix/games/myacheboy" >&2; exit 1; }

scripts/package.sh
deb=$(echo "$PWD"/build/myacheboy_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

# Lintian with every tag shown, the informational and pedantic ones and those the package overrides
# (with the reason it gives), must find no error and no warning. Its exit status tells only whether
# it ran: with the overridden tags shown, it would count them too.
lint=$(lintian --display-info --pedantic --show-overrides --fail-on none "$deb")
echo "lintian:"
echo "${lint:-(nothing to report)}"
if grep -q '^[EW]: ' <<<"$lint"; then
    echo "lintian finds errors or warnings in $(basename "$deb")" >&2
    exit 1
fi

# --reinstall: a package of the same version installed earlier is replaced by this one.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall \
    --no-install-recommends "$deb"
installed=yes
for file in /usr/games/myacheboy /usr/share/applications/myacheboy.desktop \
    /usr/share/icons/hicolor/48x48/apps/myacheboy.png \
    /usr/share/icons/hicolor/scalable/apps/myacheboy.svg \
    /usr/share/metainfo/myacheboy.metainfo.xml /usr/share/man/man6/myacheboy.6.gz \
    /usr/share/doc/myacheboy/copyright /usr/share/doc/myacheboy/changelog.Debian.gz; do
    [ -f "$file" ] || { echo "The package did not install $file" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/myacheboy.desktop

# The manual page's OPTIONS name the options the program's help names, no more and no fewer.
options() { grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u; }
help_options=$(/usr/games/myacheboy --help | grep -E '^  -' | options)
page_options=$(zcat /usr/share/man/man6/myacheboy.6.gz | sed -n '/^\.SH OPTIONS/,/^\.SH /p' |
    grep -A1 '^\.TP' | grep -v '^\.TP' | sed 's/\\-/-/g' | options)
if [ "$help_options" != "$page_options" ] || [ -z "$help_options" ]; then
    echo "The manual page's options differ from the program's:" >&2
    diff <(echo "$help_options") <(echo "$page_options") >&2 || true
    exit 1
fi
echo "The manual page names the program's options: ${help_options//$'\n'/ }"

# Xvfb writes its display number to the descriptor -displayfd names once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XAUTHORITY
mkdir -m 700 "$work/runtime"
# Started as the desktop entry starts it. A session bus that is not there, so that Qt neither
# reaches the desktop's bus nor starts one.
start=$(sed -n 's/^Exec=//p' /usr/share/applications/myacheboy.desktop | head -n 1)
XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-bus" \
    "$start" &
game_pid=$!
windows=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game_pid") ||
    { echo "The installed game showed no window within 30 s" >&2; exit 1; }
window=${windows%%$'\n'*}
title=$(xdotool getwindowname "$window")
[ "$title" = "Мячебой" ] || { echo "The game's window is called \"$title\"" >&2; exit 1; }
echo "The installed game shows its window \"$title\""
# Ctrl+Q held as long as a person holds it.
xdotool windowfocus --sync "$window" keydown ctrl+q sleep 0.2 keyup ctrl+q
timeout 10 tail --pid="$game_pid" -f /dev/null ||
    { echo "The installed game did not quit on Ctrl+Q within 10 s" >&2; exit 1; }
wait "$game_pid" || { echo "The installed game exited with status $?" >&2; exit 1; }
game_pid=

"${as_root[@]}" apt-get remove -y -q myacheboy
installed=
if dpkg-query -W -f='${Status}' myacheboy 2>/dev/null | grep -q 'ok installed'; then
    echo "apt-get remove left myacheboy installed" >&2
    exit 1
fi
echo "The package installed, showed the game's window and was removed: $(basename "$deb")"
