# The drawing database's sources: objects, entities, layers, undo, services, DXF.
set(ZVDB_DRAWING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/drawing)
list(APPEND ZVDB_SOURCES
  ${ZVDB_DRAWING_DIR}/rigid_motion.cpp
  ${ZVDB_DRAWING_DIR}/object.cpp
  ${ZVDB_DRAWING_DIR}/object_id.cpp
  ${ZVDB_DRAWING_DIR}/database_registry.cpp
  ${ZVDB_DRAWING_DIR}/database.cpp
  ${ZVDB_DRAWING_DIR}/undo_log.cpp
  ${ZVDB_DRAWING_DIR}/open_object.cpp
  ${ZVDB_DRAWING_DIR}/host_application_services.cpp
  ${ZVDB_DRAWING_DIR}/entity.cpp
  ${ZVDB_DRAWING_DIR}/line.cpp
  ${ZVDB_DRAWING_DIR}/circle.cpp
  ${ZVDB_DRAWING_DIR}/circular_arcs.cpp
  ${ZVDB_DRAWING_DIR}/arc.cpp
  ${ZVDB_DRAWING_DIR}/polyline.cpp
  ${ZVDB_DRAWING_DIR}/text.cpp
  ${ZVDB_DRAWING_DIR}/point.cpp
  ${ZVDB_DRAWING_DIR}/layer.cpp
  ${ZVDB_DRAWING_DIR}/dxf_numbers.cpp
  ${ZVDB_DRAWING_DIR}/dxf_strings.cpp
  ${ZVDB_DRAWING_DIR}/dxf_header_variables.cpp
  ${ZVDB_DRAWING_DIR}/dxf_writer.cpp
  ${ZVDB_DRAWING_DIR}/dxf_groups.cpp
  ${ZVDB_DRAWING_DIR}/dxf_lost_properties.cpp
  ${ZVDB_DRAWING_DIR}/dxf_reader.cpp
  ${ZVDB_DRAWING_DIR}/dxf_file.cpp
  ${ZVDB_DRAWING_DIR}/dxf_text_io.cpp
  ${ZVDB_DRAWING_DIR}/dxf_io.cpp
)
