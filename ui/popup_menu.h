#pragma once
#include "control.h"

#include <functional>
#include <string>
#include <vector>

namespace kv::ui {

class PopupMenu : public Control {
public:
    struct Item {
        std::string name;
        std::string caption;
        std::function<void()> onClick;
    };
    using Control::Control;
    ControlKind kind() const override { return ControlKind::PopupMenu; }

    Item& add(std::string name, std::string caption, std::function<void()> onClick);
    const std::vector<Item>& items() const { return items_; }
    // The user chose the item at this position.
    void choose(std::size_t index);
    void choose(const std::string& name);

private:
    std::vector<Item> items_;
};

} // namespace kv::ui
