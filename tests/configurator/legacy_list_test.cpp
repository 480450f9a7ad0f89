// The buttons of the older list form "start.txt", which the configurator can write and read.

#include "configurator_rig.h"
#include "core/cp1251.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

const std::string kList = "C:\\menu\\start.txt";

// Captions and records in pre-order, with the shape.
struct Contents {
    std::string shape;
    std::vector<TMyRun> records;
    bool operator==(const Contents&) const = default;
};

Contents ContentsOf(const MenuTree& tree) {
    Contents contents{Shape(tree), {}};
    for (const MenuNode* node = tree.firstNode(); node; node = node->next())
        contents.records.push_back(node->data());
    return contents;
}

TEST(ConfiguratorLegacyList, ASavedListReadBackGivesTheSameTree) {
    Configurator c;
    std::vector<std::string> proposed;
    c.host.answerDialog = [&](ui::FileDialog& dialog) {
        proposed.push_back(dialog.initialDir + "|" + dialog.fileName);
        dialog.fileName = kList;
        return true;
    };
    const Contents saved = ContentsOf(c.form.tv1.tree());

    c.form.btnSave.click();
    ASSERT_TRUE(c.disk.files.contains(kList));
    c.form.tv1.select(FindNode(c.form.tv1.tree(), "Mail"));
    c.form.btnDelete.click();
    c.form.btnLoad2.click();

    EXPECT_EQ(ContentsOf(c.form.tv1.tree()), saved);
    EXPECT_EQ(proposed, (std::vector<std::string>{"C:\\menu|start.txt", "C:\\menu|start.txt"}));
    EXPECT_TRUE(c.host.boxes.empty());
}

} // namespace
} // namespace kv::test
