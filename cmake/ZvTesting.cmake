# zv_add_test(NAME SOURCES ... [LIBS ...] [SERIAL])
# One GoogleTest executable, run by ctest through Wine. SERIAL marks tests that send real
# input: the foreground window is one per display, so they must not run side by side.
function(zv_add_test name)
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE GTest::gtest_main ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${ZV_BIN_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  if(T_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
