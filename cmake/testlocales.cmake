# Every test runs in the C locale and in a Czech session's locale, the
# players' own, whose decimal separator is a comma. ventolo_add_test() takes
# add_test()'s NAME and COMMAND, then ENVIRONMENT entries and further test
# PROPERTIES; LOCALES replaces the two locales where a test needs others.
# "@LOCALE@" in the command becomes the locale's short name (C, cs_CZ), for
# runs that write files of their own.
set(VENTOLO_TEST_LOCALES C cs_CZ.UTF-8)

function(ventolo_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "COMMAND;ENVIRONMENT;PROPERTIES;LOCALES")
  if(NOT arg_LOCALES)
    set(arg_LOCALES ${VENTOLO_TEST_LOCALES})
  endif()
  foreach(locale IN LISTS arg_LOCALES)
    string(REGEX REPLACE "\\..*" "" short ${locale})
    set(test ${arg_NAME})
    if(NOT locale STREQUAL "C")
      set(test ${arg_NAME}_${short})
    endif()
    string(REPLACE "@LOCALE@" ${short} command "${arg_COMMAND}")
    add_test(NAME ${test} COMMAND ${command})
    set_property(TEST ${test} PROPERTY ENVIRONMENT LC_ALL=${locale} LANG=${locale} ${arg_ENVIRONMENT})
    if(arg_PROPERTIES)
      set_tests_properties(${test} PROPERTIES ${arg_PROPERTIES})
    endif()
    if(NOT locale STREQUAL "C")
      set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED locale_${short})
    endif()
  endforeach()
endfunction()

# A locale that is not installed falls back to C without a word, which would
# make its runs prove nothing: these checks fail first instead.
find_program(VENTOLO_LOCALE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
foreach(locale cs_CZ.UTF-8 de_DE.UTF-8)
  string(REGEX REPLACE "\\..*" "" short ${locale})
  add_test(NAME locale_${short}_installed
           COMMAND ${VENTOLO_LOCALE_PYTHON} -c
                   "import locale; locale.setlocale(locale.LC_ALL, '${locale}'); assert locale.localeconv()['decimal_point'] == ','")
  set_tests_properties(locale_${short}_installed PROPERTIES FIXTURES_SETUP locale_${short})
endforeach()
