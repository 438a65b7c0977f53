// The owner-drawn buttons draw their face, frame and image for each state, and a real
// click on them reaches the parent as BN_CLICKED.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "button_host.h"
#include "expected_button.h"
#include "zvtest/driver.h"

namespace {

// Checks the owner-drawn buttons by comparing their captured client pixels with pictures built
// from the image rows, and by recording the WM_COMMAND that mouse input sends to the parent.
// Scripts run through withButtons, which gives them a fresh ButtonHost already in the foreground.
// The two kinds that show only an image share a table of accessors and the loops over it, while
// the select button, whose caption belongs to its block, has a picture test of its own. After
// input a script waits on the driver before it captures or compares, because the check sees only
// the state of that moment.
struct ImageKind {
  const char* name;
  std::function<CKwUiOwnerDrawButton&(ButtonHost&)> button;
  std::function<ZvUiButtonImage(ButtonHost&)> image;
};

// clang-format off
const ImageKind kImageOnlyKinds[] = {
    {"pick", [](ButtonHost& h) -> CKwUiOwnerDrawButton& { return h.pick; },
     [](ButtonHost& h) { return h.pick.StandardImage(); }},
    {"unit cell", [](ButtonHost& h) -> CKwUiOwnerDrawButton& { return h.unitCell; },
     [](ButtonHost& h) { return h.unitCell.StandardImage(); }},
};
// clang-format on

SIZE sizeOf(HWND window) {
  // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
  const RECT r = zvtest::clientRect(window);
  return {r.right, r.bottom};
}

RECT focusRectOf(SIZE button) {
  const int inset = CKwUiOwnerDrawButton::kFocusInset;
  return {inset, inset, button.cx - inset, button.cy - inset};
}

bool onPerimeter(const RECT& r, int x, int y) {
  // Right and bottom are exclusive, as in GDI: for {3, 3, 21, 17} the perimeter lies on columns 3
  // and 20 and on rows 3 and 16.
  const bool insideX = x >= r.left && x < r.right;
  const bool insideY = y >= r.top && y < r.bottom;
  return (insideX && (y == r.top || y == r.bottom - 1)) ||
         (insideY && (x == r.left || x == r.right - 1));
}

// The focus rectangle's dots are the system's pattern: where it may lie, take what is there;
// its presence and shape are checked by the focus test.
zvtest::Image withFocusDotsOf(zvtest::Image expected, const zvtest::Image& actual,
                              const RECT& focus) {
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (onPerimeter(focus, x, y)) expected.setPixel(x, y, actual.pixel(x, y));
  return expected;
}

COLORREF inverted(COLORREF c) {
  // Each channel is flipped on its own: RGB(192, 0, 0) becomes RGB(63, 255, 255).
  return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c));
}

// Runs script against a fresh window of buttons, the window in the foreground.
void withButtons(const std::function<void(ButtonHost&, zvtest::Driver&)>& script) {
  ButtonHost host;
  zvtest::Driver driver;
  driver.start([&] {
    zvtest::bringToForeground(host.handle());
    driver.waitIdle();
    script(host, driver);
  });
  // The script uses the host and the driver by reference, so it has to be finished before they go
  // out of scope.
  driver.finish();
}

TEST(OwnerDrawButton, ReleasedButtonShowsItsImageCentredOnARaisedFace) {
  for (const ImageKind& kind : kImageOnlyKinds) {
    SCOPED_TRACE(kind.name);
    withButtons([&](ButtonHost& host, zvtest::Driver&) {
      HWND button = kind.button(host).m_hWnd;
      const ZvUiButtonImage image = kind.image(host);
      const SIZE size = sizeOf(button);
      const POINT at = centredBlock(size, image.width, image.height, false);
      // No allowance is made for focus dots here: the script has sent no input to the button, and
      // the whole picture has to match.
      EXPECT_TRUE(zvtest::imageMatches(zvtest::captureClient(button),
                                       expectedButton(size, image, at, {}), 0,
                                       std::string(kind.name) + ".released"));
    });
  }
}

