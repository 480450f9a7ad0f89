/*
 * Builds the errors with fixed texts and reads the text of the one being handled; the builders
 * return the error, and throwing it is left to the caller.
 */
#include "errors.h"

namespace kv {

ConvertError NotAnInteger(std::string_view text) {
    return ConvertError("'" + std::string(text) + "' is not a valid integer value");
}

ListIndexError ListIndexOutOfBounds(long long index) {
    return ListIndexError("List index out of bounds (" + std::to_string(index) + ")");
}

InvalidIndexError InvalidIndex() {
    return InvalidIndexError("Invalid index");
}

FileOpenError CannotOpenFile(std::string_view path, std::string_view systemText) {
    return FileOpenError("Cannot open file \"" + std::string(path) + "\". " + std::string(systemText));
}

FileCreateError CannotCreateFile(std::string_view path, std::string_view systemText) {
    return FileCreateError("Cannot create file \"" + std::string(path) + "\". " + std::string(systemText));
}

// The bare throw raises the current exception again to learn its type. With none being handled it
// would end the program through std::terminate.
std::string CurrentErrorText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

} // namespace kv
