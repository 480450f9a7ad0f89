#include "allowed_dlls.h"

#include <algorithm>
#include <cctype>

namespace kv::pe {
namespace {

// KnownDLLs of Windows 7 SP1: the loader maps them from the system folder's section objects
// whatever lies beside the program. Only those that we need: a new import has to be weighed here
// first.
constexpr std::string_view kKnownDlls[] = {
    "KERNEL32.dll", // processes, files, the loader itself
    "USER32.dll",   // windows, messages, dialogs, the tray's notification messages
    "GDI32.dll",    // fonts, brushes, painting
    "ADVAPI32.dll", // the user's login name, the policies in the registry, the event log
    "SHELL32.dll",  // starting an item, its program's icon, the tray icon
    "COMDLG32.dll", // the open and save dialogs
    "ole32.dll",    // COM for the shell's start of an item
    "msvcrt.dll",   // mingw-w64's C runtime
};

// Not a KnownDLL, but the manifest's dependency on Microsoft.Windows.Common-Controls 6.0 sends
// it to the side-by-side store; with a manifest the loader ignores a ".local" redirection.
constexpr std::string_view kThroughTheManifest[] = {
    "COMCTL32.dll", // tree view, status bar, image lists, subclassing
};

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool IsAllowedImport(std::string_view dll) {
    const auto matches = [dll](std::string_view allowed) { return SameLetters(dll, allowed); };
    return std::ranges::any_of(kKnownDlls, matches) || std::ranges::any_of(kThroughTheManifest, matches);
}

} // namespace kv::pe