TEST(OwnerDrawButton, PushedButtonSinksItsFrameAndMovesTheImageByOnePixel) {
  for (const ImageKind& kind : kImageOnlyKinds) {
    SCOPED_TRACE(kind.name);
    withButtons([&](ButtonHost& host, zvtest::Driver& driver) {
      HWND button = kind.button(host).m_hWnd;
      const ZvUiButtonImage image = kind.image(host);
      const SIZE size = sizeOf(button);
      zvtest::pressOn(button);
      driver.waitIdle();
      // Captured while the mouse button is still held down, because the release lets the button
      // come up again.
      const zvtest::Image actual = zvtest::captureClient(button);
      // Released away from the button, so that it is not clicked.
      zvtest::releaseAt(zvtest::clientToScreen(host.handle(), POINT{290, 120}));
      driver.waitIdle();
      const zvtest::Image expected = expectedButton(
          size, image, centredBlock(size, image.width, image.height, true), {.pushed = true});
      // The press also gives the button the focus, so dots may appear along the focus rectangle.
      // Those pixels are taken from the capture, and the frame and the moved image are still
      // compared.
      EXPECT_TRUE(zvtest::imageMatches(actual, withFocusDotsOf(expected, actual, focusRectOf(size)),
                                       0, std::string(kind.name) + ".pushed"));
    });
  }
}

TEST(OwnerDrawButton, FocusedButtonAddsOnlyTheDottedFocusRectangle) {
  withButtons([&](ButtonHost& host, zvtest::Driver& driver) {
    HWND button = host.pick.m_hWnd;
    const zvtest::Image unfocused = zvtest::captureClient(button);
    zvtest::pressOn(button);
    // The point (290, 120) is clear of all three button rectangles. The button comes up again
    // without a click and keeps the focus, which leaves the focus as the only difference from the
    // first capture.
    zvtest::releaseAt(zvtest::clientToScreen(host.handle(), POINT{290, 120}));
    driver.waitFocus(button);
    driver.waitIdle();
    const zvtest::Image focused = zvtest::captureClient(button);
    const RECT focus = focusRectOf(sizeOf(button));
    int perimeter = 0, dots = 0;
    for (int y = 0; y < focused.height(); ++y) {
      for (int x = 0; x < focused.width(); ++x) {
        const COLORREF before = unfocused.pixel(x, y), after = focused.pixel(x, y);
        if (onPerimeter(focus, x, y)) {
          ++perimeter;
          if (after != before) {
            ++dots;
            EXPECT_EQ(after, inverted(before))
                << "a focus dot inverts the pixel at " << x << "," << y;
          }
        } else {
          // The assertion returns from the script at the first stray pixel, so a picture that
          // moved as a whole does not report each of its pixels.
          ASSERT_EQ(after, before)
              << "focus changed a pixel off the focus rectangle at " << x << "," << y;
        }
      }
    }
    // Multiplying avoids the rounding of a division. For a perimeter of 60 pixels, 20 to 59 dots
    // pass both checks.
    EXPECT_GE(dots * 3, perimeter) << "the focus rectangle is dotted all round";
    EXPECT_LT(dots, perimeter) << "the focus rectangle is dotted, not solid";
  });
}

TEST(OwnerDrawButton, DisabledButtonEmbossesTheGlyphAndNothingElse) {
  for (const ImageKind& kind : kImageOnlyKinds) {
    SCOPED_TRACE(kind.name);
    withButtons([&](ButtonHost& host, zvtest::Driver& driver) {
      HWND button = kind.button(host).m_hWnd;
      const ZvUiButtonImage image = kind.image(host);
      const SIZE size = sizeOf(button);
      EnableWindow(button, FALSE);
      driver.waitIdle();
      // A disabled button does not shift its image. White image pixels must show the plain face,
      // since the emboss paints glyph pixels only.
      const POINT at = centredBlock(size, image.width, image.height, false);
      EXPECT_TRUE(zvtest::imageMatches(zvtest::captureClient(button),
                                       expectedButton(size, image, at, {.disabled = true}), 0,
                                       std::string(kind.name) + ".disabled"));
    });
  }
}

