// The configurator, kvilon_config.exe, driven the way an administrator uses it: the whole menu
// in setup mode, items added and moved through the item editor and saved, test mode and back, a
// caption edited in place, the About box and the older list form.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "core/ini_image.h"
#include "driver/dialogs.h"
#include "driver/files.h"
#include "driver/messages.h"
#include "driver/screenshot.h"
#include "driver/status_bar.h"
#include "driver/text_extent.h"
#include "driver/tree_view.h"
#include "driver/user_input.h"
#include "driver/wide_text.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "support/bitmap_file.h"
#include "support/e2e_test.h"
#include "support/matchers.h"

namespace e2e {
namespace {

using ::testing::Ne;

// The name serves twice: it starts the program, and through InFolder it names the executable whose
// version resource the About box test reads.
constexpr std::string_view kProgram = "kvilon_config.exe";
// This is the caption of a freshly started window. After a trip to test mode and back the caption
// reads differently, so a lookup by this text suits the start of a test.
constexpr std::string_view kStartCaption = "КВИЛОН. Конфигуратор"_cp;

// A group with a program that every Wine prefix has and one that no computer has, and a root
// item whose drive is missing too.
constexpr std::string_view kMenu = "[0]\r\nname=Tools\r\ncommand=\r\nparentIndex=-1\r\n"
                                   "[1]\r\nname=Editor\r\ncommand=C:\\windows\\notepad.exe\r\nparentIndex=0\r\n"
                                   "[2]\r\nname=Ghost\r\ncommand=C:\\missing\\ghost.exe\r\nparentIndex=0\r\n"
                                   "[3]\r\nname=Mail\r\ncommand=Q:\\Mail\\mail.exe\r\nparentIndex=-1\r\n"
                                   "[GLOBAL]\r\nCount=4\r\n";
// TreeOutline's form: one line per item, two spaces of indent per level, a newline after the last
// item too. The order and the depth of items are thus part of a comparison.
const std::wstring kWholeMenu = L"Tools\n  Editor\n  Ghost\nMail\n";
// What is left when missing programs are taken out: Ghost goes for its file and Mail for its
// drive, while the group Tools stays because Editor under it can start.
const std::wstring kPrunedMenu = L"Tools\n  Editor\n";

// The fields of the item editor, top to bottom.
struct ItemTexts {
    // The order of the members is the order of the fields on the screen, and EditThrough relies on
    // it when it pairs texts with fields.
    std::string_view name;
    std::string_view command;
    std::string_view params;
    std::string_view pathCheck;
    // The default lets a test give four texts and leave the condition out; EditThrough then
    // empties that field.
    std::string_view condition = {};
};

// StartOn comes first in a test: it writes the files, starts the program and fills the three
// members that the other helpers work on. Actions go to the program through messages, clicks and
// keys, and their results are then polled for, since the program runs in a process of its own. An
// ASSERT that fails in a helper leaves that helper alone; a test that must stop there wraps the
// call in ASSERT_NO_FATAL_FAILURE.
class ConfiguratorTest : public E2eTest {
protected:
    // Starts the configurator on a menu folder that is the test's folder, holding `menu`.
    void StartOn(std::string_view menu) {
        // The last character of the folder's path is dropped before the path goes into start.ini.
        // Both files have to be on disk before the program starts, because the tests expect its
        // first tree to show this menu.
        std::wstring menuPath = Folder();
        menuPath.pop_back();
        ASSERT_TRUE(WriteFileBytes(InFolder("start.ini"), "[main]\r\nMenuPath=" + Cp1251(menuPath) + "\r\n"));
        ASSERT_TRUE(WriteFileBytes(InFolder("menu.ini"), menu));
        // The fixture keeps an address and does not own the Program. A test may call Start again
        // for a second copy and still use this pointer.
        program_ = &Start(kProgram);
        // The window may exist before it is shown, so a hidden one counts as not found and the
        // wait goes on. The process id keeps windows of other programs out.
        window_ = WaitFor([&]() -> HWND {
            HWND window = FindTopLevel(program_->Id(), L"TForm1", Wide(kStartCaption));
            return window && IsShown(window) ? window : nullptr;
        });
        ASSERT_THAT(window_, Ne(nullptr));
        // at(0) throws when the window has no tree view, so the test fails here and not later on a
        // wild handle.
        tree_ = Descendants(window_, WC_TREEVIEWW).at(0);
    }

    // The lookup goes by the caption of the moment. A button that changes its caption, as "Тест"
    // does, must be kept as a handle to be followed through the change.
    HWND Button(std::string_view caption) const { return FindChild(window_, L"Button", Wide(caption)); }

    // Polls until the whole outline matches, and gives false when the time runs out. Items in a
    // closed group are part of the outline too, so this says nothing about what is visible.
    bool TreeReads(const std::wstring& outline) const {
        return WaitUntil([&] { return TreeOutline(tree_) == outline; });
    }

    bool CaptionReads(std::string_view caption) const {
        return WaitUntil([&] { return TextOf(window_) == Wide(caption); });
    }

