#include "menu_file_events.h"

namespace kv {

std::optional<LogEvent> MenuFileEvents::next(const MenuFileOutcome& outcome) {
    using Kind = MenuFileOutcome::Kind;
    using Shown = MenuFileOutcome::Shown;
    if (outcome.kind == last_)
        return std::nullopt;
    last_ = outcome.kind;
    switch (outcome.kind) {
    case Kind::Read:
        return EventOf(kMenuBack, {outcome.path});
    case Kind::Unreadable:
        return EventOf(kMenuUnreadable, {outcome.path, outcome.detail});
    case Kind::Unreachable:
        break;
    }
    switch (outcome.shown) {
    case Shown::Copy:
        return EventOf(kMenuUnreachableCopy, {outcome.path, outcome.detail});
    case Shown::MenuReadBefore:
        return EventOf(kMenuUnreachableKept, {outcome.path});
    case Shown::Nothing:
        break;
    }
    return EventOf(kMenuUnreachableNothing, {outcome.path});
}

} // namespace kv
