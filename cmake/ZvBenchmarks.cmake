# Benchmarks: built with everything, never run by ctest. tools/bench.sh runs every one
# named in the list at the end of the top-level CMakeLists.txt, from bin/benchmarks.txt.

# Figures printed in the one form the bench command collects (tests/bench/bench_figures.h).
add_library(zvbench_figures INTERFACE)
target_include_directories(zvbench_figures INTERFACE ${CMAKE_SOURCE_DIR}/tests/bench)

# zv_list_benchmarks(TARGET...): called once every folder has made its targets. Each gets the
# figure lines, and bin/benchmarks.txt names their executables, one a line.
function(zv_list_benchmarks)
  set(names "")
  foreach(target ${ARGN})
    target_link_libraries(${target} PRIVATE zvbench_figures)
    string(APPEND names "$<TARGET_FILE_NAME:${target}>\n")
  endforeach()
  file(GENERATE OUTPUT ${ZV_BIN_DIR}/benchmarks.txt CONTENT "${names}")
endfunction()
