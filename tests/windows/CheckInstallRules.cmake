# Installs the built game under several prefixes, each into a DESTDIR of its own as CPack stages its
# package, and checks what lands where: the program in <prefix>/games, the manual page and the
# documents, and the desktop entry whose Exec lines name the program by the path it has once
# installed (never the DESTDIR), quoted where the path needs it. A prefix the entry cannot name is
# refused. --strip also drops the compiler's and linker's notes.
# cmake -DBUILD_DIR=<build dir> -DWORK_DIR=<scratch dir> -DREADELF=<readelf> -P CheckInstallRules.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: its name; the prefix; --strip or nothing; the program as the Exec lines must name it,
# or "refused".
set(cases
    "package|/usr|--strip|/usr/games/myacheboy"
    "home|/home/player/.local||/home/player/.local/games/myacheboy"
    "space|/opt/table tennis||\"/opt/table tennis/games/myacheboy\""
    "parenthesis|/opt/games(old)||\"/opt/games(old)/games/myacheboy\""
    "dollar|/opt/a$b||refused"
    "quote|/opt/a\"b||refused")

file(REMOVE_RECURSE "${WORK_DIR}")
set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 prefix)
    list(GET fields 2 strip)
    list(GET fields 3 expected)
    set(destdir "${WORK_DIR}/${name}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${destdir}"
                ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}" ${strip}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)

    if(expected STREQUAL "refused")
        if(status EQUAL 0 OR NOT errors MATCHES "The desktop entry cannot name the program")
            string(APPEND failures "${name}: the prefix ${prefix} was not refused (${status}): ${errors}\n")
        endif()
        continue()
    endif()
    if(NOT status EQUAL 0)
        string(APPEND failures "${name}: the install failed (${status}): ${errors}\n")
        continue()
    endif()

    set(root "${destdir}${prefix}")
    foreach(file games/myacheboy share/man/man6/myacheboy.6.gz share/doc/myacheboy/copyright
            share/doc/myacheboy/changelog.Debian.gz share/metainfo/myacheboy.metainfo.xml)
        if(NOT EXISTS "${root}/${file}")
            string(APPEND failures "${name}: no ${file} under ${root}\n")
        endif()
    endforeach()

    file(STRINGS "${root}/share/applications/myacheboy.desktop" exec_lines REGEX "^Exec=")
    set(wanted "Exec=${expected}" "Exec=${expected} --host" "Exec=${expected} --join")
    if(NOT exec_lines STREQUAL wanted)
        string(APPEND failures "${name}: the desktop entry's Exec lines are \"${exec_lines}\", "
                               "not \"${wanted}\"\n")
    endif()

    if(strip)
        execute_process(COMMAND "${READELF}" --section-headers --wide "${root}/games/myacheboy"
                        OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
        if(sections MATCHES " \\.comment | \\.note ")
            string(APPEND failures "${name}: the stripped program keeps .comment or .note\n")
        endif()
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
