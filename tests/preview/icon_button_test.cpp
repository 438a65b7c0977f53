// The icon button's pixels in its looks, against pictures built from its frames, fill and
// content geometry; its ownership of the bitmaps; and a real double click pressing twice.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "icon_button_host.h"
#include "zvtest/dib_section.h"
#include "zvtest/driver.h"

namespace preview_test {
namespace {

COLORREF sys(int index) { return GetSysColor(index); }

// What the button should show, built step by step in the order the button draws.
class ExpectedButton {
 public:
  ExpectedButton(int width, int height) : image_(width, height, RGB(255, 0, 255)) {}

  // Highlight top and left, dark shadow bottom and right, shadow just inside those two.
  ExpectedButton& raisedFrame(const RECT& r) {
    strip({r.left, r.top, r.right - 1, r.top + 1}, sys(COLOR_BTNHIGHLIGHT));
    strip({r.left, r.top, r.left + 1, r.bottom - 1}, sys(COLOR_BTNHIGHLIGHT));
    strip({r.left, r.bottom - 1, r.right, r.bottom}, sys(COLOR_3DDKSHADOW));
    strip({r.right - 1, r.top, r.right, r.bottom}, sys(COLOR_3DDKSHADOW));
    strip({r.left + 1, r.bottom - 2, r.right - 2, r.bottom - 1}, sys(COLOR_BTNSHADOW));
    return strip({r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, sys(COLOR_BTNSHADOW));
  }
  ExpectedButton& outline(const RECT& r, COLORREF colour) {
    strip({r.left, r.top, r.right, r.top + 1}, colour);
    strip({r.left, r.top, r.left + 1, r.bottom}, colour);
    strip({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    return strip({r.right - 1, r.top, r.right, r.bottom}, colour);
  }
  ExpectedButton& pushedFrame(const RECT& r) { return outline(r, sys(COLOR_BTNSHADOW)); }
  ExpectedButton& blackFrame(const RECT& r) { return outline(r, RGB(0, 0, 0)); }
  // The button face: the background colour the dialog's default colour answer gives.
  ExpectedButton& fill(const RECT& r) { return strip(r, sys(COLOR_BTNFACE)); }

  // The picture with its grey turned into the face, its top-left corner at at.
  ExpectedButton& picture(POINT at) {
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        const COLORREF colour = picturePixel(x, y);
        setInside(at.x + x, at.y + y, colour == kPictureGrey ? sys(COLOR_BTNFACE) : colour);
      }
    }
    return *this;
  }

  // The parts whose pixels come from GDI itself: the embossed picture and label, the text
  // and the dotted focus rectangle. These check where each is drawn and with what, not
  // how GDI embosses, renders text or dots a focus rectangle.
  ExpectedButton& embossedPicture(HBITMAP whiteMapped, POINT at) {
    return withDc([&](HDC dc) {
      DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(whiteMapped), 0, at.x, at.y,
                 kPictureWidth, kPictureHeight, DST_BITMAP | DSS_DISABLED);
    });
  }
  ExpectedButton& label(const std::wstring& text, HFONT font, POINT at, bool disabled) {
    return withDc([&](HDC dc) {
      HGDIOBJ previous = SelectObject(dc, font);
      SetBkColor(dc, sys(COLOR_BTNFACE));
      SetTextColor(dc, sys(COLOR_WINDOWTEXT));
      DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text.c_str()), 0, at.x, at.y, 0, 0,
                 DST_PREFIXTEXT | (disabled ? DSS_DISABLED : DSS_NORMAL));
      SelectObject(dc, previous);
    });
  }
  ExpectedButton& focusRect(const RECT& r) {
    return withDc([&](HDC dc) { DrawFocusRect(dc, &r); });
  }

  const zvtest::Image& image() const { return image_; }

 private:
  ExpectedButton& strip(const RECT& r, COLORREF colour) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) setInside(x, y, colour);
    return *this;
  }
  void setInside(int x, int y, COLORREF colour) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
      image_.setPixel(x, y, colour);
  }
  ExpectedButton& withDc(const std::function<void(HDC)>& draw) {
    zvtest::DibSection picture(image_);
    draw(picture.dc());
    image_ = picture.toImage();
    return *this;
  }

  zvtest::Image image_;
};

