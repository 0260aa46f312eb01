#include "forms/Application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>
#include <thread>

namespace forms {

bool UseToolkitTranslations(const QLocale& locale) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

void PrepareFonts() {
    static std::once_flag once;
    // The toolkit's own first use of the configuration takes it as this thread left it, or
    // reads it itself if it comes first: fontconfig makes its configuration once.
    std::call_once(once, [] { std::thread([] { FcInit(); }).detach(); });
}

void SetProgramIcon(const char* const* xpm) { QApplication::setWindowIcon(QIcon(QPixmap(xpm))); }

}  // namespace forms
