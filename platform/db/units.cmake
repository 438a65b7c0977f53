# The distance and angle text of zvdb21.dll: portable readers and formatters (also built
# natively for fuzzing, see tools/fuzz.sh) and their exported wrappers.
set(ZVDB_UNITS_DIR ${CMAKE_CURRENT_LIST_DIR}/units)
list(APPEND ZVDB_SOURCES
  ${ZVDB_UNITS_DIR}/angle_format.cpp
  ${ZVDB_UNITS_DIR}/angle_parse.cpp
  ${ZVDB_UNITS_DIR}/distance_format.cpp
  ${ZVDB_UNITS_DIR}/distance_parse.cpp
  ${ZVDB_UNITS_DIR}/number_digits.cpp
  ${ZVDB_UNITS_DIR}/text_scanner.cpp
  ${ZVDB_UNITS_DIR}/units_exports.cpp)
list(APPEND ZVDB_DEF ${ZVDB_UNITS_DIR}/zvdb_units.def)
