// Builds the DXF text of a drawing, group by group.
#pragma once
#include <string>
#include "zvdb_database.h"

namespace zvdb::dxf {

class Writer {
 public:
  explicit Writer(const ZvDbDatabase& database) : database_(database) {}
  std::string text();
  // Objects that text() had to leave out because a writer held them open.
  size_t leftOut() const { return leftOut_; }

 private:
  void group(int code, std::string_view value);
  void real(int code, double value);
  void degrees(int code, double radians);
  void integer(int code, long value);
  void point(int baseCode, double x, double y, double z);
  void point(int baseCode, const ZvGePoint3d& p) { point(baseCode, p.x, p.y, p.z); }
  // A text value in the drawing's code page.
  std::string encoded(const std::wstring& value) const;

  void header();
  void headerVariable(const char* name);
  // TABLE, its name and entry count, and the start of its first entry.
  void tableStart(const char* name, size_t entries);
  void tables();
  void lineTypeTable();
  void layerTable();
  void styleTable();
  void entities();
  void entity(const ZvDbEntity& entity);
  std::string layerName(const ZvDbEntity& entity);
  void entityStart(const char* kind, const ZvDbEntity& entity);
  void polyline(const ZvDbPolyline& polyline);

  const ZvDbDatabase& database_;
  std::string out_;
  size_t leftOut_ = 0;
};

}  // namespace zvdb::dxf
