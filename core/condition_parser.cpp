/*
 * Turns the text of a condition into a tree of ConditionNode, or into the position and reason of
 * its first fault. ParseCondition builds a Parser, whose constructor cuts the whole text into
 * tokens before a recursive descent reads them, so a quotation mark left open is reported ahead of
 * any fault of grammar. The descent shares one cursor that only moves forward. Faults leave it by
 * throwing Failure, which ParseCondition catches. Texts are Windows-1251 bytes, hence the _cp
 * literals, and positions count bytes.
 */
#include "condition_parser.h"

#include "cp1251.h"

#include <array>
#include <charconv>
#include <initializer_list>

// The grammar of a condition. Words compare without regard to case; Russian words have English
// synonyms; blanks separate words and may stand anywhere between them.
//
//   condition   = alternative
//   alternative = all { ("или" | "or") all }
//   all         = negation { ("и" | "and") negation }
//   negation    = ("не" | "not") negation | "(" alternative ")" | term
//   term        = ("пользователь" | "user") value                    the user's login name
//               | ("группа" | "group") value                         a group of the user's token
//               | ("компьютер" | "computer") value                   the computer's name
//               | "группа" "компьютера" value | "computer" "group" value
//               | ("подразделение" | "ou") "пользователя" value | "user" "ou" value
//               | ("подразделение" | "ou") "компьютера" value | "computer" "ou" value
//               | ("сайт" | "site") value
//               | "windows" release
//               | "64бит" | "64-бит" | "64bit" | "64-bit" | "x64"
//               | ("удалённый" | "удаленный") "сеанс" | "remote" ["session"]
//               | ("сеть" | "network") value                         10.1.0.0/16, or one address
//               | ("переменная" | "env") value ["=" value]           without a value: set, not empty
//   release     = ("7" | "8" | "8.1" | "10" | "11") ["+"]             "+": that release or newer
//               | "сервер" | "server" | "рабочая" "станция" | "workstation"
//   value       = word | '"' text '"' | '«' text '»'
//   word        = a run of characters other than blanks, parentheses, '=' and the quotation marks
//
// "не" binds tighter than "и", which binds tighter than "или". Names, units, sites and values
// take the wildcards "*" and "?". A value that holds a blank, a parenthesis or "=" is quoted.

