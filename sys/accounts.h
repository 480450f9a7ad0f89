#pragma once
// The questions about accounts that the identity asks of the system: most of them may go to a
// domain controller, which may take its time or not answer at all. A SID travels as its text
// ("S-1-5-21-…-1104"), which is its one canonical form, so that two SIDs compare as texts and the
// answers can be kept in a text file.

#include <optional>
#include <string>
#include <vector>

namespace kv::sys {

// What a question came back with: no answer at all when no controller answered; otherwise the
// answer, none when there is nothing to tell (no account of that name, a computer in no domain).
template <class T> struct Reply {
    bool answered = false;
    std::optional<T> value;

    static Reply Silent() { return {}; }
    static Reply Of(std::optional<T> answer) { return {true, std::move(answer)}; }
};

using SidText = std::string;

class Accounts {
public:
    virtual ~Accounts() = default;
    // The SID of an account or group name, with or without its domain ("CORP\Кассы").
    virtual Reply<SidText> accountSid(const std::string& name) = 0;
    // The groups of the account of that SID, nested groups included, as the domain gives them
    // to a context made from the SID.
    virtual Reply<std::vector<SidText>> accountGroups(const SidText& account) = 0;
    // The distinguished name of the account of that SID ("CN=Иванов,OU=Бухгалтерия,DC=corp").
    virtual Reply<std::string> accountDn(const SidText& account) = 0;
    // The distinguished names of the user who runs the program and of this computer.
    virtual Reply<std::string> ownUserDn() = 0;
    virtual Reply<std::string> ownComputerDn() = 0;
    // The site of a computer; this computer's for an empty name.
    virtual Reply<std::string> site(const std::string& computer) = 0;

    // What this computer itself knows, asked of no controller: whether it is joined to a
    // domain; its users, and the local groups of one of them (nested ones included), by name.
    virtual bool joinedToDomain() = 0;
    virtual std::vector<std::string> localUsers() = 0;
    virtual std::vector<std::string> localGroupsOf(const std::string& user) = 0;
};

} // namespace kv::sys
