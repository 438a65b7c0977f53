// The modules listed in zvcad.startup in the application's folder.
#pragma once

// Loads each listed module; one that is missing or refused is reported on the command
// line and the others still load. No file means no modules.
void loadStartupModules();