    void Select(std::string_view caption) {
        // An unknown caption ends this method before anything is selected; the item that was
        // current before stays so.
        HTREEITEM item = FindTreeItem(tree_, Wide(caption));
        ASSERT_THAT(item, Ne(nullptr)) << Printable(caption);
        SelectTreeItem(tree_, item);
    }

    // Presses a button that opens a file dialog and types the path into it.
    void SaveOrOpenThrough(std::string_view button, const std::wstring& path) {
        // The press has to come back while the dialog is still open, since the next line looks for
        // that dialog.
        PressButton(Button(button));
        HWND dialog = WaitForFileDialog(program_->Id());
        ASSERT_THAT(dialog, Ne(nullptr));
        ASSERT_TRUE(TypeFileName(dialog, path));
    }

    // Presses a button that opens the item editor; its window once shown, or none.
    HWND OpenEditorThrough(std::string_view button) {
        PressButton(Button(button));
        return WaitFor([&]() -> HWND {
            // The wait ends on an editor that is shown, because the callers click into its fields
            // at once.
            HWND found = FindTopLevel(program_->Id(), L"TForm2", Wide("Настройка пункта меню"_cp));
            return found && IsShown(found) ? found : nullptr;
        });
    }

    // The editor's fields, top to bottom.
    static std::vector<HWND> FieldsOf(HWND editor) {
        // The fields are told apart by their place on the screen, not by the order in which the
        // windows are listed. This needs one field per row: two with the same top would have no
        // fixed order. Index 0 is the name and index 4 the condition.
        std::vector<HWND> fields = Descendants(editor, L"Edit");
        std::sort(fields.begin(), fields.end(), [](HWND a, HWND b) { return Top(a) < Top(b); });
        return fields;
    }

    static void Confirm(HWND editor) {
        PressButton(FindChild(editor, L"Button", Wide("Ок"_cp)));
        // The editor may be destroyed or just hidden when it closes, and either will do. IsWindow
        // comes first, so that a handle already gone is not asked whether it is shown.
        ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(editor) || !IsShown(editor); }));
    }

    // Presses a button that opens the item editor, fills its fields and confirms with "Ок".
    void EditThrough(std::string_view button, const ItemTexts& texts, std::string_view screenshot = {}) {
        HWND editor = OpenEditorThrough(button);
        ASSERT_THAT(editor, Ne(nullptr));
        std::vector<HWND> fields = FieldsOf(editor);
        // The loop below takes its bound from the fields and indexes the array of five texts with
        // it, so the two counts must agree before it runs.
        ASSERT_EQ(fields.size(), 5u);
        const std::string_view values[] = {texts.name, texts.command, texts.params, texts.pathCheck, texts.condition};
        for (std::size_t i = 0; i < fields.size(); ++i)
            ASSERT_TRUE(TypeInto(editor, fields[i], Wide(values[i]))) << Printable(values[i]);
        // The picture has to be taken before the confirmation, which takes the editor off the
        // screen.
        if (!screenshot.empty())
            Picture(editor, screenshot);
        Confirm(editor);
    }

    // A picture of the window once it has painted everything that waits to be painted.
    void Picture(HWND window, std::string_view name) const {
        ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowScreenshot(window, ArtifactPath(name));
    }

    // A right click on the item opens the tree's popup menu.
    void OpenPopupMenuOn(const std::wstring& caption) {
        HTREEITEM item = FindTreeItem(tree_, caption);
        ASSERT_THAT(item, Ne(nullptr));
        // The tree gives a rectangle just for an item that is not inside a closed group, so the
        // groups above the item must be open before this is called.
        const std::optional<RECT> rect = TreeItemRect(tree_, item);
        ASSERT_TRUE(rect);
        // The middle of the item's text in the tree's client coordinates: left 20 and right 60
        // give 40. The click needs screen coordinates, hence the conversion that follows.
        POINT middle{(rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2};
        ::ClientToScreen(tree_, &middle);
        // A click goes to whatever window lies on top at that point, so the program must be in
        // front first.
        ASSERT_TRUE(BringToFront(window_));
        RightClickAt(middle);
        // "#32768" is the system's window class for popup menus. The callers go on with arrow
        // keys, which would move the selection in the tree if they came before the menu was up.
        ASSERT_TRUE(WaitUntil([] {
            HWND popup = ::FindWindowW(L"#32768", nullptr);
            return popup && IsShown(popup);
        }));
    }

    static LONG Top(HWND window) {
        RECT rect{};
        ::GetWindowRect(window, &rect);
        return rect.top;
    }

    // Clicks into the field and replaces its text by typing, as a person does.
    static bool TypeInto(HWND window, HWND field, const std::wstring& text) {
        // An attempt that fails is repeated from the start, focus and selection included. What a
        // broken attempt left in the field is selected and typed over, so texts do not pile up.
        return WaitUntil([&] {
            if (!BringToFront(window))
                return false;
            RECT rect{};
            ::GetWindowRect(field, &rect);
            ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
            // The shorter limit ends a click that went astray, and the outer wait then clicks
            // again. Keys sent without the focus would land in another control.
            if (!WaitUntil([&] { return FocusOf(field) == field; }, milliseconds(2000)))
                return false;
            // End and then Shift+Home select the whole line, so that the typing replaces it. With
            // an empty text there is nothing to type, and Delete has to remove the selection.
            PressKey(VK_END);
            PressKey(VK_HOME, /*shift=*/true);
            if (text.empty())
                PressKey(VK_DELETE);
            else
                TypeText(text);
            // The keys are handled by the other process after they are sent, so the field is read
            // until it holds exactly the text asked for.
            return WaitUntil([&] { return TextOf(field) == text; }, milliseconds(2000));
        });
    }

    // GetFocus would tell about the calling thread alone. This asks for the focus of the thread
    // that owns the window, and gives null when the query fails.
    static HWND FocusOf(HWND window) {
        GUITHREADINFO info{};
        // The call fails unless the size of the structure is filled in beforehand.
        info.cbSize = sizeof info;
        return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
    }

    // Null until StartOn has run, as are the two handles below.
    Program* program_ = nullptr;
    HWND window_ = nullptr;
    HWND tree_ = nullptr;
};

