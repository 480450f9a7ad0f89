#include "refresh.h"

#include "core/availability.h"
#include "core/cp1251.h"
#include "core/menu_file.h"
#include "core/same_menu.h"
#include "core/text_encoding.h"
#include "core/tree_update.h"
#include "icon_file_name.h"
#include "menu_copy.h"
#include "sys/dead_server_cache.h"
#include "waited_identity.h"

#include <vector>

namespace kv {
namespace {

std::string UnreachableText(const std::string& path) {
    return std::string("Файл:"_cp) + path + std::string(" Не доступен"_cp);
}

} // namespace

MenuRefresh::MenuRefresh(MenuContext& window, MenuProgram& program, IconSet& icons, TreeFilter& filter)
    : window_(window), program_(program), icons_(icons), filter_(filter) {}

void MenuRefresh::Load2() {
    // A click inside a message box or a wait of a running refresh must not release the tree that
    // the refresh is still walking, nor may the icon saving meet a new one: the refresh runs once
    // the walk has ended.
    if (window_.treeLock.keepsBack([this] { Load2(); }, this))
        return;
    refresh(Reading::Always);
}

void MenuRefresh::Load2IfChanged() {
    // A tick is no command of the user's, and the next one comes.
    if (window_.treeLock.locked())
        return;
    refresh(Reading::WhenChanged);
}

void MenuRefresh::refresh(Reading reading) {
    window_.treeLock.runThenKeptCommands(window_.application, [this, reading] {
        // Written once the tree and the share are let go: a command given meanwhile waits only for
        // the local disk, and finds the tree free.
        if (const std::optional<CopyToKeep> copy = walk(reading))
            keepCopy(*copy);
    });
}

std::optional<MenuRefresh::CopyToKeep> MenuRefresh::walk(Reading reading) {
    const ScopedFlag running = window_.treeLock.hold();
    sys::DeadServerCache& files = window_.services.files;
    const sys::DeadServerCache::Refresh remembering = files.refreshing();
    // The calls wait for their answers off the window's thread, which goes on painting, moving,
    // hiding to the tray and answering the tray icon; the commands that would change the tree
    // meanwhile are kept back by the lock held above.
    ui::Application& app = window_.application;
    // Only a refresh under way when the end is asked is given up. One that a program already
    // ending begins (the first, when no settings file could be made) is its last act, and runs to
    // its end as it always did, however long its steps take on a loaded machine.
    const bool endingBefore = app.terminated();
    const sys::CallWaiter::Session waiting = files.waiter().waitWith(
        {[&app] { app.processMessages(); }, [&app, endingBefore] { return !endingBefore && app.terminated(); }});
    try {
        return rebuild(reading);
    } catch (const CallAbandoned&) {
        // The program ends; what the tree holds no longer matters.
        return std::nullopt;
    }
}

std::optional<MenuRefresh::CopyToKeep> MenuRefresh::rebuild(Reading reading) {
    const std::string path = program_.menuFilePath();
    if (!reachable(path)) {
        showCopy(path);
        using Shown = MenuFileOutcome::Shown;
        tell({MenuFileOutcome::Kind::Unreachable, path,
              !copyTaken_.empty() ? Shown::Copy
              : shown_            ? Shown::MenuReadBefore
                                  : Shown::Nothing,
              copyTaken_});
        return std::nullopt;
    }
    const std::optional<FileStamp> stamp = window_.services.files.stampOf(path);
    if (reading == Reading::WhenChanged && stamp && lastRead_ && lastRead_->path == path &&
        lastRead_->stamp == *stamp) {
        tell({MenuFileOutcome::Kind::Read, path, {}, {}});
        recheckAvailability(lastRead_->menu);
        return std::nullopt;
    }
    std::optional<IniImage> menu = readMenuFile(path);
    if (!menu)
        return std::nullopt;
    tell({MenuFileOutcome::Kind::Read, path, {}, {}});
    lastRead_.reset();
    program_.readGlobals(*menu);
    // The menu's text and the icon files that it shows are held for its copy only when one is kept.
    MenuCopyKeeper* keeper = program_.menuCopy();
    IconFiles icons;
    // The icon files that the copy before holds as they still are on the share are read from it.
    const std::unique_ptr<CopiedIcons> kept = keeper ? keeper->keptIcons(path) : nullptr;
    showMenu(*menu, IconFolderOf(window_.settings.MenuPath), keeper ? &icons : nullptr, kept.get());
    copyTaken_.clear();
    std::optional<CopyToKeep> copy;
    if (keeper)
        copy.emplace(CopyToKeep{*keeper, path, menu->text(), std::move(icons)});
    // Only a menu shown whole spares the next reads: after an error the next refresh tries again.
    // So does a stamp taken so soon after the file's time that a write still to come within it
    // could keep the stamp as it is.
    if (stamp && stamp->settled)
        lastRead_ = LastRead{path, *stamp, std::move(*menu)};
    return copy;
}

void MenuRefresh::keepCopy(const CopyToKeep& copy) {
    copy.keeper.keep(copy.path, copy.menu, copy.icons);
}

void MenuRefresh::showCopy(const std::string& path) {
    MenuCopyKeeper* copy = program_.menuCopy();
    if (!shown_ && copy) {
        std::optional<MenuCopy> kept = copy->load(path);
        if (!kept)
            return;
        showMenu(IniImage(std::move(kept->menu)), std::move(kept->icons));
        copyTaken_ = std::move(kept->taken);
    }
    if (!copyTaken_.empty())
        window_.stat1.setText(UnreachableText(path) + std::string(", показана копия от "_cp) + copyTaken_);
}

void MenuRefresh::showMenu(const IniImage& menu, const IconSource& icons, IconFiles* iconsUsed, KeptIconFiles* kept) {
    MenuTree& tree = window_.tv1.tree();
    TreeUpdate update(tree);
    ClearMenuTree();
    shown_ = true;
    try {
        sys::CallWaiter& waiter = window_.services.files.waiter();
        ReadMenuItems(menu, tree, [this, &waiter](const std::string& name) {
            window_.stat1.setText(name);
            waiter.letMessagesRunNowAndThen();
        });
        if (!window_.SetupMode) {
            window_.stat1.setText(std::string("Контроль пустых"_cp));
            ui::Application& app = window_.application;
            const MessageSink message = [&app](const std::string& text) { app.showMessage(text); };
            if (markInsteadOfPruning)
                MarkFound(findUnavailable(tree), *markInsteadOfPruning, message);
            else
                prune(tree, message);
        }
        icons_.LoadIcoFrom(icons, iconsUsed, kept);
    } catch (...) {
        // The tree shows what was read before the error, with the pictures loaded so far: the
        // whole tree that a search keeps aside belongs to the menu that is gone.
        filter_.menuLost();
        throw;
    }
    filter_.menuReloaded();
}

void MenuRefresh::recheckAvailability(const IniImage& menu) {
    MenuTree offered;
    sys::CallWaiter& waiter = window_.services.files.waiter();
    ReadMenuItems(menu, offered, [&waiter](const std::string&) { waiter.letMessagesRunNowAndThen(); });
    std::vector<std::string> messages;
    if (!window_.SetupMode)
        prune(offered, [&messages](const std::string& text) { messages.push_back(text); });
    // Under a search, with the whole menu that it keeps aside.
    if (!SameMenu(offered, filter_.wholeMenu())) {
        showMenu(menu, IconFolderOf(window_.settings.MenuPath));
        return;
    }
    // The same messages as a refresh that rebuilt the tree would show; expanded groups, the
    // selected item and a search with its current match stay.
    for (const std::string& text : messages)
        window_.application.showMessage(text);
    window_.stat1.setText({});
    filter_.menuKept();
}

void MenuRefresh::prune(MenuTree& tree, const MessageSink& message) {
    PruneFound(tree, findUnavailable(tree), message);
}

UnavailableSteps MenuRefresh::findUnavailable(MenuTree& tree) {
    sys::CallWaiter& waiter = window_.services.files.waiter();
    WaitedIdentity identity(window_.services.identity, waiter);
    // The whole walk is one piece for the worker: the tests of a large menu cost one hand-off, not
    // one each; what they found changes the tree and shows its messages here afterwards.
    const MessageSink toldLater = [](const std::string&) {};
    UnavailableSteps steps;
    waiter.runWhole([&] {
        steps = FindUnavailable(tree.firstNode(), {window_.services.files, window_.environment, toldLater, identity});
    });
    return steps;
}

void MenuRefresh::ClearMenuTree() {
    // The tree goes first, so that no node on screen is left pointing at a picture that is gone.
    window_.tv1.tree().clear();
    window_.il1.clear();
}

bool MenuRefresh::reachable(const std::string& path) {
    bool found = false;
    try {
        found = window_.services.files.fileExists(path);
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        window_.application.showMessage(std::string("Ошибка проверки пути к файлу на доступность:"_cp) + path);
        return false;
    }
    ui::StatusBar& stat1 = window_.stat1;
    if (!found) {
        // The last menu that could be read stays on screen.
        stat1.setColor(ui::Color::Fixed(255, 0, 0));
        stat1.setText(UnreachableText(path));
        return false;
    }
    stat1.setColor(ui::Color::ButtonFace());
    return true;
}

std::optional<IniImage> MenuRefresh::readMenuFile(const std::string& path) {
    try {
        return IniImage(DecodeFileText(window_.services.files.readFile(path)).text);
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        tell({MenuFileOutcome::Kind::Unreadable, path, {}, CurrentErrorText()});
        window_.application.showMessage(std::string("Ошибка чтения файла:"_cp) + path);
        return std::nullopt;
    }
}

void MenuRefresh::tell(MenuFileOutcome outcome) const {
    if (onOutcome)
        onOutcome(outcome);
}

} // namespace kv
