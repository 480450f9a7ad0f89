#pragma once
// A form with a control of every kind, laid out like a small launcher window: the tests make it
// real and check it through the Win32 API, and the sample program shows it for a screenshot.

#include "sys/win32/image_list.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/popup_menu.h"
#include "ui/status_bar.h"
#include "ui/timer.h"
#include "ui/tray_icon.h"
#include "ui/tree_view.h"

#include <string>
#include <vector>

namespace kv::test {

// The client area at 96 DPI: small enough to fit a 1024 by 768 screen at 150 %.
inline constexpr ui::Rect kSampleClient{0, 0, 480, 340};

class SampleForm : public ui::Form {
public:
    explicit SampleForm(ui::Application& application);

    // Groups and items with Cyrillic captions and the pictures of the image list.
    void fillTree();

    ui::Panel pnlTop;
    ui::Label lblComp;
    ui::Label lblUser;
    ui::Panel pnlRight;
    ui::Button btnLoad;
    ui::Button btnSaveIco;
    ui::Button btnV;
    ui::Edit edtInterval;
    ui::Panel pnlIcon;
    ui::Image imgIcon;
    ui::Label lblTime;
    ui::Button btnAbout;
    ui::Gauge g1;
    ui::Panel pnlCenter;
    ui::TreeView tv1;
    ui::StatusBar stat1;
    // The form's menu, and one that a test may give the tree; what is chosen is noted in order.
    ui::PopupMenu pm1;
    ui::PopupMenu pmTree;
    std::vector<std::string> menuChoices;
    ui::Timer tmrTime;
    ui::TrayIcon trayIcon;
    sys::win32::Win32ImageList il1;
};

// A system icon of the window system's own, as an icon of the Win32 icon system.
sys::Icon SystemIcon(const wchar_t* id);

} // namespace kv::test
