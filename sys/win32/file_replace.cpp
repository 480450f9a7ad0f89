#include "file_replace.h"

#include "core/temporary_files.h"
#include "kernel_and_icon_handles.h"
#include "retry.h"
#include "text.h"
#include "whole_file.h"

#include <chrono>
#include <cstdint>

namespace kv::sys::win32 {
namespace {

// What a replaced file keeps of its attributes; the rename brings the temporary's own. The
// read-only attribute never comes here: such a file is not replaced.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A new file beside a target, removed again unless it took the target's place.
class TemporaryFile {
public:
    // The creation refuses a name that exists, so no other writer's file is taken. `error` holds
    // the cause when no file could be made.
    TemporaryFile(const std::string& target, DWORD attributes, DWORD& error) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::wstring path = Wide(TemporaryNameBeside(target));
            UniqueHandle file = OwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                    attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr));
            if (file) {
                path_ = std::move(path);
                file_ = std::move(file);
                return;
            }
            error = GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                return;
        }
    }
    ~TemporaryFile() {
        file_.reset();
        if (!path_.empty() && !placed_)
            DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return !path_.empty(); }
    const std::wstring& path() const { return path_; }
    HANDLE handle() const { return file_.get(); }
    // Closes the file; the rename needs it closed. False with the cause when the last writes
    // could not be completed.
    bool finish(DWORD& error) {
        const bool flushed = FlushFileBuffers(file_.get()) != FALSE;
        if (!flushed)
            error = GetLastError();
        file_.reset();
        return flushed;
    }
    void placed() { placed_ = true; }

private:
    std::wstring path_;
    UniqueHandle file_;
    bool placed_ = false;
};

bool MoveOver(const std::wstring& from, const std::wstring& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

// How many times the waits of sys::RetryWhileInUse (71 ms in all) are gone through for the rename:
// a launcher holds the file only for the milliseconds of a read, so even many launchers that read
// at once leave a moment without a reader long before the second is over.
constexpr int kRenameRounds = 14;

// Puts the temporary in the target's place; false with the cause in `error`. One rename that
// replaces lets a reader meet the old file or the new one, never none, but Windows refuses it
// while any reader holds the target, whatever the reader shares, so it is tried again for a
// while. ReplaceFileW can replace a held file, because it moves the file aside first; it leaves a
// moment without the file, and a copy of the old one when it is cut short, which therefore gets a
// temporary's name, for a later save to remove. It serves a target that stays held, by a program
// that keeps it open.
bool PutInPlace(const std::string& target, const std::wstring& temporary, DWORD& error) {
    const std::wstring targetName = Wide(target);
    const auto rename = [&] { return MoveOver(temporary, targetName); };
    for (int round = 0; round < kRenameRounds; ++round) {
        if (CallRetryingWhile(HeldByAnother, rename, error))
            return true;
        if (!HeldByAnother(error))
            return false;
    }
    const std::wstring backup = Wide(TemporaryNameBeside(target));
    const auto replace = [&] {
        return ReplaceFileW(targetName.c_str(), temporary.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS,
                            nullptr, nullptr) != FALSE;
    };
    const bool replaced = CallRetryingWhile(HeldByAnother, replace, error);
    if (replaced)
        DeleteFileW(backup.c_str());
    else if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) // the old file went aside and no new one came
        MoveFileExW(backup.c_str(), targetName.c_str(), 0);
    return replaced;
}

// The unit of a FILETIME.
using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

std::uint64_t Ticks(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

} // namespace

bool WriteInPlace(const std::string& target, DWORD targetAttributes, std::string_view content, DWORD& error) {
    const DWORD kept = targetAttributes == INVALID_FILE_ATTRIBUTES ? 0 : targetAttributes & kKeptAttributes;
    TemporaryFile temporary(target, kept, error);
    if (!temporary.created() || !WriteWhole(temporary.handle(), content, error) || !temporary.finish(error) ||
        !PutInPlace(target, temporary.path(), error))
        return false;
    temporary.placed();
    return true;
}

void RemoveStaleTemporaries(const std::string& folder) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const std::uint64_t staleBefore = Ticks(now) - static_cast<std::uint64_t>(FileTicks(kStaleTemporaryAge).count());
    const std::wstring folderName = Wide(folder);
    WIN32_FIND_DATAW entry;
    const HANDLE found = FindFirstFileW((folderName + L"*.~*.tmp").c_str(), &entry);
    if (found == INVALID_HANDLE_VALUE)
        return;
    const UniqueSearch search(found);
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsTemporaryName(Narrow(entry.cFileName)) &&
            Ticks(entry.ftLastWriteTime) < staleBefore)
            DeleteFileW((folderName + entry.cFileName).c_str());
    } while (FindNextFileW(search.get(), &entry));
}

} // namespace kv::sys::win32
