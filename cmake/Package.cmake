# The Debian package, made by CPack from the install rules: `cpack -G DEB` in a build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME myacheboy)
set(CPACK_PACKAGE_CONTACT "Myacheboy maintainers <maintainers@users.noreply.c-seed-96ce8342.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "table tennis for two players, people or computers")
# CPack indents each line of the long description as the control file wants it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A ball flies between two paddles; each player returns it, and a ball that\n"
    "gets past a paddle gives the opponent a point. Each paddle is driven by two\n"
    "keys or gamepad buttons, by the mouse, or by a computer player of three\n"
    "levels, and the ball's speed follows one of three modes. The interface is in\n"
    "Russian, or in English on a desktop in another language.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Recommended, not required: SDL2 reads the gamepads; the game loads it at run time and plays
# without it. It needs 2.0.9 (SDL_GameControllerMappingForDeviceIndex), see input/sdl/SdlApi.h.
# Qt's own texts (the colour dialog, standard buttons) speak the desktop's language with Qt's
# catalogues installed, and English without them. Qt loads its platform plugin at run time, where
# dpkg-shlibdeps cannot see it: X11's comes with Qt's GUI library, which shlibdeps finds; Wayland's
# is a package of its own, which an X11 desktop never loads.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libsdl2-2.0-0 (>= 2.0.9), qt6-translations-l10n, qt6-wayland")
include(CPack)
