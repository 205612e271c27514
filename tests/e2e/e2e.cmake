# Tests of the real game: a full play in a private X server read through the
# accessibility bus, every way of ending the game, and the desktop install.
# Leak detection stays on; the suppressions name system libraries only.
set(VENTOLO_E2E_ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")

# pyatspi is packaged for the system's Python only.
find_program(VENTOLO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)

add_test(NAME e2e_play
         COMMAND ${VENTOLO_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/play.py
                 --run-dir ${VENTOLO_RUN_DIR} --shots ${CMAKE_CURRENT_BINARY_DIR}/e2e-shots)
set_tests_properties(e2e_play PROPERTIES
                     ENVIRONMENT "${VENTOLO_E2E_ENVIRONMENT}"
                     TIMEOUT 300)

add_test(NAME e2e_endings
         COMMAND ${VENTOLO_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/endings.py
                 --run-dir ${VENTOLO_RUN_DIR})
set_tests_properties(e2e_endings PROPERTIES
                     ENVIRONMENT "${VENTOLO_E2E_ENVIRONMENT}"
                     TIMEOUT 240)

add_test(NAME e2e_nodisplay
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:ventolo>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/nodisplay -P ${CMAKE_CURRENT_LIST_DIR}/nodisplay.cmake)
set_tests_properties(e2e_nodisplay PROPERTIES TIMEOUT 120)

add_test(NAME e2e_install
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check
                 -P ${CMAKE_CURRENT_LIST_DIR}/checkinstall.cmake)
set_tests_properties(e2e_install PROPERTIES TIMEOUT 120)
