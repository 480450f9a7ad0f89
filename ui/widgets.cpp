// The small controls whose behaviour is a line or two each.
#include "button.h"
#include "file_dialog.h"
#include "gauge.h"
#include "popup_menu.h"
#include "timer.h"

#include "application.h"

#include <algorithm>
#include <stdexcept>

namespace kv::ui {

// A click on a hidden or disabled button is ignored, whether it comes from the peer or from code.
void Button::click() {
    if (visible() && enabled())
        raise(onClick);
}

void Gauge::setProgress(int percent) {
    // 130 becomes 100 and -5 becomes 0. The gauge's peer takes the bar's width from this value
    // without checking it again.
    progress_ = std::clamp(percent, 0, 100);
    notify(Property::Progress);
}

Timer::Timer(Control* parent, std::string name, int intervalMs, bool enabled)
    : Control(parent, std::move(name)), interval_(intervalMs), active_(enabled) {}

void Timer::setInterval(int ms) {
    // Notifies even when the interval is unchanged, unlike setActive.
    interval_ = ms;
    notify(Property::Interval);
}

void Timer::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    notify(Property::Active);
}

void Timer::fire() {
    // A tick that arrives after the timer was switched off does nothing.
    if (active_)
        raise(onTimer);
}

PopupMenu::ItemId PopupMenu::add(std::string name, std::string caption, std::function<void()> onClick) {
    items_.push_back({std::move(name), std::move(caption), std::move(onClick)});
    notify(Property::Items);
    return ItemId{items_.size() - 1};
}

void PopupMenu::setItemState(ItemId item, bool visible, bool checked) {
    Item& state = items_.at(static_cast<std::size_t>(item));
    state.visible = visible;
    state.checked = checked;
    notify(Property::Items);
}

void PopupMenu::choose(std::size_t index) {
    // An index past the end or a hidden item is silently ignored, while the overload that takes a
    // name throws when the name is unknown.
    if (index < items_.size() && items_[index].visible)
        raise(items_[index].onClick);
}

void PopupMenu::choose(const std::string& name) {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].name == name)
            return choose(i);
    throw std::invalid_argument("no menu item " + name);
}

bool FileDialog::execute() {
    // Returns true when the user confirmed; the Windows host writes fileName only then, so a
    // cancelled dialog keeps the proposed name.
    return application_.host().executeDialog(*this);
}

} // namespace kv::ui
