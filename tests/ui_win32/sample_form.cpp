#include "sample_form.h"

#include "core/cp1251.h"
#include "sys/win32/icon.h"

#include <string>

namespace kv::test {
namespace {

// The literals yield a view, and std::string takes a view only by explicit conversion. The CP1251
// bytes are copied as they are, without recoding.
std::string Text(std::string_view cp1251) {
    return std::string(cp1251);
}

} // namespace

sys::Icon SystemIcon(const wchar_t* id) {
    return sys::win32::MakeIcon(sys::win32::UniqueIcon(CopyIcon(LoadIconW(nullptr, id))));
}

// Members are built in the order of their declaration in the class, whatever the order here, so a
// panel has to be declared above the controls that take its address as their parent.
SampleForm::SampleForm(ui::Application& application)
    : ui::Form(application, "Form1", "TForm1"), pnlTop(this, "pnlTop"), lblComp(&pnlTop, "lblComp"),
      lblUser(&pnlTop, "lblUser"), pnlRight(this, "pnlRight"), btnLoad(&pnlRight, "btnLoad"),
      btnSaveIco(&pnlRight, "btnSaveIco"), btnV(&pnlRight, "btnV"), edtInterval(&pnlRight, "edtInterval"),
      pnlIcon(&pnlRight, "pnlIcon"), imgIcon(&pnlIcon, "imgIcon"), lblTime(&pnlRight, "lblTime"),
      btnAbout(&pnlRight, "btnAbout"), g1(&pnlRight, "g1"), pnlCenter(this, "pnlCenter"), tv1(&pnlCenter, "tv1"),
      stat1(&pnlCenter, "stat1"), pm1(this, "pm1"), pmTree(this, "pmTree"), tmrTime(this, "tmrTime", 1000, false),
      trayIcon(*this, "trayIcon") {
    setCaption(Text("Образец: все элементы"_cp));
    setBounds(kSampleClient);
    setMinimumSize(300, 240);
    setPopupMenu(&pm1);

    // Aligned controls state only the size that the alignment leaves open: a height of 17 here, a
    // width of 87 for the panel on the right. The zeros are left to the alignment.
    pnlTop.setAlign(ui::Align::Top);
    pnlTop.setBounds({0, 0, 0, 17});
    lblComp.setBounds({0, 0, 240, 17});
    lblComp.setTextAlign(ui::TextAlign::Center);
    lblComp.setFont({0, true, ui::Color::Fixed(255, 0, 0)});
    lblComp.setCaption(Text("Компьютер: WINE-PC"_cp));
    // Starts one pixel past the first label, which covers 0 to 240; the width can be 0 because the
    // label sizes itself to its text.
    lblUser.setBounds({241, 0, 0, 17});
    lblUser.setAutoSize(true);
    lblUser.setFont({0, true, ui::Color::Fixed(0, 0, 255)});
    lblUser.setCaption(Text("Пользователь: тестер"_cp));

    pnlRight.setAlign(ui::Align::Right);
    pnlRight.setBounds({0, 0, 87, 0});
    pnlRight.setBevels(ui::Bevel::None, ui::Bevel::Raised);
    btnLoad.setBounds({6, 4, 75, 25});
    btnLoad.setCaption(Text("Обновить"_cp));
    btnLoad.setTabOrder(0);
    btnSaveIco.setBounds({6, 29, 75, 33});
    btnSaveIco.setWordWrap(true);
    btnSaveIco.setCaption(Text("Сохранить иконки"_cp));
    btnSaveIco.setTabOrder(1);
    btnV.setBounds({40, 66, 7, 9});
    btnV.setFont({8, false, {}});
    btnV.setCaption("-");
    btnV.setTabOrder(2);
    edtInterval.setBounds({6, 80, 75, 21});
    edtInterval.setText("10");
    edtInterval.setTabOrder(3);
    pnlIcon.setBounds({6, 106, 41, 41});
    pnlIcon.setBevels(ui::Bevel::Raised, ui::Bevel::Lowered);
    // Centred in its 41 pixel panel: 4 + 33 + 4 = 41.
    imgIcon.setBounds({4, 4, 33, 33});
    lblTime.setBounds({1, 150, 70, 24});
    lblTime.setFont({19, false, {}});
    lblTime.setAutoSize(true);
    lblTime.setCaption("12:34:56");
    btnAbout.setBounds({6, 178, 78, 25});
    btnAbout.setCaption(Text("О программе"_cp));
    btnAbout.setDefault(true);
    btnAbout.setTabOrder(4);
    g1.setBounds({4, 208, 80, 42});

    pnlCenter.setAlign(ui::Align::Client);
    tv1.setAlign(ui::Align::Client);
    tv1.setFont({16, false, {}});
    // Only the address of the list is needed here; it has no pictures yet.
    tv1.setImages(&il1);
    tv1.setTabOrder(5);
    stat1.setAlign(ui::Align::Bottom);
    stat1.setBounds({0, 0, 0, 19});

    // Makes a handler for one menu item. The tag is copied into the inner lambda, as the parameter
    // is gone by the time the item is chosen; the captured form must stay where it is.
    const auto note = [this](std::string choice) { return [this, choice] { menuChoices.push_back(choice); }; };
    pm1.add("N1", Text("Запустить"_cp), note("pm1.N1"));
    pm1.add("N2", Text("Изменить"_cp), note("pm1.N2"));
    pmTree.add("Go", Text("Запустить"_cp), note("pmTree.Go"));
    pmTree.add("Change", Text("Изменить"_cp), note("pmTree.Change"));
    trayIcon.setCaption(Text("Квилон"_cp));
}

void SampleForm::fillTree() {
    const int folder = il1.add(SystemIcon(MAKEINTRESOURCEW(32516)));  // IDI_INFORMATION
    const int program = il1.add(SystemIcon(MAKEINTRESOURCEW(32512))); // IDI_APPLICATION
    MenuTree& tree = tv1.tree();
    tree.beginUpdate();
    MenuNode& office = tree.addChild(nullptr, Text("Офис"_cp));
    tree.addChild(&office, Text("Блокнот"_cp), {Text("Блокнот"_cp), "notepad.exe", "", ""});
    tree.addChild(&office, Text("Калькулятор"_cp), {Text("Калькулятор"_cp), "calc.exe", "", ""});
    MenuNode& tools = tree.addChild(nullptr, Text("Служебные"_cp));
    tree.addChild(&tools, Text("Командная строка"_cp), {Text("Командная строка"_cp), "cmd.exe", "", ""});
    tree.addChild(nullptr, Text("Папка Windows"_cp), {Text("Папка Windows"_cp), "%WINDIR%", "", ""});
    // Runs after all nodes are in, because a group is recognised by having children. The first
    // root has two and gets the folder picture; the last root has none and gets the program
    // picture although it stands at the top level.
    for (MenuNode* n = tree.firstNode(); n; n = n->next()) {
        const int image = n->hasChildren() ? folder : program;
        tree.setImages(*n, image, image);
    }
    tree.setExpanded(office, true);
    tree.endUpdate();
}

} // namespace kv::test
