# The C++ runtime DLLs ship next to our binaries, as a Windows product ships its runtime;
# every binary links the same copies so C++ objects may cross our DLL boundaries.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE zv_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                OUTPUT_VARIABLE zv_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE zv_libwinpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(dll ${zv_libstdcxx} ${zv_libgcc} ${zv_libwinpthread})
  if(NOT IS_ABSOLUTE "${dll}" OR NOT EXISTS "${dll}")
    message(FATAL_ERROR "C++ runtime DLL not found: ${dll}")
  endif()
  file(COPY ${dll} DESTINATION ${ZV_BIN_DIR})
endforeach()
