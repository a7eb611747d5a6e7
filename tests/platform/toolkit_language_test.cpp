// Qt's own dialogs in the game's language: the file dialog a replay is saved
// with and the buttons of every standard dialog.
#include "platform/toolkit_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

// Looks text up the way Qt's own widgets do, by context and source text, so it returns whatever
// translation is installed at the moment of the call.
QString Toolkit(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

TEST(ToolkitLanguage, PutsTheFileDialogAndTheButtonsIntoJapaneseAndBack) {
    struct Text {
        const char* context;
        const char* english;
    };
    const Text texts[] = {
        {"QFileDialog", "Look in:"},
        {"QFileDialog", "File &name:"},
        {"QFileDialog", "&Save"},
        {"QPlatformTheme", "Cancel"},
    };
    // Fails when Qt's Japanese translation files are not installed; the message names the package
    // that holds them.
    ASSERT_TRUE(host::UseToolkitLanguage(QStringLiteral("ja"))) << "Qt's translations (qt6-translations-l10n)";
    for (const Text& t : texts) {
        const QString shown = Toolkit(t.context, t.english);
        // Only checks that the text changed and is not empty, not its exact wording.
        EXPECT_NE(shown, QString::fromLatin1(t.english)) << t.context << " " << t.english;
        EXPECT_FALSE(shown.isEmpty()) << t.context << " " << t.english;
    }

    ASSERT_TRUE(host::UseToolkitLanguage(QStringLiteral("en")));
    for (const Text& t : texts) EXPECT_EQ(Toolkit(t.context, t.english), QString::fromLatin1(t.english));
    // After the refusal, English must stay in place, as the Cancel check below shows.
    EXPECT_FALSE(host::UseToolkitLanguage(QStringLiteral("tlh"))) << "a language Qt has no translation for";
    EXPECT_EQ(Toolkit("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    host::UseToolkitLanguage(QStringLiteral("ja"));
    EXPECT_NE(Toolkit("QPlatformTheme", "Cancel"), QStringLiteral("Cancel")) << "chosen again";
    // Goes back to English, since the chosen language stays for the rest of the test program.
    host::UseToolkitLanguage(QStringLiteral("en"));
}

}  // namespace
