#pragma once
// Where the two programs' main windows differ in what the shared parts do: each program's TForm1
// answers these for the refresh, the saving, the launch and the About button.

#include <memory>
#include <string>

namespace kv {

// Only named here: those who call or answer the questions include them.
class IniImage;
class MenuCopyKeeper;
class TAboutBox;

class MenuProgram {
public:
    // Where the program's menu file lies.
    virtual std::string menuFilePath() const = 0;
    // What the program reads from, and writes into, the menu file's GLOBAL section; the launcher
    // keeps nothing there.
    virtual void readGlobals(const IniImage& /*menu*/) {}
    virtual void writeGlobals(IniImage& /*menu*/) {}
    // The file name that the save dialog of the menu file proposes.
    virtual std::string proposedMenuFileName() const = 0;
    // What the program does once the shell accepted a launch.
    virtual void launchSucceeded() = 0;
    // Where the refresh keeps the last good copy of the menu, and finds it when the menu file
    // cannot be reached at start; none where the program keeps no copy.
    virtual MenuCopyKeeper* menuCopy() { return nullptr; }
    // The program's About box, to be shown once.
    virtual std::unique_ptr<TAboutBox> createAboutBox() = 0;
    // Esc in the tree with no filter to clear.
    virtual void escapePressed() {}

protected:
    ~MenuProgram() = default;
};

} // namespace kv
