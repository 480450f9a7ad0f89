#pragma once
// What the launcher tells the system's event log about its menu file, so that an administrator
// hears of a share that is down on many desktops before the users call: one event when the file
// goes out of reach, one when it cannot be read, one when it is back; nothing while the timed
// refresh finds things as they were.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class EventLevel { Information, Warning, Error };

// One event of the program's source: its number in the message table, its level, and the texts
// put into its message in place of %1, %2 (Windows-1251).
struct LogEvent {
    std::uint32_t id;
    EventLevel level;
    std::vector<std::string> strings;
    bool operator==(const LogEvent&) const = default;
};

// The events of the message table, with how many texts each takes.
struct LogEventKind {
    std::uint32_t id;
    EventLevel level;
    int strings;
};
inline constexpr LogEventKind kMenuBack{100, EventLevel::Information, 1};           // the path
inline constexpr LogEventKind kMenuUnreachableCopy{200, EventLevel::Warning, 2};    // the path, when the copy was taken
inline constexpr LogEventKind kMenuUnreachableKept{201, EventLevel::Warning, 1};    // the path
inline constexpr LogEventKind kMenuUnreachableNothing{202, EventLevel::Warning, 1}; // the path
inline constexpr LogEventKind kMenuUnreadable{300, EventLevel::Error, 2};           // the path, the system's text
inline constexpr LogEventKind kLogEventKinds[] = {kMenuBack, kMenuUnreachableCopy, kMenuUnreachableKept,
                                                  kMenuUnreachableNothing, kMenuUnreadable};

// The event of that kind with copies of those texts.
inline LogEvent EventOf(const LogEventKind& kind, std::initializer_list<std::string_view> strings) {
    return {kind.id, kind.level, std::vector<std::string>(strings.begin(), strings.end())};
}

// What one refresh found of the menu file, told while the refresh runs. Its texts are the
// refresh's own, lent for the call: every timed refresh tells one, and the few that change
// something are copied into their events.
struct MenuFileOutcome {
    enum class Kind { Read, Unreachable, Unreadable };
    // With the file out of reach, what the window shows in the place of its menu.
    enum class Shown { Nothing, MenuReadBefore, Copy };

    Kind kind;
    std::string_view path;
    Shown shown = Shown::Nothing;
    // When the copy on screen was taken, or the system's text of the error that stopped the read.
    std::string_view detail;
};

// Turns the outcomes of the refreshes, one after another, into the events that their changes
// call for. It starts as if the last refresh had read the file: a first read says nothing.
class MenuFileEvents {
public:
    std::optional<LogEvent> next(const MenuFileOutcome& outcome);

private:
    MenuFileOutcome::Kind last_ = MenuFileOutcome::Kind::Read;
};

} // namespace kv
