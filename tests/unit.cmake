# Unit tests: the pure rules, the roster files and the display-mode switch.
function(ventolo_unit_test name library)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${library} Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  ventolo_add_test(NAME ${name} COMMAND ${name} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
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

# The rules once more under another comma locale than the players' own.
ventolo_add_test(NAME test_rules COMMAND test_rules ENVIRONMENT QT_QPA_PLATFORM=offscreen
                 LOCALES de_DE.UTF-8)

ventolo_unit_test(test_roster ventolo_roster
  ${CMAKE_CURRENT_LIST_DIR}/roster/test_rosterfiles.cpp
)
target_compile_definitions(test_roster PRIVATE VENTOLO_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
# A roster file that blocks (a named pipe) must fail the test, not hang the run.
set_tests_properties(test_roster PROPERTIES TIMEOUT 60)

ventolo_unit_test(test_display ventolo_display
  ${CMAKE_CURRENT_LIST_DIR}/display/recordingdisplaymodes.h
  ${CMAKE_CURRENT_LIST_DIR}/display/fakecrtc.h
  ${CMAKE_CURRENT_LIST_DIR}/display/test_displaymodes.cpp
)

ventolo_unit_test(test_scaling ventolo_window
  ${CMAKE_CURRENT_LIST_DIR}/window/test_scaling.cpp
)

# The game's side of the guard, with the real guard on a display that is not there.
ventolo_unit_test(test_displayguard ventolo_display
  ${CMAKE_CURRENT_LIST_DIR}/display/test_displayguard.cpp
)
target_compile_definitions(test_displayguard PRIVATE VENTOLO_GUARD="$<TARGET_FILE:ventolo-guard>")
add_dependencies(test_displayguard ventolo-guard)

ventolo_unit_test(test_guardargs ventolo_randr
  ${CMAKE_CURRENT_LIST_DIR}/display/test_guardargs.cpp
)

ventolo_unit_test(test_instancename ventolo_process
  ${CMAKE_CURRENT_LIST_DIR}/process/test_instancename.cpp
)

ventolo_unit_test(test_ownedpath ventolo_process
  ${CMAKE_CURRENT_LIST_DIR}/process/test_ownedpath.cpp
)

ventolo_unit_test(test_doorbell ventolo_process
  ${CMAKE_CURRENT_LIST_DIR}/process/test_doorbell.cpp
)

ventolo_unit_test(test_singleinstance ventolo_process
  ${CMAKE_CURRENT_LIST_DIR}/process/test_singleinstance.cpp
)
# A ring that blocks on a stopped game must fail these, not hang the run.
set_tests_properties(test_doorbell test_doorbell_cs_CZ test_singleinstance test_singleinstance_cs_CZ
                     PROPERTIES TIMEOUT 120)

ventolo_unit_test(test_commandline ventolo_app
  ${CMAKE_CURRENT_LIST_DIR}/app/test_commandline.cpp
)

ventolo_unit_test(test_terminationsignals ventolo_process
  ${CMAKE_CURRENT_LIST_DIR}/process/test_terminationsignals.cpp
)
target_compile_definitions(test_commandline PRIVATE VENTOLO_VERSION="${PROJECT_VERSION}")

ventolo_unit_test(test_detachedstart ventolo_game
  ${CMAKE_CURRENT_LIST_DIR}/game/test_detachedstart.cpp
)
target_compile_definitions(test_detachedstart PRIVATE
  VENTOLO_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
  VENTOLO_RES="$<TARGET_FILE:ventolo_res>")
add_dependencies(test_detachedstart ventolo_res)
