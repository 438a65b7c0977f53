// Real input to zvcad.exe with SendInput: commands and responses typed into its command
// line, a space as Enter, Escape, recalling a line, a module's command that shows the
// array-editing toolbar in the status bar, picks and right clicks in the drawing view,
// QUIT; and a circle drawn with a pick, the view panned with the middle button and
// zoomed with the wheel, as the saved drawing and VIEWCTR show.
#include <gtest/gtest.h>
#include <cmath>
#include <cwchar>
#include <memory>
#include <functional>
#include <string>
#include "app_process.h"
#include "zvdb.h"
#include "zvtest/input.h"
#include "zvtest/wait.h"

namespace {

constexpr int kHistoryId = 101;  // the command line's controls in zvcad.exe
constexpr int kStatusId = 104;
constexpr int kViewId = 100;

struct Step {
  const char* label;
  std::function<void()> act;
  int control;           // whose text shows the effect
  const wchar_t* shows;  // the text it must come to end with (history) or equal (status)
};

void typeLine(const std::wstring& text) {
  zvtest::typeText(text);
  zvtest::pressKey(VK_RETURN);
}

TEST(AppTyping, CommandLineTakesRealKeys) {
  const TempFolder folder = makeAppFolder(L"zvcad_typing", {L"zvtest_ok.plg"}, {"zvtest_ok.plg"});
  AppProcess app(folder.path(), L"");
  ASSERT_TRUE(app.started());
  HWND main = app.waitForMainWindow(10000);
  ASSERT_NE(main, nullptr);
  zvtest::bringToForeground(main);

  // clang-format off
  const Step steps[] = {
      {"a variable's name", [] { typeLine(L"OSMODE"); }, kHistoryId,
       L"Command: OSMODE\r\nEnter new value for OSMODE <37>: "},
      {"its new value", [] { typeLine(L"5"); }, kHistoryId,
       L"Enter new value for OSMODE <37>: 5\r\nCommand: "},
      {"a space ends the name", [] { zvtest::typeText(L"osmode "); }, kHistoryId,
       L"Enter new value for OSMODE <5>: "},
      {"Escape cancels", [] { zvtest::pressKey(VK_ESCAPE); }, kHistoryId, L"<5>: *Cancel*\r\nCommand: "},
      {"Up recalls the last line",
       [] {
         zvtest::pressKey(VK_UP);
         zvtest::pressKey(VK_RETURN);
       },
       kHistoryId, L"Command: osmode\r\nEnter new value for OSMODE <5>: "},
      {"Escape again", [] { zvtest::pressKey(VK_ESCAPE); }, kHistoryId, L"*Cancel*\r\nCommand: "},
      {"unknown command", [] { typeLine(L"frob"); }, kHistoryId, L"Unknown command \"FROB\".\r\nCommand: "},
      {"a module's command shows the toolbar", [] { typeLine(L"ZVTESTCMD"); }, kStatusId,
       L"Array editing toolbar: shown"},
  };
  // clang-format on
  for (const Step& step : steps) {
    step.act();
    std::wstring seen;
    zvtest::waitUntil(
        [&] {
          seen = controlText(main, step.control);
          return step.control == kStatusId ? seen == step.shows : endsWith(seen, step.shows);
        },
        step.label, [&] { return "the control shows:\n" + narrow(seen); });
  }

  // A left click in the drawing view answers a point prompt with the point under it: the
  // view centre in the middle of the view.
  typeLine(L"LIMMIN");
  HWND view = GetDlgItem(main, kViewId);
  ASSERT_NE(view, nullptr);
  RECT client;
  GetClientRect(view, &client);
  const std::wstring prompt = L"Enter new value for LIMMIN <0,0>: ";
  zvtest::waitUntil([&] { return endsWith(controlText(main, kHistoryId), prompt); },
                    "the LIMMIN prompt");
  zvtest::clickClient(view, POINT{client.right / 2, client.bottom / 2});
  std::wstring history;
  zvtest::waitUntil(
      [&] {
        history = controlText(main, kHistoryId);
        return endsWith(history, L"\r\nCommand: ") && history.rfind(prompt) != std::wstring::npos &&
               history.rfind(prompt) > history.rfind(L"LIMMIN\r\n");
      },
      "the pick's answer", [&] { return narrow(history); });
  double x = 0, y = 0;
  const std::wstring answer = history.substr(history.rfind(prompt) + prompt.size());
  ASSERT_EQ(swscanf(answer.c_str(), L"%lf,%lf", &x, &y), 2) << narrow(answer);
  const double pixel = 12.0 / client.right;  // a pixel in drawing units, at most
  EXPECT_NEAR(x, 6.0, pixel);
  EXPECT_NEAR(y, 4.5, pixel);

  // A right click is Enter: the value stays.
  typeLine(L"LIMMIN");
  zvtest::waitUntil([&] { return controlText(main, kHistoryId).size() > history.size(); },
                    "the next prompt");
  zvtest::clickClient(view, POINT{10, 10}, zvtest::MouseButton::Right);
  zvtest::waitUntil([&] { return endsWith(controlText(main, kHistoryId), L">: \r\nCommand: "); },
                    "the right click's Enter",
                    [&] { return narrow(controlText(main, kHistoryId)); });

  typeLine(L"QUIT");
  DWORD exitCode = 99;
  EXPECT_TRUE(app.waitForExit(10000, exitCode)) << "QUIT did not end zvcad.exe";
  EXPECT_EQ(exitCode, 0u);
}

struct Point2 {
  double x, y;
};

// VIEWCTR as the command line shows it when its name is typed.
Point2 shownViewCentre(HWND main) {
  typeLine(L"VIEWCTR");
  const std::wstring history =
      waitForHistoryEnd(main, L" (read only)\r\nCommand: ", "VIEWCTR's value");
  Point2 centre{0, 0};
  const size_t at = history.rfind(L"VIEWCTR = ");
  EXPECT_EQ(swscanf(history.c_str() + at, L"VIEWCTR = %lf,%lf", &centre.x, &centre.y), 2)
      << narrow(history);
  return centre;
}

void sendMouse(DWORD flags, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.mouseData = data;
  ASSERT_EQ(SendInput(1, &input, sizeof(input)), 1u);
}

TEST(AppTyping, CircleByAPickThenPanAndWheel) {
  const TempFolder folder = makeAppFolder(L"zvcad_mouse", {}, {});
  const std::wstring saved = folder.file(L"circle.dxf");
  AppProcess app(folder.path(), L"");
  ASSERT_TRUE(app.started());
  HWND main = app.waitForMainWindow(10000);
  ASSERT_NE(main, nullptr);
  zvtest::bringToForeground(main);
  waitForHistoryEnd(main, L"Command: ", "the first prompt");
  HWND view = GetDlgItem(main, kViewId);
  ASSERT_NE(view, nullptr);
  RECT client;
  GetClientRect(view, &client);
  const POINT middle{client.right / 2, client.bottom / 2};
  // A new drawing's view fits its limits, 0,0 to 12,9, to 0.9 of the view.
  const double scale = 0.9 * std::min(client.right / 12.0, client.bottom / 9.0);
  const double pixel = 1.0 / scale;

  typeLine(L"CIRCLE");
  waitForHistoryEnd(main, L"Specify center point for circle: ", "the centre prompt");
  zvtest::clickClient(view, POINT{middle.x + 80, middle.y - 40});
  waitForHistoryEnd(main, L"Specify radius of circle: ", "the radius prompt");
  typeLine(L"2");
  waitForHistoryEnd(main, L"\r\nCommand: ", "the end of CIRCLE");

  // Dragging with the middle button moves the drawing with the mouse.
  zvtest::moveMouseTo(zvtest::clientToScreen(view, middle));
  sendMouse(MOUSEEVENTF_MIDDLEDOWN);
  zvtest::moveMouseTo(zvtest::clientToScreen(view, POINT{middle.x + 50, middle.y + 30}));
  sendMouse(MOUSEEVENTF_MIDDLEUP);
  const Point2 panned = shownViewCentre(main);
  EXPECT_NEAR(panned.x, 6.0 - 50 / scale, pixel);
  EXPECT_NEAR(panned.y, 4.5 + 30 / scale, pixel);

  // One notch of the wheel 100 pixels right of the middle scales by 1.25 about that
  // pixel: the centre moves a fifth of the way towards it.
  zvtest::moveMouseTo(zvtest::clientToScreen(view, POINT{middle.x + 100, middle.y}));
  sendMouse(MOUSEEVENTF_WHEEL, WHEEL_DELTA);
  // Wine hands the wheel to the view after keys typed later, so wait for it to act.
  Point2 zoomed = panned;
  zvtest::waitUntil(
      [&] {
        zoomed = shownViewCentre(main);
        return zoomed.x != panned.x;
      },
      "the wheel's zoom");
  EXPECT_NEAR(zoomed.x, panned.x + 100 / scale * (1 - 1 / 1.25), pixel);
  EXPECT_NEAR(zoomed.y, panned.y, pixel);

  typeLine(L"SAVE");
  waitForHistoryEnd(main, L"Enter file name <Drawing1.dxf>: ", "the file name prompt");
  typeLine(saved);
  waitForHistoryEnd(main, L"\r\nCommand: ", "the end of SAVE");
  typeLine(L"QUIT");
  DWORD exitCode = 99;
  EXPECT_TRUE(app.waitForExit(10000, exitCode)) << "QUIT did not end zvcad.exe";

  std::unique_ptr<ZvDbDatabase> database;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxf(saved.c_str(), database, report), ZvDb::kOk) << narrow(report.error);
  const std::vector<ZvDbObjectId> ids = database->entityIds();
  ASSERT_EQ(ids.size(), 1u);
  ZvDbCircle* circle = nullptr;
  ASSERT_EQ(zvdbOpenObject(circle, ids[0], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_NEAR(circle->center().x, 6.0 + 80 / scale, pixel);
  EXPECT_NEAR(circle->center().y, 4.5 + 40 / scale, pixel);
  EXPECT_DOUBLE_EQ(circle->radius(), 2.0);
  circle->close();
}

}  // namespace
