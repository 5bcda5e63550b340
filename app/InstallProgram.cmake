# Run by the install rules once the program is installed; app/CMakeLists.txt sets game_dir,
# applications_dir, desktop_entry, work_dir and strip_program. Where the install strips (CPack,
# cmake --install --strip), it also drops the compiler's and linker's version notes (.comment,
# .note), which Debian's dh_strip drops too. Then it installs the desktop entry with each Exec line
# naming the program by its full path.
foreach(dir game_dir applications_dir)
    cmake_path(ABSOLUTE_PATH ${dir} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
endforeach()
set(game "${game_dir}/myacheboy")

if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND "${strip_program}" --remove-section=.comment --remove-section=.note
                            "$ENV{DESTDIR}${game}" COMMAND_ERROR_IS_FATAL ANY)
endif()

# A path with a character the desktop entry reserves is quoted; one with a character that would
# also need escaping inside the quotes is refused.
if(game MATCHES "[\"`$\\\\]")
    message(FATAL_ERROR "The desktop entry cannot name the program at ${game}: choose another prefix")
elseif(game MATCHES "[ \t\n'<>~|&;*?#()]")
    set(command "\"${game}\"")
else()
    set(command "${game}")
endif()
file(READ "${desktop_entry}" entry)
string(REGEX REPLACE "(^|\n)Exec=myacheboy( |\n)" "\\1Exec=${command}\\2" entry "${entry}")
if(entry MATCHES "(^|\n)Exec=myacheboy")
    message(FATAL_ERROR "${desktop_entry} has an Exec line the install could not rewrite")
endif()
file(WRITE "${work_dir}/installed/myacheboy.desktop" "${entry}")
file(INSTALL "${work_dir}/installed/myacheboy.desktop" DESTINATION "${applications_dir}"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
