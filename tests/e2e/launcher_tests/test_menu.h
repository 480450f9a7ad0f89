#pragma once
// The menu that the launcher's tests give it: programs that exist under Wine, programs and
// check paths that do not, groups, and a program of the test's own folder that leaves a marker
// when it starts. Environment references are part of it: KV_E2E_FOLDER names the test's folder
// (the runner sets it), KV_E2E_WORD is set by the test for the launcher to pass on. Icons are
// looked for under commands as they stand, references unexpanded: only the one command written
// without a reference gives its program's icon.

#include <string_view>

#include "driver/wide_text.h"

namespace e2e::test_menu {

// The item sections, with plain line feeds, as the menu file and every save of it hold them.
inline constexpr std::string_view kItems = R"([0]
name=Маркер
command=%KV_E2E_FOLDER%\started.exe
parametr=из меню %KV_E2E_WORD%
pathCheck=
parentIndex=-1

[1]
name=Нет такой программы
command=C:\Нет такой папки\программа.exe
parametr=
pathCheck=
parentIndex=-1

[2]
name=Стандартные
command=
parametr=
pathCheck=
parentIndex=-1

[3]
name=Блокнот
command=%WINDIR%\notepad.exe
parametr=
pathCheck=%SystemRoot%\system32
parentIndex=2

[4]
name=Пропавший редактор
command=%WINDIR%\нет-такого-редактора.exe
parametr=
pathCheck=
parentIndex=2

[5]
name=Проверка пути
command=C:\windows\notepad.exe
parametr=
pathCheck=C:\Нет такой папки
parentIndex=2

[6]
name=Офис
command=
parametr=
pathCheck=
parentIndex=-1

[7]
name=Текстовый процессор
command=C:\Program Files\Office\winword.exe
parametr=
pathCheck=
parentIndex=6

)"_cp;

// The configurator's GLOBAL section: a launcher neither reads nor writes its last two keys.
inline constexpr std::string_view kConfiguratorGlobal = "[GLOBAL]\nCount=8\nUpdateInterval=10\nIco=kvilon.ico\n\n";
inline constexpr std::string_view kLauncherGlobal = "[GLOBAL]\nCount=8\n\n";

// Every item, as setup mode shows them.
inline constexpr std::string_view kWholeOutline = R"(Маркер
Нет такой программы
Стандартные
  Блокнот
  Пропавший редактор
  Проверка пути
Офис
  Текстовый процессор
)"_cp;

// What this computer can start: missing programs and check paths gone, groups kept.
inline constexpr std::string_view kPrunedOutline = R"(Маркер
Стандартные
  Блокнот
Офис
)"_cp;

inline constexpr std::string_view kMarkerItem = "Маркер"_cp;
inline constexpr std::string_view kWordVariable = "KV_E2E_WORD";
inline constexpr std::string_view kWord = "слово"_cp;
// What the marker program receives: the parameters with the reference expanded.
inline constexpr std::string_view kMarkerArguments = "из меню слово"_cp;

} // namespace e2e::test_menu
