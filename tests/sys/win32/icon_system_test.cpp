#include "sys/win32/icon_system.h"

#include "core/errors.h"
#include "sys/ico_format.h"
#include "sys/picture_scaling.h"
#include "sys/win32/error_text.h"
#include "sys/win32/file_system.h"
#include "sys/win32/icon.h"
#include "sys/win32/icon_picture.h"
#include "sys/win32/text.h"
#include "test_support.h"
#include "tests/common/error_text.h"

#include <gtest/gtest.h>

namespace kv::win32 {
namespace {

// A picture with a frame that lets the background through, a coloured inside and a
// transparent hole, with full alpha where it is opaque.
ui::IconPicture FramedPicture() {
    ui::IconPicture picture;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto i = static_cast<std::size_t>(y * 16 + x);
            const bool frame = x == 0 || y == 0 || x == 15 || y == 15;
            const bool hole = x >= 6 && x <= 8 && y >= 6 && y <= 8;
            picture.transparent[i] = frame || hole;
            picture.colors[i] = picture.transparent[i] ? 0u
                                                       : 0xFF000000u | static_cast<std::uint32_t>(x * 16) << 16 |
                                                             static_cast<std::uint32_t>(y * 16) << 8 | 0x40u;
        }
    }
    return picture;
}

using test::ErrorText;

class Win32IconSystemTest : public testing::Test {
protected:
    test::TestFolder folder;
    Win32FileSystem files;
    Win32IconSystem icons{files};

    std::string writeIconFile(const std::string& name, const ui::IconPicture& picture) {
        const std::string path = folder.file(name);
        test::WriteFileDirectly(path, ui::EncodeIcoFile({picture}));
        return path;
    }
};

TEST_F(Win32IconSystemTest, LoadsAnIconFileWithItsColoursAndMask) {
    const ui::IconPicture picture = FramedPicture();
    const ui::Icon icon = icons.loadFile(writeIconFile("item.ico", picture), ui::kSmallIconPixels);
    ASSERT_NE(HandleOf(icon), nullptr);
    EXPECT_EQ(PictureOf(HandleOf(icon)), picture);
}

TEST_F(Win32IconSystemTest, WritesAnIconFileThatTheSystemsLoaderReadsBack) {
    const ui::IconPicture picture = FramedPicture();
    const ui::Icon icon = icons.loadFile(writeIconFile("source.ico", picture), ui::kSmallIconPixels);
    const std::string written = folder.file(std::string("стандарт.ico"_cp));

    icons.saveFile(icon, written);

    const UniqueIcon loaded(
        static_cast<HICON>(LoadImageW(nullptr, Wide(written).c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE)));
    ASSERT_TRUE(loaded) << SystemErrorText(GetLastError());
    EXPECT_EQ(PictureOf(loaded.get()).transparent, picture.transparent);
    EXPECT_EQ(PictureOf(HandleOf(icons.loadFile(written, ui::kSmallIconPixels))), picture);
    EXPECT_EQ(folder.listing(), std::string("source.ico стандарт.ico"_cp));
}

TEST_F(Win32IconSystemTest, APictureTakenFromTheImageListIsWrittenAsItWasAdded) {
    const ui::IconPicture picture = FramedPicture();
    const std::unique_ptr<ui::ImageList> list = icons.newImageList(ui::kSmallIconPixels);
    list->add(icons.loadFile(writeIconFile("a.ico", FramedPicture()), ui::kSmallIconPixels));
    const int index = list->add(icons.loadFile(writeIconFile("b.ico", picture), ui::kSmallIconPixels));
    ASSERT_EQ(index, 1);

    icons.saveFile(list->iconAt(index), folder.file("saved.ico"));

    EXPECT_EQ(PictureOf(HandleOf(icons.loadFile(folder.file("saved.ico"), ui::kSmallIconPixels))).transparent,
              picture.transparent);
}

TEST_F(Win32IconSystemTest, AProgramsIconIsWrittenWithItsOwnPicturesAtSixteenAndThirtyTwoPixels) {
    const std::string notepad = R"(C:\windows\notepad.exe)";
    // The programs' own pictures at both sizes, as image lists at 100 % and 200 % show them.
    std::vector<ui::IconPicture> own;
    for (const int side : ui::kSavedIconPixels)
        own.push_back(PictureOf(HandleOf(icons.firstIconOf(notepad, side).icon), side));
    ASSERT_NE(ui::ScalePicture(own[0], 32), own[1]) << "the program has a picture of its own at 32 pixels";

    for (const int listSide : {16, 20, 24, 32}) {
        const ui::ProgramIcon program = icons.firstIconOf(notepad, listSide);
        ASSERT_EQ(program.kind, ui::ProgramIconKind::Icon);
        const std::string path = folder.file("notepad" + std::to_string(listSide) + ".ico");
        icons.saveFile(program.icon, path);

        const std::string file = files.readFile(path);
        EXPECT_EQ(file.substr(4, 2), std::string("\2\0", 2)) << "two images, at " << listSide;
        const ui::IcoImage large = ui::ChooseIcoImage(file, 32, path);
        EXPECT_EQ(large.width, 32) << listSide;
        EXPECT_EQ(ui::DecodeIcoImage(file, large), own[1]) << "the program's own 32 pixels, at " << listSide;
        const ui::IcoImage small = ui::ChooseIcoImage(file, 16, path);
        EXPECT_EQ(small.width, 16) << listSide;
        if (listSide == 16) {
            EXPECT_EQ(ui::DecodeIcoImage(file, small), own[0]);
        }
    }
}

