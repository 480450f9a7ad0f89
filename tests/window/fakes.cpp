/*
 * Fakes of the file system, the local folder, the icons and the shell, all held in memory and
 * steered by fields that the tests set. MemoryFileSystem notes a call first, then runs the test's
 * hook where there is one, and only then fails or answers, so failed calls can be counted too. The
 * local folder and the icon system work on the files and folders behind files_. A picture is just
 * a string: it is stored behind a four-character prefix, becomes FakeIconData when decoded, and is
 * read back with PictureOf.
 */
#include "fakes.h"

#include "core/errors.h"
#include "sys/device_names.h"
#include "sys/server_did_not_answer.h"

#include <stdexcept>

namespace kv::test {
namespace {

// Searching backwards from position 0 looks at the start alone. An empty prefix fits every text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// As Windows sees it: after the last backslash or slash.
std::string ParentFolder(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    // The separator is dropped: C:\a.txt gives "C:", so the root of a drive stands in `folders`
    // without a backslash.
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

// The longest path that Windows takes, without the zero that ends it.
constexpr std::size_t kLongestPath = 259;

} // namespace

// Returns true or throws, never false, so callers can join it to their own lookup with &&. The
// hook runs after record has released its lock, so a hook that blocks does not stop other threads
// from recording or counting calls.
bool MemoryFileSystem::test(const char* operation, const std::string& path) {
    record(operation, path);
    if (beforeAnswer)
        beforeAnswer(path);
    // The added backslash keeps a server's name whole: when \\srv is down, \\srv2\x still answers.
    for (const std::string& server : downServers)
        if (StartsWith(path, server + "\\"))
            throw sys::ServerDidNotAnswer("The network path was not found.");
    if (failingTests.contains(path))
        throw std::runtime_error("The device is not ready.");
    return true;
}

bool MemoryFileSystem::fileExists(const std::string& path) {
    // As the Windows file system, which takes no device for a file and does not ask the system.
    if (sys::NamesADevice(path))
        return false;
    return test("file", path) && files.contains(path);
}

bool MemoryFileSystem::folderExists(const std::string& path) {
    return test("folder", path) && folders.contains(path);
}

// Does not go through test, so downServers and failingTests have no effect on reading. A missing
// file and an unreadable one fail alike.
std::string MemoryFileSystem::readFile(const std::string& path) {
    record("read", path);
    if (beforeAnswer)
        beforeAnswer(path);
    const auto found = files.find(path);
    if (found == files.end() || unreadable.contains(path))
        throw CannotOpenFile(path, "Access is denied.");
    return found->second;
}

// Recorded, but without the hook, so a test that holds answers back does not hold this one.
std::optional<FileStamp> MemoryFileSystem::stampOf(const std::string& path) {
    record("stamp", path);
    const auto found = files.find(path);
    if (found == files.end())
        return std::nullopt;
    return stampOfFile(path, found->second);
}

// Normally the time is a hash of the content, so rewriting the same content keeps the stamp. A
// path in coarseTimes takes its time from there instead: "abc" changed to "abd" then keeps both
// size and time, and the last field tells whether that time lies at least kCoarsestStampTime back.
FileStamp MemoryFileSystem::stampOfFile(const std::string& path, const std::string& content) const {
    if (const auto coarse = coarseTimes.find(path); coarse != coarseTimes.end())
        return FileStamp{content.size(), coarse->second, now - coarse->second >= kCoarsestStampTime.count()};
    return FileStamp{content.size(), static_cast<std::int64_t>(std::hash<std::string>{}(content))};
}

std::optional<std::vector<ListedFile>> MemoryFileSystem::listFiles(const std::string& folder) {
    if (!listsFolders)
        return std::nullopt;
    test("list", folder);
    const std::string parent = folder.ends_with('\\') ? folder.substr(0, folder.size() - 1) : folder;
    std::vector<ListedFile> listed;
    for (const auto& [path, content] : files)
        if (ParentFolder(path) == parent)
            listed.push_back({path.substr(parent.size() + 1), stampOfFile(path, content)});
    return listed;
}

void MemoryFileSystem::replaceFile(const std::string& path, std::string_view content) {
    record("write", path);
    if (beforeWrite)
        beforeWrite(path);
    // A path of 259 characters passes and one of 260 fails. Every refusal comes before the
    // assignment below, so the old content survives a failed write.
    if (path.size() > kLongestPath)
        throw CannotCreateFile(path, "The filename or extension is too long.");
    if (refusesWrite && refusesWrite(path))
        throw CannotCreateFile(path, "There is not enough space on the disk.");
    if (!folders.contains(ParentFolder(path)))
        throw CannotCreateFile(path, "The system cannot find the path specified.");
    files[path] = std::string(content);
}

void MemoryFileSystem::record(const char* operation, const std::string& path) {
    // Calls can come from a worker's thread as well as the window's, and the counting methods take
    // the same lock.
    const std::lock_guard<std::mutex> lock(callsMutex_);
    calls.push_back({operation, path});
}

int MemoryFileSystem::callsOn(const std::string& operation, const std::string& prefix) const {
    const std::lock_guard<std::mutex> lock(callsMutex_);
    int count = 0;
    for (const Call& call : calls)
        count += call.operation == operation && StartsWith(call.path, prefix);
    return count;
}

// Compares the whole path and ignores the operation, where callsOn takes a prefix.
bool MemoryFileSystem::touched(const std::string& path) const {
    const std::lock_guard<std::mutex> lock(callsMutex_);
    for (const Call& call : calls)
        if (call.path == path)
            return true;
    return false;
}

bool MemoryLocalFolder::available() {
    // The empty name makes the root itself, with the folders above it.
    makeSubfolder({});
    return true;
}

std::vector<std::string> MemoryLocalFolder::subfolders() {
    std::vector<std::string> names;
    for (const std::string& folder : files_.folders)
        if (StartsWith(folder, kRoot) && folder.find('\\', kRoot.size()) == std::string::npos)
            names.push_back(folder.substr(kRoot.size()));
    return names;
}

void MemoryLocalFolder::makeSubfolder(const std::string& name) {
    // Every folder on the way, as the system makes them.
    const std::string path = kRoot + name;
    // Adds the part before each backslash: for the name a\b this makes a, and the last insert
    // makes a\b. A path that ends in a backslash is complete after the loop.
    for (std::size_t end = path.find('\\'); end != std::string::npos; end = path.find('\\', end + 1))
        files_.folders.insert(path.substr(0, end));
    if (path.back() != '\\')
        files_.folders.insert(path);
}

void MemoryLocalFolder::removeSubfolder(const std::string& name) {
    const std::string folder = kRoot + name;
    // With the backslash, removing "a" leaves "ab" alone. Files go together with the folders, as
    // nothing else ties the two sets to each other.
    const auto within = [&folder](const std::string& path) {
        return path == folder || StartsWith(path, folder + "\\");
    };
    std::erase_if(files_.folders, within);
    std::erase_if(files_.files, [&](const auto& entry) { return within(entry.first); });
}

sys::Icon FakeIcon(const std::string& picture) {
    return sys::Icon(std::make_shared<const FakeIconData>(picture));
}

// An icon that holds no FakeIconData gives an empty string.
std::string PictureOf(const sys::Icon& icon) {
    const auto* data = icon.as<FakeIconData>();
    return data ? data->picture : std::string();
}

std::string IcoFile(const std::string& picture) {
    return "ICO:" + picture;
}
std::string ProgramFile(const std::string& picture) {
    return "EXE:" + picture;
}

int FakeImageList::add(const sys::Icon& icon) {
    // Refused before the list grows, so the indexes already given out stay valid.
    if (icon.empty())
        throw sys::CannotAddIcon();
    icons.push_back(icon);
    return count() - 1;
}

sys::Icon FakeImageList::iconAt(int index) const {
    if (index < 0 || index >= count())
        throw sys::NoImageAtIndex(index);
    return icons[static_cast<std::size_t>(index)];
}

// The read is recorded like any other and may throw before a size is noted.
sys::Icon FakeIconSystem::loadFile(const std::string& path, int pixels) {
    return decodeListIcon(files_.readFile(path), path, pixels);
}

sys::Icon FakeIconSystem::decodeListIcon(const std::string& content, const std::string& path, int pixels) {
    // Noted before the check, so a size counts as asked even when the content is refused.
    sizesAsked.push_back(pixels);
    if (!StartsWith(content, "ICO:"))
        throw sys::InvalidIconFile(path);
    return FakeIcon(content.substr(4));
}

sys::ProgramIcon FakeIconSystem::firstIconOf(const std::string& file, int pixels) {
    programsAsked.push_back(file);
    sizesAsked.push_back(pixels);
    // Looks straight into the files, so the lookup leaves no call and runs no hook. The program
    // without an icon is told by its exact content, and must be sorted out before the prefix is
    // cut off as a picture.
    const auto found = files_.files.find(file);
    if (found == files_.files.end() || !StartsWith(found->second, "EXE:"))
        return {sys::ProgramIconKind::NotProgram, {}};
    if (found->second == kProgramWithoutIcon)
        return {sys::ProgramIconKind::None, {}};
    return {sys::ProgramIconKind::Icon, FakeIcon(found->second.substr(4))};
}

void FakeIconSystem::saveFile(const sys::Icon& icon, const std::string& path) {
    // Checked before the write, so an icon without a picture leaves no file. The write then meets
    // every refusal of replaceFile.
    if (icon.as<FakeIconData>() == nullptr)
        throw sys::IconError("no picture");
    files_.replaceFile(path, IcoFile(PictureOf(icon)));
}

std::uint32_t ScriptedShell::open(sys::WindowHandle owner, const std::string& file, const std::string& parameters) {
    // Noted before the answer is made, so the call is on record whatever answer() does.
    calls.push_back({owner, file, parameters});
    return answer();
}

} // namespace kv::test
