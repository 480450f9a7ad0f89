// Each kind of change reaches the window under its own property, and a caption change sets the
// text only; a window destroyed before its control leaves the control headless.
#include "sample_window.h"
#include "win32_probe.h"

#include "ui/dpi_scale.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

class PropertyChanges : public testing::Test {
protected:
    // Sizes in the sample form are written for 96 DPI while the window is measured in real pixels,
    // so expected figures go through here; at 144 DPI, for example, 240 becomes 360.
    int scaled(int pixels) const { return ui::ScalePixels(pixels, w.host.dpi()); }
    // Asks the window and not the control, so a property that changed only inside the control
    // fails the test.
    LONG_PTR styleOf(const ui::Control& control) const { return GetWindowLongPtrW(w.window(control), GWL_STYLE); }
    void setStyleOf(const ui::Control& control, LONG_PTR style) const {
        SetWindowLongPtrW(w.window(control), GWL_STYLE, style);
    }

    SampleWindow w;
};

// SS_LEFT is 0, so no bit can show it. Masking with all three and comparing for equality tells
// left (0), centre (1) and right (2) apart.
constexpr LONG_PTR kLabelAlignments = SS_LEFT | SS_CENTER | SS_RIGHT;

TEST_F(PropertyChanges, ReachTheWindowsOfTheirControls) {
    w.form.btnLoad.setWordWrap(true);
    EXPECT_TRUE(styleOf(w.form.btnLoad) & BS_MULTILINE);
    w.form.btnLoad.setWordWrap(false);
    EXPECT_FALSE(styleOf(w.form.btnLoad) & BS_MULTILINE);

    w.form.lblComp.setTextAlign(ui::TextAlign::Right);
    EXPECT_EQ(styleOf(w.form.lblComp) & kLabelAlignments, SS_RIGHT);
    // Because left is zero, this step proves that the SS_RIGHT bit was taken away again.
    w.form.lblComp.setTextAlign(ui::TextAlign::Left);
    EXPECT_EQ(styleOf(w.form.lblComp) & kLabelAlignments, SS_LEFT);

    // The handle is read once and used for both measurements, so the same window has to shrink and
    // grow back.
    const HWND label = w.window(w.form.lblComp);
    w.form.lblComp.setAutoSize(true);
    EXPECT_LT(PlaceInParent(label).width, scaled(240)) << "sized to its text";
    // The 240 comes from the bounds set in the form's constructor; they must come back after the
    // text's own width was in force.
    w.form.lblComp.setAutoSize(false);
    EXPECT_EQ(PlaceInParent(label).width, scaled(240));

    // The flag is the reverse of the property: labels can be edited exactly when the tree is not
    // read-only.
    w.form.tv1.setReadOnly(false);
    EXPECT_TRUE(styleOf(w.form.tv1) & TVS_EDITLABELS);
    w.form.tv1.setReadOnly(true);
    EXPECT_FALSE(styleOf(w.form.tv1) & TVS_EDITLABELS);
    w.form.tv1.setIndent(30);
    EXPECT_EQ(SendMessageW(w.window(w.form.tv1), TVM_GETINDENT, 0, 0), scaled(30));
}

TEST_F(PropertyChanges, ACaptionChangeSetsTheTextOnly) {
    // Styles that the control does not hold: a caption change must not put back the control's own.
    setStyleOf(w.form.btnSaveIco, styleOf(w.form.btnSaveIco) & ~BS_MULTILINE);
    // The old alignment is cleared first because the label starts out centred, and SS_CENTER |
    // SS_RIGHT is 3, which is SS_ICON and no alignment.
    setStyleOf(w.form.lblComp, (styleOf(w.form.lblComp) & ~kLabelAlignments) | SS_RIGHT);
    w.form.btnSaveIco.setCaption("save");
    w.form.lblComp.setCaption("computer");
    EXPECT_EQ(WindowText(w.window(w.form.btnSaveIco)), "save");
    EXPECT_EQ(WindowText(w.window(w.form.lblComp)), "computer");
    EXPECT_FALSE(styleOf(w.form.btnSaveIco) & BS_MULTILINE);
    EXPECT_EQ(styleOf(w.form.lblComp) & kLabelAlignments, SS_RIGHT);
}

TEST_F(PropertyChanges, ReachNoWindowOnceTheWindowsWentBeforeTheirControls) {
    w.form.trayIcon.setVisible(false);
    // Windows destroys child windows together with their parent, so this one call takes the
    // windows of the panels and their controls too, while the control objects live on in the
    // fixture.
    DestroyWindow(w.window(w.form));
    const ui::Control* controls[] = {
        &w.form,    &w.form.pnlTop, &w.form.lblComp, &w.form.btnLoad, &w.form.edtInterval, &w.form.imgIcon,
        &w.form.g1, &w.form.tv1,    &w.form.stat1,   &w.form.tmrTime, &w.form.trayIcon};
    // A peer must still exist here but be detached; the assertion on it comes first because the
    // next line dereferences it.
    for (const ui::Control* control : controls) {
        ASSERT_TRUE(control->peer()) << control->name();
        EXPECT_FALSE(control->peer()->attached()) << control->name();
        EXPECT_EQ(w.window(*control), nullptr) << control->name();
    }
    // These calls carry no expectations of their own: they must simply complete with no window
    // behind them. The tree does hold nodes by then, so the null from nodeAt comes from the lack
    // of a window to hit and not from an empty tree.
    w.form.setCaption("gone");
    w.form.lblUser.setCaption("user");
    w.form.g1.setProgress(50);
    w.form.tmrTime.setActive(true);
    w.form.tv1.tree().addChild(nullptr, "item");
    w.form.tv1.select(w.form.tv1.tree().firstNode());
    EXPECT_EQ(w.form.tv1.nodeAt(1, 1), nullptr);
}

} // namespace
} // namespace kv::test
