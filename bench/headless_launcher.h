#pragma once
// The launcher without peers over a real disk, for the benchmarks of its refresh, and the
// temporary folder that holds its menu.

#include "disk_icon_system.h"
#include "fakes.h"

#include "core/cp1251.h"
#include "launcher/form1.h"
#include "sys/dead_server_cache.h"
#include "sys/system_services.h"
#include "tests/common/fake_identity.h"
#include "ui/application.h"
#include "ui/headless_host.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kv::bench {

// A folder of its own in the system's temporary folder, removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kv-refresh-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder: " + pattern);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // The way the programs write it: Windows-1251, backslashes.
    std::string windowsPath() const {
        std::string path = Utf8ToCp1251(path_.string());
        for (char& c : path)
            if (c == '/')
                c = '\\';
        return path;
    }

private:
    std::filesystem::path path_;
};

// The launcher over `disk`, as if its executable lay in `folder`; with `localCopy`, it keeps the
// last good copy of its menu in a local folder in memory, as the launcher does in the user's.
struct HeadlessLauncher {
    HeadlessLauncher(FileSystem& disk, const std::string& folder, EnvLookup environment, bool localCopy = false)
        : files(disk), form(app, {files, shell, icons, system, versions, registry, identity}, std::move(environment),
                            nullptr, localCopy ? &local : nullptr) {
        system.executable = folder + "\\kvilon.exe";
    }

    ui::HeadlessHost host;
    ui::Application app{host, "kvilon"};
    sys::DeadServerCache files;
    DiskIconSystem icons{files};
    test::ScriptedShell shell;
    test::FakeSystemInfo system;
    test::FakeVersionReader versions;
    // No policy: the benchmarks read "start.ini" alone.
    test::FakeRegistry registry;
    test::FakeIdentity identity;
    test::MemoryFileSystem localDisk;
    test::MemoryLocalFolder local{localDisk};
    TForm1 form;
};

} // namespace kv::bench
