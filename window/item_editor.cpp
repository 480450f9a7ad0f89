#include "item_editor.h"

#include "core/condition.h"
#include "core/condition_parser.h"
#include "core/cp1251.h"

namespace kv {
namespace {

constexpr int kMargin = 8;
constexpr int kClientWidth = 622;
constexpr int kOkWidth = 75;
constexpr int kOkHeight = 25;
constexpr int kBrowseWidth = 30;
constexpr int kEditHeight = 21;
constexpr int kLabelHeight = 16;
// Each field is a label with its edit right below; the fields follow each other at this pitch.
constexpr int kFieldPitch = 48;
constexpr int kFullEditWidth = kClientWidth - 2 * kMargin;
constexpr int kBrowsedEditWidth = kFullEditWidth - kBrowseWidth - kMargin / 2;
// The condition is the last field; "Ок" comes below it, with the condition's state on its left.
constexpr int kConditionField = 4;
constexpr int kOkTop = kMargin + kConditionField * kFieldPitch + kLabelHeight + 2 + kEditHeight + kMargin;
constexpr int kClientHeight = kOkTop + kOkHeight + kMargin;

ui::Font Bold() {
    return {.height = 0, .bold = true};
}

int LabelTop(int field) {
    return kMargin + field * kFieldPitch;
}
// For field 1 the label is at 8 + 48 = 56 and the edit at 56 + 16 + 2 = 74; the edit ends at 95,
// clear of the next label at 104.
int EditTop(int field) {
    return LabelTop(field) + kLabelHeight + 2;
}

void PlaceLabel(ui::Label& label, int field, std::string_view text) {
    label.setCaption(std::string(text));
    label.setFont(Bold());
    label.setBounds({kMargin, LabelTop(field), kFullEditWidth, kLabelHeight});
}

void PlaceEdit(ui::Edit& edit, int field, int width, std::string text, int tabOrder) {
    edit.setText(std::move(text));
    edit.setBounds({kMargin, EditTop(field), width, kEditHeight});
    edit.setTabOrder(tabOrder);
}

void PlaceBrowse(ui::Button& button, int field, int tabOrder) {
    button.setCaption("...");
    // Two pixels taller than the edit and one pixel higher, so the button stays centred on it.
    button.setBounds({kClientWidth - kMargin - kBrowseWidth, EditTop(field) - 1, kBrowseWidth, kEditHeight + 2});
    button.setTabOrder(tabOrder);
}

} // namespace

TForm2::TForm2(ui::Application& application, const TMyRun& record)
    : ui::Form(application, "Form2", "TForm2"), lblName(this, "lblName"), edtName(this, "edtName"),
      lblFileName(this, "lblFileName"), edtFileName(this, "edtFileName"), btnFileName(this, "btnFileName"),
      lblParam(this, "lblParam"), edtParams(this, "edtParams"), lblpathCheck(this, "lblpathCheck"),
      edtpathCheck(this, "edtpathCheck"), btnPathCheck(this, "btnPathCheck"), lblCondition(this, "lblCondition"),
      edtCondition(this, "edtCondition"), lblConditionState(this, "lblConditionState"), btnSave(this, "btnSave"),
      dlgOpenFileName(application, ui::FileDialog::Kind::Open) {
    setCaption(std::string("Настройка пункта меню"_cp));
    setBorderStyle(ui::BorderStyle::Sizeable);
    setBounds({0, 0, kClientWidth, kClientHeight});

    // The tab order starts at the file name: that is the field an administrator fills first.
    PlaceLabel(lblName, 0, "Пункт меню"_cp);
    PlaceEdit(edtName, 0, kFullEditWidth, record.Name, 4);
    PlaceLabel(lblFileName, 1, "Имя файла:"_cp);
    PlaceEdit(edtFileName, 1, kBrowsedEditWidth, record.Command, 0);
    PlaceBrowse(btnFileName, 1, 2);
    PlaceLabel(lblParam, 2, "Параметры запуска:"_cp);
    PlaceEdit(edtParams, 2, kFullEditWidth, record.Params, 1);
    PlaceLabel(lblpathCheck, 3, "Путь проверки (опц.)? "_cp);
    PlaceEdit(edtpathCheck, 3, kBrowsedEditWidth, record.PathCheck, 5);
    PlaceBrowse(btnPathCheck, 3, 6);
    PlaceLabel(lblCondition, kConditionField, "Условие:"_cp);
    PlaceEdit(edtCondition, kConditionField, kFullEditWidth, record.Condition, 7);
    lblConditionState.setBounds(
        {kMargin, kOkTop + (kOkHeight - kLabelHeight) / 2, kFullEditWidth - kOkWidth - kMargin, kLabelHeight});
    edtConditionChange();

    btnSave.setCaption(std::string("Ок"_cp));
    btnSave.setBounds({kClientWidth - kMargin - kOkWidth, kOkTop, kOkWidth, kOkHeight});
    btnSave.setTabOrder(3);
    setActiveControl(&edtFileName);

    dlgOpenFileName.title = std::string("Выберите запускаемый файл"_cp);
    dlgOpenFileName.hideReadOnly = true;

    btnFileName.onClick = [this] { btnFileNameClick(); };
    btnPathCheck.onClick = [this] { btnPathCheckClick(); };
    btnSave.onClick = [this] { btnSaveClick(); };
    edtCondition.onChange = [this] { edtConditionChange(); };
}

void TForm2::btnFileNameClick() {
    browseInto(edtFileName);
}

void TForm2::btnPathCheckClick() {
    browseInto(edtpathCheck);
}

void TForm2::btnSaveClick() {
    confirmed_ = TMyRun{edtName.text(), edtFileName.text(), edtParams.text(), edtpathCheck.text(), edtCondition.text()};
    setModalResult(ui::ModalResult::Ok);
}

// Told at each change, so that an administrator sees a fault while typing and not when the item
// has vanished from everyone's menu.
void TForm2::edtConditionChange() {
    ui::Font font;
    std::string state;
    if (IsNoCondition(edtCondition.text())) {
        state = std::string("Без условия: пункт для всех"_cp);
    } else if (const ParsedCondition parsed = ParseCondition(edtCondition.text()); parsed.error) {
        state = DescribeConditionError(*parsed.error);
        font.color = ui::Color::Fixed(192, 0, 0);
    } else {
        state = std::string("Условие читается"_cp);
    }
    lblConditionState.setCaption(std::move(state));
    lblConditionState.setFont(font);
}

void TForm2::browseInto(ui::Edit& edit) {
    // A cancelled dialog leaves the edit's text as it was.
    if (dlgOpenFileName.execute())
        edit.setText(dlgOpenFileName.fileName);
}

} // namespace kv
