#include "sys/icons.h"

#include <gtest/gtest.h>

namespace kv::sys {
namespace {

struct Picture : IconData {
    explicit Picture(int number) : id(number) {}
    int id;
};

struct OtherPicture : IconData {};

TEST(Icon, CopiesShareOnePictureThatLivesWithTheLastCopy) {
    std::weak_ptr<const IconData> watch;
    Icon copy;
    {
        auto picture = std::make_shared<const Picture>(7);
        watch = picture;
        const Icon original(std::move(picture));
        copy = original;
        EXPECT_EQ(copy, original);
        EXPECT_EQ(copy.as<Picture>(), original.as<Picture>());
    }
    EXPECT_FALSE(watch.expired());
    ASSERT_NE(copy.as<Picture>(), nullptr);
    EXPECT_EQ(copy.as<Picture>()->id, 7);
    // This is the last owner: `original` and the local pointer went with the inner block.
    copy = Icon();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(copy.empty());
}

TEST(Icon, GivesItsPictureOnlyToItsOwnKind) {
    const Icon icon(std::make_shared<const Picture>(1));
    EXPECT_FALSE(icon.empty());
    EXPECT_EQ(icon.as<OtherPicture>(), nullptr);
    EXPECT_EQ(Icon().as<Picture>(), nullptr);
    EXPECT_NE(icon, Icon(std::make_shared<const Picture>(1))) << "two pictures, even if alike";
}

TEST(IconErrors, AreErrorsOfThePlatformWithTheirOwnTexts) {
    const struct {
        IconError error;
        const char* text;
    } cases[] = {
        {InvalidIconFile(R"(C:\ico\a.ico)"), R"(Invalid icon file "C:\ico\a.ico")"},
        {NoImageAtIndex(-1), "No image at index -1"},
        {CannotAddIcon(), "Cannot add the icon to the image list"},
    };
    for (const auto& c : cases) {
        // Binding to the base type makes the build fail if IconError no longer derives from
        // PlatformError.
        const PlatformError& error = c.error;
        EXPECT_STREQ(error.what(), c.text);
    }
}

} // namespace
} // namespace kv::sys
