// Import/export markers of the platform's DLLs. Each library defines its ZV_BUILDING_*
// macro while it is compiled; everyone else imports.
#pragma once

// The native fuzz build (tools/fuzz.sh) links the portable sources into one program.
#ifdef _WIN32
#define ZV_DLL_EXPORT __declspec(dllexport)
#define ZV_DLL_IMPORT __declspec(dllimport)
#else
#define ZV_DLL_EXPORT
#define ZV_DLL_IMPORT
#endif

#ifdef ZV_BUILDING_MFC
#define ZV_MFC_API ZV_DLL_EXPORT
#else
#define ZV_MFC_API ZV_DLL_IMPORT
#endif

#ifdef ZV_BUILDING_CORE
#define ZV_CORE_API ZV_DLL_EXPORT
#else
#define ZV_CORE_API ZV_DLL_IMPORT
#endif

#ifdef ZV_BUILDING_DB
#define ZV_DB_API ZV_DLL_EXPORT
#else
#define ZV_DB_API ZV_DLL_IMPORT
#endif

#ifdef ZV_BUILDING_UI
#define ZV_UI_API ZV_DLL_EXPORT
#else
#define ZV_UI_API ZV_DLL_IMPORT
#endif

#ifdef ZV_BUILDING_ENGINE
#define ZV_ENGINE_API ZV_DLL_EXPORT
#else
#define ZV_ENGINE_API ZV_DLL_IMPORT
#endif
