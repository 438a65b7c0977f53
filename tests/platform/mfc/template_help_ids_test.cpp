// The help ids of an extended dialog template reach its controls, the labels too: they
// all share the id -1, and each takes its own item's help id (or none).
#include "afxwin.h"
#include "test_resources.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ControlHelp {
    std::wstring text;  // the label's text; an edit's is empty
    DWORD helpId;
};

TEST(TemplateHelpIds, EachControlTakesTheHelpIdOfItsOwnItem)
{
    CDialog dialog(IDD_HELP_IDS);
    ASSERT_TRUE(dialog.Create(IDD_HELP_IDS));
    std::vector<ControlHelp> shown;
    for (HWND child = ::GetWindow(dialog.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[64] = L"";
        ::GetWindowTextW(child, text, 64);
        shown.push_back({text, ::GetWindowContextHelpId(child)});
    }
    dialog.DestroyWindow();
    const std::vector<ControlHelp> expected = {
        {L"Heading", 0},  {L"First:", IDC_HELP_FIRST},  {L"", IDC_HELP_FIRST},
        {L"Second:", IDC_HELP_SECOND}, {L"", IDC_HELP_SECOND}, {L"Plain", 0},
    };
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].text, expected[i].text) << "control " << i;
        EXPECT_EQ(shown[i].helpId, expected[i].helpId) << "control " << i;
    }
}

}  // namespace
