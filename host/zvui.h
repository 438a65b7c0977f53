// The host dialog library in one include.
#pragma once
#include "zvui_dialog.h"
#include "zvui_library.h"
#include "zvui_task_dialog.h"
