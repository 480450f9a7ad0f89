#pragma once
// The configurator's questions that may wait on a server or a domain controller ("Проверить
// меню", "Почему скрыт?", "Показать как…") go to the refresh's worker as a refresh's do: the
// window goes on painting meanwhile, and a refresh asked for meanwhile waits for the end.

#include "core/errors.h"
#include "sys/dead_server_cache.h"
#include "window/menu_context.h"

namespace kv {

// Runs `ask`, whose calls through the files' waiter go to its worker, holding the tree lock; then
// the commands kept back meanwhile. False when the program ended before the answers came.
template <class Ask> bool AskOffTheWindow(MenuContext& window, Ask&& ask) {
    bool answered = false;
    window.treeLock.runThenKeptCommands(window.application, [&] {
        const ScopedFlag asking = window.treeLock.hold();
        ui::Application& app = window.application;
        const sys::CallWaiter::Session waiting = window.services.files.waiter().waitWith(
            {[&app] { app.processMessages(); }, [&app] { return app.terminated(); }});
        try {
            ask();
            answered = true;
        } catch (const CallAbandoned&) {
            // The program ends: nothing to show.
        }
    });
    return answered;
}

} // namespace kv
