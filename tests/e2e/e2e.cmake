# Tests of the real game: a full play in a private X server read through the
# accessibility bus, the window on dense desktops, and the desktop install.

# pyatspi is packaged for the system's Python only.
find_program(VENTOLO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)

# A script that starts the built game in a private X server, in each of the
# tests' locales.
function(ventolo_e2e_test name script timeout)
  ventolo_add_test(NAME ${name}
                   COMMAND ${VENTOLO_SYSTEM_PYTHON} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script}
                           --run-dir ${VENTOLO_RUN_DIR}
                           --shots ${CMAKE_CURRENT_BINARY_DIR}/e2e-shots/${name}-@LOCALE@
                   ENVIRONMENT ASAN_OPTIONS=detect_leaks=0
                   PROPERTIES TIMEOUT ${timeout})
endfunction()

ventolo_e2e_test(e2e_play play.py 300)
ventolo_e2e_test(e2e_hidpi hidpi.py 180)

add_test(NAME e2e_install
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check
                 -P ${CMAKE_CURRENT_LIST_DIR}/checkinstall.cmake)
set_tests_properties(e2e_install PROPERTIES TIMEOUT 120)
