#pragma once
// The platform errors that the menu quotes to the user. Their texts are fixed: users and
// administrators know them, so every layer raises these and nothing else for the same faults.

#include <stdexcept>
#include <string>
#include <string_view>

namespace kv {

// An error whose what() is the Windows-1251 text that the default error report shows.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& text) : std::runtime_error(text) {}
};

class ConvertError : public PlatformError {
    using PlatformError::PlatformError;
};
class ListIndexError : public PlatformError {
    using PlatformError::PlatformError;
};
class InvalidIndexError : public PlatformError {
    using PlatformError::PlatformError;
};
class FileOpenError : public PlatformError {
    using PlatformError::PlatformError;
};
class FileCreateError : public PlatformError {
    using PlatformError::PlatformError;
};

// A file call given up because the program is ending while it still has no answer. No step turns
// it into a message or counts it as a missing file: it ends the walk that made the call.
class CallAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "the program is ending"; }
};

// Inside a catch block: the text of the error being handled, empty for one that is no
// std::exception.
std::string CurrentErrorText();

// "'%s' is not a valid integer value"
ConvertError NotAnInteger(std::string_view text);
// "List index out of bounds (%d)"
ListIndexError ListIndexOutOfBounds(long long index);
// "Invalid index"
InvalidIndexError InvalidIndex();
// "Cannot open file "%s". %s" with the system's own text for the cause.
FileOpenError CannotOpenFile(std::string_view path, std::string_view systemText);
// "Cannot create file "%s". %s"
FileCreateError CannotCreateFile(std::string_view path, std::string_view systemText);

} // namespace kv
