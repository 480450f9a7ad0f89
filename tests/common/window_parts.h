#pragma once
// The parts of a main window, for the tests and benchmarks that call one of them directly: what a
// part throws reaches them as it is, with no button's error barrier and no tree lock between.

#include "window/icon_set.h"
#include "window/launch.h"
#include "window/legacy_list.h"
#include "window/main_window.h"
#include "window/menu_editing.h"
#include "window/menu_save.h"
#include "window/refresh.h"
#include "window/tree_filter.h"

namespace kv::test {

struct WindowParts {
    explicit WindowParts(MenuWindow& window)
        : filter(window.filter()), iconSet(window.iconSet()), refresh(window.refresh()), launch(window.launch()),
          menuSave(window.menuSave()), editing(window.editing()), legacyList(window.legacyList()) {}

    TreeFilter& filter;
    IconSet& iconSet;
    MenuRefresh& refresh;
    Launch& launch;
    MenuSave& menuSave;
    MenuEditing& editing;
    LegacyList& legacyList;
};

inline WindowParts PartsOf(MenuWindow& window) {
    return WindowParts(window);
}

} // namespace kv::test
