#pragma once
// The answers of the domain for one start of the program, under the dead-server rule: each
// question goes to a controller at most once, and once a controller gave no answer, none is asked
// again until the program starts anew. The answers about this user and this computer are kept in
// the local folder after a start that had them, so that a start without the network decides as
// the last start with it did: while the domain is silent they come from there.
//
// Safe to ask from any thread; the lock guards the answers and their file, never a question.

#include "accounts.h"
#include "local_folder.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::sys {

// The answers kept about this user and this computer. An outer none is a question that got no
// answer; an inner none an answer that there is nothing to tell.
struct DomainAnswers {
    std::optional<std::optional<std::string>> userDn, computerDn, site;
    std::optional<std::optional<std::vector<SidText>>> computerGroups;
    // By the folded name.
    std::map<std::string, std::optional<SidText>> sids;

    bool operator==(const DomainAnswers&) const = default;
};

// The file's text, and the answers that a text holds: none for a text that is not such a file,
// cut short, edited or of another version.
std::string DomainAnswersText(const DomainAnswers& answers);
std::optional<DomainAnswers> ReadDomainAnswers(std::string_view text);

class AccountAnswers {
public:
    // The file of the answers in the local folder.
    static constexpr char kFileName[] = "domain.txt";

    // Keeps nothing when there is no local folder.
    AccountAnswers(Accounts& accounts, LocalFolder* folder) : accounts_(accounts), folder_(folder) {}

    // The SID of a name; none when no answer came, neither now nor at the last start that had
    // one, an inner none when no one knows the name.
    std::optional<std::optional<SidText>> sidOf(const std::string& name);
    // This user's and this computer's; none when no answer came, or there is nothing to tell.
    std::optional<std::string> ownUserDn();
    std::optional<std::string> ownComputerDn();
    std::optional<std::string> ownSite();
    // The groups of this computer's account, named `computer`; none when unknown.
    std::optional<std::vector<SidText>> ownComputerGroups(const std::string& computer);

    // Another account's, asked afresh (for the view of the menu as another user would see it)
    // and kept nowhere; none when unknown.
    std::optional<std::vector<SidText>> groupsOf(const SidText& account);
    std::optional<std::string> dnOf(const SidText& account);
    std::optional<std::string> siteOf(const std::string& computer);

    // Whether a controller left a question unanswered since the start.
    bool silent();
    Accounts& accounts() { return accounts_; }

private:
    // The answer of `slot` in this start's answers; asked through `call` when there is none yet
    // and the domain has not been silent, else the kept one of the file.
    template <class T, class Slot, class Call> std::optional<T> answer(Slot slot, Call call);
    template <class T, class Call> std::optional<T> fresh(Call call);
    // What the file kept for a question, while the domain is silent.
    template <class T, class Slot> std::optional<T> keptAnswer(Slot slot);
    std::optional<std::optional<SidText>> keptSid(const std::string& folded);
    // The file's answers, read at the first need.
    const DomainAnswers& kept();
    // Writes this start's answers over those of the file, when that changes the file.
    void keep();

    Accounts& accounts_;
    LocalFolder* const folder_;
    std::mutex lock_;
    bool silent_ = false;
    DomainAnswers now_;
    std::optional<DomainAnswers> kept_;
    std::optional<std::string> keptText_;
};

} // namespace kv::sys
