#pragma once
// What the program takes from the desktop it runs on and gives it: the toolkit's own texts
// (the message boxes' standard buttons) in the desktop's language, as the platform's boxes
// follow the system's, and the program's icon on its windows.

#include <QLocale>

namespace forms {

// Loads the toolkit's translations of its own texts for the locale, in place of those loaded
// before. False when the system has none for that language (the toolkit's English texts
// stay).
bool UseToolkitTranslations(const QLocale& locale);

// The icon of every window of the program, from a picture in XPM form.
void SetProgramIcon(const char* const* xpm);

// Starts reading the system's font configuration (some forty files and the font caches) on
// a thread of its own, so that the first window finds it read instead of reading it then.
// Before the application object is made; once per run.
void PrepareFonts();

}  // namespace forms
