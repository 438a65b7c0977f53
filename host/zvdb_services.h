// The host application's database services: which drawing is the working one.
#pragma once
#include <memory>
#include "zvdb_database.h"

class ZV_DB_API ZvDbHostApplicationServices {
 public:
  ZvDbHostApplicationServices();
  ~ZvDbHostApplicationServices();
  ZvDbHostApplicationServices(const ZvDbHostApplicationServices&) = delete;
  ZvDbHostApplicationServices& operator=(const ZvDbHostApplicationServices&) = delete;

  // The current drawing, or null when the host has none. The services start with an
  // empty drawing.
  ZvDbDatabase* workingDatabase() const { return working_.get(); }
  // Makes next (which may be null) the working drawing and hands back the previous one,
  // so a host that opens a drawing swaps only once the new one has been read.
  std::unique_ptr<ZvDbDatabase> replaceWorkingDatabase(std::unique_ptr<ZvDbDatabase> next);

  // Whether the drawing view repaints after every change; the host switches it off
  // around a rollback of many changes and repaints once afterwards.
  bool redrawOnChange() const { return redrawOnChange_; }
  void setRedrawOnChange(bool redraw) { redrawOnChange_ = redraw; }

 private:
  std::unique_ptr<ZvDbDatabase> working_;
  bool redrawOnChange_ = true;
};

// The one instance of the process.
ZV_DB_API ZvDbHostApplicationServices* zvdbHostApplicationServices();
