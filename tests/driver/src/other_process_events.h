// Making the threads of another process read the X events that have reached them, so that
// none left from an earlier move of the cursor can take it back later.
#pragma once

#include <windows.h>

#include "zvtest/wait.h"

namespace zvtest {

// For the top-level windows under the two screen points that belong to other processes:
// returns once each of their threads has read its pending X events, false when there was
// no such window. Throws DriverError when a thread does not answer within the timeout.
bool makeOtherProcessThreadsReadTheirEvents(POINT from, POINT to,
                                            Timeout timeout = kDefaultTimeout);

}  // namespace zvtest
