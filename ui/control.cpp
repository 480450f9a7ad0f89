/*
 * Links controls into a tree and keeps the properties they share. A setter stores its value before
 * it notifies, so a peer that reads the control back finds the new state. Events run through
 * raise(), which reports a handler's exception to the application found at the top of the tree.
 */
#include "control.h"

#include "application.h"
#include "form.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace kv::ui {

Control::Control(Control* parent, std::string name) : name_(std::move(name)), parent_(parent) {
    if (parent_)
        parent_->children_.push_back(this);
}

Control::~Control() {
    // The peer goes with the control, and the messages of its window's end must not reach it.
    if (peer_)
        peer_->attached_ = false;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // Children are not owned: those that outlive their parent become roots, and their own
    // destructors then skip the sibling list.
    for (Control* child : children_)
        child->parent_ = nullptr;
}

void Control::setPeer(std::unique_ptr<ControlPeer> peer) {
    // A refusal throws here, before anything has changed, so the control keeps its present peer.
    acceptPeer(peer.get());
    // The old peer is destroyed only on return, after it has been detached.
    const std::unique_ptr<ControlPeer> previous = std::exchange(peer_, std::move(peer));
    if (previous)
        previous->attached_ = false;
}

Form& Control::form() const {
    const Control* c = this;
    while (c->parent_)
        c = c->parent_;
    // The cast is unchecked, so the parent chain must end in a Form.
    return static_cast<Form&>(const_cast<Control&>(*c));
}

Application& Control::application() const {
    return form().owner();
}

void Control::setBounds(Rect bounds) {
    bounds_ = bounds;
    notify(Property::Bounds);
}

void Control::setAlign(Align align) {
    align_ = align;
    notify(Property::Align);
}

void Control::setVisible(bool visible) {
    // An unchanged value is not sent to the peer.
    if (visible_ == visible)
        return;
    visible_ = visible;
    notify(Property::Visible);
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    notify(Property::Enabled);
}

void Control::setCaption(std::string caption) {
    caption_ = std::move(caption);
    notify(Property::Caption);
}

void Control::setFont(Font font) {
    font_ = font;
    notify(Property::Font);
}

bool Control::focused() const {
    return form().activeControl() == this;
}

void Control::setFocus() {
    form().setActiveControl(this);
    notify(Property::Focus);
}

void Control::raise(const std::function<void()>& handler) const {
    if (!handler)
        return;
    try {
        handler();
    } catch (...) {
        application().reportException(std::current_exception());
    }
}

} // namespace kv::ui
