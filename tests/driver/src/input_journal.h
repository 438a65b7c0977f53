// A short history of the input the driver sent and of what the UI thread took from its
// queue, and of how activation and focus moved there, for the text of a failure.
#pragma once

#include <windows.h>

#include <string>

namespace zvtest {

// Notes from any thread; only the last entries of the current test are kept, and a test
// that fails prints them after its failures.
void noteInput(const std::string& line);
// The kept entries, oldest first, one per line with milliseconds since the first note.
std::string recentInput();

std::string pointText(POINT point);  // "(x, y)"

// Watches the thread it is constructed on: the key and mouse button messages it
// retrieves, and the activation, focus and capture messages its windows get.
class InputWatch {
 public:
  InputWatch();
  ~InputWatch();
  InputWatch(const InputWatch&) = delete;
  InputWatch& operator=(const InputWatch&) = delete;

 private:
  HHOOK retrieved_;
  HHOOK delivered_;
};

}  // namespace zvtest
