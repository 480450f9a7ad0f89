// The events of the menu file: one per change of what the refreshes find, none while it stays.

#include "core/menu_file_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {
namespace {

using Kind = MenuFileOutcome::Kind;
using Shown = MenuFileOutcome::Shown;

const std::string kPath = "\\\\srv\\menu\\menu.ini";

// A read carries no text of its own: the last two fields stay empty, and the path is the one
// string its event needs.
MenuFileOutcome Read() {
    return {Kind::Read, kPath, {}, {}};
}
// The texts are literals, which outlive the outcomes as a refresh's own texts outlive its call.
MenuFileOutcome Unreachable(Shown shown, std::string_view taken = {}) {
    return {Kind::Unreachable, kPath, shown, taken};
}
MenuFileOutcome Unreadable(std::string_view error) {
    return {Kind::Unreadable, kPath, {}, error};
}

TEST(MenuFileEvents, OneEventPerChangeOfWhatTheRefreshesFind) {
    const LogEvent back = EventOf(kMenuBack, {kPath});
    const LogEvent kept = EventOf(kMenuUnreachableKept, {kPath});
    const LogEvent denied = EventOf(kMenuUnreadable, {kPath, "Cannot open file. Access is denied."});
    // A nullopt in the expected list marks a refresh that must write nothing, so the lists line up
    // with the outcomes one to one.
    const std::nullopt_t none = std::nullopt;
    const struct {
        const char* name;
        std::vector<MenuFileOutcome> outcomes;
        std::vector<std::optional<LogEvent>> events;
    } cases[] = {
        {"read at every refresh", {Read(), Read(), Read()}, {none, none, none}},
        {"gone and back",
         {Read(), Unreachable(Shown::MenuReadBefore), Unreachable(Shown::MenuReadBefore), Read(), Read()},
         {none, kept, none, back, none}},
        {"a start with the copy",
         {Unreachable(Shown::Copy, "25.12.2026 9:05:07"), Unreachable(Shown::Copy, "25.12.2026 9:05:07"), Read()},
         {EventOf(kMenuUnreachableCopy, {kPath, "25.12.2026 9:05:07"}), none, back}},
        {"a start with nothing to show",
         {Unreachable(Shown::Nothing), Unreachable(Shown::Nothing)},
         {EventOf(kMenuUnreachableNothing, {kPath}), none}},
        {"unreadable, again with another text, then read",
         {Unreadable("Cannot open file. Access is denied."), Unreadable("Cannot open file. Sharing violation."),
          Read()},
         {denied, none, back}},
        {"from out of reach to unreadable and back to out of reach",
         {Unreachable(Shown::MenuReadBefore), Unreadable("Cannot open file. Access is denied."),
          Unreachable(Shown::MenuReadBefore), Read()},
         {kept, denied, kept, back}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The object remembers between calls what the last refresh found, so each case gets a
        // fresh one; its first outcome is then judged as at a program start, where a plain Read
        // gives no event.
        MenuFileEvents events;
        std::vector<std::optional<LogEvent>> written;
        for (const MenuFileOutcome& outcome : c.outcomes)
            written.push_back(events.next(outcome));
        // Whole events are compared, at their positions. In the unreadable case the second outcome
        // differs from the first in its error text alone and still expects nothing: the text is
        // not part of what counts as a change.
        EXPECT_EQ(written, c.events);
    }
}

// Three different outcomes follow each other here, so each is a change and must give an event.
TEST(MenuFileEvents, EachKindCarriesTheTextsItsMessageTakes) {
    MenuFileEvents events;
    const std::optional<LogEvent> copy = events.next(Unreachable(Shown::Copy, "taken"));
    const std::optional<LogEvent> unreadable = events.next(Unreadable("error"));
    const std::optional<LogEvent> back = events.next(Read());
    for (const auto& [event, kind] :
         {std::pair{copy, kMenuUnreachableCopy}, std::pair{unreadable, kMenuUnreadable}, std::pair{back, kMenuBack}}) {
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(event);
        EXPECT_EQ(event->id, kind.id);
        EXPECT_EQ(event->level, kind.level);
        // A message with placeholders needs exactly as many strings as its kind declares; the copy
        // event, for one, takes the path and the time text, the back event the path alone.
        EXPECT_EQ(static_cast<int>(event->strings.size()), kind.strings);
    }
}

} // namespace
} // namespace kv
