/*
 * Turns the compact notation into menu nodes and back, so that a test can state and compare a tree
 * as one string. BuildTree runs a recursive-descent parser that adds each node as soon as its
 * caption is read, and TreeText walks the siblings and recurses into their children. Malformed
 * text throws std::invalid_argument, and the nodes added until then stay in the tree.
 */
#include "tree_text.h"

#include <stdexcept>

namespace kv::test {
namespace {

class Parser {
public:
    Parser(MenuTree& tree, std::string_view text) : tree_(tree), text_(text) {}

    void parse() {
        // An empty text means no nodes; parseList would demand at least one caption.
        if (!text_.empty())
            parseList(nullptr, '\0');
        // Text left over after the list of roots is an error, such as the bracket in "A)".
        if (pos_ != text_.size())
            throw std::invalid_argument("unexpected text in tree " + std::string(text_));
    }

private:
    void parseList(MenuNode* parent, char close) {
        do {
            parseNode(parent);
        } while (accept(','));
        if (close != '\0' && !accept(close))
            throw std::invalid_argument("unclosed children in tree " + std::string(text_));
    }

    void parseNode(MenuNode* parent) {
        MenuNode& node = tree_.addChild(parent, caption(), {});
        node.data() = RecordFor(node.caption());
        if (accept('(')) {
            parseList(&node, ')');
        } else if (accept('[')) {
            // Asked before parsing a list, because parseNode insists on a caption and "A[]" has
            // none to give.
            if (!accept(']'))
                parseList(&node, ']');
            tree_.setExpanded(node, true);
        }
    }

    std::string caption() {
        if (accept('"')) {
            if (!accept('"'))
                throw std::invalid_argument("only an empty caption may be quoted");
            return {};
        }
        const std::size_t end = text_.find_first_of(",()[]", pos_);
        std::string text(text_.substr(pos_, end - pos_));
        pos_ = end == std::string_view::npos ? text_.size() : end;
        // "A,,B" ends here; an empty caption has to be written as two quotes.
        if (text.empty())
            throw std::invalid_argument("missing caption in tree " + std::string(text_));
        return text;
    }

    // Consumes the character only if it comes next; at the end of the text the answer is false.
    bool accept(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    MenuTree& tree_;
    std::string_view text_;
    std::size_t pos_ = 0;
};

void AppendSiblings(std::string& out, const MenuNode* node) {
    for (; node; node = node->nextSibling()) {
        out += node->caption().empty() ? "\"\"" : node->caption();
        // Expansion is asked first, so an expanded node without children gives "A[]" and not "A".
        if (node->expanded()) {
            out += '[';
            AppendSiblings(out, node->firstChild());
            out += ']';
        } else if (node->hasChildren()) {
            out += '(';
            AppendSiblings(out, node->firstChild());
            out += ')';
        }
        if (node->nextSibling())
            out += ',';
    }
}

} // namespace

void BuildTree(MenuTree& tree, std::string_view text) {
    Parser(tree, text).parse();
}

std::string TreeText(const MenuTree& tree) {
    std::string out;
    AppendSiblings(out, tree.firstNode());
    return out;
}

TMyRun RecordFor(std::string_view caption) {
    const std::string name(caption);
    return {name, "C:\\Programs\\" + name + ".exe", "/" + name, ""};
}

MenuNode* FindNode(const MenuTree& tree, std::string_view caption) {
    for (MenuNode* node = tree.firstNode(); node; node = node->next())
        if (node->caption() == caption)
            return node;
    return nullptr;
}

} // namespace kv::test
