/*
 * Answers account questions from this start's answers in now_, then from the domain, and once the
 * domain is silent from the file of an earlier start. The first question left unanswered sets
 * silent_, which is never cleared, and later questions are no longer sent. Each new answer about
 * this user, this computer or a name's SID is laid over the file's answers and written when the
 * text changes. The text is read back strictly, so a damaged file counts as none.
 */
#include "account_answers.h"

#include "core/cp1251.h"
#include "core/text_lines.h"

#include <utility>

namespace kv::sys {
namespace {

// The file, line by line, CR LF after each:
//     kvilon domain answers 1
//     userDn=CN=Иванов,OU=Бухгалтерия,DC=corp,DC=local
//     computerDn=CN=PC-01,OU=Кассы,DC=corp,DC=local
//     site=Москва
//     computerGroups=S-1-5-21-1-2-3-515 S-1-5-21-1-2-3-1105
//     sid=Бухгалтерия<TAB>S-1-5-21-1-2-3-1104
//     sid=Нет такой
//     end
// A key alone is an answer that there is nothing to tell; a question not answered has no line.
// The last line tells a file that is whole; one line that does not read spoils the whole file.
constexpr std::string_view kHeader = "kvilon domain answers 1";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kUserDn = "userDn", kComputerDn = "computerDn", kSite = "site",
                           kComputerGroups = "computerGroups", kSid = "sid";

// Checks the shape only: digits and single hyphens after "S-1-", not ending in a hyphen.
// "S-1-5-21" passes; "S-1-5--21" and a bare "S-1-" do not.
bool IsSid(std::string_view text) {
    if (!text.starts_with("S-1-") || text.size() < 5 || text.back() == '-')
        return false;
    for (std::size_t i = 4; i < text.size(); ++i)
        if (!(text[i] >= '0' && text[i] <= '9') && !(text[i] == '-' && text[i - 1] != '-'))
            return false;
    return true;
}

// No value writes the key alone, an empty value writes `key=`; the reader tells the two apart by
// the equals sign.
void Line(std::string& text, std::string_view key, const std::optional<std::string>& value) {
    text += key;
    if (value)
        text += "=" + *value;
    text += "\r\n";
}

// An empty text is an empty list. A doubled blank makes an empty piece, which IsSid refuses, and
// one refused piece loses the whole list.
std::optional<std::vector<SidText>> SidList(std::string_view text) {
    std::vector<SidText> sids;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view sid = text.substr(0, blank);
        if (!IsSid(sid))
            return std::nullopt;
        sids.emplace_back(sid);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    return sids;
}

} // namespace

// The keys have a fixed order and the map is sorted, so equal answers give equal text; keep()
// relies on that to see whether a write is needed.
std::string DomainAnswersText(const DomainAnswers& answers) {
    std::string text = std::string(kHeader) + "\r\n";
    const std::pair<std::string_view, const std::optional<std::optional<std::string>>&> names[] = {
        {kUserDn, answers.userDn}, {kComputerDn, answers.computerDn}, {kSite, answers.site}};
    for (const auto& [key, answer] : names)
        if (answer)
            Line(text, key, *answer);
    if (answers.computerGroups) {
        // Stays none when there is nothing to tell, which writes the bare key; an account in no
        // groups writes `computerGroups=`.
        std::optional<std::string> list;
        if (*answers.computerGroups) {
            list.emplace();
            for (const SidText& sid : **answers.computerGroups)
                *list += (list->empty() ? "" : " ") + sid;
        }
        Line(text, kComputerGroups, list);
    }
    for (const auto& [name, sid] : answers.sids)
        Line(text, kSid, sid ? name + "\t" + *sid : name);
    return text + std::string(kEnd) + "\r\n";
}

std::optional<DomainAnswers> ReadDomainAnswers(std::string_view text) {
    std::vector<std::string_view> lines;
    ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
    // The size is tested first because front() and back() need a line to look at.
    if (lines.size() < 2 || lines.front() != kHeader || lines.back() != kEnd)
        return std::nullopt;
    DomainAnswers answers;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Only the first equals sign splits: `userDn=CN=PC-01,DC=corp` gives the value
        // `CN=PC-01,DC=corp`. Without one the whole line is the key and the value stays none.
        const std::size_t equals = line.find('=');
        const std::string_view key = line.substr(0, equals);
        std::optional<std::string> value;
        if (equals != std::string_view::npos)
            value.emplace(line.substr(equals + 1));
        std::optional<std::optional<std::string>>* slot = key == kUserDn       ? &answers.userDn
                                                          : key == kComputerDn ? &answers.computerDn
                                                          : key == kSite       ? &answers.site
                                                                               : nullptr;
        if (slot) {
            if (*slot)
                return std::nullopt;
            // Sets the outer optional even when the value is none, so a bare key is read as an
            // answer, not as a question left open.
            slot->emplace(std::move(value));
        } else if (key == kComputerGroups) {
            if (answers.computerGroups)
                return std::nullopt;
            answers.computerGroups.emplace();
            if (value) {
                std::optional<std::vector<SidText>> sids = SidList(*value);
                if (!sids)
                    return std::nullopt;
                *answers.computerGroups = std::move(sids);
            }
        } else if (key == kSid && value) {
            const std::size_t tab = value->find('\t');
            const std::string name = FoldedText(std::string_view(*value).substr(0, tab));
            std::optional<SidText> sid;
            if (tab != std::string::npos)
                sid.emplace(value->substr(tab + 1));
            // Without a tab the SID is none: a name that no one knows. The map refuses a name it
            // already holds, so two lines whose names fold alike spoil the file.
            if (name.empty() || (sid && !IsSid(*sid)) || !answers.sids.emplace(name, std::move(sid)).second)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return answers;
}

// Called with lock_ held, as it fills kept_ and keptText_ at the first call.
const DomainAnswers& AccountAnswers::kept() {
    if (kept_)
        return *kept_;
    // Filled before the file is tried, so that a failed read leaves empty answers and is not
    // repeated at each question.
    kept_.emplace();
    if (!folder_ || !folder_->available())
        return *kept_;
    try {
        std::string text = folder_->readFile(kFileName);
        if (std::optional<DomainAnswers> read = ReadDomainAnswers(text)) {
            kept_ = std::move(read);
            // Set only for a text that was read in full; after a spoiled file it stays none,
            // equals no text, and the next keep() writes.
            keptText_ = std::move(text);
        }
    } catch (...) {
        // No file, or one that cannot be read: nothing kept.
    }
    return *kept_;
}

// Called with lock_ held. The merge starts from a copy, and kept_ stays as first read; since now_
// never loses an answer, laying it over that again gives the full set each time.
void AccountAnswers::keep() {
    if (!folder_)
        return;
    DomainAnswers merged = kept();
    // The test is on the outer optional, so an answer of nothing to tell also replaces an older
    // value.
    for (auto slot : {&DomainAnswers::userDn, &DomainAnswers::computerDn, &DomainAnswers::site})
        if (now_.*slot)
            merged.*slot = now_.*slot;
    if (now_.computerGroups)
        merged.computerGroups = now_.computerGroups;
    for (const auto& [name, sid] : now_.sids)
        merged.sids[name] = sid;
    std::string text = DomainAnswersText(merged);
    if (text == keptText_)
        return;
    try {
        folder_->replaceFile(kFileName, text);
        // Recorded only after the write went through; set earlier, it would make the comparison
        // above skip the retry.
        keptText_ = std::move(text);
    } catch (...) {
        // The file stays as it was; the next answer tries again.
    }
}

bool AccountAnswers::silent() {
    const std::lock_guard<std::mutex> guard(lock_);
    return silent_;
}

// Both kinds of none become one here: the caller cannot tell a question the file lacks from an
// answer of nothing to tell.
template <class T, class Slot> std::optional<T> AccountAnswers::keptAnswer(Slot slot) {
    const auto& answer = kept().*slot;
    return answer ? *answer : std::nullopt;
}

template <class T, class Slot, class Call> std::optional<T> AccountAnswers::answer(Slot slot, Call call) {
    {
        const std::lock_guard<std::mutex> guard(lock_);
        // Looked up before silent_, so an answer had in this start still wins over the file's
        // after the domain falls silent.
        if (now_.*slot)
            return *(now_.*slot);
        if (silent_)
            return keptAnswer<T>(slot);
    }
    Reply<T> reply = call();
    const std::lock_guard<std::mutex> guard(lock_);
    if (!reply.answered) {
        silent_ = true;
        return keptAnswer<T>(slot);
    }
    (now_.*slot).emplace(reply.value);
    keep();
    return reply.value;
}

// Must be called without lock_, which silent() takes for itself and which is not recursive. Only
// the silence is remembered, not the reply.
template <class T, class Call> std::optional<T> AccountAnswers::fresh(Call call) {
    if (silent())
        return std::nullopt;
    Reply<T> reply = call();
    if (reply.answered)
        return reply.value;
    const std::lock_guard<std::mutex> guard(lock_);
    silent_ = true;
    return std::nullopt;
}

// Expects lock_ held and a name already folded, as the map's keys are.
std::optional<std::optional<SidText>> AccountAnswers::keptSid(const std::string& folded) {
    const auto found = kept().sids.find(folded);
    if (found == kept().sids.end())
        return std::nullopt;
    return found->second;
}

// Goes the way of answer(), but by folded name, so spellings that fold alike share one entry,
// while the domain is asked for the name as given.
std::optional<std::optional<SidText>> AccountAnswers::sidOf(const std::string& name) {
    const std::string folded = FoldedText(name);
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (const auto found = now_.sids.find(folded); found != now_.sids.end())
            return found->second;
        if (silent_)
            return keptSid(folded);
    }
    Reply<SidText> reply = accounts_.accountSid(name);
    const std::lock_guard<std::mutex> guard(lock_);
    if (!reply.answered) {
        silent_ = true;
        return keptSid(folded);
    }
    now_.sids[folded] = reply.value;
    keep();
    return reply.value;
}

std::optional<std::string> AccountAnswers::ownUserDn() {
    return answer<std::string>(&DomainAnswers::userDn, [this] { return accounts_.ownUserDn(); });
}

std::optional<std::string> AccountAnswers::ownComputerDn() {
    return answer<std::string>(&DomainAnswers::computerDn, [this] { return accounts_.ownComputerDn(); });
}

std::optional<std::string> AccountAnswers::ownSite() {
    return answer<std::string>(&DomainAnswers::site, [this] { return accounts_.site({}); });
}

// The slot holds one answer whatever name is passed, so `computer` must be this computer's.
std::optional<std::vector<SidText>> AccountAnswers::ownComputerGroups(const std::string& computer) {
    return answer<std::vector<SidText>>(&DomainAnswers::computerGroups, [&]() -> Reply<std::vector<SidText>> {
        // A computer's account name ends in a dollar sign: "PC-01" is asked as "PC-01$". Silence
        // here must not pass for an unknown account, which would be stored as an answer.
        const Reply<SidText> account = accounts_.accountSid(computer + "$");
        if (!account.answered)
            return Reply<std::vector<SidText>>::Silent();
        if (!account.value)
            return Reply<std::vector<SidText>>::Of(std::nullopt);
        return accounts_.accountGroups(*account.value);
    });
}

// Nothing is stored, yet silence here sets the shared silent_, and the questions about this
// computer then fall back to the file too.
std::optional<std::vector<SidText>> AccountAnswers::groupsOf(const SidText& account) {
    return fresh<std::vector<SidText>>([&] { return accounts_.accountGroups(account); });
}

std::optional<std::string> AccountAnswers::dnOf(const SidText& account) {
    return fresh<std::string>([&] { return accounts_.accountDn(account); });
}

std::optional<std::string> AccountAnswers::siteOf(const std::string& computer) {
    return fresh<std::string>([&] { return accounts_.site(computer); });
}

} // namespace kv::sys
