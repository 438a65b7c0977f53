// Test fixture: every test starts from the default working header and leaves it so.
#pragma once
#include <gtest/gtest.h>

#include <numbers>

#include "working_header.h"

class WorkingHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override { zvdbWorkingHeader() = zvdb::DrawingHeader{}; }
  void TearDown() override { zvdbWorkingHeader() = zvdb::DrawingHeader{}; }

  static zvdb::DrawingHeader& header() { return zvdbWorkingHeader(); }
};

constexpr double kPi = std::numbers::pi;

inline double degrees(double value) { return value * kPi / 180.0; }
