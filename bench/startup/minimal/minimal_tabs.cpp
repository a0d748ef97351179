// The floor Qt itself sets: one window with a menu bar and a seven-page tab
// control, nothing else. The whole-process benchmark runs it beside the
// converter and drives both the same way (File > Exit with the mouse).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal Tabs");
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("E&xit", &application, &QApplication::quit);
    auto* tabs = new QTabWidget;
    for (int page = 1; page <= 7; ++page) {
        tabs->addTab(new QLabel("Page"), QStringLiteral("Page ") + QChar(u'0' + page));
    }
    window.setCentralWidget(tabs);
    window.resize(615, 384);
    window.show();
    // As the converter does: on a bare X server nobody else gives it the keyboard.
    window.activateWindow();
    return application.exec();
}
