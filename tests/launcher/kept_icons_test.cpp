// The icon files that the last good copy holds as they still are on the share: a refresh reads
// them from the local folder, and asks the share only for those that changed since.

#include "core/cp1251.h"
#include "launcher_rig.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::test {
namespace {

const std::string kEditorIcon = kIconFolder + "Editor.ico";
const std::string kStandardIcon = kIconFolder + Cp("стандарт.ico"_cp);

// A launcher over a share that lists its folders, after its first refresh, which kept a copy.
struct CopiedRun : Launcher {
    CopiedRun() : Launcher({{"Tools", ""}, {"Editor", "C:\\apps\\editor.exe", 0}, {"Mail", "C:\\apps\\mail.exe", 0}}) {
        disk.listsFolders = true;
        disk.files["C:\\apps\\editor.exe"] = ProgramFile("editor");
        disk.files["C:\\apps\\mail.exe"] = ProgramFile("mail");
        disk.files[kStandardIcon] = IcoFile("standard");
        disk.files[kEditorIcon] = IcoFile("own");
        start();
    }
    // The copy's own file of the Editor's icon.
    std::string& copiedEditorIcon() {
        for (auto& [path, content] : disk.files)
            if (path.starts_with(MemoryLocalFolder::kRoot) && path.ends_with("\\ico\\Editor.ico"))
                return content;
        throw std::logic_error("no copy of the icon");
    }
    std::string pictureOf(const std::string& caption) const {
        return PictureOf(form.il1->iconAt(FindNode(form.tv1.tree(), caption)->imageIndex()));
    }
};

TEST(KeptIcons, AnIconFileAsItWasCopiedIsReadFromTheLocalCopy) {
    const struct {
        const char* name;
        std::function<void(CopiedRun&)> change;
        int shareReads; // of the icon folder, at each of two refreshes
        std::string editorPicture;
    } cases[] = {
        {"nothing changed", [](CopiedRun&) {}, 0, "own"},
        {"the share's file changed", [](CopiedRun& r) { r.disk.files[kEditorIcon] = IcoFile("new own"); }, 1,
         "new own"},
        {"the copy's file damaged", [](CopiedRun& r) { r.copiedEditorIcon() = IcoFile("damaged"); }, 1, "own"},
        {"a share that does not list", [](CopiedRun& r) { r.disk.listsFolders = false; }, 2, "own"},
        {"a new file on the share", [](CopiedRun& r) { r.disk.files[kIconFolder + "Mail.ico"] = IcoFile("mail-own"); },
         1, "own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopiedRun run;
        c.change(run);
        // The copy that the first of them writes holds the stamps again for the second.
        for (int refresh = 1; refresh <= 2; ++refresh) {
            SCOPED_TRACE(refresh);
            run.disk.calls.clear();
            PartsOf(run.form).refresh.Load2();
            EXPECT_EQ(run.disk.callsOn("read", kIconFolder), refresh == 1 || c.shareReads == 2 ? c.shareReads : 0);
            EXPECT_EQ(run.pictureOf("Editor"), c.editorPicture);
            EXPECT_EQ(run.pictureOf("Tools"), "standard");
        }
    }
}

} // namespace
} // namespace kv::test
