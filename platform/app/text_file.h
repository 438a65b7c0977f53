// Text files the application reads: UTF-8 (with or without its mark) or UTF-16.
#pragma once
#include <string>
#include <vector>

// The file's lines without their line ends; false when it cannot be opened.
bool readTextLines(const std::wstring& path, std::vector<std::wstring>& lines);
