#pragma once
#include "control.h"

#include <cstddef>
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
    // Which item of this menu: what `add` gave, so that the item's state is set without a name
    // that could be misspelt.
    enum class ItemId : std::size_t {};
    using Control::Control;
    ControlKind kind() const override { return ControlKind::PopupMenu; }

    ItemId add(std::string name, std::string caption, std::function<void()> onClick);
    const std::vector<Item>& items() const { return items_; }
    // Shows or hides the item, with or without its check mark.
    void setItemState(ItemId item, bool visible, bool checked);
    // The user chose the item at this position.
    void choose(std::size_t index);
    void choose(const std::string& name);

private:
    std::vector<Item> items_;
};

} // namespace kv::ui
