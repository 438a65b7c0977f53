// A host dialog given a resource instance takes its template from there and runs with it
// as the current resource handle; an instance without the template fails the run, and the
// class library says so on the command line once the dialog library is initialised.
#include "ui_test_resources.h"
#include "zvcore_host.h"
#include "zvui.h"
#include <gtest/gtest.h>

namespace {
class CClosesAtOnce : public CZvUiDialog {
 public:
  CClosesAtOnce(HINSTANCE resources) : CZvUiDialog(IDD_HOST_DIALOG, nullptr, resources) {}
  HINSTANCE handleWhileOpen = nullptr;

 protected:
  BOOL OnInitDialog() override {
    CZvUiDialog::OnInitDialog();
    handleWhileOpen = AfxGetResourceHandle();
    EndDialog(IDOK);
    return TRUE;
  }
};

class ResourceInstance : public testing::Test {
 protected:
  void SetUp() override {
    InitZvUiDLL();
    zvcoreResetHost();
    // A module without dialog templates as the current resource handle.
    AfxSetResourceHandle(GetModuleHandleW(L"zvui.dll"));
  }
  void TearDown() override { AfxSetResourceHandle(nullptr); }
};

TEST_F(ResourceInstance, TemplateAndResourceHandleComeFromTheGivenInstance) {
  HINSTANCE application = GetModuleHandleW(nullptr);
  CClosesAtOnce dialog(application);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.handleWhileOpen, application);
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(L"zvui.dll"))
      << "the previous handle comes back";
}

TEST_F(ResourceInstance, AnInstanceWithoutTheTemplateFailsTheRunAndIsReported) {
  CClosesAtOnce dialog(GetModuleHandleW(L"zvui.dll"));
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_NE(zvcoreCommandLineText().find(L"dialog template 100 was not found"), std::wstring::npos);
}
}  // namespace
