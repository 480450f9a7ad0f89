#include "menu_editing.h"

#include "core/cp1251.h"
#include "item_editor.h"

namespace kv {

void MenuEditing::WorkNode(int mode) {
    if (window_.treeLock.keepsBack([this, mode] { WorkNode(mode); }))
        return;
    MenuNode* node = nodeToEdit(mode);
    if (!node)
        return;
    TForm2 editor(window_.application, node->data());
    try {
        // A timer's refresh inside the editor's loop would release the node that it edits.
        const ScopedFlag editing = window_.treeLock.holdRefusing();
        editor.showModal();
    } catch (...) {
        showRecord(*node, editor.confirmed());
        throw;
    }
    showRecord(*node, editor.confirmed());
}

MenuNode* MenuEditing::nodeToEdit(int mode) {
    MenuTree& tree = window_.tv1.tree();
    MenuNode* selected = window_.tv1.selected();
    // Adding to an empty tree needs no current node: the new item becomes its only root.
    if (!selected && (mode == 1 || !tree.empty())) {
        window_.application.showMessage(std::string("Сначала выберите узел!"_cp));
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

// The editor gives back a record, not a caption: the caption follows the record's name again,
// which also undoes a caption edited in place since.
void MenuEditing::showRecord(MenuNode& node, const std::optional<TMyRun>& confirmed) {
    if (confirmed)
        node.data() = *confirmed;
    window_.tv1.tree().setCaption(node, node.data().Name);
    window_.stat1.setText(node.data().Command + " " + node.data().Params);
}

void MenuEditing::btnDeleteClick() {
    if (window_.treeLock.keepsBack([this] { btnDeleteClick(); }))
        return;
    MenuNode* selected = window_.tv1.selected();
    if (!selected)
        return;
    // Only leaves go, so that a whole group is never lost by one click.
    if (selected->hasChildren()) {
        window_.application.showMessage(std::string("Удаление невозможно, сначала удалите вложенные "_cp));
        return;
    }
    window_.tv1.tree().remove(*selected);
}

void MenuEditing::moveCurrent(void (*move)(MenuTree& tree, MenuNode& current)) {
    if (window_.treeLock.keepsBack([this, move] { moveCurrent(move); }))
        return;
    ui::TreeView& tv1 = window_.tv1;
    if (MenuNode* current = tv1.selected())
        move(tv1.tree(), *current);
    // The button took the focus; the user goes on with the keyboard in the tree.
    tv1.setFocus();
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
