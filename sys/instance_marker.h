#pragma once
// One launcher per logon: a named marker that the first launcher creates and holds until it
// ends, and the lookup of the running launcher's main window, which a second start brings
// forward instead of opening a second menu.

#include "window_handle.h"

#include <cstdint>

namespace kv::sys {

enum class MarkerState { Created, AlreadyExisted, Failed };

struct MarkerResult {
    MarkerState state = MarkerState::Failed;
    std::uint32_t error = 0; // the system's error code when it failed
};

class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // Creates the marker, or opens it when another process holds it already. The marker is held
    // until the process ends, also when it existed.
    virtual MarkerResult createMarker() = 0;
    // The first top-level window of the main window's class, hidden ones included, whose process
    // runs the program that this one runs; none when there is no such window.
    virtual WindowHandle findMainWindow() = 0;
    // Restores the window if it is minimised, shows it if it is hidden, and brings it to the
    // foreground.
    virtual void bringForward(WindowHandle window) = 0;
};

} // namespace kv::sys
