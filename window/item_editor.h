#pragma once
// The item editor: a modal dialog over the four texts of one menu record. It refers to the record
// and never owns it; only "Ок" writes the record back, any other way of closing leaves it alone.

#include "core/my_run.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/label.h"

namespace kv {

class TForm2 : public ui::Form {
public:
    TForm2(ui::Application& application, TMyRun& record);

    void btnFileNameClick();
    void btnPathCheckClick();
    void btnSaveClick();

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
    ui::Button btnSave;
    // One dialog for both browse buttons, so that the second browse starts at the file chosen by
    // the first.
    ui::FileDialog dlgOpenFileName;

private:
    void browseInto(ui::Edit& edit);

    TMyRun& record_;
};

} // namespace kv
