#pragma once
// The control layer: plain C++ objects that keep their own properties and raise their own events.
// A control may have a peer, which mirrors every property change into a real window and turns
// the window's messages into the control's events. Without a peer a control is headless: the
// main windows then run whole in tests, which click, fire and read back what a user would see.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kv::ui {

class Application;

// Places and sizes are in pixels at 96 DPI; peers scale them to the screen.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

enum class Align { None, Top, Bottom, Left, Right, Client };
enum class TextAlign { Left, Center, Right };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// A colour that is either the system's button face or a fixed one.
struct Color {
    bool buttonFace = true;
    Rgb rgb;
    static Color ButtonFace() { return {}; }
    static Color Fixed(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {false, {r, g, b}}; }
    bool operator==(const Color&) const = default;
};

struct Font {
    int height = 0; // pixels; 0 takes the form's font
    bool bold = false;
    Color color = Color::ButtonFace(); // ButtonFace here means the default text colour
    bool operator==(const Font&) const = default;
};

// What changed in a control, one code for each kind of change: a peer applies just that.
enum class Property {
    // Of every control.
    Bounds,
    Align,
    Visible,
    Enabled,
    Caption,
    Font,
    Focus,
    // Of the status bar.
    Color,
    // Of the gauge.
    Progress,
    // Of the form, the image, the tray icon, and the tree view's image list.
    Icon,
    // Of the label.
    TextAlign,
    AutoSize,
    // Of the panel.
    Bevel,
    // Of the button.
    WordWrap,
    Default,
    // Of the tree view.
    ReadOnly,
    Indent,
    Selection,
    Greyed,
    // Of the popup menu.
    Items,
    // Of the timer.
    Active,
    Interval,
    // Of the tray icon: its form was hidden to the tray or shown from it.
    HiddenToTray,
    // Of the form.
    MinimumSize,
    WindowState,
    ModalResult,
    Paint,      // painted at once, before the program goes on
    Foreground, // brought in front of the other windows
    Dpi,        // shown at another density
};

// The window-system side of one control, attached to the control it is made for. Either side may
// go first: a control detaches its peer as it goes, and a peer whose window went first detaches
// itself. Once detached, neither calls the other again.
class ControlPeer {
public:
    ControlPeer() = default;
    virtual ~ControlPeer() = default;
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;

    virtual void changed(Property property) = 0;
    // Whether the peer may still call its control.
    bool attached() const { return attached_; }

protected:
    // The window went before the control.
    void detach() { attached_ = false; }

private:
    friend class Control;
    bool attached_ = true;
};

enum class ControlKind {
    Form,
    Panel,
    Label,
    Button,
    Edit,
    StatusBar,
    Gauge,
    TreeView,
    Image,
    Timer,
    PopupMenu,
    TrayIcon
};

class Control {
public:
    Control(Control* parent, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlKind kind() const = 0;
    const std::string& name() const { return name_; }
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }
    // The form this control belongs to, and that form's application.
    class Form& form() const;
    Application& application() const;

    const Rect& bounds() const { return bounds_; }
    void setBounds(Rect bounds);
    Align align() const { return align_; }
    void setAlign(Align align);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const Font& font() const { return font_; }
    void setFont(Font font);
    // Position in the keyboard order of its parent; lower comes first.
    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int order) { tabOrder_ = order; }
    bool focused() const;
    void setFocus();

    ControlPeer* peer() const { return peer_.get(); }
    // The peer is the control's until the control goes or is given another one; the one before
    // is detached first. A kind of control that asks more of its peer refuses one that cannot
    // give it (std::invalid_argument).
    void setPeer(std::unique_ptr<ControlPeer> peer);

protected:
    // The peer while it is attached: the only way in which a control calls its peer.
    ControlPeer* attachedPeer() const { return peer_ && peer_->attached_ ? peer_.get() : nullptr; }
    void notify(Property property) const {
        if (ControlPeer* peer = attachedPeer())
            peer->changed(property);
    }
    // Runs an event handler so that an error it raises reaches the application's error report
    // instead of the window system.
    void raise(const std::function<void()>& handler) const;
    // A property that the user, or another program, changed in the real window: kept without
    // echoing it back.
    void captionFromPeer(std::string caption) { caption_ = std::move(caption); }
    void visibleFromPeer(bool visible) { visible_ = visible; }

private:
    // Checks a peer before the control takes it (none is always taken).
    virtual void acceptPeer(ControlPeer*) {}

    std::string name_;
    Control* parent_;
    std::vector<Control*> children_;
    Rect bounds_;
    Align align_ = Align::None;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    Font font_;
    int tabOrder_ = 0;
    std::unique_ptr<ControlPeer> peer_;
};

} // namespace kv::ui
