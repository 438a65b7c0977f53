// Reads the groups of a DXF file into an empty database.
#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "dxf_groups.h"
#include "dxf_strings.h"
#include "zvdb_dxf.h"

namespace zvdb::dxf {

// The values of one entity (or table entry, or header variable), by group code.
struct Fields;
struct PolylineParts;
struct LostProperty;

class Reader {
 public:
  // utf8Marked: the file starts with the UTF-8 mark, so its texts are UTF-8 whatever its
  // header says.
  Reader(const std::vector<Group>& groups, ZvDbDatabase& database, ZvDbDxfReport& report,
         bool utf8Marked)
      : groups_(groups),
        database_(database),
        report_(report),
        encoding_(utf8Marked ? TextEncoding::kUtf8 : TextEncoding::kWestern),
        encodingIsUtf8_(utf8Marked) {}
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
  void takeRelease(const Fields& fields);
  void takeCodePage(const Fields& fields);
  // A value of the file as messages show it, in the file's encoding.
  std::wstring shown(std::string_view text) const;
  std::wstring quoted(std::string_view text) const;
  bool tables();
  bool layerEntry();
  bool entities();
  bool entity();
  // The flags (70) and the elevation, of the group that each form keeps it in.
  bool startPolyline(const Fields& fields, int elevationCode, PolylineParts& parts);
  bool polyline(Fields& fields);
  bool lightweightPolyline(const Fields& fields);
  // Sets widths when the group is a width other than 0; false when it is no number.
  bool readWidth(const Fields& fields, int code, bool& widths);
  bool addPolyline(const Fields& fields, PolylineParts&& parts);
  bool addEntity(std::unique_ptr<ZvDbEntity> entity, const Fields& fields);
  bool layerOf(const Fields& fields, ZvDbObjectId& layer);
  // Counts one loss; the report names each once, with its count and first line.
  void skip(size_t line, const std::wstring& what);
  // Counts each property the drawing does not keep that the entry gives a value to.
  void nameLostProperties(const Fields& fields, std::span<const LostProperty> properties,
                          const std::wstring& owner);
  // The entity is not taken into the drawing, for the reason `why` (after its kind).
  void leaveOut(const Fields& fields, const wchar_t* why);

  const std::vector<Group>& groups_;
  ZvDbDatabase& database_;
  ZvDbDxfReport& report_;
  size_t at_ = 0;
  TextEncoding encoding_;
  // Set by the mark or by a release that writes UTF-8; a code page named after it is moot.
  bool encodingIsUtf8_;
  // What the drawing lost, by what it was, with the first line and a count.
  std::map<std::wstring, std::pair<size_t, int>> skipped_;
  std::unordered_map<std::string_view, ZvDbObjectId> layersByName_;
};

}  // namespace zvdb::dxf
