#pragma once
#include <string>

namespace kv::ui {

class Application;

// An open or save dialog with no file type filter. It never asks before replacing a file and
// never insists that the file exist.
class FileDialog {
public:
    enum class Kind { Open, Save };
    FileDialog(Application& application, Kind kind) : application_(application), kind_(kind) {}

    Kind kind() const { return kind_; }
    std::string title;
    std::string fileName;   // proposed before, chosen after
    std::string initialDir; // empty: the system's choice
    bool hideReadOnly = false;

    // True when the user confirmed a file; fileName then holds its full path.
    bool execute();

private:
    Application& application_;
    Kind kind_;
};

} // namespace kv::ui
