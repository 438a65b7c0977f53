// Bit flags of release-12 DXF (group 70) that the reader and the writer share.
#pragma once

namespace zvdb::dxf {

// LAYER; a layer that is off has a negative colour instead of a flag.
constexpr long kLayerFrozen = 1;
constexpr long kLayerLocked = 4;

// POLYLINE and VERTEX.
constexpr long kPolylineClosed = 1;
constexpr long kPolylineCurveFit = 2;
constexpr long kPolylineSplineFit = 4;
constexpr long kPolyline3d = 8;
constexpr long kPolylineMesh = 16;
constexpr long kPolyfaceMesh = 64;
constexpr long kVertex3d = 32;

}  // namespace zvdb::dxf
