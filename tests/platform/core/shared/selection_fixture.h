// Shared by the tests of selection sets and documents: the host reset with a fresh working
// drawing around every test, a scripted input source, and small helpers to draw and to read sets.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "host_fixture.h"
#include "zvcore_documents.h"
#include "zvcore_host.h"
#include "zvcore_input.h"
#include "zvcore_selection.h"
#include "zvdb.h"

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override { resetAll(); }
  void TearDown() override { resetAll(); }
  static void resetAll();

  ZvDbDatabase& drawing() { return *zvdbHostApplicationServices()->workingDatabase(); }
  ZvDbObjectId add(std::unique_ptr<ZvDbEntity> entity, const ZvDbObjectId& layer = {});
  ZvDbObjectId addLine(double x1, double y1, double x2, double y2, const ZvDbObjectId& layer = {});
  ZvDbObjectId addLayer(const std::wstring& name, bool off = false, bool frozen = false,
                        bool locked = false);
};

// Answers prompts as a script would: the core tests' listed responses, given to the
// host as its script source, typed lines marked as coming from a script.
class ScriptInput : public ListedInput {
 public:
  ScriptInput() {
    zvcoreSetInteractiveSource(nullptr);
    zvcoreSetScriptSource(this);
  }
  ~ScriptInput() override { zvcoreSetScriptSource(nullptr); }
  ZvInputEvent next(const ZvInputRequest& request) override {
    ZvInputEvent event = ListedInput::next(request);
    if (event.kind != ZvInputEvent::Point) event.origin = ZvInputEvent::Script;
    return event;
  }
};

std::vector<ZvDbObjectId> entitiesOf(const zv_name set);
ZvDbObjectId idOf(const zv_name entity);
void nameOfId(const ZvDbObjectId& id, zv_name name);
bool isNullName(const zv_name name);
// The working drawing as DXF text: equal texts, equal drawings.
std::string drawingText();
// Whether the entity is in the drawing now (not erased, not rolled back).
bool exists(const ZvDbObjectId& id);