// A function of the system's version.dll, loaded at run time as any program may.
template <class Function> Function VersionFunction(const char* name) {
    // The library is not freed, so the function pointers handed out stay valid for the rest of the
    // run.
    static const HMODULE library = ::LoadLibraryW(L"version.dll");
    // The step through a plain function pointer type keeps compilers from warning about a cast
    // between unlike function types.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)));
}

// The version line that the executable's own version resource gives, read as Explorer reads
// it; the fixed line of the About box when it has none.
std::wstring ExpectedVersionLine(const std::wstring& exe) {
    const auto sizeOf = VersionFunction<decltype(&::GetFileVersionInfoSizeW)>("GetFileVersionInfoSizeW");
    const auto read = VersionFunction<decltype(&::GetFileVersionInfoW)>("GetFileVersionInfoW");
    const auto query = VersionFunction<decltype(&::VerQueryValueW)>("VerQueryValueW");
    const std::wstring fixed = Wide("Версия 1.1.8.3 от 11/09/2012"_cp);
    DWORD ignored = 0;
    const DWORD size = sizeOf(exe.c_str(), &ignored);
    // A size of zero means that no version information could be found, and the fixed line is
    // expected then.
    if (size == 0)
        return fixed;
    std::vector<char> data(size);
    void* found = nullptr;
    UINT length = 0;
    // The path "\\" asks for the root block, the fixed file information. The order matters: query
    // may look into the buffer only after read has filled it. The pointer it gives points into
    // data, which must therefore outlive the use of info below.
    if (!read(exe.c_str(), 0, size, data.data()) || !query(data.data(), L"\\", &found, &length) || !found)
        return fixed;
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(found);
    return Wide("Версия "_cp) + std::to_wstring(HIWORD(info->dwFileVersionMS)) + L"." +
           std::to_wstring(LOWORD(info->dwFileVersionMS)) + L"." + std::to_wstring(HIWORD(info->dwFileVersionLS)) +
           L"." + std::to_wstring(LOWORD(info->dwFileVersionLS));
}

TEST_F(ConfiguratorTest, StartsInSetupModeWithTheWholeMenu) {
    StartOn(kMenu);
    EXPECT_TRUE(TreeReads(kWholeMenu)) << Utf8(TreeOutline(tree_));
    for (std::string_view button : {"Тест"_cp, "Сохранить настройку"_cp, "Удалить"_cp, "Читать (стар)"_cp, "^"_cp})
        EXPECT_TRUE(IsShown(Button(button))) << Printable(button);
    std::vector<HWND> fields = Descendants(window_, L"Edit");
    ASSERT_EQ(fields.size(), 2u);
    std::sort(fields.begin(), fields.end(), [](HWND a, HWND b) { return Top(a) < Top(b); });
    // The menu of this test names neither an interval nor an icon, so these two texts are the
    // program's own defaults.
    EXPECT_THAT(TextOf(fields[0]), Reads("10"));
    EXPECT_THAT(TextOf(fields[1]), Reads("kvilon.ico"));
    Picture(window_, "configurator-setup-mode.bmp");
}

// The button lies over the tree's top right corner: a click there reaches the button, not the
// tree. Its first press collapses, the next expands.
// The widest word of a caption, which a button that wraps its caption must hold on a line.
std::wstring WidestWord(const std::wstring& caption) {
    std::wstring widest;
    std::size_t start = 0;
    // The bound includes the size itself, so an empty caption takes one harmless turn. For "О
    // программе", 11 characters long, the words are 0 to 1 and 2 to 11; start then becomes 12 and
    // the loop ends.
    while (start <= caption.size()) {
        // find gives npos after the last space, and min brings that down to the end of the
        // caption.
        const std::size_t end = std::min(caption.find(L' ', start), caption.size());
        const std::wstring word = caption.substr(start, end - start);
        // Words are compared by their width in pixels, since a longer word may be the narrower
        // one. The empty words between double spaces have no width and do not win.
        if (TextExtent(word, 11) > TextExtent(widest, 11))
            widest = word;
        start = end + 1;
    }
    return widest;
}

