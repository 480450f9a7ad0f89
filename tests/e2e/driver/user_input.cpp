#include "driver/user_input.h"

#include <iterator>
#include <utility>
#include <vector>

#include "driver/wait.h"

namespace e2e {

namespace {

// Every mouse event carries its own position: an event without one lands wherever the system
// last saw the pointer, and Wine may still be catching up with an older position of the X pointer.
INPUT Mouse(POINT point, DWORD flags) {
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65536 across the screen; round up to land on the pixel.
    input.mi.dx = (point.x * 65536 + width - 1) / width;
    input.mi.dy = (point.y * 65536 + height - 1) / height;
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

INPUT Key(WORD key, wchar_t character, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(character);
    input.ki.dwFlags = flags;
    return input;
}

void Send(std::vector<INPUT> inputs) {
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

} // namespace

void PointAt(POINT point) {
    ::SetCursorPos(point.x, point.y);
    Send({Mouse(point, 0)});
    WaitUntil([&] {
        POINT now{};
        return ::GetCursorPos(&now) && now.x == point.x && now.y == point.y;
    });
}

void ClickAt(POINT point) {
    PointAt(point);
    Send({Mouse(point, MOUSEEVENTF_LEFTDOWN), Mouse(point, MOUSEEVENTF_LEFTUP)});
}

void DoubleClickAt(POINT point) {
    PointAt(point);
    // One batch, so that both clicks arrive well within the double-click time.
    Send({Mouse(point, MOUSEEVENTF_LEFTDOWN), Mouse(point, MOUSEEVENTF_LEFTUP), Mouse(point, MOUSEEVENTF_LEFTDOWN),
          Mouse(point, MOUSEEVENTF_LEFTUP)});
}

void TypeText(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (wchar_t character : text) {
        inputs.push_back(Key(0, character, KEYEVENTF_UNICODE));
        inputs.push_back(Key(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    Send(std::move(inputs));
}

void PressKey(WORD key, bool shift, bool control, bool alt) {
    std::vector<INPUT> inputs;
    const std::pair<bool, WORD> modifiers[] = {{control, VK_CONTROL}, {shift, VK_SHIFT}, {alt, VK_MENU}};
    for (const auto& [held, modifier] : modifiers)
        if (held)
            inputs.push_back(Key(modifier, 0, 0));
    inputs.push_back(Key(key, 0, 0));
    inputs.push_back(Key(key, 0, KEYEVENTF_KEYUP));
    for (auto held = std::rbegin(modifiers); held != std::rend(modifiers); ++held)
        if (held->first)
            inputs.push_back(Key(held->second, 0, KEYEVENTF_KEYUP));
    Send(std::move(inputs));
}

} // namespace e2e
