#include "driver/status_bar.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "driver/messages.h"
#include "driver/remote_buffer.h"

namespace e2e {

std::wstring StatusText(HWND statusBar) {
    const auto length = static_cast<std::size_t>(LOWORD(SendAndWait(statusBar, SB_GETTEXTLENGTHW, 0, 0)));
    // The bar may change its text between the two messages: room for more than was announced.
    const std::size_t room = length + 256;
    RemoteBuffer buffer(statusBar, room * sizeof(wchar_t));
    const auto copied = static_cast<std::size_t>(LOWORD(SendAndWait(statusBar, SB_GETTEXTW, 0, buffer.Param())));
    const auto bytes = buffer.Read(0, std::min(copied, room - 1) * sizeof(wchar_t));
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), bytes.size());
    return text;
}

} // namespace e2e