TEST_F(ConfiguratorTest, TheWindowHoldsItsColumnsAndTheTextsFitTheirControls) {
    ASSERT_NO_FATAL_FAILURE(StartOn(kMenu));
    // The client rectangle starts at 0,0 in its own coordinates. Both corners are mapped to the
    // screen so that they can be compared with the controls' screen rectangles.
    RECT client{};
    ::GetClientRect(window_, &client);
    ::MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (HWND control : Descendants(window_)) {
        const RECT place = ScreenRect(control);
        EXPECT_LE(place.right, client.right) << Printable(Cp1251(ClassOf(control) + L" " + TextOf(control)));
        EXPECT_LE(place.bottom, client.bottom) << Printable(Cp1251(ClassOf(control) + L" " + TextOf(control)));
    }
    for (const std::string_view caption : {"Интервал обновления:"_cp, "Файл иконки программы:"_cp}) {
        HWND label = FindChild(window_, L"Static", Wide(caption));
        ASSERT_THAT(label, Ne(nullptr)) << Printable(caption);
        const RECT place = ScreenRect(label);
        // A label has to hold its whole caption on one line, while the buttons further down may
        // wrap and are measured by their widest word.
        EXPECT_GE(place.right - place.left, TextExtent(Wide(caption), 11)) << Printable(caption);
    }
    // The buttons of the design's 11-pixel font; "+" has a font of its own.
    for (HWND button : Descendants(window_, L"Button")) {
        const std::wstring caption = TextOf(button);
        if (caption == L"+")
            continue;
        const RECT place = ScreenRect(button);
        EXPECT_GE(place.right - place.left, TextExtent(WidestWord(caption), 11)) << Printable(Cp1251(caption));
    }
    Picture(window_, "configurator_columns.bmp");
}

TEST_F(ConfiguratorTest, TheExpandButtonOverTheTreeCollapsesFirstAndThenExpandsEverything) {
    StartOn(kMenu);
    ASSERT_TRUE(TreeReads(kWholeMenu));
    HTREEITEM tools = FindTreeItem(tree_, L"Tools");
    HTREEITEM editor = FindTreeItem(tree_, L"Editor");
    const std::optional<RECT> toolsText = TreeItemRect(tree_, tools);
    ASSERT_TRUE(toolsText && BringToFront(window_));
    POINT onTools{(toolsText->left + toolsText->right) / 2, (toolsText->top + toolsText->bottom) / 2};
    ::ClientToScreen(tree_, &onTools);
    // A click that comes while the window is still settling may go astray: click until the item
    // is current in a tree that has the focus.
    ASSERT_TRUE(WaitUntil([&] {
        // The click is left out once the item is current: another click on the text of a selected
        // item can open its in-place editor, which would take the focus.
        if (SelectedTreeItem(tree_) != tools)
            ClickAt(onTools);
        return WaitUntil([&] { return SelectedTreeItem(tree_) == tools && FocusOf(tree_) == tree_; },
                         milliseconds(2000));
    }));
    // The right arrow opens the current group. Editor gets a rectangle only while its group is
    // open, so having one serves below as the sign of open or closed.
    PressKey(VK_RIGHT);
    ASSERT_TRUE(WaitUntil([&] { return TreeItemRect(tree_, editor).has_value(); }));

    HWND toggle = Button("+");
    ASSERT_THAT(toggle, Ne(nullptr));
    RECT place{};
    ::GetWindowRect(toggle, &place);
    const POINT onToggle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    // Makes sure that the button, not the tree beneath it, lies on top at the point about to be
    // clicked.
    ASSERT_EQ(::WindowFromPoint(onToggle), toggle);
    ClickAt(onToggle);
    EXPECT_TRUE(WaitUntil([&] { return !TreeItemRect(tree_, editor).has_value(); }));
    // The caption is still "+" after the press that collapses; it turns to "-" with the next one,
    // which expands.
    EXPECT_THAT(TextOf(toggle), Reads("+"));
    ClickAt(onToggle);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(toggle) == L"-"; }));
    EXPECT_TRUE(TreeItemRect(tree_, editor).has_value());
}

