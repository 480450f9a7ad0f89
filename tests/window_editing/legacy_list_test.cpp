// The list buttons: "Сохр. (стар)" writes the tree into "start.txt", "Читать (стар)" replaces the
// tree by a list's content.

#include "core/cp1251.h"
#include "list_window.h"
#include "tree_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

using Entries = std::vector<std::pair<int, TMyRun>>;

// Lists the nodes in pre-order with their levels. Order and level together fix the shape of the
// tree, so equal lists mean equal structure and equal records; whether a node is expanded is not
// part of it.
Entries EntriesOf(const MenuTree& tree) {
    Entries entries;
    for (const MenuNode* node = tree.firstNode(); node; node = node->next())
        entries.emplace_back(node->level(), node->data());
    return entries;
}

// Groups, fields with blanks at both ends and plain items in turn, so that every field is seen.
void VaryRecords(MenuTree& tree) {
    // The position in pre-order picks the record, so the single node of "A" gets the first kind,
    // with three empty fields. Each kind keeps the caption as its name, so the loaded tree can be
    // compared with the text it was built from.
    int i = 0;
    for (MenuNode* node = tree.firstNode(); node; node = node->next(), ++i) {
        const std::string& name = node->caption();
        switch (i % 3) {
        case 0:
            node->data() = {name, "", "", ""};
            break;
        case 1:
            node->data() = {name, " C:\\Program Files\\x.exe ", "  -p  ", "%ProgramFiles%\\x"};
            break;
        default:
            node->data() = RecordFor(name);
        }
    }
}

// Binary mode keeps the "\r\n" of the cases as written. The temporary stream closes at the end of
// the statement, so the content is complete before Load opens the file.
void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(NativePath(path), std::ios::binary) << content;
}

TEST(LegacyList, LoadingWhatWasSavedGivesTheSameTree) {
    const std::string trees[] = {
        "",
        "A",
        std::string("Инструменты(Блокнот,Редактор(Вложенный(Глубже)),Пусто),Почта,Группа(Один)"_cp),
    };
    for (const std::string& text : trees) {
        SCOPED_TRACE(Cp1251ToUtf8(text));
        ListWindow window;
        MenuTree& tree = window.tv1.tree();
        BuildTree(tree, text);
        VaryRecords(tree);
        const Entries saved = EntriesOf(tree);
        window.chooseFile("start.txt");
        window.list.Save();

        // Cleared directly on the tree, not through ClearMenuTree, so that treeClears below counts
        // Load's own clearing alone.
        tree.clear();
        BuildTree(tree, "Old[Old1]");
        window.stat1.setColor(ui::Color::Fixed(255, 0, 0));
        window.stat1.setText("old");
        window.list.Load();

        // The texts use round brackets only, so this also demands that loaded groups come back
        // collapsed.
        EXPECT_EQ(TreeText(tree), text);
        EXPECT_EQ(EntriesOf(tree), saved);
        EXPECT_EQ(window.treeClears, 1);
        EXPECT_EQ(window.iconLoads, 1);
        // The icons are loaded after the update has ended and the last node is in place.
        EXPECT_FALSE(window.updatingAtIconLoad);
        EXPECT_EQ(window.countAtIconLoad, tree.count());
        EXPECT_EQ(window.stat1.text(), "");
        EXPECT_EQ(window.stat1.color(), ui::Color::ButtonFace());
        EXPECT_TRUE(window.host.boxes.empty());
    }
}

TEST(LegacyList, CancelledDialogsProposeStartTxtAndChangeNothing) {
    ListWindow window;
    BuildTree(window.tv1.tree(), "A(A1),B");
    window.stat1.setColor(ui::Color::Fixed(255, 0, 0));
    window.stat1.setText("old");
    // Both dialogs start with leftover values, which each command has to overwrite before it shows
    // its dialog.
    for (ui::FileDialog* dialog : {&window.dlgSave1, &window.dlgOpen1}) {
        dialog->fileName = "C:\\elsewhere\\menu.ini";
        dialog->initialDir = "C:\\elsewhere";
    }
    std::vector<ui::FileDialog::Kind> kinds;
    window.host.answerDialog = [&](ui::FileDialog& dialog) {
        kinds.push_back(dialog.kind());
        EXPECT_EQ(dialog.fileName, "start.txt");
        EXPECT_EQ(dialog.initialDir, window.menuPath);
        return false;
    };
    window.list.Save();
    window.list.Load();

    // Order and length both matter: one save dialog, then one open dialog, and no second question
    // after a refusal.
    EXPECT_EQ(kinds, (std::vector{ui::FileDialog::Kind::Save, ui::FileDialog::Kind::Open}));
    EXPECT_TRUE(window.folder.empty());
    EXPECT_EQ(TreeText(window.tv1.tree()), "A(A1),B");
    EXPECT_EQ(window.treeClears, 0);
    EXPECT_EQ(window.stat1.color(), ui::Color::Fixed(255, 0, 0));
    EXPECT_EQ(window.stat1.text(), "old");
    EXPECT_TRUE(window.host.boxes.empty());
}

