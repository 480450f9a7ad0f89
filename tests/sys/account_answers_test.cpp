/*
 * Tests how a start's questions about accounts are answered: by the domain, or from the kept file
 * when the domain is silent. A FakeAccounts domain and an in-memory folder feed an AccountAnswers;
 * AskAll puts the same six questions to it, so that two starts can be compared as one Asked value.
 * The parameterised test varies the domain and the file, and the tests after it count questions
 * and writes. The last test checks the text format alone. A domain has to be filled before it is
 * asked, since the answers already given are kept for the rest of the start.
 */
#include "sys/account_answers.h"

#include "core/errors.h"
#include "tests/common/fake_accounts.h"
#include "tests/common/named_cases.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kv::sys {
namespace {

using test::FakeAccounts;

// A local folder of texts in memory, that counts its writes.
class TextFolder : public LocalFolder {
public:
    // Tests reach into this map directly, to plant a file before a start and to read what the
    // start left.
    std::map<std::string, std::string> files;
    int writes = 0;

    bool available() override { return true; }
    std::vector<std::string> subfolders() override { return {}; }
    void makeSubfolder(const std::string&) override {}
    void removeSubfolder(const std::string&) override {}
    std::string readFile(const std::string& name) override {
        const auto found = files.find(name);
        // A missing file raises an error instead of giving an empty text, so a first start differs
        // from one that finds an empty file.
        if (found == files.end())
            throw CannotOpenFile(name, "The system cannot find the file specified.");
        return found->second;
    }
    void writeFile(const std::string& name, std::string_view content) override {
        // Counts each write, even of unchanged content, so a needless rewrite shows up in the
        // tests.
        ++writes;
        files[name] = std::string(content);
    }
    std::string nowText() override { return {}; }
};

const std::string kUserDn = "CN=Ivanov,OU=Accounts,DC=corp,DC=local";
const std::string kComputerDn = "CN=PC-01,OU=Tills,DC=corp,DC=local";
const std::string kAccounting = "S-1-5-21-1-2-3-1104";
const std::string kTills = "S-1-5-21-1-2-3-1105";
const std::string kComputer = "S-1-5-21-1-2-3-2001";

// A domain that knows this user and computer, the group Accounting and the computer's groups.
void FillDomain(FakeAccounts& domain) {
    domain.userDn = kUserDn;
    domain.computerDn = kComputerDn;
    domain.sites[""] = "Moscow";
    // Names are stored here in lower case while AskAll asks for "Accounting", so the lookup has to
    // work whatever the case of the question.
    domain.sids["accounting"] = kAccounting;
    // A computer's account name ends in a dollar sign. The groups of PC-01 take two steps:
    // "pc-01$" gives kComputer, and kComputer gives kTills.
    domain.sids["pc-01$"] = kComputer;
    domain.groups[kComputer] = {kTills};
}

// What a start asks: every answer of this user and computer, and two group names.
struct Asked {
    std::optional<std::string> userDn, computerDn, site;
    std::optional<std::vector<SidText>> computerGroups;
    // Two levels of optional keep two outcomes apart: an empty outer one means no answer was had,
    // an empty inner one means the domain answered that there is no such name.
    std::optional<std::optional<SidText>> accounting, unknown;
    bool operator==(const Asked&) const = default;
};

Asked AskAll(AccountAnswers& answers) {
    Asked asked;
    asked.userDn = answers.ownUserDn();
    asked.computerDn = answers.ownComputerDn();
    asked.site = answers.ownSite();
    asked.computerGroups = answers.ownComputerGroups("PC-01");
    asked.accounting = answers.sidOf("Accounting");
    asked.unknown = answers.sidOf("No Such Group");
    return asked;
}

// The last value is an answer too: the outer optional is filled and the inner one is empty,
// because the domain knows no "No Such Group". A default Asked{} has the outer one empty as well,
// and so compares unequal.
const Asked kFromTheDomain = {kUserDn,
                              kComputerDn,
                              "Moscow",
                              std::vector<SidText>{kTills},
                              std::optional<SidText>(kAccounting),
                              std::optional<SidText>()};

// The file as a start with the domain leaves it.
std::string KeptFile() {
    FakeAccounts domain;
    FillDomain(domain);
    TextFolder folder;
    AccountAnswers answers(domain, &folder);
    AskAll(answers);
    // Throws if the start wrote no file, so a test that builds on this text can't go on with an
    // empty one.
    return folder.files.at(AccountAnswers::kFileName);
}

struct StartCase {
    const char* name;
    bool domainAnswers;
    // An empty optional means that no file exists before the start, which is not the same as a
    // file without content.
    std::optional<std::string> file;
    Asked expected;
    // The file after the start: as it was, or the one the domain's answers make.
    bool fileRewritten;
};

class AStartWithoutTheNetwork : public ::testing::TestWithParam<StartCase> {};

TEST_P(AStartWithoutTheNetwork, DecidesAsTheLastStartWithItDid) {
    const StartCase& c = GetParam();
    FakeAccounts domain;
    // The domain is filled even when it is to be silent, so the expected values can't come from a
    // lack of data; silence alone decides.
    FillDomain(domain);
    domain.silent = !c.domainAnswers;
    TextFolder folder;
    if (c.file)
        folder.files[AccountAnswers::kFileName] = *c.file;
    AccountAnswers answers(domain, &folder);

    // The questions come before the look at the file, as asking is what makes the answers write
    // it.
    EXPECT_EQ(AskAll(answers), c.expected);
    const auto file = folder.files.find(AccountAnswers::kFileName);
    if (c.fileRewritten) {
        ASSERT_NE(file, folder.files.end());
        // Comparing with KeptFile also shows that nothing of a corrupt file survives in the new
        // one.
        EXPECT_EQ(file->second, KeptFile());
    } else if (c.file) {
        EXPECT_EQ(file->second, *c.file) << "a silent domain leaves the file as the last start wrote it";
    } else {
        EXPECT_EQ(file, folder.files.end());
    }
}

INSTANTIATE_TEST_SUITE_P(AccountAnswers, AStartWithoutTheNetwork,
                         ::testing::Values(StartCase{"DomainAnswers", true, std::nullopt, kFromTheDomain, true},
                                           StartCase{"DomainSilentWithTheFile", false, KeptFile(), kFromTheDomain,
                                                     false},
                                           StartCase{"DomainSilentWithoutAFile", false, std::nullopt, Asked{}, false},
                                           StartCase{"DomainSilentWithACorruptFile", false,
                                                     std::string("kvilon domain answers 1\r\nsite="), Asked{}, false},
                                           StartCase{"DomainAnswersOverACorruptFile", true,
                                                     std::string("\xFF\xFE garbage"), kFromTheDomain, true}),
                         test::CaseName());

// Runs in two phases. While the domain answers, a second AskAll must raise neither the question
// count nor the write count. Then the domain falls silent: "Tills" was not asked before, so it
// still reaches the domain and uncovers the silence, and from there on the count stands still.
TEST(AccountAnswers, EachQuestionGoesToTheDomainOnceAndASilentControllerIsNotAskedAgain) {
    FakeAccounts domain;
    FillDomain(domain);
    TextFolder folder;
    AccountAnswers answers(domain, &folder);
    const Asked first = AskAll(answers);
    const std::size_t questions = domain.questions();
    const int writes = folder.writes;
    EXPECT_EQ(AskAll(answers), first);
    EXPECT_EQ(domain.questions(), questions) << "answered once per start";
    EXPECT_EQ(folder.writes, writes) << "nothing new to keep";
    EXPECT_FALSE(answers.silent());

    // The controller goes away: the next new question is the last one it is asked.
    domain.silent = true;
    EXPECT_EQ(answers.sidOf("Tills"), std::nullopt);
    EXPECT_TRUE(answers.silent());
    // Taken after the question that met the silence, so the three questions below must add nothing
    // to it, whichever kind they are.
    const std::size_t untilSilence = domain.questions();
    EXPECT_EQ(answers.sidOf("Audit"), std::nullopt);
    EXPECT_EQ(answers.groupsOf(kAccounting), std::nullopt);
    EXPECT_EQ(answers.siteOf("PC-02"), std::nullopt);
    EXPECT_EQ(domain.questions(), untilSilence);
    // What came before the silence stays.
    EXPECT_EQ(AskAll(answers), first);
}

// Groups, names and sites of accounts other than the start's own are answered from the domain but
// leave the file unwritten. An account without a name in the domain, here kComputer, gives
// nullopt.
TEST(AccountAnswers, AnotherAccountsAnswersAreAskedAfreshAndNotKept) {
    FakeAccounts domain;
    FillDomain(domain);
    domain.groups[kAccounting] = {kTills};
    domain.dns[kAccounting] = "CN=Accounting,DC=corp";
    domain.sites["pc-02"] = "Kazan";
    TextFolder folder;
    AccountAnswers answers(domain, &folder);
    EXPECT_EQ(answers.groupsOf(kAccounting), std::vector<SidText>{kTills});
    EXPECT_EQ(answers.dnOf(kAccounting), "CN=Accounting,DC=corp");
    EXPECT_EQ(answers.siteOf("PC-02"), "Kazan");
    EXPECT_EQ(answers.dnOf(kComputer), std::nullopt);
    EXPECT_EQ(folder.writes, 0);
}

// A null folder is allowed: the domain's answers come through as usual, and a new question to a
// silent domain simply has no answer.
TEST(AccountAnswers, KeepsNothingWithoutALocalFolder) {
    FakeAccounts domain;
    FillDomain(domain);
    AccountAnswers answers(domain, nullptr);
    EXPECT_EQ(AskAll(answers), kFromTheDomain);
    domain.silent = true;
    EXPECT_EQ(answers.sidOf("Tills"), std::nullopt);
}

TEST(DomainAnswersFile, ReadsBackWhatItWroteAndNothingElse) {
    DomainAnswers answers;
    answers.userDn.emplace(kUserDn);
    // The outer optional is filled and the inner one empty, which is written as the bare key
    // "computerDn". The site, left unset, gets no line at all.
    answers.computerDn.emplace(std::nullopt); // a computer in no domain
    answers.computerGroups.emplace(std::vector<SidText>{kTills, kAccounting});
    answers.sids["accounting"] = kAccounting;
    // A name known not to exist is kept as a sid line without the tab and the SID, so the reader
    // can tell it from a name that was not asked.
    answers.sids["no such group"] = std::nullopt;
    const std::string text = DomainAnswersText(answers);
    EXPECT_EQ(text, "kvilon domain answers 1\r\nuserDn=" + kUserDn + "\r\ncomputerDn\r\ncomputerGroups=" + kTills +
                        " " + kAccounting + "\r\nsid=accounting\t" + kAccounting + "\r\nsid=no such group\r\nend\r\n");
    EXPECT_EQ(ReadDomainAnswers(text), answers);
    // A set of answers with nothing in it must also survive the round trip, and not be taken for a
    // spoilt file.
    EXPECT_EQ(ReadDomainAnswers(DomainAnswersText({})), DomainAnswers{});

    // One flaw anywhere rejects the whole text. The closing "end" line tells a complete file from
    // a cut one, and "A" beside "a" counts as a repeated name, since names are compared without
    // case.
    const struct {
        const char* name;
        std::string text;
    } spoilt[] = {
        {"empty", ""},
        {"cut short", text.substr(0, text.size() / 2)},
        {"no end", "kvilon domain answers 1\r\nsite=Moscow\r\n"},
        {"another version", "kvilon domain answers 2\r\nend\r\n"},
        {"an unknown key", "kvilon domain answers 1\r\nsites=Moscow\r\nend\r\n"},
        {"a key twice", "kvilon domain answers 1\r\nsite=A\r\nsite=B\r\nend\r\n"},
        {"a bad SID", "kvilon domain answers 1\r\nsid=a\tS-1-5-x\r\nend\r\n"},
        {"a bad group list", "kvilon domain answers 1\r\ncomputerGroups=S-1-5-21 nonsense\r\nend\r\n"},
        {"a name twice", "kvilon domain answers 1\r\nsid=A\r\nsid=a\r\nend\r\n"},
        {"a sid line without name", "kvilon domain answers 1\r\nsid=\tS-1-5-32-544\r\nend\r\n"},
    };
    for (const auto& c : spoilt)
        EXPECT_EQ(ReadDomainAnswers(c.text), std::nullopt) << c.name;
}

} // namespace
} // namespace kv::sys