namespace kv {
namespace {

// Deeper nesting than this is no one's menu, and would exhaust the stack of the descent.
constexpr int kMaxNesting = 64;

// begin and end are byte offsets into the condition, end being one past the last byte. For a
// quoted text they include the marks: in user "a b" the second token spans 5 to 10.
struct Token {
    enum class Kind { Word, Quoted, Open, Close, Equals, End };
    Kind kind = Kind::End;
    std::size_t begin = 0, end = 0;
    std::string text; // a word as written, a quoted text without its marks
};

constexpr char kLeftGuillemet = '\xAB', kRightGuillemet = '\xBB';

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// These characters need no blanks around them: env A=1 gives four tokens before the end. A closing
// guillemet also ends a word, so that Tokens then meets it on its own and reports it.
bool EndsWord(char c) {
    return IsBlank(c) || c == '(' || c == ')' || c == '=' || c == '"' || c == kLeftGuillemet || c == kRightGuillemet;
}

struct Failure {
    ConditionError error;
};

// Takes an offset counted from zero and stores it counted from one.
[[noreturn]] void Fail(std::size_t at, std::string reason) {
    throw Failure{{at + 1, std::move(reason)}};
}

std::string Quoted(std::string_view text) {
    return std::string("«"_cp) + std::string(text) + std::string("»"_cp);
}

// The list closes with an End token at text.size(), even for an empty text, so the parser can look
// at the current token without a bounds check and has a position to report for something absent.
std::vector<Token> Tokens(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        Token token;
        token.begin = i;
        if (i == text.size()) {
            token.end = i;
            tokens.push_back(std::move(token));
            return tokens;
        }
        const char c = text[i];
        if (c == '(' || c == ')' || c == '=') {
            token.kind = c == '(' ? Token::Kind::Open : c == ')' ? Token::Kind::Close : Token::Kind::Equals;
            token.end = ++i;
        } else if (c == '"' || c == kLeftGuillemet) {
            const char closing = c == '"' ? '"' : kRightGuillemet;
            // Only the matching mark closes the text and there is no escape, so the other kind may
            // stand inside a quoted text.
            const std::size_t close = text.find(closing, i + 1);
            if (close == std::string_view::npos)
                Fail(i, std::string("нет закрывающей кавычки"_cp));
            token.kind = Token::Kind::Quoted;
            token.text = std::string(text.substr(i + 1, close - i - 1));
            token.end = i = close + 1;
        } else if (c == kRightGuillemet) {
            Fail(i, std::string("нет открывающей кавычки"_cp));
        } else {
            // The first character has passed the checks above, so a Word holds at least one
            // character; only a Quoted token can be empty.
            while (i < text.size() && !EndsWord(text[i]))
                ++i;
            token.kind = Token::Kind::Word;
            token.text = std::string(text.substr(token.begin, i - token.begin));
            token.end = i;
        }
        tokens.push_back(std::move(token));
    }
}

bool IsWord(const Token& token, std::initializer_list<std::string_view> words) {
    if (token.kind != Token::Kind::Word)
        return false;
    for (std::string_view word : words)
        if (EqualsIgnoreCase(token.text, word))
            return true;
    return false;
}

// The releases a condition names, in the order they came out: the rank orders them.
struct Release {
    std::string_view name;
    int rank;
};
// The ranks are needed because comparing the names as text would put 10 before 7.
constexpr std::array<Release, 5> kReleases = {{{"7", 1}, {"8", 2}, {"8.1", 3}, {"10", 4}, {"11", 5}}};

// "10.1.0.0/16", or one address, which is a network of its own.
bool ParseNetwork(std::string_view text, std::uint32_t& network, unsigned& prefixLength) {
    std::uint32_t address = 0;
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    for (int octet = 0; octet < 4; ++octet) {
        if (octet > 0) {
            if (p == end || *p != '.')
                return false;
            ++p;
        }
        unsigned value = 256;
        const auto result = std::from_chars(p, end, value);
        // For an unsigned number from_chars accepts no sign and no blank, and it fails where no
        // digit stands. The length limit rejects padded octets such as 0010, which the range check
        // would let through as 10.
        if (result.ec != std::errc() || value > 255 || result.ptr - p > 3)
            return false;
        p = result.ptr;
        address = (address << 8) | value;
    }
    // Stays 32 when no slash follows. It is written before the rest is checked, so it means
    // nothing after a false return.
    prefixLength = 32;
    if (p != end) {
        if (*p != '/')
            return false;
        ++p;
        const auto result = std::from_chars(p, end, prefixLength);
        if (result.ec != std::errc() || result.ptr != end || result.ptr == p || prefixLength > 32)
            return false;
    }
    network = address & PrefixMask(prefixLength);
    return true;
}

// Reads one condition. Each grammar method starts at the current token and leaves the cursor just
// past what it read, and the looser operators call the tighter ones. tokens_ does not change after
// construction, so references from peek and take stay valid while the cursor moves.
class Parser {
public:
    explicit Parser(std::string_view text) : tokens_(Tokens(text)) {}

    ConditionNode condition() {
        if (peek().kind == Token::Kind::End)
            Fail(peek().begin, std::string("нет условия"_cp));
        ConditionNode root = alternative(0);
        // The descent stops at the first token that cannot continue the expression, so anything
        // but End is a leftover: user a user b fails at the second user.
        const Token& rest = peek();
        if (rest.kind == Token::Kind::Close)
            Fail(rest.begin, std::string("лишняя закрывающая скобка"_cp));
        if (rest.kind != Token::Kind::End)
            Fail(rest.begin, std::string("ожидается «и» или «или», а не "_cp) + Quoted(Shown(rest)));
        return root;
    }

private:
    const Token& peek() const { return tokens_[at_]; }
    // Stays on End, so the cursor cannot run past the list.
    const Token& take() {
        const Token& token = tokens_[at_];
        if (token.kind != Token::Kind::End)
            ++at_;
        return token;
    }

    static std::string Shown(const Token& token) {
        switch (token.kind) {
        case Token::Kind::Open:
            return "(";
        case Token::Kind::Close:
            return ")";
        case Token::Kind::Equals:
            return "=";
        case Token::Kind::Quoted:
            return '"' + token.text + '"';
        default:
            return token.text;
        }
    }

    // One operator's operands, joined into one node when there are two or more.
    template <class Operand>
    ConditionNode joined(ConditionNode::Op op, std::initializer_list<std::string_view> words, Operand operand) {
        ConditionNode first = operand();
        // A lone operand is returned as it is, so no And or Or node has fewer than two operands.
        if (!IsWord(peek(), words))
            return first;
        ConditionNode node;
        node.op = op;
        node.begin = first.begin;
        node.operands.push_back(std::move(first));
        // A run of one operator gives a flat node: with three terms, a or b or c has three
        // operands, while (a or b) or c has two, the first being an Or node itself.
        while (IsWord(peek(), words)) {
            take();
            node.operands.push_back(operand());
        }
        node.end = node.operands.back().end;
        return node;
    }