// The width DrawText measures for text in font.
int measuredWidth(const std::wstring& text, HFONT font) {
  zvtest::DibSection scratch(1, 1);
  HGDIOBJ previous = SelectObject(scratch.dc(), font);
  RECT measure{0, 0, 0, 0};
  DrawTextW(scratch.dc(), text.c_str(), -1, &measure, DT_CALCRECT);
  SelectObject(scratch.dc(), previous);
  return measure.right - measure.left;
}

enum class Look { Released, Pushed, Focused, FocusedPushed, Disabled, DisabledPushed };

// Puts the button into a look: BM_SETSTATE for the pushed state and SetFocus for the focus,
// so that the focus and the pushed state can be seen apart.
void enterLook(IconButtonHost& host, Look look) {
  HWND button = host.buttonWindow();
  if (look == Look::Disabled || look == Look::DisabledPushed) EnableWindow(button, FALSE);
  if (look == Look::Focused || look == Look::FocusedPushed) SetFocus(button);
  if (look == Look::Pushed || look == Look::FocusedPushed || look == Look::DisabledPushed)
    SendMessageW(button, BM_SETSTATE, TRUE, 0);
}

constexpr RECT kWhole{0, 0, 24, 24};

struct LookCase {
  const char* name;
  Look look;
  std::function<void(ExpectedButton&, const IconButtonHost&)> expected;
};

class IconButtonLook : public testing::TestWithParam<LookCase> {};

