// The host's boxes and file dialogs: the system's own, owned by the window the user works in.
#include "win32_host.h"

#include "sys/win32/text.h"
#include "ui/file_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kv::ui::win32 {
namespace {

void ShowBox(const std::string& caption, const std::string& text, UINT icon) {
    const HWND owner = GetActiveWindow();
    // Without a window of ours to own it, the box still holds up every window of the program.
    MessageBoxW(owner, sys::win32::Wide(text).c_str(), sys::win32::Wide(caption).c_str(),
                MB_OK | icon | (owner ? 0 : MB_TASKMODAL));
}

// The system documents OFN_NOCHANGEDIR as ineffective for the open dialog: the folder is put
// back when the dialog is done.
class CurrentFolderKept {
public:
    CurrentFolderKept() {
        folder_.resize(GetCurrentDirectoryW(0, nullptr));
        folder_.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder_.size()), folder_.data()));
    }
    ~CurrentFolderKept() {
        if (!folder_.empty())
            SetCurrentDirectoryW(folder_.c_str());
    }
    CurrentFolderKept(const CurrentFolderKept&) = delete;
    CurrentFolderKept& operator=(const CurrentFolderKept&) = delete;

private:
    std::wstring folder_;
};

} // namespace

void Win32Host::showMessage(const std::string& caption, const std::string& text) {
    ShowBox(caption, text, 0);
}

void Win32Host::showError(const std::string& caption, const std::string& text) {
    ShowBox(caption, text, MB_ICONERROR);
}

bool Win32Host::executeDialog(ui::FileDialog& dialog) {
    // Room for the longest path the system can name.
    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring proposed = sys::win32::Wide(dialog.fileName);
    std::copy_n(proposed.begin(), std::min(proposed.size(), file.size() - 1), file.begin());
    const std::wstring title = sys::win32::Wide(dialog.title);
    const std::wstring initialDir = sys::win32::Wide(dialog.initialDir);

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetActiveWindow();
    request.lpstrFile = file.data();
    request.nMaxFile = static_cast<DWORD>(file.size());
    request.lpstrTitle = title.empty() ? nullptr : title.c_str();
    request.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    // No overwrite prompt and no must-exist check: the programs decide that themselves. The
    // programs started from the menu inherit the current folder, which stays where the program
    // started, whatever folder the user walked to in the dialog.
    request.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | (dialog.hideReadOnly ? OFN_HIDEREADONLY : 0);

    const CurrentFolderKept folder;
    const BOOL confirmed =
        dialog.kind() == ui::FileDialog::Kind::Open ? GetOpenFileNameW(&request) : GetSaveFileNameW(&request);
    if (!confirmed)
        return false;
    dialog.fileName = sys::win32::Narrow(file.data());
    return true;
}

} // namespace kv::ui::win32
