#pragma once
// "menu.ini": one numbered section per node in pre-order, and the section GLOBAL.

#include "file_system.h"
#include "ini_image.h"
#include "menu_tree.h"
#include "sinks.h"

#include <cstddef>
#include <functional>
#include <string>

namespace kv {

// How much of a file the reader takes, so that a damaged or hand-made file cannot exhaust memory,
// time or the stack of the tree control, while no item section that a real menu holds is lost:
// - It reads every item section below "Count" that the file holds, with the empty items that the
//   format gives for the missing sections before it. Item sections are those named by a number
//   as the saver writes it (decimal, no sign, no leading zeros): no other name is looked up.
// - After the highest such section it creates at most kMaxItemsBeyondSections further items, so
//   that a "Count" far above the sections cannot stand for items of that file.
// - A menu holds at most kMaxMenuItems items, 2.6 times the largest menu that we benchmark and
//   some 60 MB of empty items, so that a tiny file with one section numbered in the billions
//   cannot either.
// - An item that would stand at level kMaxMenuDepth or deeper (a root is at level 0) is not
//   added: no real menu is that deep, and the tree control freezes or overflows its stack on it.
// Each bound ends the reading where it is reached, with no error; the items before it stay.
inline constexpr std::size_t kMaxItemsBeyondSections = 1024;
inline constexpr std::size_t kMaxMenuItems = 262144;
inline constexpr std::size_t kMaxMenuDepth = 1000;

// Writes `node`, its following siblings and all their descendants, in pre-order, each into the
// section named by its absolute index. The image refers to the texts of the nodes rather than
// copy them: it is written out before the tree changes or goes.
void SaveNodesToIni(IniImage& ini, const MenuTree& tree, const MenuNode* node);

// Reads the "Count" item sections, as far as the bounds above allow, into the empty tree, telling
// `status` each item's name before its node is added. A "parentIndex" that names no node of the
// tree built so far stops the reading with InvalidIndexError; the items added before it stay.
// Costs O(n log n) for any order of items, O(n) in the saver's order.
void ReadMenuItems(const IniImage& ini, MenuTree& tree, const StatusSink& status);

// The file as an image: empty when the file does not exist, FileOpenError when it cannot be read.
IniImage OpenIniFile(FileSystem& files, const std::string& path);

// The file steps of saving the menu: opens the chosen file, writes the tree and "Count" into its
// image, lets `writeGlobals` add what the program keeps there, and replaces the file. An error
// of `writeGlobals` leaves the file untouched.
void SaveMenuFile(FileSystem& files, const std::string& path, const MenuTree& tree,
                  const std::function<void(IniImage&)>& writeGlobals = {});

} // namespace kv
