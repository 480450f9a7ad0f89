#include "form.h"

#include "application.h"
#include "core/scoped_flag.h"

namespace kv::ui {

Form::Form(Application& application, std::string name, std::string className)
    : Control(nullptr, std::move(name)), application_(application), className_(std::move(className)), dpi_(kDesignDpi) {
    setVisible(false);
}

void Form::setMinimumSize(int width, int height) {
    minWidth_ = width;
    minHeight_ = height;
    notify(Property::MinimumSize);
}

void Form::setIcon(sys::Icon icon) {
    icon_ = std::move(icon);
    notify(Property::Icon);
}

const sys::Icon& Form::shownIcon() const {
    return icon_.empty() ? application_.icon() : icon_;
}

void Form::show() {
    if (visible())
        return;
    setVisible(true);
    raise(onShow);
}

void Form::hide() {
    if (!visible())
        return;
    setVisible(false);
    raise(onHide);
}

void Form::visibilityChangedOutside(bool shown) {
    if (visible() == shown)
        return;
    // The window is already as the form now says: nothing to tell the peer.
    visibleFromPeer(shown);
    raise(shown ? onShow : onHide);
}

void Form::setWindowState(WindowState state) {
    if (windowState_ == state)
        return;
    windowState_ = state;
    notify(Property::WindowState);
}

void Form::close() {
    // This is only a proposal: onClose gets it by reference and may replace it.
    CloseAction action = modal_ ? CloseAction::Hide : CloseAction::Close;
    if (onClose)
        onClose(action);
    if (action == CloseAction::None)
        return;
    if (modal_) {
        // A modal form is not hidden here; setting the result tells the peer that the run is over.
        setModalResult(ModalResult::Cancel);
        return;
    }
    hide();
    // With CloseAction::Hide even the main form is just hidden and the program goes on.
    if (action == CloseAction::Close && application_.mainForm() == this)
        application_.terminate();
}

void Form::minimizedByUser() {
    // Stored without a notification, since the window is already minimized.
    windowState_ = WindowState::Minimized;
    raise(onMinimize);
}

ModalResult Form::showModal() {
    const ScopedFlag running(modal_);
    // Clears the result of an earlier run, which would otherwise be returned again.
    modalResult_ = ModalResult::None;
    const ModalResult result = application_.host().showModal(*this);
    return modalResult_ != ModalResult::None ? modalResult_ : result;
}

void Form::setModalResult(ModalResult result) {
    modalResult_ = result;
    notify(Property::ModalResult);
}

void Form::setActiveControl(Control* control) {
    activeControl_ = control;
}

void Form::setDpi(int dpi) {
    if (dpi_ == dpi)
        return;
    dpi_ = dpi;
    notify(Property::Dpi);
    raise(onDpiChange);
}

} // namespace kv::ui
