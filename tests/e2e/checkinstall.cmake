# Installs the build into a fresh prefix and checks what a desktop gets:
#   cmake -DBUILD_DIR=<build tree> -DPREFIX=<empty folder> -P checkinstall.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR PREFIX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(game ${PREFIX}/lib/ventolo)
foreach(file bin/ventolo bin/ventolo-sim lib/ventolo/ventolo lib/ventolo/ventolo-guard lib/ventolo/data/res.exe
             lib/ventolo/data/tvh.tip lib/ventolo/data/ktvh.tip lib/ventolo/data/stvh.tip
             share/applications/ventolo.desktop share/metainfo/org.example.ventolo.metainfo.xml
             share/man/man6/ventolo.6.gz share/man/man6/ventolo-sim.6.gz
             share/doc/ventolo/copyright)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
foreach(program bin/ventolo bin/ventolo-sim lib/ventolo/ventolo lib/ventolo/ventolo-guard lib/ventolo/data/res.exe)
  execute_process(COMMAND test -x ${PREFIX}/${program} RESULT_VARIABLE not_executable)
  if(not_executable)
    message(FATAL_ERROR "${program} is installed without the right to run")
  endif()
endforeach()

# Every icon size that the sources hold, in the place the icon theme looks.
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
file(GLOB sizes RELATIVE ${source_dir}/assets/icons/hicolor ${source_dir}/assets/icons/hicolor/*)
list(LENGTH sizes count)
if(count EQUAL 0)
  message(FATAL_ERROR "no icons found in ${source_dir}/assets/icons/hicolor")
endif()
foreach(size IN LISTS sizes)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/ventolo.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "the ${size} px icon is not at ${icon}")
  endif()
endforeach()

execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/ventolo.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
# Whole lines; read as text, since a list would split them at the semicolons.
file(READ ${PREFIX}/share/applications/ventolo.desktop entry)
foreach(line "Name=Ventolo" "Icon=ventolo" "Exec=ventolo" "Actions=windowed;"
             "[Desktop Action windowed]" "Name=Hrát v okně" "Exec=ventolo --windowed")
  string(FIND "\n${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()

# The launcher must reach the game from anywhere. With no display at all the
# game says so and stops, which shows the launcher found and started it.
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
                        ASAN_OPTIONS=detect_leaks=0 ${PREFIX}/bin/ventolo
                WORKING_DIRECTORY /
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 30)
if(NOT out MATCHES "^Ventolo: ")
  message(FATAL_ERROR "the launcher did not start the game (${result}): ${out}")
endif()

# The launcher's own steps up to the exec, run beside it, end in the folder
# that holds data/.
file(READ ${PREFIX}/bin/ventolo launcher)
string(REPLACE "exec ./ventolo \"$@\"" "pwd" probe "${launcher}")
file(WRITE ${PREFIX}/bin/ventolo-where "${probe}")
file(CHMOD ${PREFIX}/bin/ventolo-where PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${PREFIX}/bin/ventolo-where WORKING_DIRECTORY /
                OUTPUT_VARIABLE where OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE ${PREFIX}/bin/ventolo-where)
file(REAL_PATH ${game} game_real)
if(NOT where STREQUAL game_real)
  message(FATAL_ERROR "the launcher starts the game in ${where}, not in ${game_real}")
endif()
message(STATUS "install into ${PREFIX}: ok")
