#!/usr/bin/env python3
"""The rules of who may include whom, stated here and nowhere else, and their check: prints each
#include that breaks them as FILE:LINE and exits with status 1. With --rules, prints the rules.

A quoted include is placed by the header's name, which is unique across the tree (a path next to
the including file, as app's "assets/ball.xpm", is taken as it stands). tests/, bench/, tools/ and
fuzz/ may include anything: only their headers' names are read.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# What each folder may include besides its own files: folders, or single headers by their path.
# A file belongs to the longest folder here that holds it (game/sim/ is game's).
MAY_INCLUDE = {
    # Start-up wires the parts together: of the keyboard backends and the pads it sees only the
    # front door that makes each.
    "app": {"i18n", "i18n/qt", "ui", "screensaver", "game", "input", "session", "session/qt", "net",
            "input/qt/KeyboardBackend.h", "input/sdl/SdlPads.h"},
    "ui": {"i18n", "i18n/qt", "game", "input"},
    "screensaver": {"game"},
    "i18n": set(),
    "i18n/qt": {"i18n"},
    "game": {"i18n", "input"},
    # The session runs the game for a match between two machines; it knows no transport.
    "session": {"i18n", "game", "input"},
    # The pacer of every match on the real clock.
    "session/qt": {"session", "game", "input", "i18n"},
    # The transport under the session, and the network match over it.
    "net": {"session", "session/qt", "game", "input", "i18n"},
    "input": {"i18n"},
    "input/x11": {"input"},
    "input/qt": {"input", "input/x11"},
    "input/sdl": {"i18n", "input"},
}
# Plain C++: no Qt header at all.
PLAIN = {"game", "i18n", "input", "input/x11", "session"}
UNCHECKED = ["tests", "bench", "tools", "fuzz"]

SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q|qt)")


def folder_of(path):
    """The ruled folder that holds `path` (relative to ROOT), else its top folder."""
    holders = [f for f in MAY_INCLUDE if path.startswith(f + "/")]
    return max(holders, key=len, default=path.split("/")[0])


def source_files():
    tops = {folder.split("/")[0] for folder in MAY_INCLUDE} | set(UNCHECKED)
    for top in sorted(tops):
        for directory, _, names in os.walk(os.path.join(ROOT, top)):
            for name in names:
                if SOURCE.search(name):
                    yield os.path.relpath(os.path.join(directory, name), ROOT)


def header_paths(files):
    """Each header's name to its path; a name found twice is itself an error, the first kept."""
    headers, errors = {}, []
    for path in sorted(files):
        name = os.path.basename(path)
        if not path.endswith((".h", ".hpp")):
            continue
        if name in headers:
            errors.append(f"{path}: a second {name} (also {headers[name]}): includes of it "
                          "cannot be placed")
        else:
            headers[name] = path
    return headers, errors


def included_path(path, bracket, name, headers):
    """The path of our own file that an include names, or None for a system or Qt header."""
    if bracket == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
        if os.path.isfile(os.path.join(ROOT, beside)):
            return beside
        return headers.get(os.path.basename(name))
    return headers.get(name)


def breach(folder, target, bracket, name):
    """Why this include breaks the rules, or None."""
    if target is None:
        if folder in PLAIN and QT_HEADER.match(name):
            return f"{folder} is plain C++ and may not include Qt's <{name}>"
        return None
    target_folder = folder_of(target)
    allowed = MAY_INCLUDE[folder]
    if target_folder == folder or target_folder in allowed or target in allowed:
        return None
    shown = f'"{name}"' if bracket == '"' else f"<{name}>"
    return f"{folder} may not include {shown} ({target})"


def print_rules():
    for folder in sorted(MAY_INCLUDE):
        allowed = ", ".join(sorted(MAY_INCLUDE[folder])) or "nothing"
        plain = " (plain C++: no Qt header)" if folder in PLAIN else ""
        print(f"{folder} -> {allowed}{plain}")
    print(f"{', '.join(UNCHECKED)} -> anything")


def main():
    if sys.argv[1:] == ["--rules"]:
        print_rules()
        return 0
    files = list(source_files())
    headers, errors = header_paths(files)
    for path in sorted(files):
        folder = folder_of(path)
        if folder not in MAY_INCLUDE:
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, name = match.groups()
                reason = breach(folder, included_path(path, bracket, name, headers), bracket, name)
                if reason:
                    errors.append(f"{path}:{number}: {reason}")
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"{len(errors)} error(s) against the rules of who may include whom "
              f"({os.path.relpath(__file__, ROOT)} --rules)", file=sys.stderr)
        return 1
    print(f"{len(files)} files: every include keeps the rules of who may include whom")
    return 0


if __name__ == "__main__":
    sys.exit(main())
