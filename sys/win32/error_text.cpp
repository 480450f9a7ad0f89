#include "error_text.h"

#include "text.h"
#include "unique.h"

#include <string_view>

namespace kv::sys::win32 {
namespace {

struct FreeLocalMemory {
    void operator()(wchar_t* text) const { LocalFree(text); }
};

} // namespace

std::string SystemErrorText(DWORD code) {
    wchar_t* buffer = nullptr;
    // With no arguments passed, inserts such as %1 have to stay unexpanded.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const Unique<wchar_t*, FreeLocalMemory> owner(buffer);
    // On failure the length is 0 and the buffer still null, which makes an empty view.
    std::wstring_view text(buffer, length);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
        text.remove_suffix(1);
    return Narrow(text);
}

SystemCallFailed::SystemCallFailed(std::string_view call, DWORD code)
    : std::runtime_error(std::string(call) + ": " + SystemErrorText(code)) {}

} // namespace kv::sys::win32
