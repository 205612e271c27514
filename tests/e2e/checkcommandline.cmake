# The game's command line, run as a player runs it and with no display at all:
#   cmake -DGAME=<ventolo binary> -DVERSION=<project version> -P checkcommandline.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var GAME VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

# Runs the game without any display; sets status, out and err.
function(play)
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
                          ASAN_OPTIONS=detect_leaks=0 ${GAME} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr
                  TIMEOUT 30)
  set(status ${result} PARENT_SCOPE)
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

function(fail what)
  message(FATAL_ERROR "ventolo ${ARGN}: ${what} (status ${status})\nstdout: ${out}\nstderr: ${err}")
endfunction()

foreach(arguments "--help" "--windowed;--help")
  play(${arguments})
  if(NOT status EQUAL 0 OR NOT out MATCHES "^Použití: ventolo" OR NOT out MATCHES "--windowed")
    fail("the help is not printed" ${arguments})
  endif()
  if(NOT err STREQUAL "")
    fail("the help writes to stderr" ${arguments})
  endif()
endforeach()

play(--version)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Ventolo ${VERSION}\n" OR NOT err STREQUAL "")
  fail("the version is not printed" --version)
endif()

foreach(arguments "--fullscreen" "-platform;offscreen" "hra")
  play(${arguments})
  if(NOT status EQUAL 2)
    fail("a bad argument does not end with status 2" ${arguments})
  endif()
  if(NOT out STREQUAL "" OR NOT err MATCHES "^ventolo: [^\n]+\n$")
    fail("a bad argument is not one line on stderr alone" ${arguments})
  endif()
endforeach()
message(STATUS "command line: ok")
