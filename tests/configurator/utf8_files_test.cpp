// Menu and list files that an editor saved as UTF-8: their Cyrillic names read as written, and a
// save writes Windows-1251 again, the code page that every launcher reads.

#include "configurator_rig.h"
#include "core/cp1251.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

const std::string kList = "C:\\menu\\start.txt";
const std::vector<Item> kCyrillicMenu = {{"Почта"_cp.data(), ""},
                                         {"Редактор"_cp.data(), "C:\\Windows\\notepad.exe", 0}};
const std::string kCyrillicShape = Cp1251ToUtf8(Cp("Почта[Редактор]"_cp)); // compared in UTF-8

std::string ShapeInUtf8(const Configurator& c) {
    return Cp1251ToUtf8(Shape(c.form.tv1.tree()));
}

TEST(ConfiguratorUtf8Files, AMenuFileInUtf8WithOrWithoutMarkShowsItsNamesAsWritten) {
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        Configurator c(mark + Cp1251ToUtf8(MenuIni(kCyrillicMenu)));
        EXPECT_EQ(ShapeInUtf8(c), kCyrillicShape) << "mark: " << mark.size();
    }
}

TEST(ConfiguratorUtf8Files, SavingOverAUtf8MenuFileWritesWindows1251) {
    Configurator c(Cp1251ToUtf8(MenuIni(kCyrillicMenu)));
    c.confirmDialogsWith(kMenuFile);
    c.form.edtUpdInter.setText("10");
    c.form.btnSave2.click();
    EXPECT_NE(c.disk.files[kMenuFile].find(Cp("[1]\r\nname=Редактор\r\n"_cp)), std::string::npos);
    EXPECT_EQ(c.disk.files[kMenuFile].find("\xD0\x9F"), std::string::npos);
}

TEST(ConfiguratorUtf8Files, AListFileInUtf8ReadsItsNamesAsWritten) {
    Configurator c;
    c.disk.files[kList] = Cp1251ToUtf8(Cp("0\r\nПочта\r\n\r\n\r\n\r\n1\r\nРедактор\r\nC:\\x.exe\r\n\r\n\r\n"_cp));
    c.confirmDialogsWith(kList);
    c.form.btnLoad2.click();
    EXPECT_EQ(ShapeInUtf8(c), kCyrillicShape);
}

} // namespace
} // namespace kv::test
