#pragma once
// The accounts of a fake domain: names with their SIDs, the groups and distinguished names of
// accounts, sites by computer, and this computer's own users. While `silent`, every question that
// would go to a controller gets no answer. Each question is recorded, so that a test counts what
// went to the domain.

#include "core/cp1251.h"
#include "sys/accounts.h"

#include <map>
#include <string>
#include <vector>

namespace kv::test {

class FakeAccounts : public sys::Accounts {
public:
    bool silent = false;
    std::map<std::string, sys::SidText> sids; // by the folded name
    std::map<sys::SidText, std::vector<sys::SidText>> groups;
    std::map<sys::SidText, std::string> dns;
    std::map<std::string, std::string> sites; // by the folded computer name, "" for this one
    std::optional<std::string> userDn, computerDn;
    bool joined = true;
    std::vector<std::string> users;
    std::map<std::string, std::vector<std::string>> localGroups; // by the folded user name

    std::vector<std::string> asked;

    sys::Reply<sys::SidText> accountSid(const std::string& name) override {
        return reply("sid " + name, Found(sids, FoldedText(name)));
    }
    sys::Reply<std::vector<sys::SidText>> accountGroups(const sys::SidText& account) override {
        return reply("groups " + account, Found(groups, account));
    }
    sys::Reply<std::string> accountDn(const sys::SidText& account) override {
        return reply("dn " + account, Found(dns, account));
    }
    sys::Reply<std::string> ownUserDn() override { return reply("userDn", userDn); }
    sys::Reply<std::string> ownComputerDn() override { return reply("computerDn", computerDn); }
    sys::Reply<std::string> site(const std::string& computer) override {
        return reply("site " + computer, Found(sites, FoldedText(computer)));
    }
    bool joinedToDomain() override { return joined; }
    std::vector<std::string> localUsers() override { return users; }
    std::vector<std::string> localGroupsOf(const std::string& user) override {
        return Found(localGroups, FoldedText(user)).value_or(std::vector<std::string>{});
    }

    // How many questions went to the domain.
    std::size_t questions() const { return asked.size(); }

private:
    template <class Map> static std::optional<typename Map::mapped_type> Found(const Map& map, const std::string& key) {
        const auto found = map.find(key);
        if (found == map.end())
            return std::nullopt;
        return found->second;
    }
    template <class T> sys::Reply<T> reply(std::string question, std::optional<T> answer) {
        asked.push_back(std::move(question));
        return silent ? sys::Reply<T>::Silent() : sys::Reply<T>::Of(std::move(answer));
    }
};

} // namespace kv::test
