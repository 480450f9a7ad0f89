#pragma once
// The example menu that the file format is defined by: the group Tools holding the item Editor,
// then the item Mail. Tests of every layer that writes "menu.ini" compare against these bytes.

#include <string>

namespace kv::test {

inline const std::string kExampleMenuItems = "[0]\r\n"
                                             "name=Tools\r\n"
                                             "command=\r\n"
                                             "parametr=\r\n"
                                             "pathCheck=\r\n"
                                             "parentIndex=-1\r\n"
                                             "\r\n"
                                             "[1]\r\n"
                                             "name=Editor\r\n"
                                             "command=%SystemRoot%\\notepad.exe\r\n"
                                             "parametr=\r\n"
                                             "pathCheck=\r\n"
                                             "parentIndex=0\r\n"
                                             "\r\n"
                                             "[2]\r\n"
                                             "name=Mail\r\n"
                                             "command=D:\\Mail\\mail.exe\r\n"
                                             "parametr=/check\r\n"
                                             "pathCheck=D:\\Mail\r\n"
                                             "parentIndex=-1\r\n"
                                             "\r\n";

// GLOBAL as the configurator writes it with an interval of 10 and the default icon name.
inline const std::string kExampleConfiguratorGlobal = "[GLOBAL]\r\n"
                                                      "Count=3\r\n"
                                                      "UpdateInterval=10\r\n"
                                                      "Ico=kvilon.ico\r\n"
                                                      "\r\n";

} // namespace kv::test
