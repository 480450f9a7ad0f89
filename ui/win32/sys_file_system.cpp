#include "sys_file_system.h"

#include "core/errors.h"
#include "sys/server_did_not_answer.h"
#include "sys/win32/error_text.h"
#include "sys/win32/handles.h"
#include "sys/win32/network_errors.h"
#include "sys/win32/text.h"
#include "ui/in_use_retry.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kv::win32 {
namespace {

// The errors of a file that another program holds open for a moment.
bool HeldByAnother(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        return true;
    default:
        return false;
    }
}

std::wstring Hex(std::uint32_t value) {
    std::wstring digits(8, L'0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value >>= 4)
        *digit = L"0123456789abcdef"[value & 0xF];
    return digits;
}

void Wait(int milliseconds) {
    Sleep(static_cast<DWORD>(milliseconds));
}

// Runs a call that reports failure by its result, retrying it while the file is held by
// another; the system's error code of the last failure is left in `error`.
template <class Call> bool CallRetryingWhileHeld(Call call, DWORD& error) {
    const ui::Attempt result = ui::RetryWhileInUse(
        [&] {
            if (call())
                return ui::Attempt::Done;
            error = GetLastError();
            return HeldByAnother(error) ? ui::Attempt::InUse : ui::Attempt::Failed;
        },
        Wait);
    return result == ui::Attempt::Done;
}

std::optional<DWORD> AttributesOf(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return attributes;
    const DWORD error = GetLastError();
    if (ServerGaveNoAnswer(error))
        throw ui::ServerDidNotAnswer(SystemErrorText(error));
    return std::nullopt;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Writes a whole buffer; false with the system's error code when it cannot.
bool WriteAll(HANDLE file, std::string_view content, DWORD& error) {
    constexpr std::size_t kChunk = 1 << 20;
    while (!content.empty()) {
        const auto size = static_cast<DWORD>(std::min(content.size(), kChunk));
        DWORD written = 0;
        if (!WriteFile(file, content.data(), size, &written, nullptr)) {
            error = GetLastError();
            return false;
        }
        content.remove_prefix(written);
    }
    return true;
}

// A new file beside a target, removed again unless it took the target's place.
class TemporaryFile {
public:
    // Picks a name that no other writer, in this process or on another computer, holds: the
    // creation refuses a name that exists. `error` holds the cause when no file could be made.
    TemporaryFile(const std::wstring& target, DWORD& error) {
        static unsigned counter = 0;
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::wstring path =
                target + L".~" + Hex(GetCurrentProcessId()) + Hex(GetTickCount()) + Hex(++counter) + L".tmp";
            UniqueHandle file = OwnFile(
                CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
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

// Whether the file could be deleted now, which is what a replacement needs of it: no reader
// holds it without sharing delete access.
bool Deletable(const std::wstring& path) {
    return static_cast<bool>(
        OwnFile(CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

// Puts the temporary file in the target's place in one step; false with the cause in the last
// error. ReplaceFileW keeps what belongs to the existing target (its attributes and
// permissions); a target that does not exist yet is moved into place. Wine's ReplaceFileW
// leaves a backup file of its own behind each time it finds the target held, so a held target
// is found out before it is asked.
bool PutInPlace(const std::wstring& temporary, const std::wstring& target) {
    if (!Exists(target))
        return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    return Deletable(target) && ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != FALSE;
}

} // namespace

bool Win32FileSystem::fileExists(const std::string& path) {
    const std::optional<DWORD> attributes = AttributesOf(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32FileSystem::folderExists(const std::string& path) {
    const std::optional<DWORD> attributes = AttributesOf(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string Win32FileSystem::readFile(const std::string& path) {
    const std::wstring name = Wide(path);
    UniqueHandle file;
    DWORD error = 0;
    // A writer that puts a new file in place can hold the name for a moment.
    const bool opened = CallRetryingWhileHeld(
        [&] {
            file = OwnFile(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
            return static_cast<bool>(file);
        },
        error);
    if (!opened)
        throw CannotOpenFile(path, SystemErrorText(error));

    std::string content;
    char chunk[64 * 1024];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr))
            throw CannotOpenFile(path, SystemErrorText(GetLastError()));
        if (read == 0)
            return content;
        content.append(chunk, read);
    }
}

void Win32FileSystem::replaceFile(const std::string& path, std::string_view content) {
    const std::wstring target = Wide(path);
    DWORD error = 0;
    TemporaryFile temporary(target, error);
    if (!temporary.created() || !WriteAll(temporary.handle(), content, error) || !temporary.finish(error))
        throw CannotCreateFile(path, SystemErrorText(error));
    if (!CallRetryingWhileHeld([&] { return PutInPlace(temporary.path(), target); }, error))
        throw CannotCreateFile(path, SystemErrorText(error));
    temporary.placed();
}

} // namespace kv::win32
