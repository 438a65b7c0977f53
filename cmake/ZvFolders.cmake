# zv_add_folders(FOLDER...): adds each folder, relative to the current source folder, to the
# build. Every one named is part of the product, so a folder that is missing or has no
# CMakeLists.txt stops the configure step with its name instead of leaving its part out.
function(zv_add_folders)
  foreach(zv_folder ${ARGN})
    set(zv_folder_path ${CMAKE_CURRENT_SOURCE_DIR}/${zv_folder})
    if(NOT EXISTS ${zv_folder_path}/CMakeLists.txt)
      message(FATAL_ERROR "The build needs the folder ${zv_folder} (${zv_folder_path}) with its CMakeLists.txt, "
                          "and it is missing.")
    endif()
    add_subdirectory(${zv_folder})
  endforeach()
endfunction()
