#pragma once
// The mouse and the keyboard, as the system delivers them to the foreground window.

#include <windows.h>

#include <string>

namespace e2e {

// Moves the pointer to the point (screen coordinates) and waits until the system sees it there.
// Point at a window before bringing it to the front: the window then meets the pointer where
// the clicks will be.
void PointAt(POINT point);

// Point at the point and click the left button there once or twice.
void ClickAt(POINT point);
void DoubleClickAt(POINT point);

// Types the text into whatever has the keyboard focus, character by character.
void TypeText(const std::wstring& text);

// Presses and releases one key, with the modifier keys held that are given.
void PressKey(WORD key, bool shift = false, bool control = false, bool alt = false);

} // namespace e2e
