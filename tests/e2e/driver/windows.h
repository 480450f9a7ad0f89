#pragma once
// Windows as a person or another program meets them: top-level windows by class and caption,
// hidden ones included and filtered by process, their children by class and text, and what can
// be read of them from outside.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The top-level windows of a process, shown or hidden, in the system's z order.
std::vector<HWND> TopLevelWindows(DWORD process);

// The first top-level window of the process with that class and, when given, that caption.
HWND FindTopLevel(DWORD process, const std::wstring& className, const std::optional<std::wstring>& caption = {});

// What FindWindowExW gives for a class, process aside: the first top-level window of the class.
HWND FirstWindowOfClass(const std::wstring& className);

// Every descendant of `parent`, depth first; `className` empty means any class.
std::vector<HWND> Descendants(HWND parent, const std::wstring& className = {});

// The first descendant with that class and exactly that text; `className` empty means any class.
HWND FindChild(HWND parent, const std::wstring& className, const std::wstring& text);

// The first descendant of any class whose text begins with `prefix`.
HWND FindChildByTextPrefix(HWND parent, const std::wstring& prefix);

std::wstring ClassOf(HWND window);
// The window's text through WM_GETTEXT, which the system carries across processes.
std::wstring TextOf(HWND window);
DWORD ProcessOf(HWND window);
bool IsShown(HWND window);
bool IsEnabled(HWND window);

} // namespace e2e
