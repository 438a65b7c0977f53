// Distances and angles shown in and read from real edit controls in the drawing's units.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "afx_wnd.h"
#include "value_text.h"
#include "zvcore_host.h"
#include "zvcore_variables.h"
#include "zvtest/window_class.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180.0;

// What the module's flag said when the edit told its parent that its text changed.
int flagAtLastChange = -1;

LRESULT CALLBACK pageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
    flagAtLastChange = zvarray::settingControlText;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND createPage() {
  zvtest::registerWindowClass(L"ZvValueTextPage", pageProc);
  return CreateWindowExW(0, L"ZvValueTextPage", L"", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

// One edit control on a hidden page window, as the pages have them.
class ValueTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zvcoreResetHost();
    page_ = createPage();
    window_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 200, 24, page_,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    SendMessageW(window_, EM_LIMITTEXT, 64, 0);
    edit_.Attach(window_);
  }
  void TearDown() override {
    edit_.Detach();
    DestroyWindow(page_);
    zvcoreResetHost();
  }

  std::wstring text() const {
    wchar_t buffer[128] = L"";
    GetWindowTextW(window_, buffer, 128);
    return buffer;
  }
  void type(const std::wstring& text) { SetWindowTextW(window_, text.c_str()); }
  double read(const std::wstring& typed, int fullTurnIsZero) {
    type(typed);
    double angle = -99.0;
    EXPECT_EQ(zvarray::getAngleFromText(&edit_, &angle, fullTurnIsZero), 1) << typed;
    return angle;
  }

  HWND page_ = nullptr;
  HWND window_ = nullptr;
  CWnd edit_;
};

struct ShownAngle {
  int aunits;
  int auprec;
  double angle;
  const wchar_t* shown;
};

class ShownAngleTest : public ValueTextTest, public ::testing::WithParamInterface<ShownAngle> {};