TEST_F(Win32IconSystemTest, ADamagedOrForeignFileIsAnErrorNotAnEmptyIcon) {
    const std::string good = ui::EncodeIcoFile({FramedPicture()});
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"text.ico", "This is not an icon."},
        {"empty.ico", ""},
        {"cut.ico", good.substr(0, good.size() / 2)},
        {"header.ico", good.substr(0, 22)},
    };
    for (const auto& c : cases) {
        const std::string path = folder.file(c.name);
        test::WriteFileDirectly(path, c.content);
        EXPECT_EQ(ErrorText<ui::IconError>([&] { icons.loadFile(path, ui::kSmallIconPixels); }),
                  "Invalid icon file \"" + path + "\"")
            << c.name;
        // The image lists' own decoding of what was read fails alike.
        EXPECT_EQ(ErrorText<ui::IconError>([&] { icons.decodeListIcon(c.content, path, ui::kSmallIconPixels); }),
                  "Invalid icon file \"" + path + "\"")
            << c.name;
    }
    EXPECT_EQ(ErrorText<FileOpenError>([&] { icons.loadFile(folder.file("missing.ico"), ui::kSmallIconPixels); }),
              "Cannot open file \"" + folder.file("missing.ico") + "\". " + SystemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST_F(Win32IconSystemTest, TellsWhatTheFirstIconOfAFileIs) {
    const std::string document = folder.file("readme.txt");
    test::WriteFileDirectly(document, "text");
    const struct {
        std::string file;
        ui::ProgramIconKind kind;
    } cases[] = {
        {R"(C:\windows\notepad.exe)", ui::ProgramIconKind::Icon},
        // Wine answers "no icon" where Windows answers "not a program".
        {document, test::RunningUnderWine() ? ui::ProgramIconKind::None : ui::ProgramIconKind::NotProgram},
        {test::BesideTestProgram("version_sample_none.exe"), ui::ProgramIconKind::None},
    };
    for (const auto& c : cases) {
        const ui::ProgramIcon result = icons.firstIconOf(c.file, ui::kSmallIconPixels);
        EXPECT_EQ(result.kind, c.kind) << c.file;
        EXPECT_EQ(result.icon.empty(), c.kind != ui::ProgramIconKind::Icon) << c.file;
    }
}

TEST_F(Win32IconSystemTest, WritingIntoAMissingFolderFailsAndWritesNothing) {
    const ui::Icon icon = icons.loadFile(writeIconFile("a.ico", FramedPicture()), ui::kSmallIconPixels);
    const std::string path = folder.file(std::string("ico\\Блокнот.ico"_cp));
    EXPECT_EQ(ErrorText<FileCreateError>([&] { icons.saveFile(icon, path); }),
              "Cannot create file \"" + path + "\". " + SystemErrorText(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(folder.listing(), "a.ico");
    EXPECT_EQ(ErrorText<ui::IconError>([&] { icons.saveFile(ui::Icon(), folder.file("b.ico")); }),
              "The icon holds no picture");
}

TEST_F(Win32IconSystemTest, AnImageListCountsAddsHandsOutAndEmpties) {
    const std::unique_ptr<ui::ImageList> list = icons.newImageList(ui::kSmallIconPixels);
    const ui::Icon icon = icons.loadFile(writeIconFile("a.ico", FramedPicture()), ui::kSmallIconPixels);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->add(icon), 0);
    EXPECT_EQ(list->add(icons.firstIconOf(R"(C:\windows\notepad.exe)", ui::kSmallIconPixels).icon), 1);
    EXPECT_EQ(list->count(), 2);

    const ui::Icon taken = list->iconAt(1);
    EXPECT_NE(HandleOf(taken), nullptr);
    EXPECT_EQ(list->count(), 2) << "taking out copies";
    for (const int index : {-1, 2})
        EXPECT_EQ(ErrorText<ui::IconError>([&] { list->iconAt(index); }), "No image at index " + std::to_string(index));
    EXPECT_EQ(ErrorText<ui::IconError>([&] { list->add(ui::Icon()); }), "Cannot add the icon to the image list");

    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(ErrorText<ui::IconError>([&] { list->iconAt(0); }), "No image at index 0");
    EXPECT_EQ(list->add(icon), 0) << "an emptied list starts again at 0";
}

} // namespace
} // namespace kv::win32
