# zv_add_test(NAME SOURCES ... [LIBS ...] [SERIAL])
# One GoogleTest executable, run by ctest through Wine. SERIAL marks tests that send real
# input: the foreground window is one per display, so they must not run side by side; as
# they run alone, they run on one processor with the wineserver (tools/one_processor.sh).
function(zv_add_test name)
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE GTest::gtest_main ${T_LIBS})
  if(T_SERIAL)
    add_test(NAME ${name}
             COMMAND ${CMAKE_SOURCE_DIR}/tools/one_processor.sh ${ZV_WINE}
                     $<TARGET_FILE:${name}> --gtest_brief=1
             WORKING_DIRECTORY ${ZV_BIN_DIR})
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${ZV_BIN_DIR})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()
