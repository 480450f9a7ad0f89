#include "file_system.h"

#include "cp1251.h"
#include "errors.h"
#include "temporary_files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string SystemText(const std::error_code& error) {
    return Utf8ToCp1251(error.message());
}

std::string SystemText(int errnoValue) {
    return SystemText(std::error_code(errnoValue, std::generic_category()));
}

// Only a regular file holds a menu or an icon: a FIFO would block the reader until someone writes
// to it, and a device such as /dev/null reads as an empty file.
std::error_code WhyNoRegularFile(const fs::file_status& status) {
    return std::make_error_code(fs::is_directory(status) ? std::errc::is_a_directory : std::errc::no_such_device);
}

// No write permission for anyone: the counterpart of Windows' read-only attribute, and what
// "chmod a-w" makes. It is looked at because root may write any file and a rename asks only for
// the rights on the folder.
bool WriteProtected(const fs::file_status& status) {
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & anyWrite) == fs::perms::none;
}

// The temporaries that saves left behind in the folder when they were cut short. The removal is
// a courtesy: whatever fails in it leaves the save as it was.
void RemoveStaleTemporaries(const std::string& folder) {
    const fs::file_time_type staleBefore = fs::file_time_type::clock::now() - kStaleTemporaryAge;
    std::error_code error;
    for (fs::directory_iterator entry(NativePath(folder), error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryName(Utf8ToCp1251(entry->path().filename().string())) && entry->is_regular_file(ignored) &&
            entry->last_write_time(ignored) < staleBefore)
            fs::remove(entry->path(), ignored);
    }
}

FileStamp StampOf(std::uintmax_t size, fs::file_time_type changed) {
    return {size, static_cast<std::int64_t>(changed.time_since_epoch().count()),
            fs::file_time_type::clock::now() - changed >= kCoarsestStampTime};
}

} // namespace

fs::path NativePath(std::string_view path) {
#ifdef _WIN32
    const std::u16string wide = Cp1251ToUtf16(path);
    return fs::path(std::wstring(wide.begin(), wide.end()));
#else
    std::string utf8 = Cp1251ToUtf8(path);
    for (char& c : utf8)
        if (c == '\\')
            c = '/';
    return fs::path(utf8);
#endif
}

bool StdFileSystem::fileExists(const std::string& path) {
    if (HoldsAZero(path))
        return false;
    std::error_code error;
    return fs::is_regular_file(NativePath(path), error);
}

bool StdFileSystem::folderExists(const std::string& path) {
    if (HoldsAZero(path))
        return false;
    std::error_code error;
    return fs::is_directory(NativePath(path), error);
}

std::optional<FileStamp> StdFileSystem::stampOf(const std::string& path) {
    if (HoldsAZero(path))
        return std::nullopt;
    const fs::path file = NativePath(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    const fs::file_time_type changed = fs::last_write_time(file, error);
    if (error)
        return std::nullopt;
    return StampOf(size, changed);
}

std::optional<std::vector<ListedFile>> StdFileSystem::listFiles(const std::string& folder) {
    if (HoldsAZero(folder))
        return std::nullopt;
    std::error_code error;
    fs::directory_iterator entry(NativePath(folder), error);
    // A folder that is not there holds no files.
    if (error == std::errc::no_such_file_or_directory)
        return std::vector<ListedFile>{};
    if (error)
        return std::nullopt;
    std::vector<ListedFile> listed;
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        std::error_code unreadable;
        // As the file test counts files: a link counts as what it leads to.
        if (!entry->is_regular_file(unreadable))
            continue;
        const std::uintmax_t size = entry->file_size(unreadable);
        const fs::file_time_type changed = entry->last_write_time(unreadable);
        if (!unreadable)
            listed.push_back({Utf8ToCp1251(entry->path().filename().string()), StampOf(size, changed)});
    }
    if (error)
        return std::nullopt;
    return listed;
}

std::string StdFileSystem::readFile(const std::string& path) {
    if (HoldsAZero(path))
        throw CannotOpenFile(ZerosShown(path), SystemText(ENOENT));
    const fs::path file = NativePath(path);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error)
        throw CannotOpenFile(path, SystemText(error));
    if (!fs::is_regular_file(status))
        throw CannotOpenFile(path, SystemText(WhyNoRegularFile(status)));
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        throw CannotOpenFile(path, SystemText(errno));
    try {
        // One read of the size that the file has when it is opened, straight into the text.
        const std::streamoff size = in.tellg();
        in.seekg(0);
        std::string content(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)), '\0');
        in.read(content.data(), static_cast<std::streamsize>(content.size()));
        if (in.bad())
            throw CannotOpenFile(path, SystemText(errno));
        content.resize(static_cast<std::size_t>(in.gcount()));
        return content;
    } catch (const std::ios_base::failure& failure) {
        // The stream buffer reports a failed read by throwing, whatever the stream's exception
        // mask.
        throw CannotOpenFile(path, SystemText(failure.code()));
    }
}

void StdFileSystem::replaceFile(const std::string& path, std::string_view content) {
    if (HoldsAZero(path))
        throw CannotCreateFile(ZerosShown(path), SystemText(ENOENT));
    const fs::path target = NativePath(path);
    std::error_code missing;
    const fs::file_status old = fs::status(target, missing);
    const bool replacing = fs::exists(old);
    if (replacing && !fs::is_regular_file(old))
        throw CannotCreateFile(path, SystemText(WhyNoRegularFile(old)));
    if (replacing && WriteProtected(old))
        throw CannotCreateFile(path, SystemText(std::make_error_code(std::errc::permission_denied)));

    const fs::path temporary = NativePath(TemporaryNameBeside(path));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw CannotCreateFile(path, SystemText(errno));
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            const int cause = errno;
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw CannotCreateFile(path, SystemText(cause));
        }
    }
    std::error_code error;
    // The new file takes the permissions of the one it replaces, not those of a new file.
    if (replacing)
        fs::permissions(temporary, old.permissions(), fs::perm_options::replace, error);
    if (!error)
        fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw CannotCreateFile(path, SystemText(error));
    }
    sweeps_.sweepFolderOf(path, RemoveStaleTemporaries);
}

} // namespace kv
