// The configurator's About box: the version line of its own executable, where it has one.

#include "configurator_rig.h"
#include "core/cp1251.h"
#include "tests/common/named_cases.h"
#include "window/about_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace kv::test {
namespace {

// Each row sets what the fake version reader answers, opens the About box through btnAbout and
// reads its caption while the box is modal. An empty `info` makes the reader throw, and the box
// must then fall back to the fixed line without any message box.
struct AboutCase {
    const char* name;
    std::optional<sys::FileVersionInfo> info; // none: the reader fails
    std::string line;
};

const std::string kFixedLine = Cp("Версия 1.1.8.3 от 11/09/2012"_cp);

// Empty version text alone does not bring the fixed line: with 0 as the second field the box shows
// kFixedLine, with 1 it shows "Версия " and nothing after it.
const AboutCase kAboutCases[] = {
    {"FileVersion", sys::FileVersionInfo{"1.2.2.1", 2}, Cp("Версия 1.2.2.1"_cp)},
    {"NoLeadingZerosNoFixedWidth", sys::FileVersionInfo{"10.0.0.255", 2}, Cp("Версия 10.0.0.255"_cp)},
    {"NoVersionInformation", sys::FileVersionInfo{"", 0}, kFixedLine},
    {"TranslationTableWithoutFixedPart", sys::FileVersionInfo{"", 1}, Cp("Версия "_cp)},
    {"ReaderFails", std::nullopt, kFixedLine},
};

class ConfiguratorAbout : public ::testing::TestWithParam<AboutCase> {};

TEST_P(ConfiguratorAbout, ShowsTheVersionOfItsOwnExecutable) {
    const AboutCase& a = GetParam();
    Configurator c;
    c.versions.answer = [&a](const std::string& path) {
        // Any other file's version would be the wrong one to show.
        if (path != kExecutable)
            return sys::FileVersionInfo{"0.0.0.0", 2};
        if (!a.info)
            throw std::runtime_error("The specified resource type cannot be found in the image file.");
        return *a.info;
    };
    std::optional<std::string> line;
    ui::Rect client;
    // Set before the click, because the box is read and closed from inside it. `line` stays empty
    // if no box opens, so the comparison fails then too.
    c.host.insideModal = [&](ui::Form& modal) {
        auto& box = dynamic_cast<TAboutBox&>(modal);
        line = box.Version.caption();
        client = box.bounds();
        box.OKButton.click();
    };
    c.form.btnAbout.click();
    EXPECT_EQ(line, a.line);
    EXPECT_EQ(client.width, 296);
    EXPECT_EQ(client.height, 210);
    EXPECT_TRUE(c.host.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Configurator, ConfiguratorAbout, ::testing::ValuesIn(kAboutCases), CaseName());

} // namespace
} // namespace kv::test
