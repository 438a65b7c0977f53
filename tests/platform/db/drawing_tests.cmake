# Tests of the drawing database, its DXF files (checked again by ezdxf), and its benchmark.
set(ZVDB_DRAWING_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/drawing)
zv_add_test(zvdb_drawing_tests
  SOURCES
    ${ZVDB_DRAWING_TESTS}/objects_test.cpp
    ${ZVDB_DRAWING_TESTS}/header_values_test.cpp
    ${ZVDB_DRAWING_TESTS}/undo_test.cpp
    ${ZVDB_DRAWING_TESTS}/motion_test.cpp
    ${ZVDB_DRAWING_TESTS}/polyline_test.cpp
    ${ZVDB_DRAWING_TESTS}/dxf_numbers_test.cpp
    ${ZVDB_DRAWING_TESTS}/dxf_test.cpp
    ${ZVDB_DRAWING_TESTS}/dxf_hostile_test.cpp
    ${ZVDB_DRAWING_TESTS}/sample_drawing.cpp
    ${ZVDB_DRAWING_TESTS}/demo_drawing_test.cpp
    # Internal to the library, so built in again to be tested on its own.
    ${CMAKE_SOURCE_DIR}/platform/db/drawing/dxf_numbers.cpp
  LIBS zvdb21)
target_include_directories(zvdb_drawing_tests PRIVATE ${CMAKE_SOURCE_DIR}/platform/db/drawing
                                                   ${CMAKE_SOURCE_DIR}/platform/db/include)
# The sample drawings, where the tests (which run in bin) find them.
configure_file(${CMAKE_SOURCE_DIR}/examples/demo.dxf ${ZV_BIN_DIR}/examples/demo.dxf COPYONLY)
# The DXF tests leave their files in bin/dxf_samples for the ezdxf check below.
set_tests_properties(zvdb_drawing_tests PROPERTIES FIXTURES_SETUP zvdb_dxf_samples)

add_test(NAME zvdb_dxf_ezdxf_check
  COMMAND /usr/bin/python3 ${ZVDB_DRAWING_TESTS}/ezdxf_check.py
          ${ZV_BIN_DIR}/dxf_samples ${CMAKE_SOURCE_DIR}/examples)
set_tests_properties(zvdb_dxf_ezdxf_check PROPERTIES FIXTURES_REQUIRED zvdb_dxf_samples TIMEOUT 300)

# Drawings of other programs: ezdxf writes them in three releases, the test reads them and
# saves them back into bin/other_programs, and ezdxf compares the saved ones with them.
add_test(NAME zvdb_other_programs_made
         COMMAND /usr/bin/python3 ${ZVDB_DRAWING_TESTS}/other_programs.py make ${ZV_BIN_DIR}/other_programs)
set_tests_properties(zvdb_other_programs_made PROPERTIES FIXTURES_SETUP zvdb_other_programs_made TIMEOUT 300)
zv_add_test(zvdb_other_programs_test SOURCES ${ZVDB_DRAWING_TESTS}/other_programs_test.cpp LIBS zvdb21)
set_tests_properties(zvdb_other_programs_test PROPERTIES FIXTURES_REQUIRED zvdb_other_programs_made
                     FIXTURES_SETUP zvdb_other_programs_saved)
add_test(NAME zvdb_other_programs_compared
         COMMAND /usr/bin/python3 ${ZVDB_DRAWING_TESTS}/other_programs.py compare ${ZV_BIN_DIR}/other_programs)
set_tests_properties(zvdb_other_programs_compared PROPERTIES
                     FIXTURES_REQUIRED "zvdb_other_programs_made;zvdb_other_programs_saved" TIMEOUT 300)

# Not a test: prints items per second for building, rolling back and saving a large drawing.
add_executable(zvdb_bench ${ZVDB_DRAWING_TESTS}/drawing_bench.cpp)
target_link_libraries(zvdb_bench PRIVATE zvdb21)
