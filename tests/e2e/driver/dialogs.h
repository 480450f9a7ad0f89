#pragma once
// The system's dialogs that a program opens: its message boxes, which a person reads and
// confirms, and its save dialog, into which a person types the file's path.

#include <windows.h>

#include <string>

#include "driver/wait.h"

namespace e2e {

// The first shown message box (a dialog with a message text) of the process, or none.
HWND FindMessageBox(DWORD process);
HWND WaitForMessageBox(DWORD process, milliseconds deadline = kPatience);
std::wstring MessageBoxText(HWND box);
// Presses the box's OK button.
void PressOk(HWND box);

// The first shown dialog of the process that holds a text field and is no message box.
HWND WaitForFileDialog(DWORD process, milliseconds deadline = kPatience);
// Clicks into the dialog's file name field, replaces its text with `path` by typing, and presses
// Enter. Tells whether the field came to hold the path and the dialog then closed.
bool TypeFileName(HWND dialog, const std::wstring& path);

} // namespace e2e
