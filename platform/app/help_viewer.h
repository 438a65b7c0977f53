// The application's help viewer: a window that shows a topic of the application's help file.
#pragma once

// Control ids of the viewer's window (class kHelpViewerClass), for tests that read them.
constexpr const wchar_t* kHelpViewerClass = L"ZvHelpViewer";
constexpr int kHelpViewerTitleId = 1;
constexpr int kHelpViewerTextId = 2;
// The help file the application ships, in its own folder: the topics of the Array dialog.
constexpr const wchar_t* kApplicationHelpFile = L"zvarray.help";

// Installs the viewer with the core; zvedHelp then opens (or reuses) its window. A request
// without a help file reads the application's help file; a named one is read from the
// application's folder unless it is a full path. The file is read on every request.
// A missing or broken file, or a topic it lacks, is reported on the command line and the
// window says so; zvedHelp then fails.
void installHelpViewer();
