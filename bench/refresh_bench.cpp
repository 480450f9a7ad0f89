// The launcher's refresh end to end, headless, outside setup mode: the menu file read from disk,
// the tree pruned by real file tests, the icon files read and their images chosen, on menus of
// 1,000 and 10,000 items in a temporary folder.
#include "disk_icon_system.h"
#include "fakes.h"
#include "refresh_menu.h"

#include "core/cp1251.h"
#include "launcher/form1.h"
#include "sys/dead_server_cache.h"
#include "ui/headless_host.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kv::bench {
namespace {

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

// The launcher without peers over the real disk, as if its executable lay in `folder`.
struct HeadlessLauncher {
    HeadlessLauncher(const std::string& folder, EnvLookup environment)
        : form(app, {files, shell, icons, system, versions}, std::move(environment)) {
        system.executable = folder + "\\kvilon.exe";
    }

    ui::HeadlessHost host;
    ui::Application app{host, "kvilon"};
    StdFileSystem disk;
    ui::DeadServerCache files{disk};
    DiskIconSystem icons{files};
    test::ScriptedShell shell;
    test::FakeSystemInfo system;
    test::FakeVersionReader versions;
    TForm1 form;
};

void Refresh(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::string program = folder.windowsPath();
    const std::string menuFolder = program + "\\menu";
    StdFileSystem disk;
    const RefreshMenu menu = WriteRefreshMenu(disk, menuFolder, static_cast<std::size_t>(state.range(0)));
    WriteStartIni(disk, program, menuFolder);

    HeadlessLauncher launcher(program,
                              [menuFolder](const std::string& name) { return RefreshMenuVariable(menuFolder, name); });
    launcher.form.FormCreate();
    const MenuTree& tree = launcher.form.tv1.tree();
    if (!launcher.host.boxes.empty() || tree.count() != menu.kept) {
        state.SkipWithError("the first refresh did not give the tree that the menu folder promises");
        return;
    }

    for (auto _ : state)
        launcher.form.refresh.Load2();

    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * menu.items));
    state.counters["items"] = static_cast<double>(menu.items);
    state.counters["kept"] = static_cast<double>(tree.count());
    state.counters["icon_files"] = static_cast<double>(menu.iconFiles);
    state.counters["images"] = static_cast<double>(launcher.form.il1->count());
}
BENCHMARK(Refresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::bench