TEST_F(ConfiguratorTest, ItemsAddedAndMovedThroughTheItemEditorAreSavedByteForByte) {
    StartOn("[GLOBAL]\r\nCount=0\r\n");
    EditThrough("Добавить"_cp, {"Mail", "D:\\Mail\\mail.exe", "/check", "D:\\Mail"});
    ASSERT_TRUE(TreeReads(L"Mail\n"));
    Select("Mail");
    EditThrough("Добавить"_cp, {"Tools", "", "", ""});
    // A new item goes to the end of the top level. "^" then swaps an item with its neighbour
    // above, and ">" makes it a child of that neighbour, so Editor ends up under Tools.
    ASSERT_TRUE(TreeReads(L"Mail\nTools\n"));
    Select("Tools");
    PressButton(Button("^"));
    ASSERT_TRUE(TreeReads(L"Tools\nMail\n"));
    EditThrough("Добавить"_cp, {"Editor", "%SystemRoot%\\notepad.exe", "", ""}, "configurator-item-editor.bmp");
    ASSERT_TRUE(TreeReads(L"Tools\nMail\nEditor\n"));
    Select("Editor");
    PressButton(Button("^"));
    ASSERT_TRUE(TreeReads(L"Tools\nEditor\nMail\n"));
    PressButton(Button(">"));
    ASSERT_TRUE(TreeReads(L"Tools\n  Editor\nMail\n"));

    const std::wstring saved = InFolder("saved.ini");
    SaveOrOpenThrough("Сохранить настройку"_cp, saved);
    ASSERT_TRUE(WaitUntil([&] { return FileExists(saved); }));
    // parentIndex is the section number of the parent: Editor names 0, the section of Tools, and
    // top-level items have -1. An empty condition writes no key, and the interval and the icon are
    // written although the menu read at the start had neither.
    EXPECT_THAT(ReadFileBytes(saved), Holds("[0]\r\nname=Tools\r\ncommand=\r\nparametr=\r\npathCheck=\r\n"
                                            "parentIndex=-1\r\n\r\n"
                                            "[1]\r\nname=Editor\r\ncommand=%SystemRoot%\\notepad.exe\r\n"
                                            "parametr=\r\npathCheck=\r\nparentIndex=0\r\n\r\n"
                                            "[2]\r\nname=Mail\r\ncommand=D:\\Mail\\mail.exe\r\n"
                                            "parametr=/check\r\npathCheck=D:\\Mail\r\nparentIndex=-1\r\n\r\n"
                                            "[GLOBAL]\r\nCount=3\r\nUpdateInterval=10\r\nIco=kvilon.ico\r\n\r\n"));
}

// The line under the condition says at once, while the administrator types, whether the text can
// be read and if not where and why; the condition goes into the menu file with its item.
TEST_F(ConfiguratorTest, TheItemEditorTellsWhileTypingWhetherTheConditionCanBeRead) {
    ASSERT_NO_FATAL_FAILURE(StartOn("[GLOBAL]\r\nCount=0\r\n"));
    HWND editor = OpenEditorThrough("Добавить"_cp);
    ASSERT_THAT(editor, Ne(nullptr));
    const std::vector<HWND> fields = FieldsOf(editor);
    ASSERT_EQ(fields.size(), 5u);
    HWND caption = FindChild(editor, L"Static", Wide("Условие:"_cp));
    ASSERT_THAT(caption, Ne(nullptr));
    EXPECT_LT(Top(caption), Top(fields[4]));
    // The line is found by its exact text, so a wait on a new state ends only when the program has
    // rewritten it.
    const auto stateReads = [&](std::string_view state) {
        return WaitUntil([&] { return FindChild(editor, L"Static", Wide(state)) != nullptr; });
    };
    EXPECT_TRUE(stateReads("Без условия: пункт для всех"_cp));

    ASSERT_TRUE(TypeInto(editor, fields[0], L"Kassa"));
    ASSERT_TRUE(TypeInto(editor, fields[4], Wide("(компьютер KASSA-* и 64бит"_cp)));
    // Positions count from 1, and the one reported is that of the bracket left open, the first
    // character here.
    EXPECT_TRUE(stateReads("Позиция 1: нет закрывающей скобки"_cp));
    Picture(editor, "configurator-item-editor-condition.bmp");
    ASSERT_TRUE(TypeInto(editor, fields[4], Wide("компьютер KASSA-* и 64бит"_cp)));
    EXPECT_TRUE(stateReads("Условие читается"_cp));
    ASSERT_NO_FATAL_FAILURE(Confirm(editor));
    ASSERT_TRUE(TreeReads(L"Kassa\n"));

    const std::wstring saved = InFolder("saved.ini");
    SaveOrOpenThrough("Сохранить настройку"_cp, saved);
    ASSERT_TRUE(WaitUntil([&] { return FileExists(saved); }));
    // The condition has its own line between pathCheck and parentIndex.
    EXPECT_THAT(ReadFileBytes(saved), Holds("[0]\r\nname=Kassa\r\ncommand=\r\nparametr=\r\npathCheck=\r\ncondition=" +
                                            std::string("компьютер KASSA-* и 64бит"_cp) +
                                            "\r\nparentIndex=-1\r\n\r\n"
                                            "[GLOBAL]\r\nCount=1\r\nUpdateInterval=10\r\nIco=kvilon.ico\r\n\r\n"));
}

// ">" and then "<" on the only child of a group leave the group empty and closed: a child added
// to it afterwards stays hidden until the group is opened.
TEST_F(ConfiguratorTest, AChildAddedToAGroupEmptiedByMovesStaysHidden) {
    StartOn("[0]\r\nname=Tools\r\ncommand=\r\nparentIndex=-1\r\n"
            "[1]\r\nname=Mail\r\ncommand=\r\nparentIndex=-1\r\n[GLOBAL]\r\nCount=2\r\n");
    ASSERT_TRUE(TreeReads(L"Tools\nMail\n"));
    Select("Mail");
    PressButton(Button(">"));
    ASSERT_TRUE(TreeReads(L"Tools\n  Mail\n"));
    EXPECT_TRUE(TreeItemExpanded(tree_, FindTreeItem(tree_, L"Tools"))) << "a move opens the new group";
    PressButton(Button("<"));
    // The item moved out lands above its former group, which is why Mail now comes first.
    ASSERT_TRUE(TreeReads(L"Mail\nTools\n"));

    Select("Tools");
    EditThrough("Добав.влож"_cp, {"Editor", "", "", ""});
    ASSERT_TRUE(TreeReads(L"Mail\nTools\n  Editor\n"));
    EXPECT_FALSE(TreeItemExpanded(tree_, FindTreeItem(tree_, L"Tools")));
    // The outline just read lists Editor, so the missing rectangle shows that it is in the tree
    // but out of view.
    EXPECT_FALSE(TreeItemRect(tree_, FindTreeItem(tree_, L"Editor")).has_value());
    Picture(window_, "configurator-child-of-an-emptied-group.bmp");
}

