// The pick and snap apertures in drawing units, which the drawing view sets from its
// scale; a value that is not a positive number is refused with a report.
#include <cmath>
#include "apertures.h"
#include "zvcore_host.h"
#include "zvcore_selection.h"

namespace {

constexpr double kDefaultPickAperture = 0.1;
constexpr double kDefaultSnapAperture = 0.2;

double pickAperture = kDefaultPickAperture;
double snapAperture = kDefaultSnapAperture;

void setAperture(double& aperture, double value, const wchar_t* refusal) {
  if (std::isfinite(value) && value > 0.0) {
    aperture = value;
  } else {
    zvcoreReportProblem(refusal);
  }
}

}  // namespace

void zvcoreSetPickAperture(double drawingUnits) {
  setAperture(pickAperture, drawingUnits,
              L"The pick aperture must be a positive number of drawing units.");
}

double zvcorePickAperture() { return pickAperture; }

void zvcoreSetSnapAperture(double drawingUnits) {
  setAperture(snapAperture, drawingUnits,
              L"The snap aperture must be a positive number of drawing units.");
}

double zvcoreSnapAperture() { return snapAperture; }

namespace zvcore {
void resetApertures() {
  pickAperture = kDefaultPickAperture;
  snapAperture = kDefaultSnapAperture;
}
}  // namespace zvcore
