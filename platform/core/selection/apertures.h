// The apertures' reset, for the host's reset.
#pragma once

namespace zvcore {

void resetApertures();

}  // namespace zvcore
