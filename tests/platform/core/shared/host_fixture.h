// Shared by the core's tests: a host reset around every test, and an input source that
// answers prompts from a list, as a person at the keyboard would.
#pragma once
#include <gtest/gtest.h>
#include <deque>
#include <string>
#include <vector>
#include "zvcore_host.h"
#include "zvcore_input.h"

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override { zvcoreResetHost(); }
  void TearDown() override { zvcoreResetHost(); }
};

class ListedInput : public ZvInputSource {
 public:
  ListedInput() { zvcoreSetInteractiveSource(this); }
  ~ListedInput() override { zvcoreSetInteractiveSource(nullptr); }

  ListedInput& type(const std::wstring& line);
  ListedInput& pick(double x, double y);
  ListedInput& key(wchar_t character);
  ListedInput& escape();
  ListedInput& rightClick();

  bool available() const override { return !events_.empty(); }
  ZvInputEvent next(const ZvInputRequest& request) override;

  // The prompts in the order they were asked, and what each request wanted.
  std::vector<std::wstring> prompts;
  std::vector<ZvInputRequest::Mode> modes;
  size_t left() const { return events_.size(); }

 private:
  ListedInput& add(ZvInputEvent event);
  std::deque<ZvInputEvent> events_;
};

// The command line's text since the last reset.
inline std::wstring commandLine() { return zvcoreCommandLineText(); }
inline bool commandLineShows(const std::wstring& part) {
  return commandLine().find(part) != std::wstring::npos;
}