TEST_F(ConfiguratorTest, TestShowsWhatThisComputerCanStartAndSetupTheWholeMenuAgain) {
    StartOn(kMenu);
    ASSERT_TRUE(TreeReads(kWholeMenu));
    SaveOrOpenThrough("Тест"_cp, InFolder("menu.ini"));
    EXPECT_TRUE(CaptionReads("КВИЛОН.Выберите программу"_cp));
    EXPECT_TRUE(TreeReads(kPrunedMenu)) << Utf8(TreeOutline(tree_));
    // The same control that read "Тест" before. The handle is taken under the new caption and read
    // again at the end, when the old caption is back.
    HWND go = Button("Настройка"_cp);
    ASSERT_THAT(go, Ne(nullptr));
    EXPECT_FALSE(IsShown(Button("Удалить"_cp)));
    EXPECT_FALSE(IsShown(Button("Сохранить настройку"_cp)));
    Picture(window_, "configurator-test-mode.bmp");

    PressButton(go);
    EXPECT_TRUE(CaptionReads("!!! Режим настройки !!"_cp));
    EXPECT_TRUE(TreeReads(kWholeMenu)) << Utf8(TreeOutline(tree_));
    EXPECT_TRUE(IsShown(Button("Удалить"_cp)));
    EXPECT_THAT(TextOf(go), Reads("Тест"_cp));
}

TEST_F(ConfiguratorTest, ACaptionEditedInPlaceIsSavedAsTheItemsName) {
    StartOn(kMenu);
    ASSERT_TRUE(TreeReads(kWholeMenu));
    HTREEITEM editor = FindTreeItem(tree_, L"Editor");
    ASSERT_THAT(editor, Ne(nullptr));
    SelectTreeItem(tree_, editor);
    ASSERT_TRUE(BringToFront(window_));
    // The message returns the edit field that the tree opens over the caption. The tree needs the
    // focus for that, hence the window is brought to the front first.
    HWND field = reinterpret_cast<HWND>(SendAndWait(tree_, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(editor)));
    ASSERT_THAT(field, Ne(nullptr));
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(field) == field; }));
    PressKey(VK_END);
    PressKey(VK_HOME, /*shift=*/true);
    TypeText(L"Notepad");
    // Enter accepts the edited caption; leaving with Escape would bring the old one back.
    PressKey(VK_RETURN);
    ASSERT_TRUE(TreeReads(L"Tools\n  Notepad\n  Ghost\nMail\n")) << Utf8(TreeOutline(tree_));

    const std::wstring menu = InFolder("menu.ini");
    SaveOrOpenThrough("Сохранить настройку"_cp, menu);
    // The file existed before the save, so its presence proves nothing. It is read until section
    // 1, the edited item, holds the new name; a moment when it cannot be read just means another
    // try.
    EXPECT_TRUE(WaitUntil([&] {
        const std::optional<std::string> bytes = ReadFileBytes(menu);
        return bytes && kv::IniImage(*bytes).readString("1", "name", "") == "Notepad";
    }));
}

TEST_F(ConfiguratorTest, TheAboutBoxShowsTheVersionOfTheExecutable) {
    StartOn(kMenu);
    PressButton(Button("О программе"_cp));
    HWND box = WaitFor([&]() -> HWND {
        HWND found = FindTopLevel(program_->Id(), L"TAboutBox");
        return found && IsShown(found) ? found : nullptr;
    });
    ASSERT_THAT(box, Ne(nullptr));
    // Found by the beginning of its text, because the numbers after it depend on the executable.
    HWND version = FindChildByTextPrefix(box, Wide("Версия"_cp));
    ASSERT_THAT(version, Ne(nullptr));
    EXPECT_EQ(Utf8(TextOf(version)), Utf8(ExpectedVersionLine(InFolder(kProgram))));
    Picture(box, "configurator-about-box.bmp");
    PressButton(FindChild(box, L"Button", L"OK"));
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(box) || !IsShown(box); }));
}

TEST_F(ConfiguratorTest, SeveralCopiesRunAtOnce) {
    StartOn(kMenu);
    Program& second = Start(kProgram);
    EXPECT_TRUE(WaitUntil([&] {
        // Both copies have the same class and caption, and the process id tells the second window
        // from the first.
        HWND window = FindTopLevel(second.Id(), L"TForm1", Wide(kStartCaption));
        return window && IsShown(window);
    }));
    EXPECT_TRUE(program_->IsRunning());
    EXPECT_EQ(FindMessageBox(second.Id()), nullptr);
}

