// Import/export markers of the platform's DLLs. Each library defines its ZV_BUILDING_*
// macro while it is compiled; everyone else imports.
#pragma once

#ifdef ZV_BUILDING_MFC
#define ZV_MFC_API __declspec(dllexport)
#else
#define ZV_MFC_API __declspec(dllimport)
#endif

#ifdef ZV_BUILDING_CORE
#define ZV_CORE_API __declspec(dllexport)
#else
#define ZV_CORE_API __declspec(dllimport)
#endif

#ifdef ZV_BUILDING_DB
#define ZV_DB_API __declspec(dllexport)
#else
#define ZV_DB_API __declspec(dllimport)
#endif

#ifdef ZV_BUILDING_UI
#define ZV_UI_API __declspec(dllexport)
#else
#define ZV_UI_API __declspec(dllimport)
#endif

#ifdef ZV_BUILDING_ENGINE
#define ZV_ENGINE_API __declspec(dllexport)
#else
#define ZV_ENGINE_API __declspec(dllimport)
#endif
