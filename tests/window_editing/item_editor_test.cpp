// The item editor dialog on its own: data in, data out.

#include "core/cp1251.h"
#include "tests/common/editor_script.h"
#include "ui/application.h"
#include "ui/headless_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kv::test {
namespace {

// No condition is given here; tests that need one set it on a copy.
const TMyRun kRecord{"Блокнот", "%SystemRoot%\\notepad.exe", "/A", "C:\\Windows"};

// Members are built in this order and destroyed in reverse, so the host outlives the application
// and both outlive the form. Each test gets a fresh set.
struct ItemEditorTest : ::testing::Test {
    ui::HeadlessHost host;
    ui::Application app{host, "kvilon_config"};
    TForm2 editor{app, kRecord};
};

TEST_F(ItemEditorTest, ShowsTheRecordAndStartsInTheFileName) {
    EXPECT_EQ(Shown(editor), kRecord);
    EXPECT_EQ(editor.activeControl(), &editor.edtFileName);

    std::vector<const ui::Control*> stops;
    for (const ui::Control* c : editor.children())
        if (c->kind() == ui::ControlKind::Edit || c->kind() == ui::ControlKind::Button)
            stops.push_back(c);
    // The children need not come in tab order, so the order is rebuilt from tabOrder(). The stable
    // sort keeps controls with equal numbers in child order, which makes a failure repeatable.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ui::Control* a, const ui::Control* b) { return a->tabOrder() < b->tabOrder(); });
    std::vector<std::string> order;
    for (const ui::Control* c : stops)
        order.push_back(c->name());
    // Tab order is not the order on screen: edtName comes fifth, after btnSave, though the layout
    // test expects it to be the topmost field.
    EXPECT_EQ(order, (std::vector<std::string>{"edtFileName", "edtParams", "btnFileName", "btnSave", "edtName",
                                               "edtpathCheck", "btnPathCheck", "edtCondition"}));
    // Enter and Escape keep their ordinary meaning in the fields.
    EXPECT_FALSE(editor.btnSave.isDefault());
    EXPECT_FALSE(editor.btnFileName.isDefault());
    EXPECT_FALSE(editor.btnPathCheck.isDefault());
}

// The right and bottom edges may touch the border: x 200 with width 100 fits a width of 300. A
// control without width or height fails, so one that was never given a size is noticed.
bool Inside(const ui::Rect& r, int width, int height) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height && r.width > 0 && r.height > 0;
}

TEST_F(ItemEditorTest, PutsLabelsAboveTheirEditsAndBrowseButtonsBesideThem) {
    const int width = editor.bounds().width;
    const int height = editor.bounds().height;
    for (const ui::Control* c : editor.children())
        EXPECT_TRUE(Inside(c->bounds(), width, height)) << c->name();

    const std::pair<const ui::Label*, const ui::Edit*> fields[] = {{&editor.lblName, &editor.edtName},
                                                                   {&editor.lblFileName, &editor.edtFileName},
                                                                   {&editor.lblParam, &editor.edtParams},
                                                                   {&editor.lblpathCheck, &editor.edtpathCheck},
                                                                   {&editor.lblCondition, &editor.edtCondition}};
    // Carries the bottom of the edit above, so each label must start at or below it. The gap
    // between a label and its edit may be 0 to 8: a label ending at 23 allows an edit from 23 to
    // 31.
    int previousBottom = 0;
    for (const auto& [label, edit] : fields) {
        const ui::Rect& l = label->bounds();
        const ui::Rect& e = edit->bounds();
        EXPECT_GE(l.y, previousBottom) << label->name();
        EXPECT_LE(l.y + l.height, e.y) << label->name();
        EXPECT_LE(e.y - (l.y + l.height), 8) << label->name();
        EXPECT_EQ(l.x, e.x) << label->name();
        previousBottom = e.y + e.height;
    }
    const std::pair<const ui::Button*, const ui::Edit*> browsers[] = {{&editor.btnFileName, &editor.edtFileName},
                                                                      {&editor.btnPathCheck, &editor.edtpathCheck}};
    for (const auto& [button, edit] : browsers) {
        const ui::Rect& b = button->bounds();
        const ui::Rect& e = edit->bounds();
        // Beside means starting at or past the edit's right edge with some common height: for an
        // edit from y 40 to 61, a button from 38 to 63 passes and one that starts at 61 fails.
        EXPECT_GE(b.x, e.x + e.width) << button->name();
        EXPECT_LT(b.y, e.y + e.height) << button->name();
        EXPECT_GT(b.y + b.height, e.y) << button->name();
    }
    const ui::Rect& ok = editor.btnSave.bounds();
    // After the loop previousBottom is the bottom of the condition field, the last in the table,
    // so the button and the state line must both stand below every field.
    EXPECT_GE(ok.y, previousBottom);
    EXPECT_GE(ok.x, width / 2);
    // The condition's state stands under its field, left of "Ок" and clear of it.
    const ui::Rect& state = editor.lblConditionState.bounds();
    EXPECT_GE(state.y, previousBottom);
    EXPECT_EQ(state.x, editor.edtCondition.bounds().x);
    EXPECT_LE(state.x + state.width, ok.x);
}

