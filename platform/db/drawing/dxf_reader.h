// Reads the groups of a DXF file into an empty database.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "dxf_groups.h"
#include "zvdb_dxf.h"

namespace zvdb::dxf {

// The values of one entity (or table entry, or header variable), by group code.
struct Fields;

class Reader {
 public:
  Reader(const std::vector<Group>& groups, ZvDbDatabase& database, ZvDbDxfReport& report)
      : groups_(groups), database_(database), report_(report) {}
  // False when the file cannot be used; the report then names the line.
  bool read();

 private:
  bool fail(size_t line, const std::wstring& message);
  size_t endLine() const;
  bool atEnd() const { return at_ >= groups_.size(); }
  const Group& current() const { return groups_[at_]; }
  bool isAt(int code, std::string_view value) const;
  // The groups up to the next group of code 0 (or of code 9 in the header).
  bool collect(Fields& fields, int stopCode = 0);

  bool section();
  bool skipSection(const std::wstring& name);
  bool header();
  bool headerVariable(std::string_view name, const Fields& fields);
  bool tables();
  bool layerEntry();
  bool entities();
  bool entity();
  bool polyline(Fields& fields);
  bool addEntity(std::unique_ptr<ZvDbEntity> entity, const Fields& fields);
  bool layerOf(const Fields& fields, ZvDbObjectId& layer);
  void skip(std::string_view kind, size_t line, const wchar_t* why);

  const std::vector<Group>& groups_;
  ZvDbDatabase& database_;
  ZvDbDxfReport& report_;
  size_t at_ = 0;
  // What was left out, by reason, with the first line and a count.
  std::map<std::wstring, std::pair<size_t, int>> skipped_;
  std::unordered_map<std::string_view, ZvDbObjectId> layersByName_;
};

}  // namespace zvdb::dxf
