/*
 * Runs the icon system against real files, real icon handles and a real program. A generated 16x16
 * picture is encoded to an icon file in the fixture's temporary folder, loaded as an icon, and
 * then compared pixel by pixel, saved again or put through an image list. A saved file is read
 * back both by the code under test and by the system's own loader, so an encoder and decoder that
 * merely agree with each other would not pass. Failures are checked by exception type and whole
 * message.
 */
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

namespace kv::sys::win32 {
namespace {

// A picture with a frame that lets the background through, a coloured inside and a
// transparent hole, with full alpha where it is opaque.
sys::IconPicture FramedPicture() {
    sys::IconPicture picture;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto i = static_cast<std::size_t>(y * 16 + x);
            const bool frame = x == 0 || y == 0 || x == 15 || y == 15;
            const bool hole = x >= 6 && x <= 8 && y >= 6 && y <= 8;
            // Clear pixels get colour 0, so that a picture read back can be compared as a whole,
            // colours under the mask included. An opaque one has its position in it: x = 3, y = 2
            // gives 0xFF302040. The largest factor, 15 * 16 = 240, still fits its byte, so
            // channels do not run into each other.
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
    // Built from the file system above it, so it has to stay declared after it: members are
    // initialised in the order of declaration.
    Win32IconSystem icons{files};

    // Returns the path of the new file, so that a test can nest the call inside loadFile.
    std::string writeIconFile(const std::string& name, const sys::IconPicture& picture) {
        const std::string path = folder.file(name);
        test::WriteFileDirectly(path, sys::EncodeIcoFile({picture}));
        return path;
    }
};

TEST_F(Win32IconSystemTest, LoadsAnIconFileWithItsColoursAndMask) {
    const sys::IconPicture picture = FramedPicture();
    const sys::Icon icon = icons.loadFile(writeIconFile("item.ico", picture), sys::kSmallIconPixels);
    ASSERT_NE(HandleOf(icon), nullptr);
    EXPECT_EQ(PictureOf(HandleOf(icon)), picture);
}

TEST_F(Win32IconSystemTest, WritesAnIconFileThatTheSystemsLoaderReadsBack) {
    const sys::IconPicture picture = FramedPicture();
    const sys::Icon icon = icons.loadFile(writeIconFile("source.ico", picture), sys::kSmallIconPixels);
    // A Cyrillic name takes the path through the conversion to UTF-16 as well as through the
    // writing.
    const std::string written = folder.file(std::string("стандарт.ico"_cp));

    icons.saveFile(icon, written);

    // With LR_LOADFROMFILE the name is a path, not a resource, and the icon is not a shared one:
    // the caller has to destroy it, hence the owning UniqueIcon.
    const UniqueIcon loaded(
        static_cast<HICON>(LoadImageW(nullptr, Wide(written).c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE)));
    ASSERT_TRUE(loaded) << SystemErrorText(GetLastError());
    // Of the system's icon only the mask is compared; the colours are checked through our own
    // loader on the next line.
    EXPECT_EQ(PictureOf(loaded.get()).transparent, picture.transparent);
    EXPECT_EQ(PictureOf(HandleOf(icons.loadFile(written, sys::kSmallIconPixels))), picture);
    // The listing also shows that saving leaves no other file behind in the folder.
    EXPECT_EQ(folder.listing(), std::string("source.ico стандарт.ico"_cp));
}

TEST_F(Win32IconSystemTest, APictureTakenFromTheImageListIsWrittenAsItWasAdded) {
    const sys::IconPicture picture = FramedPicture();
    const std::unique_ptr<sys::ImageList> list = icons.newImageList(sys::kSmallIconPixels);
    // Takes index 0, so that the icon saved below comes from a place other than the first.
    list->add(icons.loadFile(writeIconFile("a.ico", FramedPicture()), sys::kSmallIconPixels));
    const int index = list->add(icons.loadFile(writeIconFile("b.ico", picture), sys::kSmallIconPixels));
    ASSERT_EQ(index, 1);

    icons.saveFile(list->iconAt(index), folder.file("saved.ico"));

    // Only the transparency is compared here, not the colours that come back from the list.
    EXPECT_EQ(PictureOf(HandleOf(icons.loadFile(folder.file("saved.ico"), sys::kSmallIconPixels))).transparent,
              picture.transparent);
}

TEST_F(Win32IconSystemTest, AProgramsIconIsWrittenWithItsOwnPicturesAtSixteenAndThirtyTwoPixels) {
    const std::string notepad = R"(C:\windows\notepad.exe)";
    // The programs' own pictures at both sizes, as image lists at 100 % and 200 % show them.
    std::vector<sys::IconPicture> own;
    // The order matters: the checks below take own[0] as the 16-pixel picture and own[1] as the
    // 32-pixel one.
    for (const int side : sys::kSavedIconPixels)
        own.push_back(PictureOf(HandleOf(icons.firstIconOf(notepad, side).icon), side));
    // A precondition of the test: were the large picture just the small one scaled up, the
    // comparison with own[1] below could not tell the program's picture from an enlarged one.
    ASSERT_NE(sys::ScalePicture(own[0], 32), own[1]) << "the program has a picture of its own at 32 pixels";

    // The saved file must have both sizes whatever size the icon was fetched for, 20 and 24
    // included, which are not sizes of the file.
    for (const int listSide : {16, 20, 24, 32}) {
        const sys::ProgramIcon program = icons.firstIconOf(notepad, listSide);
        ASSERT_EQ(program.kind, sys::ProgramIconKind::Icon);
        const std::string path = folder.file("notepad" + std::to_string(listSide) + ".ico");
        icons.saveFile(program.icon, path);

        const std::string file = files.readFile(path);
        // Bytes 4 and 5 of an icon file hold the number of images, low byte first. The explicit
        // length 2 keeps the zero byte, at which a plain C string would end.
        EXPECT_EQ(file.substr(4, 2), std::string("\2\0", 2)) << "two images, at " << listSide;
        const sys::IcoImage large = sys::ChooseIcoImage(file, 32, path);
        EXPECT_EQ(large.width, 32) << listSide;
        EXPECT_EQ(sys::DecodeIcoImage(file, large), own[1]) << "the program's own 32 pixels, at " << listSide;
        const sys::IcoImage small = sys::ChooseIcoImage(file, 16, path);
        EXPECT_EQ(small.width, 16) << listSide;
        // The pixels of the small image are compared only when the icon was fetched at 16; for the
        // other sides its width alone is checked.
        if (listSide == 16) {
            EXPECT_EQ(sys::DecodeIcoImage(file, small), own[0]);
        }
    }
}

TEST_F(Win32IconSystemTest, ADamagedOrForeignFileIsAnErrorNotAnEmptyIcon) {
    // The damaged cases are cut from this valid file. Its first 22 bytes are the 6-byte header and
    // one 16-byte entry, so "header.ico" announces an image whose data is absent altogether.
    const std::string good = sys::EncodeIcoFile({FramedPicture()});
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
        EXPECT_EQ(ErrorText<sys::IconError>([&] { icons.loadFile(path, sys::kSmallIconPixels); }),
                  "Invalid icon file \"" + path + "\"")
            << c.name;
        // The image lists' own decoding of what was read fails alike.
        EXPECT_EQ(ErrorText<sys::IconError>([&] { icons.decodeListIcon(c.content, path, sys::kSmallIconPixels); }),
                  "Invalid icon file \"" + path + "\"")
            << c.name;
    }
    // A file that cannot be opened is told apart from a bad one: the error is the file system's
    // type and carries the system's reason.
    EXPECT_EQ(ErrorText<FileOpenError>([&] { icons.loadFile(folder.file("missing.ico"), sys::kSmallIconPixels); }),
              "Cannot open file \"" + folder.file("missing.ico") + "\". " + SystemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST_F(Win32IconSystemTest, TellsWhatTheFirstIconOfAFileIs) {
    const std::string document = folder.file("readme.txt");
    test::WriteFileDirectly(document, "text");
    const struct {
        std::string file;
        sys::ProgramIconKind kind;
    } cases[] = {
        {R"(C:\windows\notepad.exe)", sys::ProgramIconKind::Icon},
        // Wine answers "no icon" where Windows answers "not a program".
        {document, test::RunningUnderWine() ? sys::ProgramIconKind::None : sys::ProgramIconKind::NotProgram},
        {test::BesideTestProgram("version_sample_none.exe"), sys::ProgramIconKind::None},
    };
    for (const auto& c : cases) {
        const sys::ProgramIcon result = icons.firstIconOf(c.file, sys::kSmallIconPixels);
        EXPECT_EQ(result.kind, c.kind) << c.file;
        // The icon is filled exactly when the kind is Icon, so a caller may go by either.
        EXPECT_EQ(result.icon.empty(), c.kind != sys::ProgramIconKind::Icon) << c.file;
    }
}

TEST_F(Win32IconSystemTest, WritingIntoAMissingFolderFailsAndWritesNothing) {
    const sys::Icon icon = icons.loadFile(writeIconFile("a.ico", FramedPicture()), sys::kSmallIconPixels);
    // The folder "ico" is never created, so the system reports a missing path rather than a
    // missing file.
    const std::string path = folder.file(std::string("ico\\Блокнот.ico"_cp));
    EXPECT_EQ(ErrorText<FileCreateError>([&] { icons.saveFile(icon, path); }),
              "Cannot create file \"" + path + "\". " + SystemErrorText(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(folder.listing(), "a.ico");
    EXPECT_EQ(ErrorText<sys::IconError>([&] { icons.saveFile(sys::Icon(), folder.file("b.ico")); }),
              "The icon holds no picture");
}

TEST_F(Win32IconSystemTest, AnImageListCountsAddsHandsOutAndEmpties) {
    const std::unique_ptr<sys::ImageList> list = icons.newImageList(sys::kSmallIconPixels);
    const sys::Icon icon = icons.loadFile(writeIconFile("a.ico", FramedPicture()), sys::kSmallIconPixels);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->add(icon), 0);
    EXPECT_EQ(list->add(icons.firstIconOf(R"(C:\windows\notepad.exe)", sys::kSmallIconPixels).icon), 1);
    EXPECT_EQ(list->count(), 2);

    // Index 1 is the last valid one with two images; the loop below tries the values just outside
    // the range, -1 and 2.
    const sys::Icon taken = list->iconAt(1);
    EXPECT_NE(HandleOf(taken), nullptr);
    EXPECT_EQ(list->count(), 2) << "taking out copies";
    for (const int index : {-1, 2})
        EXPECT_EQ(ErrorText<sys::IconError>([&] { list->iconAt(index); }),
                  "No image at index " + std::to_string(index));
    EXPECT_EQ(ErrorText<sys::IconError>([&] { list->add(sys::Icon()); }), "Cannot add the icon to the image list");

    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(ErrorText<sys::IconError>([&] { list->iconAt(0); }), "No image at index 0");
    EXPECT_EQ(list->add(icon), 0) << "an emptied list starts again at 0";
}

} // namespace
} // namespace kv::sys::win32
