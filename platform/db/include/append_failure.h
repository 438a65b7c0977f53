// A test's way to make the drawing run out of memory midway through many appends, which no
// test can bring about for real without exhausting the machine.
#pragma once
#include "zvexport.h"

// The next `appends` objects are added as usual; the one after them throws std::bad_alloc
// before it changes anything, as an append does when no memory is left, and appends go on
// as usual after it. Negative: none fails (the default).
ZV_DB_API void zvdbFailAppendAfter(long long appends);
