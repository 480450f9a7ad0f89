#pragma once
// What the core tests share: a temporary folder named the Windows way, a file system that records
// its calls and fails on demand, an observer that records what a view of the tree is told, and
// trees built from and described as compact text such as "Tools(Editor),Mail".

#include "core/cp1251.h"
#include "core/errors.h"
#include "core/file_system.h"
#include "core/menu_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kv::test {

// A std::filesystem path as the menu writes paths: Windows-1251 with backslashes.
inline std::string WindowsPath(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::wstring wide = path.wstring();
    std::string text = Utf16ToCp1251(std::u16string(wide.begin(), wide.end()));
#else
    std::string text = Utf8ToCp1251(path.string());
#endif
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device device;
        for (unsigned attempt = 0;; ++attempt) {
            const std::filesystem::path candidate =
                base / ("kv-core-test-" + std::to_string(device()) + "-" + std::to_string(attempt));
            if (std::filesystem::create_directory(candidate)) {
                native_ = candidate;
                break;
            }
        }
        path_ = WindowsPath(native_);
        while (path_.size() > 1 && path_.back() == '\\')
            path_.pop_back();
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(native_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, Windows style, without a trailing backslash.
    const std::string& path() const { return path_; }
    const std::filesystem::path& native() const { return native_; }
    // A path inside the folder; `relative` may hold backslashes.
    std::string operator/(std::string_view relative) const { return path_ + "\\" + std::string(relative); }

private:
    std::filesystem::path native_;
    std::string path_;
};

inline void WriteFile(const std::string& path, std::string_view content) {
    std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(out) << "cannot write " << Cp1251ToUtf8(path);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << Cp1251ToUtf8(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void MakeFolder(const std::string& path) {
    std::filesystem::create_directories(NativePath(path));
}

// The names in a folder, sorted, in Windows-1251.
inline std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(folder)))
        names.push_back(WindowsPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// Files and folders in memory. Every call is recorded as "operation path"; `before` runs ahead of
// each operation and may throw to make it fail.
class FakeFileSystem : public FileSystem {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    std::vector<std::string> calls;
    std::function<void(std::string_view operation, const std::string& path)> before;

    bool fileExists(const std::string& path) override {
        note("fileExists", path);
        return files.count(path) > 0;
    }
    bool folderExists(const std::string& path) override {
        note("folderExists", path);
        return folders.count(path) > 0;
    }
    std::string readFile(const std::string& path) override {
        note("readFile", path);
        const auto it = files.find(path);
        if (it == files.end())
            throw CannotOpenFile(path, "The system cannot find the file specified");
        return it->second;
    }
    void replaceFile(const std::string& path, std::string_view content) override {
        note("replaceFile", path);
        files[path] = std::string(content);
    }

private:
    void note(std::string_view operation, const std::string& path) {
        calls.push_back(std::string(operation) + " " + path);
        if (before)
            before(operation, path);
    }
};

// Records every notification as "event caption" ("expanded X" or "collapsed X" for the expanded
// state). `inspect` sees each one as it arrives; the event named `failOn` throws after it was
// recorded, as a failing view would.
class RecordingObserver : public TreeObserver {
public:
    std::vector<std::string> events;
    std::string failOn;
    std::function<void(std::string_view event, MenuNode* node)> inspect;

    void nodeInserted(MenuNode& node) override { note("inserted", &node); }
    void nodeRemoving(MenuNode& node) override { note("removing", &node); }
    void nodeMoved(MenuNode& node) override { note("moved", &node); }
    void captionChanged(MenuNode& node) override { note("caption", &node); }
    void imageChanged(MenuNode& node) override { note("image", &node); }
    void expandedChanged(MenuNode& node) override { note(node.expanded() ? "expanded" : "collapsed", &node); }
    void treeClearing() override { note("clearing", nullptr); }
    void updateBegun() override { note("begin", nullptr); }
    void updateEnded() override { note("end", nullptr); }

private:
    void note(std::string_view event, MenuNode* node) {
        events.push_back(node ? std::string(event) + " " + node->caption() : std::string(event));
        if (inspect)
            inspect(event, node);
        if (event == failOn)
            throw std::runtime_error("the view failed");
    }
};

// Appends to the tree the forest written as text: nodes separated by commas, children in
// parentheses after their parent, the record's command, parameters and check path optionally in
// braces after the caption, separated by '|':  "Tools(Editor{%SystemRoot%\notepad.exe}),Mail".
// Each record's Name is its caption.
inline void Build(MenuTree& tree, std::string_view shape) {
    MenuNode* parent = nullptr;
    MenuNode* last = nullptr;
    std::size_t i = 0;
    auto token = [&](std::string_view stops) {
        const std::size_t end = std::min(shape.find_first_of(stops, i), shape.size());
        std::string text(shape.substr(i, end - i));
        i = end;
        return text;
    };
    while (i < shape.size()) {
        const char c = shape[i];
        if (c == ',') {
            ++i;
        } else if (c == '(') {
            ++i;
            parent = last;
        } else if (c == ')') {
            ++i;
            last = parent;
            parent = parent->parent();
        } else {
            TMyRun run;
            run.Name = token(",(){");
            if (i < shape.size() && shape[i] == '{') {
                ++i;
                run.Command = token("|}");
                if (shape[i] == '|') {
                    ++i;
                    run.Params = token("|}");
                }
                if (shape[i] == '|') {
                    ++i;
                    run.PathCheck = token("}");
                }
                ++i; // '}'
            }
            std::string caption = run.Name;
            last = &tree.addChild(parent, std::move(caption), std::move(run));
        }
    }
}

namespace detail {
// Writes the forest in the form that Build reads, without recursion (trees may be deep).
inline std::string Write(const MenuTree& tree, const std::function<std::string(const MenuNode&)>& label) {
    std::string out;
    const MenuNode* n = tree.firstNode();
    while (n) {
        out += label(*n);
        if (n->firstChild()) {
            out += '(';
            n = n->firstChild();
            continue;
        }
        while (n && !n->nextSibling()) {
            n = n->parent();
            if (n)
                out += ')';
        }
        if (n) {
            out += ',';
            n = n->nextSibling();
        }
    }
    return out;
}
} // namespace detail

// The captions and the shape: "Tools(Editor),Mail".
inline std::string Shape(const MenuTree& tree) {
    return detail::Write(tree, [](const MenuNode& n) { return n.caption(); });
}

// Everything a file keeps of a node: caption, then the record as [Name]{Command|Params|PathCheck}.
inline std::string Describe(const MenuTree& tree) {
    return detail::Write(tree, [](const MenuNode& n) {
        const TMyRun& r = n.data();
        return n.caption() + "[" + r.Name + "]{" + r.Command + "|" + r.Params + "|" + r.PathCheck + "}";
    });
}

// Every link agrees with every other: parents, both sibling directions, last children, the roots,
// the count, the pre-order of next() and, for small trees, the numbering both ways.
inline ::testing::AssertionResult Consistent(const MenuTree& tree) {
    std::vector<const MenuNode*> order;
    auto checkChain = [&](const MenuNode* first, const MenuNode* parent, const MenuNode* last) -> std::string {
        const MenuNode* previous = nullptr;
        for (const MenuNode* n = first; n; n = n->nextSibling()) {
            if (n->parent() != parent)
                return "wrong parent of " + n->caption();
            if (n->prevSibling() != previous)
                return "wrong previous sibling of " + n->caption();
            if (n->hasChildren() != (n->firstChild() != nullptr))
                return "wrong has-children of " + n->caption();
            previous = n;
        }
        if (previous != last)
            return "wrong last node of the list after " + (previous ? previous->caption() : std::string("none"));
        return {};
    };
    if (auto error = checkChain(tree.firstNode(), nullptr, tree.lastRoot()); !error.empty())
        return ::testing::AssertionFailure() << error;
    // Pre-order by the sibling links, without recursion.
    for (const MenuNode* n = tree.firstNode(); n;) {
        order.push_back(n);
        if (auto error = checkChain(n->firstChild(), n, n->lastChild()); !error.empty())
            return ::testing::AssertionFailure() << error;
        if (n->firstChild()) {
            n = n->firstChild();
            continue;
        }
        while (n && !n->nextSibling())
            n = n->parent();
        if (n)
            n = n->nextSibling();
    }
    if (order.size() != tree.count())
        return ::testing::AssertionFailure() << "count " << tree.count() << " but " << order.size() << " nodes";
    if (tree.empty() != order.empty())
        return ::testing::AssertionFailure() << "wrong empty()";
    const MenuNode* byNext = tree.firstNode();
    for (std::size_t i = 0; i < order.size(); ++i, byNext = byNext->next())
        if (byNext != order[i])
            return ::testing::AssertionFailure() << "next() leaves the pre-order at " << i;
    if (byNext)
        return ::testing::AssertionFailure() << "next() goes on after the last node";
    if (order.size() <= 200)
        for (std::size_t i = 0; i < order.size(); ++i)
            if (tree.absoluteIndex(*order[i]) != i || &tree.nodeAt(static_cast<long long>(i)) != order[i])
                return ::testing::AssertionFailure() << "numbering differs at " << i;
    return ::testing::AssertionSuccess();
}

// The node with this caption (the first in pre-order); fails the test when there is none.
inline MenuNode& Find(const MenuTree& tree, std::string_view caption) {
    for (MenuNode* n = tree.firstNode(); n; n = n->next())
        if (n->caption() == caption)
            return *n;
    throw std::logic_error("no node " + std::string(caption));
}

// A chain of `depth` nodes, each the only child of the one before, captioned by their level.
inline MenuNode* BuildChain(MenuTree& tree, std::size_t depth, const TMyRun& run = {}) {
    MenuNode* parent = nullptr;
    for (std::size_t level = 0; level < depth; ++level) {
        TMyRun r = run;
        r.Name = std::to_string(level);
        std::string caption = r.Name;
        parent = &tree.addChild(parent, std::move(caption), std::move(r));
    }
    return parent;
}

} // namespace kv::test
