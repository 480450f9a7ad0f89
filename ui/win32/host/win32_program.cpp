#include "win32_program.h"

#include "sys/win32/program_icon.h"
#include "sys/win32/system_info.h"
#include "sys/win32/system_library.h"

namespace kv::ui::win32 {
namespace {

std::string ExecutableName() {
    const std::string path = sys::win32::Win32SystemInfo().executablePath();
    std::string name = path.substr(path.find_last_of("\\/") + 1);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

Win32Program::DllSearchInSystemFolder::DllSearchInSystemFolder() {
    sys::win32::RestrictDllSearchToSystemFolder();
}

Win32Program::Win32Program() : application_(host_, ExecutableName()) {
    application_.setIcon(sys::win32::ProgramIcon());
}

} // namespace kv::ui::win32
