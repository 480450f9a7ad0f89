#include "factory.h"

#include "button.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "layout.h"
#include "painted.h"
#include "panel.h"
#include "popup_menu.h"
#include "status_bar.h"
#include "timer.h"
#include "tray_icon.h"
#include "tree_view.h"

#include <memory>

namespace kv::ui::win32 {
namespace {

// The cast is unchecked: it holds only while each case in PeerFor names the class that really
// reports that kind.
template <class Kind> Kind& As(ui::Control& control) {
    return static_cast<Kind&>(control);
}

std::unique_ptr<ui::ControlPeer> PeerFor(ui::Control& control, PeerContext& context) {
    // Looked up anew for each control. While the form itself is being made its peer is not set
    // yet, but that case does not use the value.
    const HWND formWindow = WindowOf(control.form());
    switch (control.kind()) {
    case ui::ControlKind::Form:
        return std::make_unique<FormPeer>(As<ui::Form>(control), context);
    case ui::ControlKind::Panel:
        return std::make_unique<PanelPeer>(As<ui::Panel>(control), context);
    case ui::ControlKind::Label:
        return std::make_unique<LabelPeer>(As<ui::Label>(control), context);
    case ui::ControlKind::Button:
        return std::make_unique<ButtonPeer>(As<ui::Button>(control), context);
    case ui::ControlKind::Edit:
        return std::make_unique<EditPeer>(As<ui::Edit>(control), context);
    case ui::ControlKind::StatusBar:
        return std::make_unique<StatusBarPeer>(As<ui::StatusBar>(control), context);
    case ui::ControlKind::Gauge:
        return std::make_unique<GaugePeer>(As<ui::Gauge>(control), context);
    case ui::ControlKind::TreeView:
        return std::make_unique<TreeViewPeer>(As<ui::TreeView>(control), context);
    case ui::ControlKind::Image:
        return std::make_unique<ImagePeer>(As<ui::Image>(control), context);
    case ui::ControlKind::Timer:
        return std::make_unique<TimerPeer>(As<ui::Timer>(control), formWindow);
    case ui::ControlKind::PopupMenu:
        return std::make_unique<PopupMenuPeer>(As<ui::PopupMenu>(control));
    case ui::ControlKind::TrayIcon:
        return std::make_unique<TrayIconPeer>(As<ui::TrayIcon>(control), formWindow);
    }
    // A kind without a case gets a null peer; CreateSubtree still goes on to its children.
    return nullptr;
}

// Parents first: a child's window is made inside its parent's.
void CreateSubtree(ui::Control& control, PeerContext& context) {
    control.setPeer(PeerFor(control, context));
    for (ui::Control* child : control.children())
        CreateSubtree(*child, context);
}

} // namespace

void CreatePeers(ui::Form& form, PeerContext& context) {
    CreateSubtree(form, context);
    // Both steps need all the siblings' windows: one ranks them against each other, the other
    // shares out the parent's area among them.
    OrderByTabOrder(form);
    LayoutChildren(form);
    // A form shown before it had its window appears once its window is complete.
    if (form.visible())
        ShowWindow(WindowOf(form), SW_SHOW);
}

} // namespace kv::ui::win32
