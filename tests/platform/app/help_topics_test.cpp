// Every help topic the Array dialog can ask for has a topic, with a title and a text, in
// the help file that ships next to zvcad.exe: the Help button's (string 5514 of
// ZvArrayRes.dll), the dialog's own (its help tag, asked for where the control under the
// mouse has no help id) and "ARRY_<id>" for every help id on the templates of the frame and
// both pages.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "app_process.h"
#include "dialog_template.h"
#include "help_file.h"
#include "help_viewer.h"
#include "resource_ids.h"
#include "resource_library.h"

namespace {

// The help tag the frame gives itself and both pages.
const wchar_t kDialogHelpTag[] = L"ArrayDialog";

std::vector<std::wstring> templateHelpTopics() {
  std::vector<std::wstring> topics;
  for (int id : {IDD_ARRAY_FRAME, IDD_RECT_PAGE, IDD_POLAR_PAGE}) {
    const ResourceBytes bytes = FindResourceBytes(RT_DIALOG, id);
    const std::optional<DialogTemplate> parsed = ParseDialogTemplate(bytes.data, bytes.size);
    EXPECT_TRUE(parsed) << "template " << id;
    if (!parsed) continue;
    for (const DialogItem& item : parsed->items) {
      if (item.helpId != 0) topics.push_back(L"ARRY_" + std::to_wstring(item.helpId));
    }
  }
  std::sort(topics.begin(), topics.end());
  topics.erase(std::unique(topics.begin(), topics.end()), topics.end());
  return topics;
}

TEST(HelpTopics, EveryTopicTheDialogAsksForIsInTheShippedHelpFile) {
  ASSERT_NE(ResourceLibrary(), nullptr) << "ZvArrayRes.dll not loaded";
  HelpFile shipped;
  ASSERT_TRUE(shipped.load(binFolder() + L"\\" + kApplicationHelpFile))
      << narrow(shipped.problem());

  std::vector<std::wstring> topics = templateHelpTopics();
  // One control of each template, so that a template read as empty cannot pass.
  for (const wchar_t* known : {L"ARRY_1044", L"ARRY_1037", L"ARRY_1088"}) {
    ASSERT_NE(std::find(topics.begin(), topics.end(), known), topics.end()) << narrow(known);
  }
  topics.push_back(LoadLibraryString(IDS_HELP_TOPIC));
  topics.push_back(kDialogHelpTag);

  for (const std::wstring& id : topics) {
    SCOPED_TRACE(narrow(id));
    const HelpTopic* topic = shipped.find(id);
    ASSERT_NE(topic, nullptr) << "no topic";
    EXPECT_FALSE(topic->title.empty());
    EXPECT_FALSE(topic->text.empty());
  }
}

}  // namespace
