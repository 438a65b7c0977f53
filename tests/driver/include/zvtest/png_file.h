// Writing and reading PNG files through WIC (pixels as 32bppBGR: GDI leaves alpha at 0).
#pragma once

#include <filesystem>

#include "zvtest/image.h"

namespace zvtest {

void writePng(const Image& image, const std::filesystem::path& file);
Image readPng(const std::filesystem::path& file);

// <folder of the test executable>/test-output, created when missing.
std::filesystem::path testOutputFolder();

}  // namespace zvtest
