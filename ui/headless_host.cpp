/*
 * Stands in for the window system by recording boxes and calling the scripts that a test has set.
 */
#include "headless_host.h"

namespace kv::ui {

void HeadlessHost::showMessage(const std::string& caption, const std::string& text) {
    // Recorded before the script runs, so a box opened by the script comes later in the list.
    boxes.push_back({caption, text, false});
    if (whileBoxOpen)
        whileBoxOpen(boxes.back());
}

void HeadlessHost::showError(const std::string& caption, const std::string& text) {
    boxes.push_back({caption, text, true});
    if (whileBoxOpen)
        whileBoxOpen(boxes.back());
}

bool HeadlessHost::executeDialog(FileDialog& dialog) {
    return answerDialog && answerDialog(dialog);
}

ModalResult HeadlessHost::showModal(Form& form) {
    form.show();
    if (insideModal)
        insideModal(form);
    // A script that set no result gets a close request. If onClose refuses it, the result stays
    // None and the run still ends, as Cancel.
    if (form.modalResult() == ModalResult::None)
        form.close();
    form.hide();
    return form.modalResult() == ModalResult::None ? ModalResult::Cancel : form.modalResult();
}

void HeadlessHost::processMessages() {
    ++processMessagesCalls;
    if (whileProcessingMessages)
        whileProcessingMessages();
}

std::vector<std::string> HeadlessHost::texts() const {
    std::vector<std::string> out;
    for (const auto& b : boxes)
        out.push_back(b.text);
    return out;
}

} // namespace kv::ui
