#pragma once
// Gives a form and every control on it the peer of its kind: the windows are made, placed by
// their alignment and put into their keyboard order.

namespace kv::ui {
class Form;
}

namespace kv::ui::win32 {

class PeerContext;

void CreatePeers(ui::Form& form, PeerContext& context);

} // namespace kv::ui::win32