// A full turn, which the host writes like zero in the units that read "360", shows as a
// full turn there; grads and radians keep the host's text, which writes it in full.
TEST_P(ShownAngleTest, ShowsTheHostTextWithTheFullTurnFix) {
  const ShownAngle c = GetParam();
  ShareZVSysVar::setAUNITS(c.aunits);
  ShareZVSysVar::setAUPREC(c.auprec);
  zvarray::setAngleText(&edit_, c.angle);
  EXPECT_EQ(text(), c.shown);
  EXPECT_EQ(zvarray::settingControlText, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShownAngleTest,
    ::testing::Values(ShownAngle{0, 0, kTurn, L"360"}, ShownAngle{0, 0, -kTurn, L"-360"},
                      ShownAngle{1, 0, kTurn, L"360d"}, ShownAngle{4, 0, kTurn, L"360d"},
                      ShownAngle{4, 0, -kTurn, L"-360d"}, ShownAngle{2, 0, kTurn, L"400g"},
                      ShownAngle{2, 4, -kTurn, L"-400.0000g"}, ShownAngle{3, 0, kTurn, L"6r"},
                      ShownAngle{3, 4, kTurn, L"6.2832r"}, ShownAngle{3, 4, -kTurn, L"-6.2832r"},
                      ShownAngle{0, 0, 30 * kDegree, L"30"},
                      ShownAngle{0, 0, -450 * kDegree, L"-90"},
                      ShownAngle{0, 0, kTurn - 1e-7, L"360"}));

// A polar fill of a full circle, typed as zero in grads or radians, is stored as a full
// turn and shown again as one, not as the zero that was typed.
TEST_F(ValueTextTest, FullCirclePolarFillShowsAsAFullTurnInGradsAndRadians) {
  struct Case {
    int aunits;
    const wchar_t* typed;
    const wchar_t* shown;
  };
  ShareZVSysVar::setAUPREC(4);
  for (const Case c : {Case{2, L"0", L"400.0000g"}, Case{2, L"400g", L"400.0000g"},
                       Case{3, L"0", L"6.2832r"}, Case{3, L"6.283185307179586r", L"6.2832r"}}) {
    SCOPED_TRACE(testing::Message() << "AUNITS " << c.aunits << " typed "
                                    << testing::PrintToString(std::wstring(c.typed)));
    ShareZVSysVar::setAUNITS(c.aunits);
    const double fill = read(c.typed, 0);
    EXPECT_DOUBLE_EQ(fill, kTurn);
    zvarray::setAngleText(&edit_, fill);
    EXPECT_EQ(text(), c.shown);
  }
  ShareZVSysVar::setAUNITS(2);
  ShareZVSysVar::setAUPREC(0);
  zvarray::setAngleText(&edit_, read(L"0", 0));
  EXPECT_EQ(text(), L"400g");
}

TEST_F(ValueTextTest, RectangularAngleTakesAFullTurnAsZero) {
  EXPECT_DOUBLE_EQ(read(L"360", 1), 0.0);
  EXPECT_DOUBLE_EQ(read(L"0", 1), 0.0);
  EXPECT_NEAR(read(L"30", 1), 30 * kDegree, 1e-12);
}

TEST_F(ValueTextTest, PolarAngleTakesZeroAsAFullTurn) {
  EXPECT_DOUBLE_EQ(read(L"0", 0), kTurn);
  EXPECT_DOUBLE_EQ(read(L"360", 0), kTurn);
}

TEST_F(ValueTextTest, NegativeAnglesKeepTheirSignAndReduce) {
  EXPECT_NEAR(read(L"-450", 1), -std::numbers::pi / 2, 1e-12);
}

TEST_F(ValueTextTest, AnglesAreReadFromTheAngleBaseInItsSense) {
  ShareZVSysVar::setANGBASE(90 * kDegree);
  EXPECT_NEAR(read(L"30", 1), 30 * kDegree, 1e-12);
  ShareZVSysVar::setANGDIR(1);
  EXPECT_NEAR(read(L"30", 1), 30 * kDegree, 1e-12);
}

// The edit holds 64 characters, of which the first 62 are read: the tail here would make
// the text no angle.
TEST_F(ValueTextTest, ReadsOnlyTheFirst62Characters) {
  const std::wstring typed = L"30" + std::wstring(60, L' ') + L"45";
  ASSERT_EQ(typed.size(), 64u);
  EXPECT_NEAR(read(typed, 1), 30 * kDegree, 1e-12);
}

TEST_F(ValueTextTest, TextThatIsNoAngleIsRefusedAndTheOutputKept) {
  for (const wchar_t* typed : {L"", L"abc", L"1..2", L"-"}) {
    type(typed);
    double angle = 7.0;
    EXPECT_EQ(zvarray::getAngleFromText(&edit_, &angle, 1), 0) << typed;
    EXPECT_EQ(angle, 7.0) << typed;
  }
}

TEST_F(ValueTextTest, DistancesShowInTheCurrentUnits) {
  zvarray::setDistanceText(&edit_, -2.5);
  EXPECT_EQ(text(), L"-2.5000");
  ShareZVSysVar::setLUNITS(4);
  zvarray::setDistanceText(&edit_, 15.5);
  EXPECT_EQ(text(), L"1'-3 1/2\"");
  EXPECT_EQ(zvarray::settingControlText, 0);
}

// A distance the host cannot write in 64 characters still shows a number it reads back.
TEST_F(ValueTextTest, DistanceTooLongForTheHostTextFallsBackToScientific) {
  ShareZVSysVar::setLUPREC(8);
  zvarray::setDistanceText(&edit_, -1.5e100);
  EXPECT_EQ(text(), L"-1.50000000E+100");
}

// The pages' change handlers see the flag up exactly while the module writes a text.
TEST_F(ValueTextTest, FlagIsUpOnlyWhileTheModuleWritesTheText) {
  flagAtLastChange = -1;
  zvarray::setDistanceText(&edit_, 3.0);
  EXPECT_EQ(flagAtLastChange, 1);
  zvarray::setAngleText(&edit_, 1.0);
  EXPECT_EQ(flagAtLastChange, 1);
  type(L"12");
  EXPECT_EQ(flagAtLastChange, 0);
}

TEST_F(ValueTextTest, SettersWithoutAnEditDoNothing) {
  zvarray::setDistanceText(nullptr, 1.0);
  zvarray::setAngleText(nullptr, 1.0);
  EXPECT_EQ(zvarray::settingControlText, 0);
  EXPECT_EQ(text(), L"");
}

}  // namespace