    ConditionNode alternative(int nesting) {
        return joined(ConditionNode::Op::Or, {"или"_cp, "or"}, [&] { return all(nesting); });
    }

    ConditionNode all(int nesting) {
        return joined(ConditionNode::Op::And, {"и"_cp, "and"}, [&] { return negation(nesting); });
    }

    ConditionNode negation(int nesting) {
        const Token& first = peek();
        // Only "not" and an opening parenthesis raise the count, so long chains of operators are
        // not limited. Levels 0 to 63 pass: 63 times "not" before a term is accepted, a 64th
        // fails.
        if (nesting >= kMaxNesting)
            Fail(first.begin, std::string("слишком глубокая вложенность"_cp));
        if (IsWord(first, {"не"_cp, "not"})) {
            take();
            ConditionNode node;
            node.op = ConditionNode::Op::Not;
            node.begin = first.begin;
            // Calls itself rather than all, so "not" covers only the next part: not a and b is an
            // And whose first operand is the Not.
            node.operands.push_back(negation(nesting + 1));
            node.end = node.operands.back().end;
            return node;
        }
        if (first.kind == Token::Kind::Open) {
            take();
            ConditionNode inner = alternative(nesting + 1);
            const Token& close = peek();
            if (close.kind != Token::Kind::Close) {
                // When the text has run out, the fault is placed at the unmatched opening
                // parenthesis instead of the end.
                if (close.kind == Token::Kind::End)
                    Fail(first.begin, std::string("нет закрывающей скобки"_cp));
                Fail(close.begin, std::string("ожидается «и», «или» или «)», а не "_cp) + Quoted(Shown(close)));
            }
            // The parentheses belong to the part as written: «(группа А или группа Б)».
            inner.begin = first.begin;
            inner.end = take().end;
            return inner;
        }
        return term();
    }

    // Consumes the head word, then chooses by it, looking at one more token where two forms share
    // a head. node.op keeps its default.
    ConditionNode term() {
        const Token& head = peek();
        if (head.kind != Token::Kind::Word)
            Fail(head.begin,
                 std::string("ожидается условие"_cp) +
                     (head.kind == Token::Kind::End ? std::string() : std::string(", а не "_cp) + Quoted(Shown(head))));
        take();
        ConditionNode node;
        node.begin = head.begin;
        ConditionTerm& term = node.term;
        using Kind = ConditionTerm::Kind;
        if (IsWord(head, {"пользователь"_cp, "user"})) {
            // A login name that reads ou has to be quoted, since a quoted token matches no
            // keyword.
            if (IsWord(head, {"user"}) && IsWord(peek(), {"ou"})) {
                term.kind = Kind::UserUnit;
                // take runs before the body of value, which therefore reads the token after "ou"
                // and names "ou" in its errors.
                term.value = value(take());
            } else {
                term.kind = Kind::UserName;
                term.value = value(head);
            }
        } else if (IsWord(head, {"группа"_cp, "group"})) {
            // Both words must be Russian here; after "group" the Russian word would be read as the
            // name of the group.
            if (IsWord(head, {"группа"_cp}) && IsWord(peek(), {"компьютера"_cp})) {
                term.kind = Kind::ComputerGroup;
                term.value = value(take());
            } else {
                term.kind = Kind::UserGroup;
                term.value = value(head);
            }
        } else if (IsWord(head, {"компьютер"_cp, "computer"})) {
            if (IsWord(head, {"computer"}) && IsWord(peek(), {"group", "ou"})) {
                // The kind must be chosen before take moves past the second word.
                term.kind = IsWord(peek(), {"group"}) ? Kind::ComputerGroup : Kind::ComputerUnit;
                term.value = value(take());
            } else {
                term.kind = Kind::ComputerName;
                term.value = value(head);
            }
        } else if (IsWord(head, {"подразделение"_cp, "ou"})) {
            if (IsWord(peek(), {"пользователя"_cp}))
                term.kind = Kind::UserUnit;
            else if (IsWord(peek(), {"компьютера"_cp}))
                term.kind = Kind::ComputerUnit;
            else
                Fail(peek().begin, std::string("укажите: "_cp) + head.text + std::string(" пользователя или "_cp) +
                                       head.text + std::string(" компьютера"_cp));
            term.value = value(take());
        } else if (IsWord(head, {"сайт"_cp, "site"})) {
            term.kind = Kind::Site;
            term.value = value(head);
        } else if (IsWord(head, {"windows"})) {
            release(head, term);
        } else if (IsWord(head, {"64бит"_cp, "64-бит"_cp, "64bit", "64-bit", "x64"})) {
            term.kind = Kind::Is64Bit;
        } else if (IsWord(head, {"удалённый"_cp, "удаленный"_cp})) {
            if (!IsWord(peek(), {"сеанс"_cp}))
                Fail(peek().begin, std::string("ожидается «удалённый сеанс»"_cp));
            take();
            term.kind = Kind::RemoteSession;
        } else if (IsWord(head, {"remote"})) {
            if (IsWord(peek(), {"session"}))
                take();
            term.kind = Kind::RemoteSession;
        } else if (IsWord(head, {"сеть"_cp, "network"})) {
            term.kind = Kind::Network;
            // Kept before value moves the cursor, so that a malformed network is reported where it
            // stands.
            const Token& written = peek();
            term.value = value(head);
            if (!ParseNetwork(term.value, term.network, term.prefixLength))
                Fail(written.begin, std::string("неверная сеть "_cp) + Quoted(term.value) +
                                        std::string(": нужно вида 10.1.0.0/16"_cp));
        } else if (IsWord(head, {"переменная"_cp, "env"})) {
            term.kind = Kind::Environment;
            term.variable = value(head);
            // After "=" an empty quoted text is a valid value. Only the form without "=" sets
            // anyValue.
            if (peek().kind == Token::Kind::Equals)
                term.value = value(take(), true);
            else
                term.anyValue = true;
        } else {
            Fail(head.begin, std::string("неизвестное условие "_cp) + Quoted(head.text));
        }
        // The head has been taken, so at_ is at least 1. Blanks after the last token stay outside
        // the term.
        node.end = tokens_[at_ - 1].end;
        return node;
    }

