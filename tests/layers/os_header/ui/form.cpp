// A control that includes the window system.
#include <windows.h>
