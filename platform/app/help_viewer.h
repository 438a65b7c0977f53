// The application's help viewer: a window that names the help file and topic asked for.
#pragma once

// Installs the viewer with the core; zvedHelp then opens (or reuses) its window.
void installHelpViewer();
