// Every window in every other language shows no English text: each text a reader sees or
// hears (captions, list entries, tab and menu texts, tooltips, spoken names,
// window titles) is taken once in English and once in German, control by
// control, and a text that reads the same in both is English left over,
// unless it is a name that no language translates.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/conversion_state.h"
#include "language/translation.h"
#include "main_window/form1.h"
#include "platform/desktop_language.h"
#include "platform/qt_text.h"
#include "platform/window.h"
#include "shell/about/about_box.h"
#include "shell/about/desktop_system_information.h"
#include "shell/startup/splash.h"
#include "tests/main_window/form1_fixture.h"
#include "tests/support/language_guard.h"
#include "tool_windows/tool_window.h"
#include "tools/tool_list.h"

namespace {

// Where a text stands ("Form1/Label1/toolTip") and what it reads.
using Texts = std::map<std::string, QString>;

void Take(Texts& texts, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty()) {
        texts[platform::ToStdString(where)] = text;
    }
}

void TakeWidget(Texts& texts, const QString& window, const QWidget* widget) {
    const QString where = window + u'/' + widget->objectName() + u'/';
    Take(texts, where + "toolTip", widget->toolTip());
    Take(texts, where + "accessibleName", widget->accessibleName());
    Take(texts, where + "accessibleDescription", widget->accessibleDescription());
    if (widget->isWindow()) {
        Take(texts, where + "windowTitle", widget->windowTitle());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        Take(texts, where + "text", label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        Take(texts, where + "text", button->text());
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        Take(texts, where + "title", frame->title());
    } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        for (int item = 0; item < list->count(); ++item) {
            Take(texts, where + "item" + QString::number(item), list->itemText(item));
        }
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            Take(texts, where + "tab" + QString::number(tab), tabs->tabText(tab));
        }
    } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        Take(texts, where + "title", menu->title());
        for (const QAction* action : menu->actions()) {
            Take(texts, where + action->objectName(), action->text());
        }
    }
}

void TakeWindow(Texts& texts, const QWidget* window) {
    TakeWidget(texts, window->objectName(), window);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        TakeWidget(texts, window->objectName(), widget);
    }
}

// Every window of the program, with every page made and every option of the
// main window chosen once, so that the captions the handlers write are seen.
Texts EveryWindowsTexts() {
    Texts texts;
    Globals state;
    Form1 form1(state, nullptr);
    MakeEveryPage(form1.window());
    QWidget* main = form1.window().widget();
    TakeWindow(texts, main);
    for (QRadioButton* option : main->findChildren<QRadioButton*>()) {
        option->click();
        TakeWindow(texts, main);
    }
    startup::Splash splash;
    TakeWindow(texts, splash.window()->widget());
    about::OpenAboutBox(form1.window(), about::DesktopSystemInformation());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "frmAbout" && window->isVisible()) {
            TakeWindow(texts, window);
            window->findChild<QAbstractButton*>("cmdOK")->click();
        }
    }
    for (const ToolDescription* tool : Tools()) {
        tool_windows::ToolWindow window(*tool);
        QWidget* widget = window.window().widget();
        TakeWindow(texts, widget);
        for (QRadioButton* option : widget->findChildren<QRadioButton*>()) {
            option->click();
            TakeWindow(texts, widget);
        }
    }
    return texts;
}

// Texts that read the same in every language: names (of the program, its
// maker, scales and their families, a decoder's CVs and a trade mark), unit
// symbols, words German writes as English does, numbers and fractions.
bool IsName(const QString& text) {
    static const std::set<QString> kSameInEveryLanguage{
        "Drubin", "Converter", "Zorbel", "Model", "Works", "Copyright", "support", "zorbels",
        "example", "HO", "H0", "OO", "TT", "Sn3", "On3", "HOn3", "Nn3", "UK", "JP", "EU", "Gauge",
        "Large", "CV", "RailCom", "cm", "mm", "in", "ft", "mi", "km", "mph", "oz", "lb",
        "OK", "Version", "Normal", "Radius", "In",
    };
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
    auto words = kWord.globalMatch(platform::WithoutAccessKeys(text));
    while (words.hasNext()) {
        if (!kSameInEveryLanguage.contains(words.next().captured())) {
            return false;
        }
    }
    return true;
}

TEST(UntranslatedTexts, NoWindowShowsEnglishInAnotherLanguage) {
    const Texts english = EveryWindowsTexts();
    for (const std::string_view language : Languages().subspan(1)) {
        Texts translated;
        {
            const LanguageGuard speaking(language);
            // Qt's own texts too, such as the names of the tab row's scroll buttons.
            platform::InstallQtTranslations();
            translated = EveryWindowsTexts();
        }
        std::set<std::string> untranslated;
        for (const auto& [where, text] : translated) {
            const auto inEnglish = english.find(where);
            if (inEnglish != english.end() && inEnglish->second == text && !IsName(text)) {
                untranslated.insert(where + " \"" + platform::ToStdString(text) + "\"");
            }
        }
        std::printf("%.*s: texts walked: %zu, untranslated: %zu\n", int(language.size()),
                    language.data(), translated.size(), untranslated.size());
        std::string listed;
        for (const std::string& text : untranslated) {
            listed += "\n  " + text;
        }
        EXPECT_TRUE(untranslated.empty())
            << language << ": " << untranslated.size() << " English texts:" << listed;
    }
}

}  // namespace