TEST_F(ConfiguratorTest, ClosingTheWindowEndsTheProgramWithoutAskingAboutUnsavedEdits) {
    StartOn(kMenu);
    ASSERT_TRUE(TreeReads(kWholeMenu));
    Select("Ghost");
    PressButton(Button("Удалить"_cp));
    ASSERT_TRUE(TreeReads(L"Tools\n  Editor\nMail\n"));
    RequestClose(window_);
    // A question box would keep the program running, and the wait would then give no exit code,
    // which differs from zero.
    EXPECT_EQ(program_->WaitForExit(), std::optional<DWORD>(0));
    // The deletion changed the tree alone: the file still has its first bytes, Ghost included.
    EXPECT_THAT(ReadFileBytes(InFolder("menu.ini")), Holds(kMenu));
}

TEST_F(ConfiguratorTest, AListSavedAndReadBackGivesTheSameTree) {
    StartOn(kMenu);
    ASSERT_TRUE(TreeReads(kWholeMenu));
    const std::wstring list = InFolder("start.txt");
    SaveOrOpenThrough("Сохр. (стар)"_cp, list);
    ASSERT_TRUE(WaitUntil([&] { return FileExists(list); }));
    // Five lines per item, the first of them the depth in the tree and not the number of a parent:
    // Editor and Ghost have 1, the top-level items 0.
    EXPECT_THAT(ReadFileBytes(list), Holds("0\r\nTools\r\n\r\n\r\n\r\n"
                                           "1\r\nEditor\r\nC:\\windows\\notepad.exe\r\n\r\n\r\n"
                                           "1\r\nGhost\r\nC:\\missing\\ghost.exe\r\n\r\n\r\n"
                                           "0\r\nMail\r\nQ:\\Mail\\mail.exe\r\n\r\n\r\n"));
    // An item is taken out before the list is read, or the last check would pass on a tree that
    // was not read again.
    Select("Ghost");
    PressButton(Button("Удалить"_cp));
    ASSERT_TRUE(TreeReads(L"Tools\n  Editor\nMail\n"));

    SaveOrOpenThrough("Читать (стар)"_cp, list);
    EXPECT_TRUE(TreeReads(kWholeMenu)) << Utf8(TreeOutline(tree_));
}

TEST_F(ConfiguratorTest, WhyHiddenInThePopupMenuShowsInTheStatusLineWhatThisComputerLacks) {
    ASSERT_NO_FATAL_FAILURE(StartOn(kMenu));
    ASSERT_NO_FATAL_FAILURE(OpenPopupMenuOn(L"Mail"));
    // "Почему скрыт?" is the second item from the bottom.
    PressKey(VK_UP);
    // The menu opens with no item chosen, so the first Up goes round to the last item and the
    // second to the one above it.
    PressKey(VK_UP);
    PressKey(VK_RETURN);
    const HWND statusBar = Descendants(window_, STATUSCLASSNAMEW).at(0);
    const std::wstring reason = Wide("Скрыт: команда «Q:\\Mail\\mail.exe» — нет ни такого файла, ни папки"_cp);
    EXPECT_TRUE(WaitUntil([&] { return StatusText(statusBar) == reason; })) << Printable(Cp1251(StatusText(statusBar)));
    Picture(window_, "configurator-why-hidden.bmp");
}

// "Показать как…": under Wine no domain answers, so the box offers this computer's users; the
// menu shown as the user on a 32-bit Windows leaves out the 64-bit item and brings the 32-bit one,
// and the status line says whose view it is.
TEST_F(ConfiguratorTest, ShowAsOffersTheLocalUsersAndShowsTheMenuAsTheOneChosen) {
    // Both commands name a program that exists, so the conditions alone decide which item is
    // shown.
    const std::string menu = "[0]\r\nname=Wide\r\ncommand=C:\\windows\\notepad.exe\r\ncondition=64bit\r\n"
                             "parentIndex=-1\r\n"
                             "[1]\r\nname=Narrow\r\ncommand=C:\\windows\\notepad.exe\r\ncondition=not 64bit\r\n"
                             "parentIndex=-1\r\n[GLOBAL]\r\nCount=2\r\n";
    ASSERT_NO_FATAL_FAILURE(StartOn(menu));
    SaveOrOpenThrough("Тест"_cp, InFolder("menu.ini"));
    ASSERT_TRUE(TreeReads(L"Wide\n")) << Utf8(TreeOutline(tree_));
    ASSERT_NO_FATAL_FAILURE(OpenPopupMenuOn(L"Wide"));
    // "Показать как…" comes before "Показать скрытые", the last item in test mode.
    PressKey(VK_UP);
    PressKey(VK_UP);
    PressKey(VK_RETURN);
    HWND box = WaitFor([&]() -> HWND {
        HWND found = FindTopLevel(program_->Id(), L"TShowAsBox", Wide("Показать меню как"_cp));
        return found && IsShown(found) ? found : nullptr;
    });
    ASSERT_THAT(box, Ne(nullptr));
    std::vector<HWND> fields = Descendants(box, L"Edit");
    std::sort(fields.begin(), fields.end(), [](HWND a, HWND b) { return Top(a) < Top(b); });
    ASSERT_EQ(fields.size(), 3u);
    // Read while the box is open, since the expected status line is put together from them after
    // it has closed.
    const std::wstring user = TextOf(fields[0]);
    const std::wstring computer = TextOf(fields[1]);
    EXPECT_FALSE(user.empty());
    EXPECT_FALSE(computer.empty());
    // Stays empty when no label begins with these words, and the search for the user's name then
    // fails as it should.
    std::wstring offered;
    for (HWND label : Descendants(box, L"Static"))
        if (TextOf(label).starts_with(Wide("Есть здесь: "_cp)))
            offered = TextOf(label);
    EXPECT_NE(offered.find(user), std::wstring::npos) << Utf8(offered);
    PressButton(FindChild(box, L"Button", Wide("64 бита: да"_cp)));
    // The button shows its state in its caption. Waiting for the new one makes sure that the
    // switch has taken effect before the menu is asked for.
    ASSERT_TRUE(WaitUntil([&] { return FindChild(box, L"Button", Wide("64 бита: нет"_cp)) != nullptr; }));
    Picture(box, "configurator-show-as.bmp");
    PressButton(FindChild(box, L"Button", Wide("Показать"_cp)));
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(box) || !IsShown(box); }));

    EXPECT_TRUE(TreeReads(L"Narrow\n")) << Utf8(TreeOutline(tree_));
    const HWND statusBar = Descendants(window_, STATUSCLASSNAMEW).at(0);
    const std::wstring whose = Wide("Вид: пользователь "_cp) + user + Wide(" на компьютере "_cp) + computer;
    EXPECT_TRUE(WaitUntil([&] { return StatusText(statusBar) == whose; })) << Printable(Cp1251(StatusText(statusBar)));
    Picture(window_, "configurator-shown-as.bmp");
}

