// What the host keeps for its array engine: the task-dialog singleton through which the
// engine asks whoever hosts its dialogs, the requests it sends, and the object limit.
#pragma once
#include "zvcore_string.h"
#include "zvexport.h"

// A request for a host dialog; the host stores the user's answer in it.
class ZV_CORE_API ZvApHostDialogParams {
 public:
  virtual ~ZvApHostDialogParams();
  void setReturnCode(long long code);
  long long returnCode() const { return returnCode_; }
  bool hasReturnCode() const { return hasReturnCode_; }

 private:
  long long returnCode_ = 0;
  bool hasReturnCode_ = false;
};

// The array engine's request for a task dialog: the definition's key, and an optional
// key and value filled into its texts.
class ZV_CORE_API ZvApHostZvArrayDialogParams : public ZvApHostDialogParams {
 public:
  ZvApHostZvArrayDialogParams(const wchar_t* dictKey, const wchar_t* taskKey,
                              const wchar_t* taskValue);
  ZvString getDictKey() const { return dictKey_; }
  ZvString getTaskKey() const { return taskKey_; }
  ZvString getTaskValue() const { return taskValue_; }

 private:
  ZvString dictKey_;
  ZvString taskKey_;
  ZvString taskValue_;
};

// Implemented by whoever shows the engine's dialogs. Results: 0 shown (the answer is in
// the request), 3 no request, 72 the definition could not be loaded.
class IZvApHostDialog {
 public:
  virtual ~IZvApHostDialog() = default;
  virtual int showHostDialog(ZvApHostZvArrayDialogParams* params) = 0;
};

// A dialog service: forwards requests to the host set on it.
class ZV_CORE_API ZvApHostDialog {
 public:
  virtual ~ZvApHostDialog();
  void setHost(IZvApHostDialog* host) { host_ = host; }
  IZvApHostDialog* host() const { return host_; }

 private:
  IZvApHostDialog* host_ = nullptr;
};

// The array engine's dialog service, one per process.
class ZV_CORE_API ZvApHostDialogZvArray : public ZvApHostDialog {
 public:
  static ZvApHostDialogZvArray* instance();
};

// True when an array of count items would exceed MAXARRAY; first := count and
// second := the limit in that case.
ZV_CORE_API bool isTooManyArrayObjects(int count, int& first, int& second, bool& flag);
