# Tests of the real game: a full play in a private X server read through the
# accessibility bus, the window on dense desktops and on displays without
# 800 x 600, in weston natively and through Xwayland, every way of ending the
# game, and the desktop install. Leak detection stays on; the suppressions name
# system libraries only.
set(VENTOLO_E2E_ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")

# pyatspi is packaged for the system's Python only.
find_program(VENTOLO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)

# A script that starts the built game in a private X server, in each of the
# tests' locales; further arguments go to the script.
function(ventolo_e2e_test name script timeout)
  ventolo_add_test(NAME ${name}
                   COMMAND ${VENTOLO_SYSTEM_PYTHON} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script}
                           --run-dir ${VENTOLO_RUN_DIR} ${ARGN}
                   ENVIRONMENT ${VENTOLO_E2E_ENVIRONMENT}
                   PROPERTIES TIMEOUT ${timeout})
endfunction()

set(shots ${CMAKE_CURRENT_BINARY_DIR}/e2e-shots)
ventolo_e2e_test(e2e_play play.py 300 --shots ${shots}/play-@LOCALE@)
ventolo_e2e_test(e2e_hidpi hidpi.py 180 --shots ${shots}/hidpi-@LOCALE@)
ventolo_e2e_test(e2e_endings endings.py 420)
# Starts in conditions somebody else chose: a foreign working directory with
# a data/ of its own, closed standard streams, the lock's place taken, run
# folders others can change, unsound scales, few open files, no /proc, the
# limit of processes.
ventolo_e2e_test(e2e_harshstarts harshstarts.py 720)
# The menu, a friendly match and a whole ticket with the keyboard alone.
ventolo_e2e_test(e2e_keyboard keyboard.py 300 --shots ${shots}/keyboard-@LOCALE@)
# A friendly match and a whole ticket through the accessibility bus alone, as
# a screen reader plays them, with what it would speak collected.
ventolo_e2e_test(e2e_screenreader screenreader.py 300 --shots ${shots}/screenreader-@LOCALE@)
# Natively on Wayland and through Xwayland, in weston: the output filled by
# scaling, F11, the signals and one instance there too.
ventolo_e2e_test(e2e_wayland wayland.py 300 --shots ${shots}/wayland-@LOCALE@)

add_test(NAME e2e_nodisplay
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:ventolo>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/nodisplay -P ${CMAKE_CURRENT_LIST_DIR}/nodisplay.cmake)
set_tests_properties(e2e_nodisplay PROPERTIES TIMEOUT 120)

# One friendly match in a window: the display keeps its size and configuration.
ventolo_e2e_test(e2e_windowed play.py 180 --windowed --shots ${shots}/windowed-@LOCALE@)

add_test(NAME e2e_install
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check
                 -P ${CMAKE_CURRENT_LIST_DIR}/checkinstall.cmake)
set_tests_properties(e2e_install PROPERTIES TIMEOUT 120)

add_test(NAME e2e_commandline
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:ventolo> -DVERSION=${PROJECT_VERSION}
                 -P ${CMAKE_CURRENT_LIST_DIR}/checkcommandline.cmake)
set_tests_properties(e2e_commandline PROPERTIES TIMEOUT 120)

# Builds the Debian package in a Release tree of its own. It uses both cores,
# so it runs alone.
add_test(NAME e2e_package
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/package -DVERSION=${PROJECT_VERSION}
                 -DLAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
                 -P ${CMAKE_CURRENT_LIST_DIR}/checkpackage.cmake)
set_tests_properties(e2e_package PROPERTIES TIMEOUT 1800 RUN_SERIAL TRUE)
