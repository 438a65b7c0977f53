// Real input to zvcad.exe with SendInput: commands and responses typed into its command
// line, a space as Enter, Escape, recalling a line, a module's command that shows the
// array-editing toolbar in the status bar, picks and right clicks in the drawing view,
// and QUIT.
#include <gtest/gtest.h>
#include <cwchar>
#include <functional>
#include <string>
#include "app_process.h"
#include "zvtest/input.h"
#include "zvtest/wait.h"

namespace {

constexpr int kHistoryId = 101;  // the command line's controls in zvcad.exe
constexpr int kStatusId = 104;
constexpr int kViewId = 100;

struct Step {
  const char* label;
  std::function<void()> act;
  int control;            // whose text shows the effect
  const wchar_t* shows;   // the text it must come to end with (history) or equal (status)
};

void typeLine(const std::wstring& text) {
  zvtest::typeText(text);
  zvtest::pressKey(VK_RETURN);
}

bool endsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(AppTyping, CommandLineTakesRealKeys) {
  const std::wstring folder = makeAppFolder(L"zvcad_typing", {L"zvtest_ok.plg"}, {"zvtest_ok.plg"});
  AppProcess app(folder, L"");
  ASSERT_TRUE(app.started());
  HWND main = app.waitForMainWindow(10000);
  ASSERT_NE(main, nullptr);
  zvtest::bringToForeground(main);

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
  zvtest::waitUntil([&] { return endsWith(controlText(main, kHistoryId), prompt); }, "the LIMMIN prompt");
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
  zvtest::waitUntil([&] { return controlText(main, kHistoryId).size() > history.size(); }, "the next prompt");
  zvtest::clickClient(view, POINT{10, 10}, zvtest::MouseButton::Right);
  zvtest::waitUntil([&] { return endsWith(controlText(main, kHistoryId), L">: \r\nCommand: "); },
                    "the right click's Enter", [&] { return narrow(controlText(main, kHistoryId)); });

  typeLine(L"QUIT");
  DWORD exitCode = 99;
  EXPECT_TRUE(app.waitForExit(10000, exitCode)) << "QUIT did not end zvcad.exe";
  EXPECT_EQ(exitCode, 0u);
}

}  // namespace
