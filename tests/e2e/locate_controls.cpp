// Prints where the named controls of the main window lie, as "name x y" with
// the centre in pixels from the window's top-left corner. The end-to-end test
// builds the window from the same layout on the offscreen platform, so it
// clicks where the real program draws, menu bar and tab captions included.
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <string>

#include "main_window/form1_layout.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::Window form1(Form1Layout());
    form1.show();
    QApplication::processEvents();
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const QWidget* control = form1.control(argv[i]);
        if (control == nullptr) {
            std::fputs((std::string("no control named ") + argv[i] + "\n").c_str(), stderr);
            status = 1;
            continue;
        }
        const QPoint centre = control->mapTo(form1.widget(), control->rect().center());
        const std::string line = std::string(argv[i]) + " " + std::to_string(centre.x()) + " " +
                                 std::to_string(centre.y()) + "\n";
        std::fputs(line.c_str(), stdout);
    }
    return status;
}
