#pragma once
#include "sys/instance_marker.h"

#include <string>

namespace kv::sys::win32 {

// The marker is the named file mapping "MyMap" of the logon session, and the main window is
// found by its class, "TForm1", and by the name of its process's executable, which tells the
// launcher's window from the configurator's. Tests pass names of their own, so that they never
// meet a launcher or another test.
class Win32InstanceGuard : public sys::InstanceGuard {
public:
    explicit Win32InstanceGuard(std::wstring markerName = L"MyMap", std::wstring mainWindowClass = L"TForm1");

    sys::MarkerResult createMarker() override;
    sys::WindowHandle findMainWindow() override;
    void bringForward(sys::WindowHandle window) override;

private:
    std::wstring markerName_;
    std::wstring mainWindowClass_;
};

} // namespace kv::sys::win32
