// The help ids an extended dialog template names reach the dialog's windows when the
// dialog is created: the dialog's own, and each control's as the dialog looks it up by id.
#include "afxwin.h"
#include "test_resources.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
// The dialog's direct children in their order, with their ids and help ids.
struct Child {
    int id;
    DWORD helpId;
};

std::vector<Child> childrenOf(HWND dialog)
{
    std::vector<Child> children;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back({::GetDlgCtrlID(child), ::GetWindowContextHelpId(child)});
    return children;
}

TEST(TemplateHelpIds, ReachTheDialogAndTheControlsItsTemplateNames)
{
    CDialog dialog(IDD_HELP_IDS);
    ASSERT_TRUE(dialog.Create(IDD_HELP_IDS, nullptr));
    EXPECT_EQ(dialog.GetWindowContextHelpId(), (DWORD)HELPID_DIALOG);
    const std::vector<Child> children = childrenOf(dialog.m_hWnd);
    // A control takes the help id of the first item that names its id: of two labels
    // without an id of their own only the first takes one, and of two controls that
    // share an id, the first takes the first item's.
    const std::vector<Child> expected = {
        {-1, HELPID_FIRST_LABEL},
        {IDC_HELP_EDIT, HELPID_EDIT},
        {-1, 0},
        {IDC_HELP_NONE, 0},
        {IDC_HELP_SHARED, HELPID_SHARED_FIRST},
        {IDC_HELP_SHARED, 0},
        {IDC_HELP_LAST, HELPID_LAST},
    };
    ASSERT_EQ(children.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "child " << i);
        EXPECT_EQ(children[i].id, expected[i].id);
        EXPECT_EQ(children[i].helpId, expected[i].helpId);
    }
    dialog.DestroyWindow();
}
} // namespace