TEST(LegacyList, UnreadableFileIsNamedInAMessageAndLeavesTheTree) {
    ListWindow window;
    BuildTree(window.tv1.tree(), "A(A1),B");
    window.stat1.setColor(ui::Color::Fixed(255, 0, 0));
    window.stat1.setText("old");
    window.chooseFile("missing.txt");
    window.click([&] { window.list.Load(); });

    const std::string path = window.menuPath + "\\missing.txt";
    // The false marks a plain message: Load reports the failure itself, and no error escapes to
    // the default report behind click().
    EXPECT_EQ(window.host.boxes, (std::vector<ui::HeadlessHost::Box>{
                                     {"kvilon_config", std::string("Ошибка чтения файла:"_cp) + path, false}}));
    EXPECT_EQ(TreeText(window.tv1.tree()), "A(A1),B");
    EXPECT_EQ(window.treeClears, 0);
    EXPECT_EQ(window.iconLoads, 0);
    // A failed read still resets the colour but keeps the old text, unlike a successful load,
    // which empties it.
    EXPECT_EQ(window.stat1.color(), ui::Color::ButtonFace());
    EXPECT_EQ(window.stat1.text(), "old");
}

struct BadListCase {
    const char* content;
    const char* tree;   // what was read before the bad entry
    const char* status; // the name of the last entry read
    const char* error;
};

TEST(LegacyList, BadEntryStopsTheReadingWithTheDefaultReport) {
    // An entry takes five lines: the level, the name and the three other fields. In the second
    // case the entry of B starts at index 5 and the seven lines end with its name at index 6, so
    // the next field asks for index 7.
    const BadListCase cases[] = {
        {"0\r\nA\r\n\r\n\r\n\r\n1\r\nA1\r\n\r\n\r\n\r\nx\r\nB\r\n\r\n\r\n\r\n", "A(A1)", "A1",
         "'x' is not a valid integer value."},
        {"0\r\nA\r\n\r\n\r\n\r\n0\r\nB\r\n", "A", "A", "List index out of bounds (7)."},
        // The level line of the entry that the extra line starts is empty.
        {"0\r\nA\r\n\r\n\r\n\r\n\r\n", "A", "A", "'' is not a valid integer value."},
    };
    for (const BadListCase& c : cases) {
        SCOPED_TRACE(c.error);
        ListWindow window;
        BuildTree(window.tv1.tree(), "Old");
        WriteFile(window.menuPath + "\\start.txt", c.content);
        window.chooseFile("start.txt");
        window.click([&] { window.list.Load(); });

        EXPECT_EQ(window.host.boxes, (std::vector<ui::HeadlessHost::Box>{{"kvilon_config", c.error, true}}));
        // Old is gone and the complete entries stay: a failing load is not rolled back.
        EXPECT_EQ(TreeText(window.tv1.tree()), c.tree);
        EXPECT_FALSE(window.tv1.tree().updating());
        EXPECT_EQ(window.iconLoads, 0);
        EXPECT_EQ(window.stat1.text(), c.status);
    }
}

TEST(LegacyList, SaveIntoAMissingFolderReportsThatTheFileCannotBeCreated) {
    ListWindow window;
    BuildTree(window.tv1.tree(), "A(A1),B");
    window.chooseFile("missing\\start.txt");
    window.click([&] { window.list.Save(); });

    const std::string path = window.menuPath + "\\missing\\start.txt";
    ASSERT_EQ(window.host.boxes.size(), 1u);
    EXPECT_TRUE(window.host.boxes[0].error);
    // rfind limited to position 0 is a starts-with test; what follows the path is not compared,
    // only printed on failure.
    EXPECT_EQ(window.host.boxes[0].text.rfind("Cannot create file \"" + path + "\". ", 0), 0u)
        << window.host.boxes[0].text;
    EXPECT_TRUE(window.folder.empty());
}

} // namespace
} // namespace kv::test
