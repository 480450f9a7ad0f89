#pragma once
// The walks over the tree that let messages run meanwhile (the refresh while it waits for the
// share or shows a message box, the icon saving between nodes, the item editor through its modal
// loop) hold this lock, and every command that would reload, clear or edit the tree asks it
// first: a timer's refresh or a click that arrives then must not pull the tree, or the record
// being edited, from under them.
//
// A command that the user gives during a refresh or the icon saving is not lost: the lock keeps
// it back, and the walk, once it has let go of the tree, runs the commands kept meanwhile in the
// order they came, each as an event of its own. A refresh asked for again while one waits runs
// once. The item editor's lock refuses instead: its modal box takes the window's input, so that
// only a timer's tick can meet it, and a tick may be dropped, as the next one comes.

#include "core/scoped_flag.h"

#include <deque>
#include <exception>
#include <functional>

namespace kv::ui {
class Application;
} // namespace kv::ui

namespace kv {

class TreeLock {
public:
    using Command = std::function<void()>;

    bool locked() const { return walking_ || editing_; }
    // Locks the tree for the life of the returned guard, also when an error leaves the scope;
    // the commands that meet the lock meanwhile are kept back.
    [[nodiscard]] ScopedFlag hold() { return ScopedFlag(walking_); }
    // The same for the item editor, whose lock refuses the commands that meet it.
    [[nodiscard]] ScopedFlag holdRefusing() { return ScopedFlag(editing_); }

    // False when the tree is free and the command may go on at once. True when the lock holds it
    // back: kept to run after the walk, unless the item editor holds the lock or a command of the
    // same `kind` waits already (none: every such command runs).
    bool keepsBack(Command command, const void* kind = nullptr);

    // For the walk that let go of the tree: runs the commands kept back meanwhile, in order; an
    // error of one goes to the application's report, as an error of a click does, and the next
    // runs all the same. Those kept back while they run (a refresh among them holds the lock again)
    // wait their turn. The commands of an ending program are dropped.
    void runKeptCommands(const ui::Application& application);
    // Runs `walk`, which holds the lock itself, then the commands kept back meanwhile; an error of
    // the walk goes back to the caller after them.
    template <class Walk> void runThenKeptCommands(const ui::Application& application, Walk&& walk);

private:
    struct Kept {
        Command command;
        const void* kind;
    };

    bool walking_ = false;
    bool editing_ = false;
    bool running_ = false;
    std::deque<Kept> kept_;
};

template <class Walk> void TreeLock::runThenKeptCommands(const ui::Application& application, Walk&& walk) {
    std::exception_ptr error;
    try {
        walk();
    } catch (...) {
        error = std::current_exception();
    }
    runKeptCommands(application);
    if (error)
        std::rethrow_exception(error);
}

} // namespace kv