TEST(OwnerDrawButton, SelectButtonCentresItsImageAndCaptionAsOneBlock) {
  withButtons([&](ButtonHost& host, zvtest::Driver&) {
    HWND button = host.select.m_hWnd;
    const ZvUiButtonImage image = host.select.StandardImage();
    const SIZE size = sizeOf(button);
    RECT caption{0, 0, 0, 0};
    HDC screen = GetDC(nullptr);
    // The caption is measured in the button's own font, as the screen's device context starts with
    // a different one selected. The previous font goes back before the context is released.
    HGDIOBJ previous =
        SelectObject(screen, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
    // DT_CALCRECT draws nothing and only sizes the rectangle, whose right and bottom become the
    // text's width and height because it starts at (0, 0). The ampersand marks the underlined
    // letter and adds no width.
    DrawTextW(screen, L"&Select objects", -1, &caption, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    const int gap = CKwUiOwnerDrawButton::kCaptionGap;
    // Say the image is 16 wide, the gap 4 and the caption 90: the block is 110 wide, so in this
    // button of 160 the image starts at x = 25 and the text at x = 45.
    const POINT at = centredBlock(size, image.width + gap + caption.right, image.height, false);
    const RECT text{at.x + image.width + gap, (size.cy - caption.bottom) / 2,
                    at.x + image.width + gap + caption.right,
                    (size.cy - caption.bottom) / 2 + caption.bottom};
    const zvtest::Image actual = zvtest::captureClient(button);
    zvtest::Image expected = expectedButton(size, image, at, {});
    // The letters are the font's; only where they lie is the button's.
    int letterPixels = 0;
    for (int y = text.top; y < text.bottom; ++y) {
      for (int x = text.left; x < text.right; ++x) {
        expected.setPixel(x, y, actual.pixel(x, y));
        // Copying the text area from the capture makes the picture comparison blind there, so this
        // count is what shows that a caption was drawn at all.
        if (actual.pixel(x, y) == GetSysColor(COLOR_BTNTEXT)) ++letterPixels;
      }
    }
    EXPECT_TRUE(zvtest::imageMatches(actual, expected, 0, "select"));
    EXPECT_GT(letterPixels, 20) << "the caption is drawn in the button text colour";
  });
}

TEST(OwnerDrawButton, ClickReachesTheParentAsBnClicked) {
  withButtons([&](ButtonHost& host, zvtest::Driver& driver) {
    zvtest::MessageRecorder recorder({WM_COMMAND});
    recorder.watch(host.handle(), "parent");
    for (CKwUiOwnerDrawButton* button : {static_cast<CKwUiOwnerDrawButton*>(&host.pick),
                                         static_cast<CKwUiOwnerDrawButton*>(&host.select),
                                         static_cast<CKwUiOwnerDrawButton*>(&host.unitCell)}) {
      const int id = button->GetDlgCtrlID();
      zvtest::step("click " + std::to_string(id), [&] {
        zvtest::click(button->m_hWnd);
        driver.waitIdle();
        // Exactly one WM_COMMAND is expected for each click. BN_CLICKED is 0, so the WPARAM for
        // the pick button is simply its id, 101.
        EXPECT_TRUE(zvtest::sequenceMatches(
            recorder.take(),
            {{WM_COMMAND, zvtest::kWParam | zvtest::kLParam, MAKEWPARAM(id, BN_CLICKED),
              reinterpret_cast<LPARAM>(button->m_hWnd)}},
            "click"));
      });
    }
    // A push button reports a click only when the mouse is released over it, so this step must
    // record no WM_COMMAND.
    zvtest::step("press on the pick button, release off it", [&] {
      zvtest::pressOn(host.pick.m_hWnd);
      zvtest::releaseAt(zvtest::clientToScreen(host.handle(), POINT{290, 120}));
      driver.waitIdle();
      EXPECT_TRUE(zvtest::sequenceMatches(recorder.take(), {}, "press released elsewhere"));
    });
  });
}

TEST(OwnerDrawButton, AutoLoadNeedsAWindow) {
  // The button is constructed but never created, so loading is refused and the image size stays
  // zero.
  CZvUiPickButton button;
  EXPECT_FALSE(button.AutoLoad());
  EXPECT_EQ(button.GetImageSize(), CSize(0, 0));
}

}  // namespace
