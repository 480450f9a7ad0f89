/*
 * Lets a headless test fill the item editor's five text fields from one record and read them back
 * as another, so that both can be compared.
 */
#pragma once
// Scripts for the item editor inside a headless modal run.

#include "core/my_run.h"
#include "ui/form.h"
#include "window/item_editor.h"

#include <functional>

namespace kv::test {

inline TForm2& AsItemEditor(ui::Form& form) {
    // The cast to a reference throws std::bad_cast when another form is open.
    return dynamic_cast<TForm2&>(form);
}

inline void Type(TForm2& editor, const TMyRun& texts) {
    editor.edtName.typed(texts.Name);
    editor.edtFileName.typed(texts.Command);
    editor.edtParams.typed(texts.Params);
    editor.edtpathCheck.typed(texts.PathCheck);
    editor.edtCondition.typed(texts.Condition);
}

inline TMyRun Shown(const TForm2& editor) {
    // The values go by position, so their order must follow that of TMyRun.
    return {editor.edtName.text(), editor.edtFileName.text(), editor.edtParams.text(), editor.edtpathCheck.text(),
            editor.edtCondition.text()};
}

} // namespace kv::test