    // The value after `after`: a word or a quoted text, not empty unless `mayBeEmpty`.
    std::string value(const Token& after, bool mayBeEmpty = false) {
        const Token& token = peek();
        // Any word will do, keywords too: user and group x takes "and" as the name, then fails at
        // "group".
        if (token.kind != Token::Kind::Word && token.kind != Token::Kind::Quoted)
            Fail(token.begin, std::string("нет значения после "_cp) + Quoted(Shown(after)));
        if (token.text.empty() && !mayBeEmpty)
            Fail(token.begin, std::string("пустое значение после "_cp) + Quoted(Shown(after)));
        return take().text;
    }

    void release(const Token& head, ConditionTerm& term) {
        using Kind = ConditionTerm::Kind;
        const Token& token = peek();
        if (IsWord(token, {"сервер"_cp, "server"})) {
            take();
            term.kind = Kind::WindowsServer;
            return;
        }
        if (IsWord(token, {"workstation"})) {
            take();
            term.kind = Kind::WindowsWorkstation;
            return;
        }
        if (IsWord(token, {"рабочая"_cp})) {
            take();
            if (!IsWord(peek(), {"станция"_cp}))
                Fail(peek().begin, std::string("ожидается «рабочая станция»"_cp));
            take();
            term.kind = Kind::WindowsWorkstation;
            return;
        }
        if (token.kind == Token::Kind::Word) {
            std::string_view name = token.text;
            // For 10+ the sign is cut off, the name 10 gives rank 4 and orNewer is true. A lone +
            // is left whole and matches no release.
            term.orNewer = name.size() > 1 && name.back() == '+';
            if (term.orNewer)
                name.remove_suffix(1);
            for (const Release& known : kReleases)
                if (name == known.name) {
                    take();
                    term.kind = Kind::WindowsRelease;
                    term.release = known.rank;
                    return;
                }
        }
        // A quoted release is not looked up, so windows "10" ends here as well.
        if (token.kind == Token::Kind::Word || token.kind == Token::Kind::Quoted)
            Fail(token.begin, std::string("неизвестная версия "_cp) + Quoted(token.text) +
                                  std::string(": 7, 8, 8.1, 10, 11, сервер или рабочая станция"_cp));
        Fail(token.begin, std::string("нет версии после "_cp) + Quoted(head.text));
    }

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
};

} // namespace

// prefixLength must not exceed 32, or the subtraction would wrap; ParseNetwork checks this first.
// For 16 the result is 0xFFFF0000.
std::uint32_t PrefixMask(unsigned prefixLength) {
    // A shift by the full width would be undefined.
    return prefixLength == 0 ? 0 : ~std::uint32_t(0) << (32 - prefixLength);
}

// The Parser is built inside the try because its constructor already throws for unpaired quotation
// marks. After a failure the node is only a default one, so the error has to be looked at first.
// Other exceptions, such as a failed allocation, pass through.
ParsedCondition ParseCondition(std::string_view text) {
    try {
        Parser parser(text);
        return {parser.condition(), std::nullopt};
    } catch (const Failure& failure) {
        return {ConditionNode(), failure.error};
    }
}

} // namespace kv
