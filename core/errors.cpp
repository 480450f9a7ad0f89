#include "errors.h"

namespace kv {
namespace {

// Built piece by piece: GCC 12 warns falsely about overlapping copies in a chain of `+`.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

} // namespace

ConvertError NotAnInteger(std::string_view text) {
    return ConvertError(Joined({"'", text, "' is not a valid integer value"}));
}

ListIndexError ListIndexOutOfBounds(long long index) {
    return ListIndexError(Joined({"List index out of bounds (", std::to_string(index), ")"}));
}

InvalidIndexError InvalidIndex() { return InvalidIndexError("Invalid index"); }

FileOpenError CannotOpenFile(std::string_view path, std::string_view systemText) {
    return FileOpenError(Joined({"Cannot open file \"", path, "\". ", systemText}));
}

FileCreateError CannotCreateFile(std::string_view path, std::string_view systemText) {
    return FileCreateError(Joined({"Cannot create file \"", path, "\". ", systemText}));
}

} // namespace kv
