/*
 * Writes the generated menu texts to disk, three files for each size in kMenuSizes: the plain menu
 * and the two hand-edited orders. The names come from the same two path functions that the
 * benchmarks call when they are registered, so writer and readers agree on them.
 */
#include "menu_files.h"

#include <fstream>

namespace kv::bench {
namespace {

void WriteFile(const std::string& path, const std::string& text) {
    // Binary mode keeps the line ends as they are in the text. The stream is a temporary, so the
    // file is closed when this statement ends.
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

std::string MenuFilePath(const std::string& folder, std::size_t items) {
    return folder + "/menu-" + std::to_string(items) + ".ini";
}

std::string HandEditedMenuFilePath(const std::string& folder, std::size_t items, HandEditedOrder order) {
    const char* kind = order == HandEditedOrder::UnderFirstOfTwoRoots ? "under-first-root" : "alternating";
    return folder + "/menu-hand-edited-" + kind + "-" + std::to_string(items) + ".ini";
}

void WriteMenuFiles(const std::string& folder) {
    for (std::size_t items : kMenuSizes) {
        WriteFile(MenuFilePath(folder, items), MenuText(items));
        for (HandEditedOrder order : {HandEditedOrder::UnderFirstOfTwoRoots, HandEditedOrder::AlternatingDepths})
            WriteFile(HandEditedMenuFilePath(folder, items, order), HandEditedMenuText(items, order));
    }
}

} // namespace kv::bench
