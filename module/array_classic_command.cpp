// The command function of ARRAYCLASSIC: runs the Array dialog modally with the command
// line's echo off, so the commands the dialog drives run silently.
#include "array_classic_command.h"

#include <cstring>
#include <new>

#include "afx_wnd.h"
#include "array_frame.h"
#include "resource_library.h"
#include "zvcore_host.h"
#include "zvcore_variables.h"

namespace zvarray {

namespace {

// The echo switched off for one scope and put back on every way out.
class CommandEchoOff {
 public:
  CommandEchoOff() : saved_(ShareZVSysVar::getCMDECHO()) { ShareZVSysVar::setCMDECHO(0); }
  ~CommandEchoOff() { ShareZVSysVar::setCMDECHO(saved_); }
  CommandEchoOff(const CommandEchoOff&) = delete;
  CommandEchoOff& operator=(const CommandEchoOff&) = delete;

 private:
  int saved_;
};

// Every member the frame's constructor leaves alone starts at zero.
class ZeroFilledFrame {
 public:
  explicit ZeroFilledFrame(CWnd* parent) {
    std::memset(storage_, 0, sizeof storage_);
    frame_ = new (storage_) CArrayFrame(parent);
  }
  ~ZeroFilledFrame() { frame_->~CArrayFrame(); }
  ZeroFilledFrame(const ZeroFilledFrame&) = delete;
  ZeroFilledFrame& operator=(const ZeroFilledFrame&) = delete;
  CArrayFrame& operator*() { return *frame_; }

 private:
  alignas(CArrayFrame) unsigned char storage_[sizeof(CArrayFrame)];
  CArrayFrame* frame_;
};

}  // namespace

void ArrayClassicCommand() {
  // Without the resource library there is no dialog to show.
  if (!resourceLibrary()) return;
  ZeroFilledFrame frame(CWnd::FromHandle(kytw_morvMainWnd()));
  ModuleResourceScope resources;
  CommandEchoOff echoOff;
  (*frame).DoModal();
}

}  // namespace zvarray
