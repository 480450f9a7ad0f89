#pragma once
// "menu.ini": one numbered section per node in pre-order, and the section GLOBAL.

#include "file_system.h"
#include "ini_image.h"
#include "menu_tree.h"

#include <cstddef>
#include <functional>
#include <string>

namespace kv {

using StatusSink = std::function<void(const std::string& text)>;

// A "Count" far above the sections that a file holds cannot stand for items of that file: the
// reader creates the empty items that the format gives for missing sections only up to this
// many beyond the sections present, so that a damaged count cannot exhaust memory or time.
inline constexpr std::size_t kMaxItemsBeyondSections = 1024;

// Writes `node`, its following siblings and all their descendants, in pre-order, each into the
// section named by its absolute index.
void SaveNodesToIni(IniImage& ini, const MenuTree& tree, const MenuNode* node);

// Reads the "Count" item sections into the empty tree, telling `status` each item's name before
// its node is added. A "parentIndex" that names no node of the tree built so far stops the
// reading with InvalidIndexError; the items added before it stay.
void ReadMenuItems(const IniImage& ini, MenuTree& tree, const StatusSink& status);

// The file as an image: empty when the file does not exist, FileOpenError when it cannot be read.
IniImage OpenIniFile(FileSystem& files, const std::string& path);

// The file steps of saving the menu: opens the chosen file, writes the tree and "Count" into its
// image, lets `writeGlobals` add what the program keeps there, and replaces the file. An error
// of `writeGlobals` leaves the file untouched.
void SaveMenuFile(FileSystem& files, const std::string& path, const MenuTree& tree,
                  const std::function<void(IniImage&)>& writeGlobals = {});

} // namespace kv
