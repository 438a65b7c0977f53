// The host's text type and the resource handle it loads strings from.
#pragma once
#include <windows.h>
#include <string>
#include "zvexport.h"

// A module handle to load resources from (a data-only library serves as well).
class ZV_CORE_API ZvRxResourceInstance {
 public:
  ZvRxResourceInstance() = default;
  explicit ZvRxResourceInstance(HINSTANCE instance) : instance_(instance) {}
  HINSTANCE instance() const { return instance_; }
  bool isNull() const { return instance_ == nullptr; }

 private:
  HINSTANCE instance_ = nullptr;
};

class ZV_CORE_API ZvString {
 public:
  ZvString() = default;
  ZvString(const wchar_t* text) : text_(text ? text : L"") {}

  bool isEmpty() const { return text_.empty(); }
  const wchar_t* kwszPtr() const { return text_.c_str(); }
  int length() const { return static_cast<int>(text_.size()); }
  // Loads string id from the resources; on failure the text is empty and the result
  // false.
  bool loadString(const ZvRxResourceInstance& resources, unsigned id);

 private:
  std::wstring text_;
};
