/*
 * Checks the import reader against small PE32+ images built in memory: intact ones must give the
 * DLL names in table order, while spoilt or cut ones must throw FormatError. Each test takes its
 * image from test::Image, and some overwrite header fields through Put16 and Put32 or cut the
 * bytes short before ImportedDlls reads them.
 */
#include "pe_imports.h"

#include "test_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace kv::pe {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ImportedDlls, ReadsTheImportsAndThenTheDelayedImportsAsSpelt) {
    const auto image = test::Image({{"KERNEL32.dll", "UxTheme.dll"}, {"VERSION.dll"}});
    EXPECT_THAT(ImportedDlls(image), ElementsAre("KERNEL32.dll", "UxTheme.dll", "VERSION.dll"));
}

TEST(ImportedDlls, FindsNothingInAnImageWithoutImportTables) {
    EXPECT_THAT(ImportedDlls(test::Image({})), IsEmpty());
}

// The loader reads no directory past the count that the header gives.
TEST(ImportedDlls, IgnoresDirectoriesPastTheirCount) {
    auto image = test::Image({{"KERNEL32.dll"}, {"VERSION.dll"}});
    // A count of 2 leaves directories 0 and 1: the imports at index 1 still count, the delayed
    // imports at index 13 no longer do.
    test::Put32(image, test::kDirectoryCountAt, 2);
    EXPECT_THAT(ImportedDlls(image), ElementsAre("KERNEL32.dll"));
}

// A file that the reader does not understand must fail the check, never pass it with fewer
// DLLs than the loader would load.
TEST(ImportedDlls, RefusesWhatItCannotRead) {
    const struct {
        const char* fault;
        test::Tables tables;
        std::function<void(std::vector<unsigned char>&)> spoil;
    } cases[] = {
        {"no MZ header", {{"KERNEL32.dll"}, {}}, [](auto& image) { image[0] = 'X'; }},
        {"no PE signature", {{"KERNEL32.dll"}, {}}, [](auto& image) { image[test::kPeSignatureAt] = 'X'; }},
        {"a 32-bit image",
         {{"KERNEL32.dll"}, {}},
         [](auto& image) { test::Put16(image, test::kOptionalMagicAt, 0x10B); }},
        {"imports outside every section",
         {{"KERNEL32.dll"}, {}},
         [](auto& image) { test::Put32(image, test::kImportDirectoryAt, 0x9000); }},
        {"delayed imports by address", {{"KERNEL32.dll"}, {"VERSION.dll"}, 0}, [](auto&) {}},
    };
    for (const auto& c : cases) {
        // A fresh image for each case keeps the faults apart. The last case spoils nothing here:
        // its fault is the attribute value 0, which Image writes into the delay descriptor.
        auto image = test::Image(c.tables);
        c.spoil(image);
        EXPECT_THROW(ImportedDlls(image), FormatError) << c.fault;
    }
}

TEST(ImportedDlls, RefusesEveryTruncatedFile) {
    const auto image = test::Image({{"KERNEL32.dll", "USER32.dll"}, {"VERSION.dll"}});
    // The image ends with the closing zero of "VERSION.dll", so even a cut of one byte leaves that
    // name open.
    for (std::size_t size = 0; size < image.size(); ++size)
        EXPECT_THROW(ImportedDlls(std::span(image).first(size)), FormatError) << size << " bytes";
}

} // namespace
} // namespace kv::pe
