# Starts the game where it finds no display it can use and checks that it says
# so in one line and exits with status 1, instead of aborting:
#   cmake -DGAME=<ventolo binary> -DWORK=<empty folder> -P nodisplay.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var GAME WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(expected "Ventolo: není k dispozici žádný displej (nastavte DISPLAY nebo hru spusťte pod Xvfb).\n")
set(alone --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=WAYLAND_SOCKET
          --unset=QT_QPA_PLATFORM --unset=XDG_SESSION_TYPE XDG_RUNTIME_DIR=${WORK})

# Each case: a name, then the variables it sets on top of a session with none,
# all parted by "|".
set(cases
  "no X server and no compositor|"
  "a Wayland display named, no compositor|WAYLAND_DISPLAY=wayland-nobody"
  "a Wayland session, no compositor|XDG_SESSION_TYPE=wayland"
  "Wayland asked for, no compositor|QT_QPA_PLATFORM=wayland"
  "an X display that does not answer|DISPLAY=:4093"
  "Wayland asked for while an X display is named|QT_QPA_PLATFORM=wayland|DISPLAY=:4093"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${alone} ${parts} ${GAME}
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  if(NOT result STREQUAL "1" OR NOT err STREQUAL expected OR NOT out STREQUAL "")
    message(FATAL_ERROR "${name}: status ${result}, said:\n${err}${out}")
  endif()
  message(STATUS "${name}: one line, status 1")
endforeach()
