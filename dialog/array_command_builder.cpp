// Turns the array settings into one run of the host's -ARRAY command, with running object
// snaps off and, for a rectangular array, the snap angle set to the array angle.
#include "array_command_builder.h"

#include <array>
#include <string>

#include "afx_app.h"
#include "document_work.h"
#include "number_text.h"
#include "resource_library.h"
#include "resource_ids.h"
#include "zvcore_commands.h"
#include "zvcore_variables.h"

namespace zvarray {

namespace {

constexpr const wchar_t* kArrayCommand = L"_.-ARRAY";

// The host's object snaps, off for the run; put back only if the value was read.
class ObjectSnapsOff {
 public:
  ObjectSnapsOff() : saved_{}, read_(zvedGetVar(L"OSMODE", &saved_) == ZV_NORMAL) {
    resbuf off{};
    off.restype = ZV_TYPE_SHORT;
    off.value.shortValue = 0;
    zvedSetVar(L"OSMODE", &off);
  }
  ~ObjectSnapsOff() {
    if (read_) zvedSetVar(L"OSMODE", &saved_);
  }
  ObjectSnapsOff(const ObjectSnapsOff&) = delete;
  ObjectSnapsOff& operator=(const ObjectSnapsOff&) = delete;

 private:
  resbuf saved_;
  bool read_;
};

// What each response of -ARRAY after its selection set answers.
enum Answer {
  kNoAnswer,      // ends a list shorter than kMostAnswers
  kEndSelection,  // "": ends object selection
  kPolarType,     // "_P"
  kBaseKeyword,   // "_B": the objects' base point is given before the centre
  kBasePoint,
  kCenter,
  kItemCount,
  kNoItemCount,  // "": the angle between items gives the count
  kFillAngle,
  kItemAngle,
  kRotation,         // "_Y" or "_N"
  kRectangularType,  // "_R"
  kRows,
  kColumns,
  kRowDistance,
  kColumnDistance,
  kAnswerKinds
};

// The texts of one run, by what they answer.
using AnswerTexts = std::array<std::wstring, kAnswerKinds>;

// The longest list, a polar array from a given base point by the angle between items.
constexpr int kMostAnswers = 9;
using AnswerList = std::array<Answer, kMostAnswers>;

// clang-format off
// The responses of each case, in the order -ARRAY asks for them.
constexpr AnswerList kPolarByCount =
    {kEndSelection, kPolarType, kCenter, kItemCount, kFillAngle, kRotation};
constexpr AnswerList kPolarByItemAngle =
    {kEndSelection, kPolarType, kCenter, kNoItemCount, kFillAngle, kItemAngle, kRotation};
constexpr AnswerList kPolarFromBasePointByCount =
    {kEndSelection, kPolarType, kBaseKeyword, kBasePoint,
     kCenter, kItemCount, kFillAngle, kRotation};
constexpr AnswerList kPolarFromBasePointByItemAngle =
    {kEndSelection, kPolarType, kBaseKeyword, kBasePoint,
     kCenter, kNoItemCount, kFillAngle, kItemAngle, kRotation};
constexpr AnswerList kOneRow =
    {kEndSelection, kRectangularType, kRows, kColumns, kColumnDistance};
constexpr AnswerList kOneColumn =
    {kEndSelection, kRectangularType, kRows, kColumns, kRowDistance};
constexpr AnswerList kRowsAndColumns =
    {kEndSelection, kRectangularType, kRows, kColumns, kRowDistance, kColumnDistance};
// clang-format on

// zvedCommandS reads (type, value) pairs up to the first ZV_TYPE_END, so the slots after
// the end of a shorter list are never read.
int runArrayWith(const ArraySettings& s, const AnswerTexts& texts, const AnswerList& list) {
  int types[kMostAnswers];
  const wchar_t* values[kMostAnswers];
  for (int i = 0; i < kMostAnswers; ++i) {
    const bool given = list[i] != kNoAnswer;
    types[i] = given ? ZV_TYPE_TEXT : ZV_TYPE_END;
    values[i] = given ? texts[list[i]].c_str() : nullptr;
  }
  return zvedCommandS(ZV_TYPE_TEXT, kArrayCommand, ZV_TYPE_SELSET, s.selectionSet, types[0],
                      values[0], types[1], values[1], types[2], values[2], types[3], values[3],
                      types[4], values[4], types[5], values[5], types[6], values[6], types[7],
                      values[7], types[8], values[8], ZV_TYPE_END);
}

AnswerTexts fixedAnswers() {
  AnswerTexts texts;
  texts[kEndSelection] = L"";
  texts[kPolarType] = L"_P";
  texts[kBaseKeyword] = L"_B";
  texts[kNoItemCount] = L"";
  texts[kRectangularType] = L"_R";
  return texts;
}

const AnswerList& polarAnswers(const ArraySettings& s) {
  const bool byCount = s.polarMethod != 2;
  if (s.useDefaultBasePoint != 0) return byCount ? kPolarByCount : kPolarByItemAngle;
  return byCount ? kPolarFromBasePointByCount : kPolarFromBasePointByItemAngle;
}

const AnswerList& rectangularAnswers(const ArraySettings& s) {
  if (s.rows == 1) return kOneRow;
  if (s.columns == 1) return kOneColumn;
  return kRowsAndColumns;
}

int runPolarCommand(ArraySettings& s) {
  AnswerTexts texts = fixedAnswers();
  texts[kCenter] = pointText(s.centerX, s.centerY);
  texts[kBasePoint] = pointText(s.basePointX, s.basePointY);
  texts[kItemCount] = integerText(s.itemCount);
  texts[kFillAngle] = radiansText(s.fillAngle);
  texts[kItemAngle] =
      radiansText(s.angleDirection == ZV_ANGDIR_CLOCKWISE ? -s.itemAngle : s.itemAngle);
  texts[kRotation] = s.rotateItems != 0 ? L"_Y" : L"_N";
  if (s.polarMethod < 0 || s.polarMethod > 2) return ZV_NORMAL;
  return runArrayWith(s, texts, polarAnswers(s));
}

int runRectangularCommand(ArraySettings& s) {
  AnswerTexts texts = fixedAnswers();
  texts[kRows] = integerText(s.rows);
  texts[kColumns] = integerText(s.columns);
  texts[kRowDistance] = distanceText(s.rowOffset);
  texts[kColumnDistance] = distanceText(s.columnOffset);
  if (s.rows == 1 && s.columns == 1) {
    showWarning(s.frameWindow, loadModuleString(IDS_ONE_BY_ONE));
    return ZV_NORMAL;
  }
  return runArrayWith(s, texts, rectangularAnswers(s));
}

// The angle of a rectangular array reaches the command only through SNAPANG.
int runRectangularWithSnapAngle(ArraySettings& s) {
  s.savedSnapAngle = ShareZVSysVar::getSNAPANG();
  ShareZVSysVar::setSNAPANG(s.angleDirection == ZV_ANGDIR_COUNTERCLOCKWISE
                                ? s.angleBase + s.arrayAngle
                                : s.angleBase - s.arrayAngle);
  const int result = runRectangularCommand(s);
  ShareZVSysVar::setSNAPANG(s.savedSnapAngle);
  return result;
}

}  // namespace

int runArrayCommand(ArraySettings& settings) {
  CWaitCursor waitCursor;
  DocumentWork documentWork;
  ObjectSnapsOff snapsOff;
  return settings.arrayType == kPolarArray ? runPolarCommand(settings)
                                           : runRectangularWithSnapAngle(settings);
}

}  // namespace zvarray
