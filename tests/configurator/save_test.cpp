// "Сохранить настройку": the tree and the two fields written into the menu file.

#include "configurator_rig.h"
#include "core/cp1251.h"
#include "core/ini_image.h"
#include "tests/common/editor_script.h"
#include "tests/common/example_menu.h"
#include "tests/common/named_cases.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Not on the disk when a test starts, so the save has to create it.
const std::string kNewFile = "C:\\menu\\new.ini";

TEST(ConfiguratorSave, WritesANewFileByteForByte) {
    Configurator c(MenuIni({
        {"Tools", ""},
        {"Editor", "%SystemRoot%\\notepad.exe", 0},
        {"Mail", "D:\\Mail\\mail.exe", -1, "/check", "D:\\Mail"},
    }));
    c.confirmDialogsWith(kNewFile);
    c.form.btnSave2.click();
    // The expected bytes are the item sections followed by GLOBAL, so their order in the file is
    // checked as well.
    EXPECT_EQ(c.disk.files[kNewFile], test::kExampleMenuItems + test::kExampleConfiguratorGlobal);
    EXPECT_TRUE(c.host.boxes.empty());
}

TEST(ConfiguratorSave, ProposesTheMenuFileNameOfStartIniInTheMenuFolder) {
    // There is no menu file on the disk, so the proposed name can come only from start.ini.
    Configurator c(std::nullopt, "[main]\r\nMenuPath=C:\\menu\r\nMenuFileName=office.ini\r\n");
    ui::FileDialog* asked = nullptr;
    std::string proposed;
    c.host.answerDialog = [&](ui::FileDialog& dialog) {
        // The address tells which dialog was shown: the save dialog of the form and not another
        // one.
        asked = &dialog;
        proposed = dialog.fileName;
        return false;
    };
    c.form.btnSave2.click();
    EXPECT_EQ(asked, &c.form.dlgSave1);
    EXPECT_EQ(proposed, "office.ini");
    EXPECT_EQ(c.form.dlgSave1.initialDir, kMenuPath);
}

struct FieldsCase {
    const char* name;
    std::string interval;
    std::string ico;
    // The number expected in the file, which may be spelled otherwise than the typed text: "0x10"
    // becomes 16 and "$1F" becomes 1 * 16 + 15 = 31.
    std::int32_t written;
};

// Each case changes one field and leaves the other at a plain value, so a failure points to the
// field at fault.
const FieldsCase kFieldsCases[] = {
    {"Decimal", "15", "kvilon.ico", 15},
    {"BlanksBeforeTheNumber", "  15", "kvilon.ico", 15},
    {"Negative", "-5", "kvilon.ico", -5},
    {"Hexadecimal", "0x10", "kvilon.ico", 16},
    {"HexadecimalAfterADollar", "$1F", "kvilon.ico", 31},
    {"IcoInASubfolder", "10", "pics\\app.ico", 10},
    {"IcoWithBlanksInside", "10", "my own icon.ico", 10},
};

class ConfiguratorSavedFields : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(ConfiguratorSavedFields, AreWrittenIntoGlobalAndShownAgainByTheNextRefresh) {
    const FieldsCase& f = GetParam();
    Configurator c;
    c.form.edtUpdInter.typed(f.interval);
    c.form.edtIco.typed(f.ico);
    c.confirmDialogsWith(kMenuFile);
    c.form.btnSave2.click();
    // Read straight from the saved file, so that a fault in the window's own loading cannot hide
    // one in the saving.
    const IniImage saved(c.disk.files[kMenuFile]);
    EXPECT_EQ(saved.readString("GLOBAL", "UpdateInterval", ""), std::to_string(f.written));
    EXPECT_EQ(saved.readString("GLOBAL", "Ico", ""), f.ico);

    // Loading replaces the typed text with the stored number: "  15" comes back as "15".
    c.form.btnLoad.click();
    EXPECT_EQ(c.form.edtUpdInter.text(), std::to_string(f.written));
    EXPECT_EQ(c.form.edtIco.text(), f.ico);
}

INSTANTIATE_TEST_SUITE_P(Configurator, ConfiguratorSavedFields, ::testing::ValuesIn(kFieldsCases), CaseName());

TEST(ConfiguratorSave, WritesACaptionEditedInPlaceAsTheItemsName) {
    Configurator c;
    MenuNode& editor = *FindNode(c.form.tv1.tree(), "Editor");
    // Changes the node's caption but not the name in its record, so the save has to take the name
    // from the caption.
    c.form.tv1.captionEdited(editor, "Notepad");
    c.confirmDialogsWith(kMenuFile);
    c.form.btnSave2.click();
    // Sections are numbered from 0 in tree order: Tools is 0, Editor is 1.
    EXPECT_EQ(IniImage(c.disk.files[kMenuFile]).readString("1", "name", ""), "Notepad");

    c.form.btnLoad.click();
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Tools[Notepad,Ghost],Games[Chess],Mail");
}

// A node holds two names, its caption and the one in its record. After an edit in place they
// differ, and the item editor goes by the record.
TEST(ConfiguratorSave, TheItemEditorShowsTheRecordsNameAndPutsItBackOverAnEditedCaption) {
    Configurator c;
    MenuNode& editor = *FindNode(c.form.tv1.tree(), "Editor");
    c.form.tv1.captionEdited(editor, "Notepad");
    c.form.tv1.select(&editor);
    std::string shownName;
    // Only reads the name field; it types nothing and does not press the save button.
    c.host.insideModal = [&](ui::Form& modal) { shownName = AsItemEditor(modal).edtName.text(); };
    c.form.btnChange.click();
    EXPECT_EQ(shownName, "Editor");
    // The caption is back to the record's name, so "Notepad" is lost once the item editor has been
    // opened.
    EXPECT_EQ(editor.caption(), "Editor");
}

} // namespace
} // namespace kv::test
