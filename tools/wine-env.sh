# Sourced by the tools: the project's private Wine prefix and quiet Wine.
# Expects ZV_BUILD (the build folder) to be set by the caller.
export WINEPREFIX="${ZV_BUILD}/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
