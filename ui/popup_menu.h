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
        bool visible = true;
        // Drawn with a check mark.
        bool checked = false;
    };
    using Control::Control;
    ControlKind kind() const override { return ControlKind::PopupMenu; }

    Item& add(std::string name, std::string caption, std::function<void()> onClick);
    const std::vector<Item>& items() const { return items_; }
    // Shows or hides the named item, with or without its check mark.
    void setItemState(const std::string& name, bool visible, bool checked);
    // The user chose the item at this position.
    void choose(std::size_t index);
    void choose(const std::string& name);

private:
    std::vector<Item> items_;
};

} // namespace kv::ui
