#pragma once

namespace platform {

// Speaks the desktop's language from here on, by the rule the command line
// follows too (language/language_choice.h), not by Qt's own choice.
void SpeakDesktopLanguage();

// Qt's own texts (the buttons of its dialogs, the file and print dialogs) in
// the language in use, from Qt's translations; once the application exists.
void InstallQtTranslations();

}  // namespace platform
