# Benchmarks: built with everything, never run by ctest. tools/bench.sh runs every one
# that zv_register_benchmark listed, from the list written to bin/benchmarks.txt.

# Figures printed in the one form the bench command collects (tests/bench/bench_figures.h).
add_library(zvbench_figures INTERFACE)
target_include_directories(zvbench_figures INTERFACE ${CMAKE_SOURCE_DIR}/tests/bench)

# zv_register_benchmark(TARGET): puts an executable on the bench command's list.
function(zv_register_benchmark target)
  target_link_libraries(${target} PRIVATE zvbench_figures)
  set_property(GLOBAL APPEND PROPERTY ZV_BENCHMARKS ${target})
endfunction()

# Called once every folder has registered its benchmarks: one executable name a line.
function(zv_write_benchmark_list)
  get_property(benchmarks GLOBAL PROPERTY ZV_BENCHMARKS)
  set(names "")
  foreach(target ${benchmarks})
    string(APPEND names "$<TARGET_FILE_NAME:${target}>\n")
  endforeach()
  file(GENERATE OUTPUT ${ZV_BIN_DIR}/benchmarks.txt CONTENT "${names}")
endfunction()
