#pragma once
// Windows by number (window_numbers.h). The window layer registers each window here while it
// exists; controls, menus, media and automation find their windows through it.

#include "platform/window_numbers.h"
