#pragma once
// A main window with the plainest program hooks, over the fake services of a ProgramRig: the
// menu file is menu.ini in the menu folder, as in the launcher.

#include "core/ini_image.h"
#include "core/settings.h"
#include "window/about_box.h"
#include "window/launch.h"
#include "window/main_window.h"
#include "window/menu_program.h"
#include "window_rig.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kv::test {

class TestWindow : public MenuWindow, private MenuProgram {
public:
    explicit TestWindow(ProgramRig& rig)
        : MenuWindow(rig.app, rig.services(), *this, RefreshPlace::RightPanel, rig.lookup()) {
        tv1.onChange = [this](MenuNode* node) { launch().tv1Change(node); };
    }

    // The creation steps: settings from start.ini, showing, the first refresh.
    void create() { CreateWindowContent(kLauncherMenuFileName); }
    // The picture that a node shows: the image at its index, or none while the list is empty.
    std::string pictureOf(const MenuNode& node) const;
    std::string pictureOf(const std::string& caption) const { return pictureOf(*FindNode(tv1.tree(), caption)); }

    int successes = 0;
    // The "Ico" value of GLOBAL, for every refresh that read the file.
    std::vector<std::string> icoValuesRead;
    std::function<void(IniImage&)> globalsWriter;
    std::function<std::unique_ptr<TAboutBox>()> aboutBoxFactory;

private:
    std::string menuFilePath() const override { return MenuPath() + "\\menu.ini"; }
    void readGlobals(const IniImage& menu) override { icoValuesRead.push_back(menu.readString("GLOBAL", "Ico", "-")); }
    void writeGlobals(IniImage& menu) override {
        if (globalsWriter)
            globalsWriter(menu);
    }
    std::string proposedMenuFileName() const override { return "proposed.ini"; }
    void launchSucceeded() override { ++successes; }
    std::unique_ptr<TAboutBox> createAboutBox() override {
        return aboutBoxFactory ? aboutBoxFactory() : std::make_unique<TAboutBox>(application(), 298, 213);
    }
};

// A program with its window created and the status line, the gauge and the boxes recorded from
// then on.
struct OpenWindow : ProgramRig {
    explicit OpenWindow(const std::vector<Item>& menu = {}, bool setupMode = false) {
        writeMenu(menu);
        window.SetupMode = setupMode;
        window.create();
    }
    // Starts the records afresh, for the next operation alone.
    void forget() {
        status.events.clear();
        gauge.values.clear();
        host.boxes.clear();
        disk.calls.clear();
    }

    TestWindow window{*this};
    StatusLog& status = RecordStatus(window.stat1);
    GaugeLog& gauge = RecordGauge(window.g1);
};

} // namespace kv::test
