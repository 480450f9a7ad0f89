#pragma once
// A menu item's condition ("condition" in its section of the menu file): who and where the item
// is meant for, as an expression of terms joined with and, or, not and parentheses. The grammar
// stands beside its parser (condition_parser.cpp) and in the guide (docs/guide.ru.md, "Условия").

#include "identity.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct ConditionTerm {
    enum class Kind {
        UserName,           // пользователь "kassir*"
        UserGroup,          // группа "Бухгалтерия"
        ComputerName,       // компьютер "KASSA-*"
        ComputerGroup,      // группа компьютера "Кассы"
        UserUnit,           // подразделение пользователя "Бухгалтерия"
        ComputerUnit,       // подразделение компьютера "Кассы"
        Site,               // сайт "Москва"
        WindowsRelease,     // windows 10, windows 8.1+
        WindowsServer,      // windows сервер
        WindowsWorkstation, // windows рабочая станция
        Is64Bit,            // 64бит
        RemoteSession,      // удалённый сеанс
        Network,            // сеть 10.1.0.0/16
        Environment,        // переменная NAME="значение*"
    };
    Kind kind = Kind::UserName;
    // The name, pattern, unit or value the term compares with, as written.
    std::string value;
    // Environment: the variable's name; the term with no value asks only whether it is set.
    std::string variable;
    bool anyValue = false;
    // WindowsRelease: the release's rank (see condition.cpp) and whether newer ones count too.
    int release = 0;
    bool orNewer = false;
    // Network: its address with the host's bits cleared, and its prefix length.
    std::uint32_t network = 0;
    unsigned prefixLength = 0;
};

struct ConditionNode {
    enum class Op { Term, Not, And, Or };
    Op op = Op::Term;
    // Where the part stands in the text, counted from 0, so that a verdict quotes it as written.
    std::size_t begin = 0, end = 0;
    ConditionTerm term;                  // Op::Term
    std::vector<ConditionNode> operands; // one for Not, two or more for And and Or
};

// Why a text is not a condition: the position of the fault, counted from 1, and a short reason.
struct ConditionError {
    std::size_t position = 0;
    std::string reason;
};

// The parser's result: the expression, or the error when the text is not one.
struct ParsedCondition {
    ConditionNode root;
    std::optional<ConditionError> error;
};

// The answer for one item, with the part of the condition that decided it and what the system
// found for it, in the program's own words: «группа Бухгалтерия» — "пользователь не в группе".
// A condition that cannot be read, or that asks what no one could tell, hides its item: an item
// meant for some is never shown to everyone by mistake.
struct ConditionVerdict {
    bool shown = true;
    std::string part;
    std::string found;
};

// "Позиция 7: нет закрывающей скобки".
std::string DescribeConditionError(const ConditionError& error);

// Whether the text sets no condition: an empty key, or one of blanks only.
bool IsNoCondition(std::string_view text);

// The verdict for an item's condition text; an empty text is no condition, and shows the item.
ConditionVerdict EvaluateCondition(std::string_view text, Identity& identity);

} // namespace kv
