#pragma once
// The program's folder in the user's local application data (FOLDERID_LocalAppData), which
// roaming profiles never carry to a server.

#include "sys/local_folder.h"

namespace kv::win32 {

class Win32LocalFolder : public ui::LocalFolder {
public:
    std::string path() override;
    std::vector<std::string> subfolders() override;
    void makeSubfolder(const std::string& name) override;
    void removeSubfolder(const std::string& name) override;
    std::string nowText() override;
};

} // namespace kv::win32
