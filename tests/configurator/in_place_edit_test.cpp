// The tree's captions edited in place, and the icon saving, which lets the window handle its
// messages before each node: an edit then would rename a node under the walk.

#include "configurator_rig.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(ConfiguratorInPlaceEdit, IsRefusedWhileTheIconsAreSavedWhetherItBeganBeforeOrMeanwhile) {
    const struct {
        const char* name;
        bool openedBefore;
    } edits[] = {{"opened before the saving, confirmed during it", true}, {"opened during the saving", false}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.name);
        Configurator c;
        MenuNode& mail = *FindNode(c.form.tv1.tree(), "Mail");
        if (edit.openedBefore) {
            ASSERT_TRUE(c.form.tv1.mayEditCaption(mail));
        }
        // As the tree control does: it opens its edit box only when the view allows it, and
        // reports the typed caption when the edit is confirmed.
        c.host.whileProcessingMessages = [&] {
            if (edit.openedBefore || c.form.tv1.mayEditCaption(mail))
                c.form.tv1.captionEdited(mail, "Renamed");
        };
        c.form.btnSaveIco.click();

        EXPECT_EQ(mail.caption(), "Mail");
        EXPECT_TRUE(c.disk.files.contains("C:\\menu\\ico\\Mail.ico"));
        EXPECT_FALSE(c.disk.touched("C:\\menu\\ico\\Renamed.ico"));
        EXPECT_TRUE(c.host.boxes.empty());

        c.host.whileProcessingMessages = nullptr;
        c.form.tv1.captionEdited(mail, "Renamed");
        EXPECT_EQ(mail.caption(), "Renamed") << "once the saving is done, the edit goes through";
    }
}

} // namespace
} // namespace kv::test
