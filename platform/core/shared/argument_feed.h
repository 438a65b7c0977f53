// The argument list of one zvedCommandS call as a source of responses.
#pragma once
#include <cstdarg>
#include <vector>
#include "zvcore_input.h"

namespace zvcore {

class ArgumentFeed : public ZvInputSource {
 public:
  // Reads (type, value) pairs up to ZV_TYPE_END; false for an unknown type code.
  bool read(int firstType, va_list values);

  bool available() const override { return next_ < events_.size(); }
  ZvInputEvent next(const ZvInputRequest& request) override;
  // Responses from a command call are shown only while CMDECHO is on.
  bool echoes() const override;

  // Takes the next argument as a command name; false when it is not text.
  bool takeCommandName(std::wstring& name);

 private:
  std::vector<ZvInputEvent> events_;
  size_t next_ = 0;
};

}  // namespace zvcore