TEST(ItemEditor, OkCopiesTheTextsExactlyAsTyped) {
    // The rows with blanks fail if any field is trimmed, and the third shows that Ok accepts a
    // condition that cannot be read. The empty rows must still give a record, not nullopt.
    const TMyRun typedTexts[] = {
        {"Почта", "D:\\Mail\\mail.exe", "/check", "D:\\Mail", std::string("группа Бухгалтерия"_cp)},
        {"  Name with blanks  ", " C:\\a b\\c.exe ", "  ", " ", std::string(" 64бит "_cp)},
        {"", "", "", "", std::string("(не читается"_cp)},
        {"", "", "", ""},
    };
    for (const TMyRun& typed : typedTexts) {
        SCOPED_TRACE(typed.Name);
        ui::HeadlessHost host;
        ui::Application app(host, "kvilon_config");
        TForm2 editor(app, kRecord);
        // The script has to be set before showModal(), which runs it while the dialog is open; the
        // click on btnSave then ends the dialog with Ok.
        host.insideModal = [&](ui::Form& form) {
            Type(AsItemEditor(form), typed);
            AsItemEditor(form).btnSave.click();
        };
        EXPECT_EQ(editor.showModal(), ui::ModalResult::Ok);
        EXPECT_EQ(editor.confirmed(), typed);
    }
}

TEST(ItemEditor, GivesTheConditionBackAsItCameWhenOnlyOtherFieldsAreTyped) {
    ui::HeadlessHost host;
    ui::Application app(host, "kvilon_config");
    TMyRun record = kRecord;
    record.Condition = std::string("группа Бухгалтерия"_cp);
    TForm2 editor(app, record);
    EXPECT_EQ(editor.edtCondition.text(), record.Condition);
    host.insideModal = [&](ui::Form& form) {
        AsItemEditor(form).edtName.typed("Mail");
        AsItemEditor(form).btnSave.click();
    };
    EXPECT_EQ(editor.showModal(), ui::ModalResult::Ok);
    // Stops the test here if there is no record, since the lines below dereference the optional.
    ASSERT_TRUE(editor.confirmed());
    EXPECT_EQ(editor.confirmed()->Name, "Mail");
    EXPECT_EQ(editor.confirmed()->Condition, record.Condition);
}

