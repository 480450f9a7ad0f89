#pragma once
// The refresh ("Обновить", the launcher's timer, every switch of mode): the menu file read again
// into the tree, pruned outside setup mode, with its icons.

#include "core/availability.h"
#include "core/file_system.h"
#include "core/ini_image.h"
#include "core/menu_file_events.h"
#include "icon_set.h"
#include "menu_context.h"
#include "menu_program.h"
#include "tree_filter.h"
#include "tree_rebuild.h"

#include <optional>
#include <string>

namespace kv {

class MenuRefresh : public TreeRebuild {
public:
    // A search that stands in `filter` stands over every new menu that a refresh shows.
    MenuRefresh(MenuContext& window, MenuProgram& program, IconSet& icons, TreeFilter& filter);

    // Reads the menu file whatever it holds. Asked for while the tree is locked, it runs once the
    // walk that holds the lock has ended, however often it was asked for meanwhile.
    void Load2();
    // The timed refresh, which spares the file server: when the menu file's size and time of
    // change are those of the last read, only the availability of the items is checked again, on
    // the menu kept from that read, and the tree on screen stays as it is unless that changed. A
    // tick that meets the tree locked is dropped.
    void Load2IfChanged();
    void ClearMenuTree() override;
    void LoadIco() override { icons_.LoadIco(); }

    // Outside setup mode, when set, the tree keeps the nodes the walk would remove and they are
    // marked here instead.
    UnavailableMarks* markInsteadOfPruning = nullptr;
    // Runs at every refresh with what it found of the menu file.
    std::function<void(const MenuFileOutcome&)> onOutcome;

private:
    enum class Reading { Always, WhenChanged };
    // A menu file read and shown, to be kept as the last good copy.
    struct CopyToKeep {
        MenuCopyKeeper& keeper;
        std::string path;
        std::string menu;
        IconFiles icons;
    };
    void refresh(Reading reading);
    // The part of a refresh that holds the tree lock and waits for the share.
    std::optional<CopyToKeep> walk(Reading reading);
    // The steps of a refresh that went ahead.
    std::optional<CopyToKeep> rebuild(Reading reading);
    void keepCopy(const CopyToKeep& copy);
    // Replaces the tree with the menu's items, pruned outside setup mode, with the icons of
    // `icons`: the icon folder, or the icon files of a copy; those it used go into `iconsUsed`
    // when one is given, and those of the folder that `kept` holds unchanged are read from it.
    void showMenu(const IniImage& menu, const IconSource& icons, IconFiles* iconsUsed = nullptr,
                  KeptIconFiles* kept = nullptr);
    // At start, with the menu file out of reach: the last good copy in its place, if there is one.
    void showCopy(const std::string& path);
    // The menu file unchanged: its items checked again off screen; the tree is rebuilt only when
    // what this computer offers of them changed.
    void recheckAvailability(const IniImage& menu);
    void prune(MenuTree& tree, const MessageSink& message);
    // The tests of the walk that prunes or marks the tree, on the refresh's worker.
    UnavailableSteps findUnavailable(MenuTree& tree);
    void tell(MenuFileOutcome outcome) const;

    // Whether the menu file is there; the status line or a message says when it is not.
    bool reachable(const std::string& path);
    // The menu file in memory, or none when it cannot be read (a message says so).
    std::optional<IniImage> readMenuFile(const std::string& path);

    MenuContext& window_;
    MenuProgram& program_;
    IconSet& icons_;
    TreeFilter& filter_;

    // The last menu file that a refresh read and showed whole, with its stamp.
    struct LastRead {
        std::string path;
        FileStamp stamp;
        IniImage menu;
    };
    std::optional<LastRead> lastRead_;
    // Whether a menu is on screen, and when the copy on screen was taken (empty when the menu on
    // screen was read from its file).
    bool shown_ = false;
    std::string copyTaken_;
};

} // namespace kv
