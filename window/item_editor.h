#pragma once
// The item editor: a modal dialog over the texts of one menu record, data in and data out.
// It shows a copy of the record; only "Ок" gives back the edited copy, any other way of closing
// gives back nothing.

#include "core/my_run.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/label.h"

#include <optional>

namespace kv {

class TForm2 : public ui::Form {
public:
    TForm2(ui::Application& application, const TMyRun& record);

    // The texts as they were when "Ок" was pressed; none until then.
    const std::optional<TMyRun>& confirmed() const { return confirmed_; }

    void btnFileNameClick();
    void btnPathCheckClick();
    void btnSaveClick();
    void edtConditionChange();

    ui::Label lblName;
    ui::Edit edtName;
    ui::Label lblFileName;
    ui::Edit edtFileName;
    ui::Button btnFileName;
    ui::Label lblParam;
    ui::Edit edtParams;
    ui::Label lblpathCheck;
    ui::Edit edtpathCheck;
    ui::Button btnPathCheck;
    ui::Label lblCondition;
    ui::Edit edtCondition;
    // Whether the condition as typed can be read, and if not, where and why.
    ui::Label lblConditionState;
    ui::Button btnSave;
    // One dialog for both browse buttons, so that the second browse starts at the file chosen by
    // the first.
    ui::FileDialog dlgOpenFileName;

private:
    void browseInto(ui::Edit& edit);

    std::optional<TMyRun> confirmed_;
};

} // namespace kv