// What the line under the condition says, from the record's text and again as the user types it.
TEST(ItemEditor, TellsWhetherTheConditionCanBeRead) {
    struct Case {
        const char* text;
        const char* state;
        bool fault;
    };
    // Positions count characters from 1. In the fifth row the second operator starts at 12, after
    // a six-letter word, two single letters and three blanks; a missing bracket is reported at the
    // one that was opened.
    const Case cases[] = {
        {"", "Без условия: пункт для всех", false},
        {"  ", "Без условия: пункт для всех", false},
        {"группа Бухгалтерия и не удалённый сеанс", "Условие читается", false},
        {"(группа А или группа Б", "Позиция 1: нет закрывающей скобки", true},
        {"группа А и или группа Б", "Позиция 12: неизвестное условие «или»", true},
        {"принтер HP", "Позиция 1: неизвестное условие «принтер»", true},
    };
    ui::HeadlessHost host;
    ui::Application app(host, "kvilon_config");
    // Stays open through all the cases, so each typed text must replace the state left by the one
    // before.
    TForm2 typing(app, kRecord);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TMyRun record = kRecord;
        record.Condition = Utf8ToCp1251(c.text);
        const TForm2 opened(app, record);
        typing.edtCondition.typed(record.Condition);
        // The same state is expected whether the text came with the record or was typed. The cast
        // gives both pointers one type, which the braced list needs.
        for (const TForm2* editor : {&opened, static_cast<const TForm2*>(&typing)}) {
            EXPECT_EQ(Cp1251ToUtf8(editor->lblConditionState.caption()), c.state);
            EXPECT_EQ(editor->lblConditionState.font().color.buttonFace, !c.fault);
        }
    }
}

TEST_F(ItemEditorTest, CloseBoxGivesNoRecordBack) {
    host.insideModal = [&](ui::Form& form) {
        // The fields differ from the record when the form closes, so the nullopt below shows that
        // typing alone confirms nothing.
        Type(AsItemEditor(form), {"x", "y", "z", "w"});
        form.close();
    };
    EXPECT_EQ(editor.showModal(), ui::ModalResult::Cancel);
    EXPECT_EQ(editor.confirmed(), std::nullopt);
}

TEST_F(ItemEditorTest, BothBrowseButtonsShareOneDialogThatStartsAtTheLastFile) {
    std::vector<const ui::FileDialog*> dialogs;
    std::vector<std::string> proposed;
    std::vector<std::string> answers = {"C:\\Apps\\first.exe", "D:\\check\\second.txt"};
    host.answerDialog = [&](ui::FileDialog& dialog) {
        EXPECT_EQ(dialog.kind(), ui::FileDialog::Kind::Open);
        EXPECT_EQ(dialog.title, "Выберите запускаемый файл"_cp);
        EXPECT_TRUE(dialog.hideReadOnly);
        EXPECT_EQ(dialog.initialDir, "");
        dialogs.push_back(&dialog);
        // The proposed name must be noted before the answer overwrites it. Its count also picks
        // the answer, so a third dialog would make at() throw.
        proposed.push_back(dialog.fileName);
        dialog.fileName = answers.at(proposed.size() - 1);
        return true;
    };
    editor.btnFileName.click();
    editor.btnPathCheck.click();

    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0], dialogs[1]);
    // The first proposal is empty although the file name field already holds a path: the name
    // comes from the dialog's last file, not from the field. The second click therefore proposes
    // the first answer, even though it serves another field.
    EXPECT_EQ(proposed, (std::vector<std::string>{"", "C:\\Apps\\first.exe"}));
    EXPECT_EQ(editor.edtFileName.text(), "C:\\Apps\\first.exe");
    EXPECT_EQ(editor.edtpathCheck.text(), "D:\\check\\second.txt");
    EXPECT_EQ(editor.confirmed(), std::nullopt); // nothing comes back before "Ок"
}

TEST_F(ItemEditorTest, CancelledBrowseKeepsTheField) {
    host.answerDialog = [](ui::FileDialog& dialog) {
        // The name is changed in spite of the cancel, so the fields stay as they were only if the
        // dialog's result is checked before its fileName is used.
        dialog.fileName = "C:\\not\\chosen.exe";
        return false;
    };
    editor.btnFileName.click();
    editor.btnPathCheck.click();
    EXPECT_EQ(Shown(editor), kRecord);
}

} // namespace
} // namespace kv::test
