#include "menu_editing.h"

#include "core/cp1251.h"
#include "item_editor.h"

namespace kv {

MenuEditing::MenuEditing(ui::TreeView& tv1, ui::StatusBar& stat1, ui::Application& app,
                         std::function<bool()> treeLocked)
    : tv1_(tv1), stat1_(stat1), app_(app), treeLocked_(std::move(treeLocked)) {}

void MenuEditing::WorkNode(int mode) {
    if (treeLocked_())
        return;
    MenuNode* node = nodeToEdit(mode);
    if (!node)
        return;
    try {
        TForm2 editor(app_, node->data());
        editor.showModal();
    } catch (...) {
        showRecord(*node);
        throw;
    }
    showRecord(*node);
}

MenuNode* MenuEditing::nodeToEdit(int mode) {
    MenuTree& tree = tv1_.tree();
    MenuNode* selected = tv1_.selected();
    // Adding to an empty tree needs no current node: the new item becomes its only root.
    if (!selected && (mode == 1 || !tree.empty())) {
        app_.showMessage(std::string("Сначала выберите узел!"_cp));
        return nullptr;
    }
    // A new item is in the tree before the editor opens and stays there however the editor ends.
    switch (mode) {
    case 1:
        return selected;
    case 2:
        return &tree.addSibling(selected, {});
    default:
        return &tree.addChild(selected, {});
    }
}

// The editor writes the record, not the node: the caption follows the record's name again, which
// also undoes a caption edited in place since.
void MenuEditing::showRecord(MenuNode& node) {
    tv1_.tree().setCaption(node, node.data().Name);
    stat1_.setText(node.data().Command + " " + node.data().Params);
}

void MenuEditing::btnDeleteClick() {
    if (treeLocked_())
        return;
    MenuNode* selected = tv1_.selected();
    if (!selected)
        return;
    // Only leaves go, so that a whole group is never lost by one click.
    if (selected->hasChildren()) {
        app_.showMessage(std::string("Удаление невозможно, сначала удалите вложенные "_cp));
        return;
    }
    tv1_.tree().remove(*selected);
}

void MenuEditing::moveCurrent(void (*move)(MenuTree& tree, MenuNode& current)) {
    if (treeLocked_())
        return;
    if (MenuNode* current = tv1_.selected())
        move(tv1_.tree(), *current);
    // The button took the focus; the user goes on with the keyboard in the tree.
    tv1_.setFocus();
}

void MenuEditing::btnUpClick() {
    moveCurrent([](MenuTree& tree, MenuNode& current) {
        if (MenuNode* previous = current.prevSibling())
            tree.moveBefore(current, *previous);
    });
}

// The tree moves a node only before another, so the swap lifts the next sibling over the current
// node, which therefore stays current.
void MenuEditing::btnDownClick() {
    moveCurrent([](MenuTree& tree, MenuNode& current) {
        if (MenuNode* next = current.nextSibling())
            tree.moveBefore(*next, current);
    });
}

void MenuEditing::btnRightClick() {
    moveCurrent([](MenuTree& tree, MenuNode& current) {
        if (MenuNode* previous = current.prevSibling())
            tree.moveInto(current, *previous);
    });
}

void MenuEditing::btnLeftClick() {
    moveCurrent([](MenuTree& tree, MenuNode& current) {
        if (MenuNode* group = current.parent())
            tree.moveBefore(current, *group);
    });
}

} // namespace kv
