#pragma once
// The program's folder in the user's local application data (FOLDERID_LocalAppData), which
// roaming profiles never carry to a server. Its path is kept as the system gives it, in UTF-16.

#include "sys/local_folder.h"

#include <string>

#include <windows.h>

namespace kv::sys::win32 {

class Win32LocalFolder : public sys::LocalFolder {
public:
    // The program's folder is made in `parent`; in the user's local application data when none
    // is given.
    explicit Win32LocalFolder(std::wstring parent = {}) : parent_(std::move(parent)) {}

    bool available() override;
    std::vector<std::string> subfolders() override;
    void makeSubfolder(const std::string& name) override;
    void removeSubfolder(const std::string& name) override;
    std::string readFile(const std::string& name) override;
    void writeFile(const std::string& name, std::string_view content) override;
    void replaceFile(const std::string& name, std::string_view content) override;
    std::string nowText() override;

private:
    // The program's folder with its trailing backslash, made when it is missing; empty when the
    // system gives none or when it is a link.
    std::wstring programFolder() const;

    std::wstring parent_;
};

// A moment as that locale writes it: its short date, a blank, its time with the seconds.
std::string DateTimeText(LCID locale, const SYSTEMTIME& moment);

} // namespace kv::sys::win32
