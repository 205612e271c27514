# Tests of the real game: a full play in a private X server read through the
# accessibility bus, and the desktop install.

# pyatspi is packaged for the system's Python only.
find_program(VENTOLO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)

add_test(NAME e2e_play
         COMMAND ${VENTOLO_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/play.py
                 --run-dir ${VENTOLO_RUN_DIR} --shots ${CMAKE_CURRENT_BINARY_DIR}/e2e-shots)
set_tests_properties(e2e_play PROPERTIES
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
                     TIMEOUT 300)

# One friendly match in a window: the display keeps its size and configuration.
add_test(NAME e2e_windowed
         COMMAND ${VENTOLO_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/play.py --windowed
                 --run-dir ${VENTOLO_RUN_DIR} --shots ${CMAKE_CURRENT_BINARY_DIR}/e2e-windowed-shots)
set_tests_properties(e2e_windowed PROPERTIES
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
                     TIMEOUT 180)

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
