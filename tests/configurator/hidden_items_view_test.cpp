// "Показать скрытые" in test mode: the items that this computer's menu leaves out stay in the tree,
// greyed under their groups, until the view is switched off or test mode is left; then the tree is
// the plain test view again.

#include "configurator_rig.h"
#include "core/cp1251.h"
#include "key_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {
namespace {

// Files, a folder, variables, a server that does not answer, a group all of whose items are
// hidden, and an item hidden with its only child.
const std::vector<Item> kItems = {
    {"Editor", "%SystemRoot%\\notepad.exe"},
    {"Folder", "D:\\Mail"},
    {"LostFolder", "D:\\Gone"},
    {"Ghost", "C:\\Missing\\ghost.exe"},
    {"Unset", "%NOSUCH%\\app.exe"},
    {"Licence", "C:\\Windows\\notepad.exe", -1, "", "%APPS%\\licence.key"},
    {"Remote", "\\\\srv\\share\\app.exe"},
    {"Games", ""},
    {"Chess", "C:\\Games\\chess.exe", 7},
    {"Old", "C:\\Missing\\old.exe"},
    {"Older", "C:\\Missing\\older.exe", 9},
    {"Tools", ""},
    {"Notepad", "C:\\Windows\\notepad.exe", 11, "", "%SystemRoot%\\notepad.exe"},
};
const std::string kWhole = "Editor,Folder,LostFolder,Ghost,Unset,Licence,Remote,Games[Chess],Old[Older],Tools[Notepad]";
const std::string kPruned = "Editor,Folder,Games,Tools[Notepad]";
const std::string kGreyed = "LostFolder Ghost Unset Licence Remote Games Chess Old Older ";

struct HiddenView : Configurator {
    HiddenView() : Configurator(MenuIni(kItems)) {
        environment = {{"SystemRoot", "C:\\Windows"}, {"APPS", "D:\\Apps"}};
        disk.downServers.insert("\\\\srv");
        cancelDialogs();
    }
    const ui::PopupMenu::Item& item() const {
        for (const ui::PopupMenu::Item& item : form.pm1.items())
            if (item.name == "ShowHidden")
                return item;
        throw std::logic_error("no ShowHidden");
    }
    std::string greyed() const {
        std::string captions;
        for (const MenuNode* node = form.tv1.tree().firstNode(); node; node = node->next())
            if (form.tv1.greyed(*node))
                captions += node->caption() + " ";
        return captions;
    }
    // Everything of the tree that a user or a save could tell apart.
    std::string dump() const {
        std::string text = Shape(form.tv1.tree());
        for (const MenuNode* node = form.tv1.tree().firstNode(); node; node = node->next()) {
            const TMyRun& run = node->data();
            text += "|" + run.Name + ";" + run.Command + ";" + run.Params + ";" + run.PathCheck + ";" +
                    std::to_string(node->imageIndex()) + (node->expanded() ? "+" : "") +
                    (form.tv1.greyed(*node) ? "~" : "");
        }
        return text;
    }
};

TEST(ConfiguratorHiddenItems, OffByDefaultAndOfferedOnlyInTestMode) {
    HiddenView c;
    EXPECT_FALSE(c.item().visible);
    c.form.btnGo.click();
    EXPECT_TRUE(c.item().visible);
    EXPECT_FALSE(c.item().checked);
    EXPECT_EQ(Shape(c.form.tv1.tree()), kPruned);
    EXPECT_FALSE(c.form.tv1.anyGreyed());
    c.form.btnGo.click();
    EXPECT_FALSE(c.item().visible);
}

TEST(ConfiguratorHiddenItems, ShowsTheHiddenItemsGreyedUnderTheirGroups) {
    HiddenView c;
    c.form.btnGo.click();
    c.form.pm1.choose("ShowHidden");
    EXPECT_TRUE(c.item().checked);
    EXPECT_EQ(Shape(c.form.tv1.tree()), kWhole);
    EXPECT_EQ(c.greyed(), kGreyed);
    // The walk's messages and checks are those of the plain view: a visible item keeps its check
    // path expanded, a hidden one keeps it as written.
    EXPECT_EQ(FindNode(c.form.tv1.tree(), "Notepad")->data().PathCheck, "C:\\Windows\\notepad.exe");
    EXPECT_EQ(FindNode(c.form.tv1.tree(), "Licence")->data().PathCheck, "%APPS%\\licence.key");
    EXPECT_TRUE(c.host.boxes.empty());
}

TEST(ConfiguratorHiddenItems, SwitchingOffOrLeavingTestModeGivesBackThePlainTestView) {
    HiddenView c;
    c.form.btnGo.click();
    const std::string plain = c.dump();
    c.form.pm1.choose("ShowHidden");
    ASSERT_NE(c.dump(), plain);
    c.form.pm1.choose("ShowHidden");
    EXPECT_FALSE(c.item().checked);
    EXPECT_EQ(c.dump(), plain);

    c.form.pm1.choose("ShowHidden");
    c.form.btnGo.click(); // back to setup mode
    EXPECT_FALSE(c.form.tv1.anyGreyed());
    EXPECT_EQ(Shape(c.form.tv1.tree()), kWhole);
    c.form.btnGo.click(); // and into test mode again
    EXPECT_FALSE(c.item().checked);
    EXPECT_EQ(c.dump(), plain);
}

TEST(ConfiguratorHiddenItems, WhyHiddenAnswersOnAGreyedItem) {
    HiddenView c;
    c.form.btnGo.click();
    c.form.pm1.choose("ShowHidden");
    const struct {
        const char* caption;
        const char* answer; // UTF-8
    } cases[] = {
        {"Ghost", "Скрыт: команда «C:\\Missing\\ghost.exe» — нет ни такого файла, ни папки"},
        {"Licence",
         "Скрыт: путь проверки «%APPS%\\licence.key» (здесь «D:\\Apps\\licence.key») — нет ни такого файла, ни "
         "папки"},
        {"Remote", "Скрыт: команда «\\\\srv\\share\\app.exe» — сервер не ответил"},
        {"Games", "Группа не скрывается, но все её пункты скрыты"},
        {"Old", "Скрыт вместе со всеми вложенными: команда «C:\\Missing\\old.exe» — нет ни такого файла, ни папки"},
    };
    for (const auto& test : cases) {
        c.form.tv1.select(FindNode(c.form.tv1.tree(), test.caption));
        c.form.pm1.choose("WhyHidden");
        EXPECT_EQ(Cp1251ToUtf8(c.form.stat1.text()), test.answer) << test.caption;
    }
}

TEST(ConfiguratorHiddenItems, TheKeyboardFilterKeepsTheGreyedLook) {
    HiddenView c;
    c.form.btnGo.click();
    c.form.pm1.choose("ShowHidden");
    EXPECT_TRUE(Press(c.form.tv1, "ches"));
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Games[Chess]");
    EXPECT_EQ(c.greyed(), "Games Chess ");
    EXPECT_TRUE(Press(c.form.tv1, "<Esc>"));
    EXPECT_EQ(Shape(c.form.tv1.tree()), kWhole);
    EXPECT_EQ(c.greyed(), kGreyed);

    // Switched off while a filter stands: the filter stands over the plain view.
    Press(c.form.tv1, "e");
    c.form.pm1.choose("ShowHidden");
    EXPECT_FALSE(c.form.tv1.anyGreyed());
    Press(c.form.tv1, "<Esc>");
    EXPECT_EQ(Shape(c.form.tv1.tree()), kPruned);
    EXPECT_FALSE(c.form.tv1.anyGreyed());
}

} // namespace
} // namespace kv::test
