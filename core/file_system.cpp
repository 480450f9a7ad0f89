#include "file_system.h"

#include "cp1251.h"
#include "errors.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

namespace kv {
namespace {

std::string SystemText(const std::error_code& error) { return Utf8ToCp1251(error.message()); }

std::string SystemText(int errnoValue) { return SystemText(std::error_code(errnoValue, std::generic_category())); }

// A name beside the target that no other writer, here or on another computer, will pick.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned long long seed = [] {
        std::random_device device;
        return (static_cast<unsigned long long>(device()) << 32) ^ device();
    }();
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".~%016llx%04x.tmp", seed, counter++ & 0xFFFFu);
    std::filesystem::path temporary = target;
    temporary += suffix;
    return temporary;
}

} // namespace

std::filesystem::path NativePath(std::string_view path) {
#ifdef _WIN32
    const std::u16string wide = Cp1251ToUtf16(path);
    return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
#else
    std::string utf8 = Cp1251ToUtf8(path);
    for (char& c : utf8)
        if (c == '\\')
            c = '/';
    return std::filesystem::path(utf8);
#endif
}

bool StdFileSystem::fileExists(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(NativePath(path), error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool StdFileSystem::folderExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(NativePath(path), error);
}

std::string StdFileSystem::readFile(const std::string& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    if (!in)
        throw CannotOpenFile(path, SystemText(errno));
    try {
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            throw CannotOpenFile(path, SystemText(errno));
        return content;
    } catch (const std::ios_base::failure& failure) {
        // The stream buffer reports a failed read by throwing, whatever the stream's exception
        // mask; a folder, for one, opens for reading on Linux and fails only when it is read.
        throw CannotOpenFile(path, SystemText(failure.code()));
    }
}

void StdFileSystem::replaceFile(const std::string& path, std::string_view content) {
    const std::filesystem::path target = NativePath(path);
    const std::filesystem::path temporary = TemporaryBeside(target);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw CannotCreateFile(path, SystemText(errno));
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            const int cause = errno;
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw CannotCreateFile(path, SystemText(cause));
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw CannotCreateFile(path, SystemText(error));
    }
}

} // namespace kv
