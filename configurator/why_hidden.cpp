/*
 * Turns the reason that ExplainHidden finds for the selected node into one sentence for the status
 * line. The question runs inside AskOffTheWindow, with the identity wrapped to go through the same
 * waiter as the files. The sentence follows a fixed precedence: a deciding condition first, then a
 * node that is not hidden, then a command or check path that failed.
 */
#include "why_hidden.h"

#include "core/condition_parser.h"
#include "core/cp1251.h"
#include "core/hidden_reason.h"
#include "off_window.h"
#include "sys/dead_server_cache.h"
#include "window/waited_identity.h"

namespace kv {
namespace {

// «%SystemRoot%\notepad.exe» (здесь «C:\Windows\notepad.exe»), or the path once when the
// expansion left it as it was.
std::string BothForms(const Availability& found) {
    std::string text = std::string("«"_cp) + found.written + std::string("»"_cp);
    if (found.expanded != found.written)
        text += std::string(" (здесь «"_cp) + found.expanded + std::string("»)"_cp);
    return text;
}

// Whether the part of a condition that decided is a term that this computer answers whoever the
// menu is shown as: a network or a variable, with or without its "не".
bool AskedHere(std::string_view part) {
    const ParsedCondition parsed = ParseCondition(part);
    // A part that does not parse gets no remark about where it was tested.
    if (parsed.error)
        return false;
    // Only one "не" is peeled off; a compound condition beneath it is not a term and gives false.
    const ConditionNode& node = parsed.root.op == ConditionNode::Op::Not ? parsed.root.operands.front() : parsed.root;
    using Kind = ConditionTerm::Kind;
    return node.op == ConditionNode::Op::Term &&
           (node.term.kind == Kind::Network || node.term.kind == Kind::Environment);
}

} // namespace

void WhyHidden::explainSelected() {
    // A command kept back reads the selection anew when it runs, so it carries no node pointer
    // across a refresh.
    if (window_.treeLock.keepsBack([this] { explainSelected(); }))
        return;
    const MenuNode* node = window_.tv1.selected();
    if (!node)
        return;
    std::string answer;
    // The tree lock held during the question keeps a refresh back while the node is in use. If the
    // program ends first, the status line stays untouched.
    if (AskOffTheWindow(window_, [&] { answer = explain(*node); }))
        window_.stat1.setText(answer);
}

std::string WhyHidden::explain(const MenuNode& node) {
    const MessageSink silent = [](const std::string&) {};
    WaitedIdentity identity(window_.services.identity, window_.services.files.waiter());
    const HiddenReason reason = ExplainHidden(node, {window_.services.files, window_.environment, silent, identity});
    using Result = Availability::Result;
    // The condition may sit on the node itself or on a group that takes the node with it; only the
    // latter is named by its caption.
    if (const MenuNode* by = reason.hiddenByCondition) {
        std::string text =
            by == &node ? std::string("Скрыт: условие «"_cp)
                        : std::string("Скрыт вместе с группой «"_cp) + by->caption() + std::string("»: условие «"_cp);
        return text + reason.condition.part + std::string("» — "_cp) + reason.condition.found +
               (AskedHere(reason.condition.part) ? testedHere() : std::string());
    }
    if (!reason.hidden) {
        if (node.data().Command.empty())
            return std::string(reason.childrenHidden ? "Группа не скрывается, но все её пункты скрыты"_cp
                                                     : "Группа не скрывается"_cp);
        // The item's own test failed, yet it stays for the sake of the items under it.
        if (!reason.own.available())
            return std::string("Не скрыт: в нём остались видимые пункты"_cp);
        return std::string("Не скрыт: "_cp) + BothForms(reason.own) + std::string(" есть на этом компьютере"_cp);
    }
    std::string text(reason.childrenHidden ? "Скрыт вместе со всеми вложенными: "_cp : "Скрыт: "_cp);
    switch (reason.own.result) {
    case Result::CommandNotFound:
        text += std::string("команда "_cp);
        break;
    case Result::CheckPathNotFound:
        text += std::string("путь проверки "_cp);
        break;
    // Covers a test that broke off with an error, for which cause() adds nothing.
    default:
        text += std::string("ошибка при проверке "_cp);
        break;
    }
    return text + BothForms(reason.own) + cause(reason.own) + testedHere();
}

std::string WhyHidden::testedHere() const {
    return identity_.viewed() ? std::string(" (проверено на этом компьютере)"_cp) : std::string();
}

std::string WhyHidden::cause(const Availability& found) const {
    if (found.result == Availability::Result::TestFailed)
        return {};
    // Tells a silent server from a path that is really absent, as both end in a "not found"
    // result.
    if (!window_.services.files.answered(found.expanded))
        return std::string(" — сервер не ответил"_cp);
    return std::string(" — нет ни такого файла, ни папки"_cp);
}

} // namespace kv
