// CRArray's pick buttons: the angle, either distance and the unit cell given in the drawing.
#include "array_frame.h"
#include "page_support.h"
#include "rectangular_page.h"
#include "resource_ids.h"
#include "zvcore_geometry.h"
#include "zvcore_input.h"

namespace zvarray {

namespace {

// Lets the user give the angle, an offset or both offsets by pointing in the drawing. Each handler
// calls BeginEditorCommand, asks for its input and calls endPick before looking at the result, so
// a cancelled pick is closed too and leaves settings unchanged. Accepted values go into settings
// first, then showPickedValues carries them to the edits and the pane.
int getPickPoint(const double* basePoint, UINT promptId, double* point) {
  const CString prompt = loadPrompt(promptId);
  // Repeated before each point, since the options hold for the next input call only.
  zvedInitGet(ZV_INIT_DIALOG_PICK, nullptr);
  return zvedGetPoint(basePoint, prompt, point);
}

// The second point only after the first was given; the result is that of the last input.
int pickTwoPoints(UINT firstPromptId, UINT secondPromptId, double (&first)[3],
                  double (&second)[3]) {
  const int result = getPickPoint(nullptr, firstPromptId, first);
  if (result != ZV_NORMAL) return result;
  return getPickPoint(first, secondPromptId, second);
}

// The full distance between the points, negative unless the second lies further along
// the axis that gives the sign.
double signedDistance(const double (&first)[3], const double (&second)[3], int axis) {
  const double distance = zvutDistance(first, second);
  // From (10,0) to (7,4) on axis 0 the distance is 5 and x falls by 3, giving -5. Equal
  // coordinates on the axis also give a negative result.
  return second[axis] - first[axis] > 0 ? distance : -distance;
}

}  // namespace

void CRArray::copyValuesToPane() {
  CPreviewWnd& pane = parentFrame->previewPane;
  pane.rows = settings->rows;
  pane.columns = settings->columns;
  pane.rowOffset = settings->rowOffset;
  pane.columnOffset = settings->columnOffset;
  pane.arrayAngle = settings->arrayAngle;
}

void CRArray::showPickedValues() {
  // Rewrites every edit from settings, so settings must be updated first; typed text not yet
  // committed is replaced.
  UpdateData(FALSE);
  copyValuesToPane();
  parentFrame->RedrawPreview();
}

void CRArray::OnPickAngle() {
  parentFrame->BeginEditorCommand();
  const CString prompt = loadPrompt(IDS_PROMPT_ARRAY_ANGLE);
  double angle = 0.0;
  const int result = getRawAngle(nullptr, prompt, &angle);
  endPick(*parentFrame);
  if (result != ZV_NORMAL) return;
  // Stored as picked, without going through getAngleFromText as typed angles do.
  settings->arrayAngle = angle;
  showPickedValues();
}

void CRArray::pickDistance(UINT firstPromptId, int signAxis, double& field) {
  parentFrame->BeginEditorCommand();
  double first[3] = {}, second[3] = {};
  const int result = pickTwoPoints(firstPromptId, IDS_PROMPT_SECOND_POINT, first, second);
  endPick(*parentFrame);
  if (result != ZV_NORMAL) return;
  field = signedDistance(first, second, signAxis);
  showPickedValues();
}

void CRArray::OnPickColumnOffset() {
  pickDistance(IDS_PROMPT_COLUMN_FIRST_POINT, 0, settings->columnOffset);
}

void CRArray::OnPickRowOffset() {
  pickDistance(IDS_PROMPT_ROW_FIRST_POINT, 1, settings->rowOffset);
}

void CRArray::OnPickUnitCell() {
  parentFrame->BeginEditorCommand();
  double first[3] = {}, second[3] = {};
  int result = getPickPoint(nullptr, IDS_PROMPT_CELL_FIRST_CORNER, first);
  if (result == ZV_NORMAL) {
    const CString prompt = loadPrompt(IDS_PROMPT_CELL_OTHER_CORNER);
    zvedInitGet(ZV_INIT_DIALOG_PICK, nullptr);
    result = zvedGetCorner(first, prompt, second);
  }
  endPick(*parentFrame);
  if (result != ZV_NORMAL) return;
  // Signed differences per axis, not the full distance pickDistance stores: corners (10,10) and
  // (4,25) give a row offset of 15 and a column offset of -6.
  settings->rowOffset = second[1] - first[1];
  settings->columnOffset = second[0] - first[0];
  showPickedValues();
}

}  // namespace zvarray
