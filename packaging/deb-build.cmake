# The settings of the build that the Debian package is made from:
#   cmake -C packaging/deb-build.cmake -S . -B build-deb
# The launcher and ventolo-sim go to /usr/games, the game and its data/ to
# /usr/lib/ventolo, and all of Debian's hardening flags apply.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(VENTOLO_TESTS OFF CACHE BOOL "")
set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "")
set(VENTOLO_INSTALL_BIN_DIR games CACHE STRING "")
set(VENTOLO_INSTALL_GAME_DIR lib/ventolo CACHE STRING "")

get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  # Run in the source folder, so that its path is mapped out of the binaries.
  execute_process(COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          dpkg-buildflags --get ${kind}
                  WORKING_DIRECTORY ${source_dir}
                  OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(CMAKE_CXX_FLAGS "${debian_CPPFLAGS} ${debian_CXXFLAGS}" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "${debian_LDFLAGS}" CACHE STRING "")
