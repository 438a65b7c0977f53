// The help ids an extended dialog template names reach the dialog's windows when the
// dialog is created: the dialog's own, and each control the one of its own item, labels and
// controls that share an id included. Controls out of the template's order are reported.
#include "afxwin.h"
#include "afx_problem.h"
#include "test_resources.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// The dialog's direct children in their order, with their ids and help ids.
struct Child {
  int id;
  DWORD helpId;
};

std::vector<Child> childrenOf(HWND dialog) {
  std::vector<Child> children;
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    children.push_back({::GetDlgCtrlID(child), ::GetWindowContextHelpId(child)});
  return children;
}

void expectChildren(HWND dialog, const std::vector<Child>& expected) {
  const std::vector<Child> children = childrenOf(dialog);
  ASSERT_EQ(children.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "child " << i);
    EXPECT_EQ(children[i].id, expected[i].id);
    EXPECT_EQ(children[i].helpId, expected[i].helpId);
  }
}

TEST(TemplateHelpIds, EachControlTakesTheHelpIdOfItsOwnItem) {
  CDialog dialog(IDD_HELP_IDS);
  ASSERT_TRUE(dialog.Create(IDD_HELP_IDS, nullptr));
  EXPECT_EQ(dialog.GetWindowContextHelpId(), (DWORD)HELPID_DIALOG);
  // The labels all have the id -1, so a look-up by id would find the first of them for
  // each; the leading label names no help id and keeps none.
  expectChildren(dialog.m_hWnd, {
                                    {-1, 0},
                                    {-1, HELPID_FIRST_LABEL},
                                    {IDC_HELP_EDIT, HELPID_EDIT},
                                    {-1, HELPID_SECOND_LABEL},
                                    {IDC_HELP_NONE, 0},
                                    {IDC_HELP_SHARED, HELPID_SHARED_FIRST},
                                    {IDC_HELP_SHARED, HELPID_SHARED_SECOND},
                                    {IDC_HELP_LAST, HELPID_LAST},
                                });
  dialog.DestroyWindow();
}

// The walk tells the class library's look-up the windows it met: a look-up by id must
// still find the first child with the id, as the system's does, the shared id included.
void expectLookUpsAsTheSystems(CDialog& dialog, std::initializer_list<int> ids) {
  for (int id : ids) {
    SCOPED_TRACE(testing::Message() << "id " << id);
    CWnd* found = dialog.GetDlgItem(id);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_hWnd, ::GetDlgItem(dialog.m_hWnd, id));
  }
}

TEST(TemplateHelpIds, ControlsMetByTheWalkAreFoundByIdAsBefore) {
  CDialog dialog(IDD_HELP_IDS);
  ASSERT_TRUE(dialog.Create(IDD_HELP_IDS, nullptr));
  expectLookUpsAsTheSystems(dialog,
                            {IDC_HELP_EDIT, IDC_HELP_NONE, IDC_HELP_SHARED, IDC_HELP_LAST, -1});
  EXPECT_EQ(::GetWindowContextHelpId(dialog.GetDlgItem(IDC_HELP_SHARED)->m_hWnd),
            (DWORD)HELPID_SHARED_FIRST);
  dialog.DestroyWindow();
}

// A control that makes a sibling window (id 0) as it is created.
LRESULT CALLBACK siblingMakerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE)
    ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, ::GetParent(window), nullptr,
                      ::GetModuleHandleW(nullptr), nullptr);
  return ::DefWindowProcW(window, message, wParam, lParam);
}

bool registerSiblingMaker() {
  static const ATOM atom = [] {
    WNDCLASSW cls = {};
    cls.lpfnWndProc = siblingMakerProc;
    cls.hInstance = ::GetModuleHandleW(nullptr);
    cls.lpszClassName = L"" SIBLING_MAKER_CLASS;
    return ::RegisterClassW(&cls);
  }();
  return atom != 0;
}

std::vector<std::wstring> reported;
void recordProblem(const wchar_t* text) { reported.push_back(text); }

TEST(TemplateHelpIds, ControlsOutOfTemplateOrderAreReportedAndLookedUpById) {
  ASSERT_TRUE(registerSiblingMaker());
  reported.clear();
  AfxSetProblemReporter(recordProblem);
  CDialog dialog(IDD_HELP_IDS_OUT_OF_ORDER);
  const bool created = dialog.Create(IDD_HELP_IDS_OUT_OF_ORDER, nullptr) != FALSE;
  AfxSetProblemReporter(nullptr);
  ASSERT_TRUE(created);
  expectChildren(dialog.m_hWnd, {
                                    {IDC_HELP_SIBLING_MAKER, HELPID_SIBLING_MAKER},
                                    {0, 0},
                                    {IDC_HELP_EDIT, HELPID_EDIT},
                                });
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find(L"not in the order of its template"), std::wstring::npos);
  expectLookUpsAsTheSystems(dialog, {IDC_HELP_SIBLING_MAKER, IDC_HELP_EDIT, 0});
  dialog.DestroyWindow();
}
}  // namespace
