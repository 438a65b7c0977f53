# Selection sets, documents and transactions, and running object snaps: their sources
# joined to zvcore.dll.
file(GLOB ZVCORE_SELECTION_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/selection/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/documents/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/snaps/*.cpp)
target_sources(zvcore PRIVATE ${ZVCORE_SELECTION_SOURCES})
# The three folders include each other's internal headers by folder name.
target_include_directories(zvcore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
