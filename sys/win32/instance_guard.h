#pragma once
#include "sys/instance_marker.h"

#include <string>

namespace kv::win32 {

// The marker is the named file mapping "MyMap" of the logon session, and the main window is
// found by its class, "TForm1", and by the name of its process's executable, which tells the
// launcher's window from the configurator's. Tests pass names of their own, so that they never
// meet a launcher or another test.
class Win32InstanceGuard : public ui::InstanceGuard {
public:
    explicit Win32InstanceGuard(std::wstring markerName = L"MyMap", std::wstring mainWindowClass = L"TForm1");

    ui::MarkerResult createMarker() override;
    ui::WindowHandle findMainWindow() override;
    void bringForward(ui::WindowHandle window) override;

private:
    std::wstring markerName_;
    std::wstring mainWindowClass_;
};

} // namespace kv::win32
