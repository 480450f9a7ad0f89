/*
 * Decides whether a menu item's condition holds for the user and computer that an Identity
 * describes. EvaluateCondition has the text parsed into a tree of nodes, Evaluate combines the
 * parts recursively, and Term puts the question of a single part to the identity. Each answer
 * travels up as an Outcome: a truth value, the node that decided it and the words for what was
 * found. The deciding node points into the parsed tree and its positions into the original text,
 * so both must last until the verdict has copied the quoted part.
 */
#include "condition.h"

#include "condition_parser.h"
#include "cp1251.h"
#include "wildcard.h"

namespace kv {
namespace {

// Unknown is kept apart from False for the sake of negation: if a silent domain counted as False,
// "не группа" would come out True and show the item.
enum class Truth { False, True, Unknown };

Truth TruthOf(bool value) {
    return value ? Truth::True : Truth::False;
}

// What one part of the condition came to, the part that decided it and what was found for it.
struct Outcome {
    Truth truth = Truth::Unknown;
    // Not owned: points into the ParsedCondition being evaluated and is valid only as long as that
    // is.
    const ConditionNode* decider = nullptr;
    std::string found;
};

std::string Quoted(std::string_view text) {
    return std::string("«"_cp) + std::string(text) + std::string("»"_cp);
}

// The releases in the order of kReleases in the parser: 7, 8, 8.1, 10, 11; 0 before 7 and 6
// after 11.
int RankOf(const WindowsVersion& version) {
    if (version.major > 10)
        return 6;
    // Windows 11 still reports major version 10, so the build tells them apart: 10.0.19045 gives
    // 4, 10.0.22631 gives 5.
    if (version.major == 10)
        return version.build >= 22000 ? 5 : 4;
    // For 6.1 and 6.2 the minor number is itself the rank, 1 and 2; 6.3 gives 3, and 6.0 falls
    // through to 0.
    if (version.major == 6 && version.minor >= 1)
        return version.minor >= 3 ? 3 : static_cast<int>(version.minor);
    return 0;
}

std::string VersionText(const WindowsVersion& version) {
    // Indexed by RankOf, so it needs an entry for each rank from 0 to 6. The two ends have no
    // name, and the text then shows the version numbers alone.
    constexpr const char* kNames[] = {nullptr, "7", "8", "8.1", "10", "11", nullptr};
    const int rank = RankOf(version);
    std::string text = "Windows ";
    if (kNames[rank])
        text += kNames[rank];
    text += " (" + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
            std::to_string(version.build) + "), ";
    return text + std::string(version.server ? "сервер"_cp : "рабочая станция"_cp);
}

std::string AddressText(const Ipv4Address& address) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += std::to_string((address.address >> shift) & 0xFF) + (shift ? "." : "");
    return text + "/" + std::to_string(address.prefixLength);
}

// The parts of a distinguished name: "CN=Иванов,OU=Бухгалтерия,DC=corp" splits at the commas
// that no backslash escapes.
std::vector<std::string_view> NameParts(std::string_view name) {
    // The parts are views into `name`, so its text must outlive them.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Skips the escaped character but keeps the backslash in the part: "CN=A\,B,OU=C" gives
        // "CN=A\,B" and "OU=C". A backslash at the very end just ends the loop.
        if (name[i] == '\\')
            ++i;
        else if (name[i] == ',') {
            parts.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(name.substr(start));
    for (std::string_view& part : parts) {
        // Blanks around a comma do not count, so "OU=A, DC=B" compares equal to "OU=A,DC=B".
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
    }
    return parts;
}

// Whether the object of that distinguished name lies in the unit, at any depth: a unit written
// as a name ("Кассы", wildcards allowed) is any OU of the path; one written as a distinguished
// name ("OU=Кассы,OU=Москва,DC=corp,DC=local") is the object's path above it, part by part.
bool InUnit(std::string_view unit, std::string_view object) {
    const std::vector<std::string_view> path = NameParts(object);
    if (unit.find('=') == std::string_view::npos) {
        // Starts at 1 because part 0 is the object itself, not a unit above it.
        for (std::size_t i = 1; i < path.size(); ++i)
            if (path[i].size() > 3 && EqualsIgnoreCase(path[i].substr(0, 3), "OU=") &&
                WildcardMatch(unit, path[i].substr(3)))
                return true;
        return false;
    }
    const std::vector<std::string_view> wanted = NameParts(unit);
    // A unit as long as the path or longer cannot lie above the object. Past this test the offset
    // is at least 1, so the object's own name is never compared.
    if (wanted.size() >= path.size())
        return false;
    // Lines the unit up with the end of the path: three wanted parts against a path of four start
    // at part 1. A distinguished name must therefore be written up to the root; "OU=Кассы" alone
    // would be compared with the path's last part, such as "DC=local". Wildcards have no effect in
    // this form.
    const std::size_t offset = path.size() - wanted.size();
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (!EqualsIgnoreCase(wanted[i], path[offset + i]))
            return false;
    return true;
}

Outcome GroupOutcome(const ConditionNode& node, Membership answer, std::string_view who) {
    const std::string subject(who);
    switch (answer) {
    case Membership::Yes:
        return {Truth::True, &node, subject + std::string(" в группе"_cp)};
    case Membership::No:
        return {Truth::False, &node, subject + std::string(" не в группе"_cp)};
    // Every answer but a clear yes or no counts as unknown, so neither the term nor its negation
    // shows the item.
    default:
        return {Truth::Unknown, &node, std::string("домен не ответил, в группе ли "_cp) + subject};
    }
}

Outcome Unit(const ConditionNode& node, const std::optional<std::string>& object, std::string_view whose) {
    // No name at all is Unknown, while a name that lies outside the unit is a definite False,
    // which "не" may turn into True.
    if (!object)
        return {Truth::Unknown, &node, std::string("домен не назвал подразделение "_cp) + std::string(whose)};
    return {TruthOf(InUnit(node.term.value, *object)), &node,
            std::string("учётная запись "_cp) + std::string(whose) + " " + Quoted(*object)};
}

// Asks the identity only what this one term needs and names the term itself as the decider. The
// words in `found` describe the user or computer as it is, whether or not the term matched, so
// they stay true under a "не". Exceptions of the identity pass through to the caller.
Outcome Term(const ConditionNode& node, Identity& identity) {
    const ConditionTerm& term = node.term;
    using Kind = ConditionTerm::Kind;
    switch (term.kind) {
    case Kind::UserName: {
        const std::string name = identity.userName();
        return {TruthOf(WildcardMatch(term.value, name)), &node, std::string("имя пользователя "_cp) + Quoted(name)};
    }
    case Kind::UserGroup:
        return GroupOutcome(node, identity.userInGroup(term.value), "пользователь"_cp);
    case Kind::ComputerName: {
        const std::string name = identity.computerName();
        return {TruthOf(WildcardMatch(term.value, name)), &node, std::string("имя компьютера "_cp) + Quoted(name)};
    }
    case Kind::ComputerGroup:
        return GroupOutcome(node, identity.computerInGroup(term.value), "компьютер"_cp);
    case Kind::UserUnit:
        return Unit(node, identity.userDistinguishedName(), "пользователя"_cp);
    case Kind::ComputerUnit:
        return Unit(node, identity.computerDistinguishedName(), "компьютера"_cp);
    case Kind::Site: {
        const std::optional<std::string> site = identity.site();
        if (!site)
            return {Truth::Unknown, &node, std::string("домен не назвал сайт компьютера"_cp)};
        return {TruthOf(WildcardMatch(term.value, *site)), &node, std::string("сайт компьютера "_cp) + Quoted(*site)};
    }
    case Kind::WindowsRelease:
    case Kind::WindowsServer:
    case Kind::WindowsWorkstation: {
        const std::optional<WindowsVersion> version = identity.windowsVersion();
        if (!version)
            return {Truth::Unknown, &node, std::string("версия Windows неизвестна"_cp)};
        const int rank = RankOf(*version);
        // "windows 8.1+" has release 3, so a computer of rank 4 matches, while without the plus it
        // does not. The rank ignores the server flag: a server reporting 10.0.20348 also has rank
        // 4 and matches "windows 10".
        const bool matches = term.kind == Kind::WindowsServer        ? version->server
                             : term.kind == Kind::WindowsWorkstation ? !version->server
                             : term.orNewer                          ? rank >= term.release
                                                                     : rank == term.release;
        return {TruthOf(matches), &node, std::string("здесь "_cp) + VersionText(*version)};
    }
    case Kind::Is64Bit: {
        const bool is64 = identity.is64Bit();
        return {TruthOf(is64), &node, std::string(is64 ? "Windows 64-разрядная"_cp : "Windows 32-разрядная"_cp)};
    }
    case Kind::RemoteSession: {
        const bool remote = identity.remoteSession();
        return {TruthOf(remote), &node, std::string(remote ? "сеанс удалённый"_cp : "сеанс не удалённый"_cp)};
    }
    case Kind::Network: {
        const std::vector<Ipv4Address> addresses = identity.ipv4Addresses();
        // Having no address is a definite answer, not an unknown one, so "не сеть ..." holds on
        // such a computer.
        if (addresses.empty())
            return {Truth::False, &node, std::string("у компьютера нет адресов IPv4"_cp)};
        const std::uint32_t mask = PrefixMask(term.prefixLength);
        bool inside = false;
        std::string list;
        // Goes on after a match because the text lists every address. Only the computer's side is
        // masked, as the term's network has its host bits cleared already: 0x0A010203 under a
        // 16-bit prefix becomes 0x0A010000.
        for (const Ipv4Address& address : addresses) {
            inside = inside || (address.address & mask) == term.network;
            list += (list.empty() ? "" : ", ") + AddressText(address);
        }
        return {TruthOf(inside), &node, std::string("адреса компьютера: "_cp) + list};
    }
    case Kind::Environment: {
        const std::string value = identity.environment(term.variable);
        // Without a value the term asks only for a non-empty text, so a variable holding an empty
        // one counts as not set.
        const bool matches = term.anyValue ? !value.empty() : WildcardMatch(term.value, value);
        if (value.empty())
            return {TruthOf(matches), &node,
                    std::string("переменная "_cp) + term.variable + std::string(" не задана"_cp)};
        return {TruthOf(matches), &node, std::string("переменная "_cp) + term.variable + " = " + Quoted(value)};
    }
    }
    return {Truth::Unknown, &node, {}};
}

// Kleene's logic: what could not be told stays unknown unless the other parts decide without
// it. "и" stops at the first part that fails, "или" at the first that holds, so that no
// question is asked whose answer could not change the verdict.
Outcome Evaluate(const ConditionNode& node, Identity& identity) {
    switch (node.op) {
    case ConditionNode::Op::Term:
        return Term(node, identity);
    case ConditionNode::Op::Not: {
        // Only the truth is turned round; the words found stay. A decider deeper inside, such as
        // the failed part of a negated "и", stays the quoted part.
        Outcome inner = Evaluate(node.operands.front(), identity);
        inner.truth = inner.truth == Truth::Unknown ? Truth::Unknown
                      : inner.truth == Truth::True  ? Truth::False
                                                    : Truth::True;
        // «не группа Практиканты» — "пользователь в группе": the part quoted with its "не".
        if (inner.decider == &node.operands.front())
            inner.decider = &node;
        return inner;
    }
    case ConditionNode::Op::And:
    case ConditionNode::Op::Or: {
        // The value that settles the whole at once: one False for "и", one True for "или".
        const Truth deciding = node.op == ConditionNode::Op::And ? Truth::False : Truth::True;
        std::optional<Outcome> unknown;
        for (const ConditionNode& operand : node.operands) {
            Outcome outcome = Evaluate(operand, identity);
            if (outcome.truth == deciding)
                return outcome;
            // An unknown part does not end the loop, since a later one may still decide: with a
            // silent domain, a group term joined by "и" to "windows 10" is plainly False on
            // Windows 7. The first unknown is kept as the part to quote.
            if (outcome.truth == Truth::Unknown && !unknown)
                unknown = std::move(outcome);
        }
        if (unknown)
            return *unknown;
        // No single part decided, so the whole expression is quoted.
        if (node.op == ConditionNode::Op::And)
            return {Truth::True, &node, std::string("выполнены все части"_cp)};
        return {Truth::False, &node, std::string("не выполнена ни одна часть"_cp)};
    }
    }
    return {};
}

} // namespace

bool IsNoCondition(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string DescribeConditionError(const ConditionError& error) {
    return std::string("Позиция "_cp) + std::to_string(error.position) + ": " + error.reason;
}

ConditionVerdict EvaluateCondition(std::string_view text, Identity& identity) {
    // A default verdict shows the item, and the identity is not asked.
    if (IsNoCondition(text))
        return {};
    const ParsedCondition parsed = ParseCondition(text);
    if (parsed.error) {
        std::string reason = DescribeConditionError(*parsed.error);
        // The reason follows a colon here, so its capital letter is folded. It always begins with
        // "Позиция", so there is a first character; the cast keeps a Windows-1251 letter above
        // 0x7F from turning negative.
        reason[0] = static_cast<char>(FoldCase(static_cast<unsigned char>(reason[0])));
        return {false, std::string(text), std::string("не читается: "_cp) + reason};
    }
    const Outcome outcome = Evaluate(parsed.root, identity);
    const ConditionNode& part = *outcome.decider;
    // Unknown hides the item just as False does. The positions count from the start of `text`: in
    // "64бит и windows 10" the second part runs from 8 to 18, and that slice is quoted when the
    // release does not match.
    return {outcome.truth == Truth::True, std::string(text.substr(part.begin, part.end - part.begin)), outcome.found};
}

} // namespace kv
