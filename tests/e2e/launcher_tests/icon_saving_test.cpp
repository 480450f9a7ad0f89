// "Сохранить иконки" in setup mode: every item's picture as an icon file named after it, in
// the menu's icon folder, that loads again.
#include <algorithm>
#include <array>
#include <vector>

#include "driver/files.h"
#include "driver/status_bar.h"
#include "driver/window_actions.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/setup_mode.h"
#include "launcher_tests/test_menu.h"
#include "support/icon_file.h"
#include "support/joined.h"

namespace e2e {
namespace {

using ::testing::Lt;
using ::testing::Ne;

class IconSavingTest : public LauncherTest {};

// Every item of the test menu, in pre-order. All but one show the standard icon: groups, missing
// programs, commands written with a reference (icons are looked for under the command as it
// stands) and the marker program, which has no icon.
constexpr std::array<std::string_view, 7> kStandardPictures = {
    "Маркер"_cp, "Нет такой программы"_cp, "Стандартные"_cp, "Блокнот"_cp, "Пропавший редактор"_cp,
    "Офис"_cp,   "Текстовый процессор"_cp};
constexpr std::string_view kOwnPicture = "Проверка пути"_cp; // C:\windows\notepad.exe, written out
constexpr std::string_view kLastItem = "Текстовый процессор"_cp;

TEST_F(IconSavingTest, EveryItemGetsAFileWithItsPictureThatLoadsAgain) {
    ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    PressButton(Button(window, setup_mode::kToggle));
    ASSERT_TRUE(WaitForOutline(window, test_menu::kWholeOutline));
    const auto iconOf = [&](std::string_view caption) { return InFolder(Joined({"ico\\", caption, ".ico"})); };

    PressButton(Button(window, "Сохранить иконки"_cp));

    // The files appear one after another, each whole.
    std::vector<std::string_view> captions(kStandardPictures.begin(), kStandardPictures.end());
    captions.push_back(kOwnPicture);
    EXPECT_TRUE(WaitUntil([&] {
        return std::all_of(captions.begin(), captions.end(),
                           [&](std::string_view caption) { return LoadIconPicture(iconOf(caption)).has_value(); });
    }));
    for (std::string_view caption : kStandardPictures) {
        const auto picture = LoadIconPicture(iconOf(caption));
        ASSERT_TRUE(picture.has_value()) << Printable(caption) << " has no icon file that loads";
        EXPECT_TRUE(std::all_of(picture->pixels.begin(), picture->pixels.end(),
                                [](std::uint32_t pixel) { return pixel == kStandardIconColour; }))
            << Printable(caption) << " does not show the standard icon";
    }
    const auto own = LoadIconPicture(iconOf(kOwnPicture));
    ASSERT_TRUE(own.has_value()) << Printable(kOwnPicture) << " has no icon file that loads";
    EXPECT_THAT(std::count(own->pixels.begin(), own->pixels.end(), kStandardIconColour), Lt(16 * 16))
        << "the program's own icon was saved as the standard one";
    // The saving ends with the last item's caption in the status line.
    EXPECT_THAT(StatusText(StatusBar(window)), Reads(kLastItem));
}

} // namespace
} // namespace e2e
