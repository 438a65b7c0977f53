// One record of the drawing's layer table.
#pragma once
#include <string>
#include "zvdb_object.h"

class ZV_DB_API ZvDbLayerTableRecord : public ZvDbObject {
  ZVDB_DECLARE_MEMBERS(ZvDbLayerTableRecord);
  ZvDbLayerTableRecord() = default;
  explicit ZvDbLayerTableRecord(std::wstring name, int color = 7)
      : name_(std::move(name)), color_(color) {}

  const std::wstring& name() const { return name_; }
  // A name the layer table can hold and no other layer of the database has; layer "0"
  // keeps its name.
  ZvDb::Status setName(std::wstring name);
  // 1 to 255.
  int colorIndex() const { return color_; }
  ZvDb::Status setColorIndex(int color);
  bool isOff() const { return off_; }
  ZvDb::Status setIsOff(bool off);
  bool isFrozen() const { return frozen_; }
  ZvDb::Status setIsFrozen(bool frozen);
  bool isLocked() const { return locked_; }
  ZvDb::Status setIsLocked(bool locked);

  // Whether text can be a layer's name: not empty, no control characters and none of
  // the characters that the layer table reserves.
  static bool isUsableName(const std::wstring& name);
  static bool isUsableColor(int color) { return color >= 1 && color <= 255; }

 protected:
  ZvDb::Status checkEraseChange(bool erasing) const override;

 private:
  std::unique_ptr<ZvDbObject> duplicate() const override;
  std::wstring name_;
  int color_ = 7;
  bool off_ = false;
  bool frozen_ = false;
  bool locked_ = false;
};
