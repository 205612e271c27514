# Unit tests: the pure rules, the roster files and the display-mode switch.
function(ventolo_unit_test name library)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${library} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

ventolo_unit_test(test_rules ventolo_rules
  ${CMAKE_CURRENT_LIST_DIR}/rules/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/suites.h
  ${CMAKE_CURRENT_LIST_DIR}/rules/test_numbertext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/test_random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/test_oddsbands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/test_goalminutes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/test_matchminute.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/test_outcome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/test_stake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/test_payout.cpp
)

ventolo_unit_test(test_roster ventolo_game
  ${CMAKE_CURRENT_LIST_DIR}/roster/test_rosterfiles.cpp
)
target_compile_definitions(test_roster PRIVATE VENTOLO_DATA_DIR="${PROJECT_SOURCE_DIR}/data")

ventolo_unit_test(test_display ventolo_game
  ${CMAKE_CURRENT_LIST_DIR}/display/recordingdisplaymodes.h
  ${CMAKE_CURRENT_LIST_DIR}/display/test_displaymodes.cpp
)

ventolo_unit_test(test_commandline ventolo_game
  ${CMAKE_CURRENT_LIST_DIR}/shell/test_commandline.cpp
)
target_compile_definitions(test_commandline PRIVATE VENTOLO_VERSION="${PROJECT_VERSION}")
