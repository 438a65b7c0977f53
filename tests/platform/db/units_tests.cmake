# Distance and angle text of zvdb21.dll, through its exports.
zv_add_test(zvdb_units_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/units/distance_text_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/units/getang_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/units/qformat_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/units/unit_round_trip_tests.cpp
  LIBS zvdb21)
# The tests set the working header directly, through the database's own header.
target_include_directories(zvdb_units_tests PRIVATE ${CMAKE_SOURCE_DIR}/platform/db/include)
