// Shows the sample form as a user would see it, for a screenshot: the tree filled, the status
// line red, the gauge at 60 %, an icon in the image and in the notification area. When the
// window is shown and painted it creates the file named by its argument, so that whoever takes
// the screenshot knows when to.
#include "sample_form.h"

#include "core/cp1251.h"
#include "ui/application.h"
#include "ui/win32/host/win32_host.h"

#include <windows.h>

#include <cstdio>

using namespace kv::literals;

int main(int argc, char** argv) {
    kv::ui::win32::Win32Host host;
    kv::ui::Application application(host, "sample");
    application.setIcon(kv::test::SystemIcon(MAKEINTRESOURCEW(32516)));
    kv::test::SampleForm form(application);
    application.setMainForm(form);
    host.realize(form);
    form.fillTree();
    form.imgIcon.setIcon(kv::test::SystemIcon(MAKEINTRESOURCEW(32516)));
    form.trayIcon.setIcon(kv::test::SystemIcon(MAKEINTRESOURCEW(32516)));
    form.stat1.setColor(kv::ui::Color::Fixed(255, 0, 0));
    form.stat1.setText(std::string("Файл:Z:\\menu\\menu.ini Не доступен"_cp));
    form.g1.setProgress(60);
    form.show();
    form.paintNow();
    if (argc > 1)
        if (std::FILE* ready = std::fopen(argv[1], "w"))
            std::fclose(ready);
    application.run();
    return 0;
}
