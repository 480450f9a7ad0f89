/*
 * Answers file and folder questions while remembering which servers or drives failed to answer. A
 * path is first reduced to its network place; test and listFiles give up at once when that place
 * is marked dead, and otherwise ask through the waiter, where a ServerDidNotAnswer marks the
 * place. During a refresh, test also keeps its answers by path. One mutex guards the dead places
 * and the answers, and it is not held across a call through the waiter, since messages that run
 * meanwhile may ask this cache again.
 */
#include "dead_server_cache.h"

#include "core/cp1251.h"
#include "server_did_not_answer.h"

namespace kv::sys {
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

// Takes the text up to the first separator, or all of it when there is none: "Srv\data" and "SRV"
// give the same folded name.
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
        // For \\?\UNC\Srv\data this leaves UNC\Srv\data; skipping four more characters leaves
        // Srv\data, so the place equals that of \\Srv\data.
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

void DeadServerCache::replaceFile(const std::string& path, std::string_view content) {
    {
        const std::lock_guard lock(mutex_);
        answers_.erase(path);
    }
    waiter_.run(files_, &FileSystem::replaceFile, path, std::string(content));
}

bool DeadServerCache::answered(const std::string& path) const {
    // A path without a network place always counts as answered, because markDead never stores the
    // empty place.
    return !deadAt(NetworkPlaceOf(path));
}

void DeadServerCache::reset() {
    const std::lock_guard lock(mutex_);
    dead_.clear();
}

DeadServerCache::Refresh DeadServerCache::refreshing() {
    return Refresh(*this);
}

void DeadServerCache::remember(bool on) {
    const std::lock_guard lock(mutex_);
    remembering_ = on;
    // Cleared both when remembering starts and when it ends, so no answer outlives its refresh.
    answers_.clear();
}

bool DeadServerCache::deadAt(const std::string& place) const {
    const std::lock_guard lock(mutex_);
    return dead_.contains(place);
}

void DeadServerCache::markDead(const std::string& place) {
    const std::lock_guard lock(mutex_);
    // One empty entry would make answered() false for all relative and device paths.
    if (!place.empty())
        dead_.insert(place);
}

std::optional<FileStamp> DeadServerCache::stampOf(const std::string& path) {
    if (!answered(path))
        return std::nullopt;
    return waiter_.run(files_, &FileSystem::stampOf, path);
}

std::optional<std::vector<ListedFile>> DeadServerCache::listFiles(const std::string& folder) {
    const std::string place = NetworkPlaceOf(folder);
    if (!place.empty() && deadAt(place))
        return std::nullopt;
    try {
        return waiter_.run(files_, &FileSystem::listFiles, folder);
    } catch (const ServerDidNotAnswer&) {
        markDead(place);
        return std::nullopt;
    }
}

bool DeadServerCache::test(const std::string& path, Question question) {
    const std::string place = NetworkPlaceOf(path);
    // The two questions have separate slots: a path known not to be a file is still asked about as
    // a folder.
    const auto slot = [question](Answers& answers) -> std::optional<bool>& {
        return question == &FileSystem::folderExists ? answers.folder : answers.file;
    };
    {
        const std::lock_guard lock(mutex_);
        // Looked at before the remembered answers, so an earlier yes gives way to no once the
        // server is dead.
        if (!place.empty() && dead_.contains(place))
            return false;
        if (const auto known = answers_.find(path); known != answers_.end() && slot(known->second))
            return *slot(known->second);
    }
    bool answer = false;
    try {
        answer = waiter_.run(files_, question, path);
    } catch (const ServerDidNotAnswer&) {
        markDead(place);
        // This no is not stored by path; it lasts through the dead mark and goes with reset().
        return false;
    }
    const std::lock_guard lock(mutex_);
    if (remembering_)
        slot(answers_[path]) = answer;
    return answer;
}

} // namespace kv::sys