TEST_F(ConfiguratorTest, ShowHiddenInTestModeKeepsTheHiddenItemsInTheTreeInGreyText) {
    ASSERT_NO_FATAL_FAILURE(StartOn(kMenu));
    ASSERT_TRUE(TreeReads(kWholeMenu));
    SaveOrOpenThrough("Тест"_cp, InFolder("menu.ini"));
    ASSERT_TRUE(TreeReads(kPrunedMenu)) << Utf8(TreeOutline(tree_));
    ASSERT_NO_FATAL_FAILURE(OpenPopupMenuOn(L"Tools"));
    // "Показать скрытые" is the last item in test mode.
    PressKey(VK_UP);
    PressKey(VK_RETURN);
    // The line after this opens Tools, as Ghost has no rectangle to examine while its group is
    // closed.
    ASSERT_TRUE(TreeReads(kWholeMenu)) << Utf8(TreeOutline(tree_));
    ::SendMessageW(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(FindTreeItem(tree_, L"Tools")));
    Picture(window_, "configurator-hidden-items-greyed.bmp");

    // The picture itself: grey text on the hidden item, none on the one users see.
    const std::wstring picture = InFolder("hidden-items.bmp");
    ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_TRUE(SaveWindowScreenshot(window_, picture));
    const std::optional<std::string> bytes = ReadFileBytes(picture);
    ASSERT_TRUE(bytes);
    const std::optional<Bitmap> shot = ReadBitmapFile(*bytes);
    ASSERT_TRUE(shot);
    // The picture begins at the corner of the whole window, frame included, so this corner is
    // subtracted from screen coordinates to get a pixel's place in it.
    RECT window{};
    ::GetWindowRect(window_, &window);
    const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
    // A COLORREF keeps red in its lowest byte, while the picture's pixels keep blue there. A
    // COLORREF of 0x00010203 has red 3, green 2 and blue 1 and becomes 0x030201.
    const std::uint32_t greyPixel = (GetRValue(grey) << 16) | (GetGValue(grey) << 8) | GetBValue(grey);
    const auto greyPixelsOf = [&](std::wstring_view caption) {
        const std::optional<RECT> rect = TreeItemRect(tree_, FindTreeItem(tree_, std::wstring(caption)));
        // An item out of view gives -1, which fails both kinds of check below. With 0 it would
        // pass for an item without grey text.
        if (!rect)
            return -1;
        POINT topLeft{rect->left, rect->top};
        POINT bottomRight{rect->right, rect->bottom};
        ::ClientToScreen(tree_, &topLeft);
        ::ClientToScreen(tree_, &bottomRight);
        int count = 0;
        // The right and bottom edges lie just outside the rectangle and are left out. Only pixels
        // of exactly the system's grey count, so blended shades at the edges of letters add
        // nothing.
        for (LONG y = topLeft.y; y < bottomRight.y; ++y)
            for (LONG x = topLeft.x; x < bottomRight.x; ++x)
                count += shot->At(x - window.left, y - window.top) == greyPixel;
        return count;
    };
    EXPECT_GT(greyPixelsOf(L"Ghost"), 0);
    EXPECT_GT(greyPixelsOf(L"Mail"), 0);
    EXPECT_EQ(greyPixelsOf(L"Editor"), 0);
    EXPECT_EQ(greyPixelsOf(L"Tools"), 0);
}

} // namespace
} // namespace e2e