TEST_P(IconButtonLook, IsDrawnAsTheGeometrySays) {
  const LookCase& c = GetParam();
  IconButtonHost host(24, 24, L"");
  enterLook(host, c.look);
  ExpectedButton expected(24, 24);
  c.expected(expected, host);

  EXPECT_TRUE(zvtest::imageMatches(host.repaintAndCapture(), expected.image(), 0, c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IconButtonLook,
    testing::Values(
        LookCase{"Released", Look::Released,
                 [](ExpectedButton& e, const IconButtonHost&) {
                   e.raisedFrame(kWhole).fill({1, 1, 22, 22}).picture({2, 2});
                 }},
        LookCase{"Pushed", Look::Pushed,
                 [](ExpectedButton& e, const IconButtonHost&) {
                   e.pushedFrame(kWhole).fill({1, 1, 23, 23}).picture({3, 3});
                 }},
        LookCase{"Focused", Look::Focused,
                 [](ExpectedButton& e, const IconButtonHost&) {
                   e.blackFrame(kWhole).raisedFrame({1, 1, 23, 23}).fill({2, 2, 21, 21});
                   e.picture({2, 2}).focusRect({4, 4, 20, 20});
                 }},
        LookCase{"FocusedAndPushed", Look::FocusedPushed,
                 [](ExpectedButton& e, const IconButtonHost&) {
                   e.blackFrame(kWhole).pushedFrame({1, 1, 23, 23}).fill({2, 2, 22, 22});
                   e.picture({3, 3}).focusRect({4, 4, 21, 21});
                 }},
        LookCase{"Disabled", Look::Disabled,
                 [](ExpectedButton& e, const IconButtonHost& host) {
                   e.raisedFrame(kWhole).fill({1, 1, 22, 22});
                   e.embossedPicture(host.disabledPicture(), {2, 2});
                 }},
        // The embossed picture stays where it is released.
        LookCase{"DisabledAndPushed", Look::DisabledPushed,
                 [](ExpectedButton& e, const IconButtonHost& host) {
                   e.pushedFrame(kWhole).fill({1, 1, 23, 23});
                   e.embossedPicture(host.disabledPicture(), {2, 2});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IconButtonSubclassing, MakesThePushButtonOwnerDrawn) {
  IconButtonHost host(24, 24, L"");
  EXPECT_EQ(GetWindowLongW(host.buttonWindow(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
}

// The label goes first at the top of the content area, the picture 5 pixels after its
// measured width, the two centred together; a block wider than the content area starts at
// its left edge and runs over the right edge.
struct LabelCase {
  const char* name;
  int width;
  const wchar_t* text;
  Look look;
  bool withPictures = true;
};

class IconButtonLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(IconButtonLabel, IsCentredWithThePictureAsOneBlock) {
  const LabelCase& c = GetParam();
  IconButtonHost host(c.width, 24, c.text, c.withPictures);
  enterLook(host, c.look);
  const int textWidth = measuredWidth(c.text, host.font());
  const int pictureWidth = c.withPictures ? kPictureWidth : 0;
  const int areaWidth = c.width - 4;
  const int indent = (areaWidth - (textWidth + 5 + pictureWidth)) / 2;
  const int left = 2 + (indent >= 1 ? indent : 0);
  const bool pushed = c.look == Look::Pushed;
  const bool disabled = c.look == Look::Disabled;
  const int shift = pushed ? 1 : 0;
  const RECT whole{0, 0, c.width, 24};
  ExpectedButton expected(c.width, 24);
  if (pushed) {
    expected.pushedFrame(whole).fill({1, 1, c.width - 1, 23});
  } else {
    expected.raisedFrame(whole).fill({1, 1, c.width - 2, 22});
  }
  expected.label(c.text, host.font(), {left + shift, 4 + shift}, disabled);
  const POINT picture{left + textWidth + 5, 2};
  if (!c.withPictures) {
    // No picture to draw.
  } else if (disabled) {
    expected.embossedPicture(host.disabledPicture(), picture);
  } else {
    expected.picture({picture.x + shift, picture.y + shift});
  }

  EXPECT_TRUE(zvtest::imageMatches(host.repaintAndCapture(), expected.image(), 0, c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IconButtonLabel,
    testing::Values(LabelCase{"Released", 90, L"Mo&re", Look::Released},
                    LabelCase{"Pushed", 90, L"Mo&re", Look::Pushed},
                    LabelCase{"Disabled", 90, L"Mo&re", Look::Disabled},
                    LabelCase{"WiderThanTheButton", 40, L"Base point", Look::Released},
                    LabelCase{"WithoutPictures", 90, L"Less", Look::Released, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IconButtonBitmaps, AreDeletedWithTheButton) {
  HGDIOBJ normal = nullptr;
  HGDIOBJ disabled = nullptr;
  {
    IconButtonHost host(24, 24, L"");
    normal = host.button.normalBitmap.GetSafeHandle();
    disabled = host.button.disabledBitmap.GetSafeHandle();
    ASSERT_EQ(GetObjectType(normal), static_cast<DWORD>(OBJ_BITMAP));
    ASSERT_EQ(GetObjectType(disabled), static_cast<DWORD>(OBJ_BITMAP));
  }
  EXPECT_EQ(GetObjectType(normal), 0u);
  EXPECT_EQ(GetObjectType(disabled), 0u);
}

// A double-click time long enough that a loaded machine still sends the two clicks within
// it, put back afterwards.
class LongDoubleClickTime {
 public:
  LongDoubleClickTime() : previous_(GetDoubleClickTime()) { SetDoubleClickTime(5000); }
  ~LongDoubleClickTime() { SetDoubleClickTime(previous_); }
  LongDoubleClickTime(const LongDoubleClickTime&) = delete;
  LongDoubleClickTime& operator=(const LongDoubleClickTime&) = delete;

 private:
  UINT previous_;
};

// The second click of a quick double click reaches the button as WM_LBUTTONDBLCLK, which
// must press it again rather than only report a double click.
TEST(IconButtonDoubleClick, PressesTwice) {
  LongDoubleClickTime doubleClickTime;
  IconButtonHost host(24, 24, L"");
  zvtest::MessageRecorder recorder({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
  recorder.watch(host.buttonWindow(), "button");
  zvtest::Driver driver;
  driver.start([&] {
    zvtest::bringToForeground(host.buttonWindow());
    zvtest::step("double click", [&] {
      zvtest::click(host.buttonWindow());
      zvtest::click(host.buttonWindow());
      driver.waitIdle();
    });
    EXPECT_EQ(host.clicks(), 2);
  });
  driver.finish();
  EXPECT_TRUE(zvtest::sequenceMatches(
      recorder.messages(),
      {{WM_LBUTTONDOWN}, {WM_LBUTTONDBLCLK}, {WM_LBUTTONDOWN, zvtest::kAnyParams, 0, 0, "button"}},
      "a quick double click, the second press sent by the button itself"));
}

}  // namespace
}  // namespace preview_test
