#include "dead_server_cache.h"

#include "core/cp1251.h"
#include "server_did_not_answer.h"

namespace kv::ui {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool StartsWithDrive(std::string_view path) {
    return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':';
}

// "UNC" followed by a separator, in any case.
bool StartsWithUnc(std::string_view path) {
    return path.size() >= 4 && EqualsIgnoreCase(path.substr(0, 3), "UNC") && IsSeparator(path[3]);
}

std::string ServerAt(std::string_view rest) {
    std::size_t end = 0;
    while (end < rest.size() && !IsSeparator(rest[end]))
        ++end;
    return FoldedText(rest.substr(0, end));
}

} // namespace

std::string NetworkPlaceOf(std::string_view path) {
    if (StartsWithDrive(path))
        return FoldedText(path.substr(0, 2));
    if (path.size() < 2 || !IsSeparator(path[0]) || !IsSeparator(path[1]))
        return {};
    std::string_view rest = path.substr(2);
    // \\?\ and \\.\ lead to the namespaces of the system: a drive, a UNC path or a device.
    if (rest.size() >= 2 && (rest[0] == '?' || rest[0] == '.') && IsSeparator(rest[1])) {
        rest.remove_prefix(2);
        if (StartsWithDrive(rest))
            return FoldedText(rest.substr(0, 2));
        if (StartsWithUnc(rest))
            return ServerAt(rest.substr(4));
        return {};
    }
    return ServerAt(rest);
}

bool DeadServerCache::fileExists(const std::string& path) {
    return test(path, &FileSystem::fileExists);
}

bool DeadServerCache::folderExists(const std::string& path) {
    return test(path, &FileSystem::folderExists);
}

bool DeadServerCache::answered(const std::string& path) const {
    return !dead_.contains(NetworkPlaceOf(path));
}

std::optional<FileStamp> DeadServerCache::stampOf(const std::string& path) {
    if (!answered(path))
        return std::nullopt;
    return waiter_.run(files_, &FileSystem::stampOf, path);
}

bool DeadServerCache::test(const std::string& path, bool (FileSystem::*question)(const std::string&)) {
    const std::string place = NetworkPlaceOf(path);
    if (!place.empty() && dead_.contains(place))
        return false;
    try {
        return waiter_.run(files_, question, path);
    } catch (const ServerDidNotAnswer&) {
        if (!place.empty())
            dead_.insert(place);
        return false;
    }
}

} // namespace kv::ui
