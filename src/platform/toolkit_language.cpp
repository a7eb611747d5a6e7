#include "platform/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace host {

bool UseToolkitLanguage(const QString& language) {
    // One translator, owned by the application and installed while it holds
    // a translation; loading another replaces what it held.
    static QPointer<QTranslator> toolkit;
    if (toolkit) QCoreApplication::removeTranslator(toolkit);
    if (language == QLatin1String("en")) return true;
    if (!toolkit) toolkit = new QTranslator(QCoreApplication::instance());
    // qtbase holds the widgets' texts: the file dialog, the message box, the
    // buttons of every dialog.
    if (!toolkit->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(toolkit);
    return true;
}

}  // namespace host
