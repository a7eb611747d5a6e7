/*
 * Tests Main's start-up against a program folder of links to the real data files and a settings
 * store that each test prepares. The tests check which windows open, which options are read, and
 * which data-file or settings faults end the start with the integrity message. They also check how
 * the re-setup window reports and clears a damaged store, and that leftovers of cut-off writes are
 * removed. Each test spoils files first, schedules any input to the re-setup window with
 * `time->after`, and then calls Main; `boxes` records the message boxes shown.
 */
#include "app/startup.h"
#include "app/data_files.h"
#include "app/forms.h"
#include "app/options.h"
#include "app/resetup_form.h"
#include "app/state.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "support/bad_byte.h"
#include "support/full_disk.h"
#include "support/game_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <variant>
#include <vector>

namespace {

// A program folder of links to the build tree's data files, which a test may
// then break one file at a time.
class StartupTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(programDir.isValid());
        // Links, not copies: writing through one would change the build tree's file, which is why
        // a test removes a link before writing its own file in that place.
        for (const QString& name : AllDataFileNames())
            ASSERT_TRUE(QFile::link(QStringLiteral(VANTRAX_TEST_PROGRAM_DIR "/") + name, programDir.filePath(name)))
                << qPrintable(name);
        // Main reads the data from this temporary folder; AnEmptyStoreStartsWithEveryDefault also
        // checks that it becomes the current directory.
        host::setProgramFolder(programDir.path());
    }

    // Runs Main; the windows it would open are counted. The re-setup window
    // that follows a failure is closed by scheduled input.
    bool runMain() {
        // Scheduled before Main so that a re-setup window opened by a failure is closed and Main
        // can return; when no such window is open, the callback does nothing.
        time->after(500, [] {
            if (auto* f = Forms::Find<ResetupForm>()) f->Unload();
        });
        // The three callbacks only count, so a test can tell a normal start (three windows) from a
        // failed one (none).
        StartupWindows w;
        w.showMainWindow = [this] { ++opened; };
        w.showBackdrop = [this] { ++opened; };
        w.showOpening = [this] { ++opened; };
        return Main(w);
    }

    bool integrityMessageShown() const {
        // True only when exactly one box was shown and it was the critical integrity message; any
        // other box, or a second one, fails it.
        return boxes->calls.size() == 1 && boxes->calls[0].title == kIntegrityTitle &&
               boxes->calls[0].text == kIntegrityText && boxes->calls[0].icon == host::MsgIcon::Critical;
    }

public:
    // The fault lambdas get only a StartupTest&, so these public members let them reach the
    // fixture's helpers.
    void saveOptionPublic(const char* key, const QString& value) { saveOption(key, value); }
    void writeSettings(const QByteArray& text) {
        // Writes raw bytes over the store without going through its writer, to make files the
        // store itself would never write.
        const QString p = host::settings().path();
        // In a fresh test the store's folder may not exist yet.
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString programPath(const QString& name) const { return programDir.filePath(name); }

protected:
    // Removed, together with its links, when the fixture is destroyed.
    QTemporaryDir programDir;
    int opened = 0;
};

// Start-up clears what writes cut off by a kill left, and only that: a copy
// the player made beside the store is theirs.
TEST_F(StartupTest, StartUpKeepsThePlayersCopiesAndRemovesTheStoresLeftovers) {
    // Storing 6 lets the end of the test prove that the store itself was read, not one of the
    // copies holding 3.
    saveOption("Mes", QStringLiteral("6"));
    const QDir folder = QFileInfo(host::settings().path()).absoluteDir();
    const QStringList players = {
        QStringLiteral("settings.ini.backup"), QStringLiteral("settings.ini.BACKUP"),
        QStringLiteral("settings.ini.240101"), QStringLiteral("settings.ini.orig01"),
        QStringLiteral("settings.ini.save02"),
    };
    // This name differs from the player's copies by its leading dot and tmp- suffix; only this one
    // is expected to go.
    const QStringList leftovers = {QStringLiteral(".settings.ini.tmp-Qx81zA")};
    for (const QString& n : players + leftovers) {
        QFile f(folder.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Every file holds a readable section, so none is kept or removed for being unreadable.
        f.write("[nr_vantra\\option]\nmes=3\n");
    }
    ASSERT_TRUE(runMain());
    for (const QString& n : players) EXPECT_TRUE(folder.exists(n)) << qPrintable(n);
    for (const QString& n : leftovers) EXPECT_FALSE(folder.exists(n)) << qPrintable(n);
    EXPECT_EQ(MesTime, 6);
}

// One damaged byte in a slot and one in a record cost that slot and that
// record, not the start and not the options.
TEST_F(StartupTest, ABadByteInASlotOrARecordStillStartsNormally) {
    saveOption("Mes", QStringLiteral("6"));
    for (const char* key : {"Data1", "Data2", "PB"})
        ASSERT_TRUE(host::SaveSetting(kAppName, QStringLiteral("Data"), QLatin1String(key), QStringLiteral("xyz")));
    // The markers are written in lowercase, as the keys appear in these tests' hand-written
    // settings files.
    ASSERT_TRUE(PutBadByteInto(host::settings().path(), "data2="));
    ASSERT_TRUE(PutBadByteInto(host::settings().path(), "pb="));
    ASSERT_TRUE(runMain());
    // Three windows and no message box: the damage costs only the two damaged values.
    EXPECT_EQ(opened, 3);
    EXPECT_TRUE(boxes->calls.empty());
    EXPECT_EQ(MesTime, 6);
    // Data2 is reported as damaged, while the undamaged Data1 reads back intact.
    EXPECT_TRUE(host::SettingDamaged(kAppName, QStringLiteral("Data"), QStringLiteral("Data2")));
    EXPECT_EQ(host::GetSetting(kAppName, QStringLiteral("Data"), QStringLiteral("Data1")), QStringLiteral("xyz"));
}

// A line that cannot be read is named by its number and quoted with every byte
// that is no text escaped, as plain text: the file may hold anything.
TEST_F(StartupTest, TheResetupWindowQuotesABadLineEscaped) {
    // The third line holds a control byte, a byte that is not valid UTF-8, and tags that must not
    // be taken as markup.
    writeSettings(
        "[nr_vantra\\option]\nmes=6\n<b>\x01"
        "bold\xff</b> and a great deal more after it, far too long\n");
    // The checks run while Main waits on the re-setup window; the final click closes it.
    time->after(100, [] {
        auto* f = Forms::Find<ResetupForm>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Label2->textFormat(), Qt::PlainText);
        const QString text = f->Label2->text();
        // Bytes 01 and FF are shown as \x01 and \xFF, the tags stay literal, and the line is cut
        // with an ellipsis.
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("設定ファイルの 3 行目が読み取れません「<b>\\x01bold\\xFF</b> and a great deal mor…」\n")))
            << qPrintable(text);
        EXPECT_TRUE(text.endsWith(QStringLiteral("settings.ini"))) << qPrintable(text);
        f->Command3->click();
    });
    StartupWindows none;
    // Main returns false once the re-setup window is closed.
    EXPECT_FALSE(Main(none));
}

TEST_F(StartupTest, AnEmptyStoreStartsWithEveryDefault) {
    // The folder holds the data files and nothing else: the pictures' 2x
    // twins are no part of what start-up requires.
    ASSERT_TRUE(QDir(programDir.path()).entryList({QStringLiteral("*@2x*")}).isEmpty());
    ASSERT_TRUE(runMain());
    EXPECT_EQ(opened, 3);
    EXPECT_TRUE(boxes->calls.empty());
    // The defaults when nothing is stored: message time 15, device 0, music and sound on, and the
    // six key codes listed.
    EXPECT_EQ(MesTime, 15);
    EXPECT_EQ(InputDevice, 0);
    EXPECT_TRUE(MusicOn);
    EXPECT_TRUE(SoundOn);
    EXPECT_EQ(PlayKeys, (std::array<int16_t, 6>{83, 68, 90, 88, 67, 86}));
    // The shared pictures and the cursor were loaded from the data files.
    EXPECT_FALSE(MesSheetPicture.isNull());
    EXPECT_FALSE(HandCursor.isNull());
    EXPECT_FALSE(Data1Picture.isNull());
    // Main makes the program folder the current directory; canonical forms are compared because
    // the two paths may name the same folder differently.
    EXPECT_EQ(QDir::currentPath(), QDir(programDir.path()).canonicalPath());
}

TEST_F(StartupTest, StoredOptionsAreRead) {
    saveOption("Bgm", QStringLiteral("False"));
    saveOption("Wav", QStringLiteral("0"));
    saveOption("Key0", QStringLiteral("65"));
    saveOption("Mes", QStringLiteral("6"));
    saveOption("Div", QStringLiteral("1"));
    ASSERT_TRUE(runMain());
    EXPECT_FALSE(MusicOn);
    EXPECT_FALSE(SoundOn);
    EXPECT_EQ(PlayKeys[0], 65);
    // Only Key0 was stored, so Key1 keeps its default, 68.
    EXPECT_EQ(PlayKeys[1], 68);
    EXPECT_EQ(MesTime, 6);
    EXPECT_EQ(InputDevice, 1);
}

TEST_F(StartupTest, AnyNonZeroNumberCountsAsTrue) {
    // Both -1 and 7 count as true, whereas "Yes" is a fault (see StartupFaults).
    saveOption("Bgm", QStringLiteral("-1"));
    saveOption("Wav", QStringLiteral("7"));
    ASSERT_TRUE(runMain());
    EXPECT_TRUE(MusicOn);
    EXPECT_TRUE(SoundOn);
}

// One way to spoil the start; `name` becomes the instantiated test's name.
struct Fault {
    const char* name;
    std::function<void(StartupTest&)> apply;
};

class StartupFaults : public StartupTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(StartupFaults, LeadToTheIntegrityMessageAndNoWindow) {
    // The fault is applied before Main reads anything.
    GetParam().apply(*this);
    EXPECT_FALSE(runMain());
    // No window opens at all, and the only box shown is the integrity message.
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(integrityMessageShown());
}

// Declared ahead because the instantiation's lambdas call it; the definition follows them.
void removeFile(StartupTest& t, const QString& name);

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFaults,
    ::testing::Values(
        Fault{"NonNumericMes", [](StartupTest& t) { t.saveOptionPublic("Mes", QStringLiteral("abc")); }},
        Fault{"KeyOutOfRange", [](StartupTest& t) { t.saveOptionPublic("Key3", QStringLiteral("99999")); }},
        Fault{"BgmNotABoolean", [](StartupTest& t) { t.saveOptionPublic("Bgm", QStringLiteral("Yes")); }},
        Fault{"MissingLastEndingFrame", [](StartupTest& t) { removeFile(t, QStringLiteral("hData38._vx")); }},
        Fault{"MissingFirstFile", [](StartupTest& t) { removeFile(t, QStringLiteral("aData1._vx")); }},
        Fault{"MissingHelpFile", [](StartupTest& t) { removeFile(t, QStringLiteral("Vantra.hlp")); }},
        Fault{"MessageSheetIsNotAPicture",
              [](StartupTest& t) {
                  // The link is removed first so that the write creates a new file in the
                  // temporary folder instead of writing into the build tree.
                  removeFile(t, QStringLiteral("Data5._vx"));
                  QFile f(t.programPath(QStringLiteral("Data5._vx")));
                  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                  f.write("this is not a picture");
              }},
        Fault{"UnreadableSettingsFile",
              [](StartupTest&) {
                  QString p = host::settings().path();
                  QDir().mkpath(QFileInfo(p).absolutePath());
                  QFile f(p);
                  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                  // Starts with two 0xFF bytes, which the store cannot read.
                  f.write("\xff\xff not a settings file");
              }}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

void removeFile(StartupTest& t, const QString& name) {
    // The assertion fails the test at once if the file was already missing.
    ASSERT_TRUE(QFile::remove(t.programPath(name)));
}

TEST_F(StartupTest, TheResetupWindowDeletesTheStoredSettingsAfterAConfirmation) {
    saveOption("Mes", QStringLiteral("abc"));
    // A save slot as well, to show that a reset clears data along with the options.
    host::SaveSetting(kAppName, QStringLiteral("Data"), QStringLiteral("Data1"), QStringLiteral("slot"));
    time->after(100, [] {
        auto* f = Forms::Find<ResetupForm>();
        ASSERT_NE(f, nullptr);
        f->Command1->click();  // initialise...
        // The first click only asks the question: the yes button appears and Mes still reads
        // "abc".
        EXPECT_TRUE(f->Command2->isVisible());
        EXPECT_EQ(host::GetSetting(kAppName, QStringLiteral("Option"), QStringLiteral("Mes")), QStringLiteral("abc"));
        f->Command2->click();  // ...yes
        // After yes, the window reports the reset and names the copy kept beside the store.
        EXPECT_EQ(f->Label1->text(), QStringLiteral("設定を初期化しました。Vantrax を終了します。"));
        EXPECT_TRUE(f->Label2->text().contains(QStringLiteral("settings.ini.before-reset")))
            << qPrintable(f->Label2->text());
        f->Command3->click();  // close
    });
    StartupWindows none;
    EXPECT_FALSE(Main(none));
    // The default "15" comes back, so the key is gone from the store.
    EXPECT_EQ(host::GetSetting(kAppName, QStringLiteral("Option"), QStringLiteral("Mes"), QStringLiteral("15")),
              QStringLiteral("15"));
    EXPECT_EQ(host::GetSetting(kAppName, QStringLiteral("Data"), QStringLiteral("Data1")), QString());
    EXPECT_FALSE(Forms::IsLoaded<ResetupForm>());
    // What was cleared is kept beside the store, saves and all.
    host::SettingsStore copy(host::settings().path() + QStringLiteral(".before-reset"));
    EXPECT_EQ(copy.get(kAppName, QStringLiteral("Data"), QStringLiteral("Data1")), QStringLiteral("slot"));
    EXPECT_EQ(copy.get(kAppName, QStringLiteral("Option"), QStringLiteral("Mes")), QStringLiteral("abc"));
}

// The re-setup window says what it found and, when clearing fails, what
// failed and where the file is: never that it worked when it did not.
TEST_F(StartupTest, TheResetupWindowNamesWhatItFoundAndWhatFailed) {
    // Each case gives how to spoil the store, what the window shows first, and what it shows after
    // yes.
    struct Case {
        const char* name;
        std::function<void(StartupTest&)> spoil;
        const char* found;      // in the window before anything is done
        const char* failed;     // after "yes", or empty when it worked
        bool fullDisk = false;  // while clearing
    };
    const Case cases[] = {
        {"a stray line in a file written by hand",
         [](StartupTest& t) { t.writeSettings("[nr_vantra\\option]\nmes=6\nsoundfont /home/me/a.sf2\n"); },
         "設定ファイルの 3 行目が読み取れません", ""},
        {"an option that is no number", [](StartupTest& t) { t.saveOptionPublic("Key2", QStringLiteral("Z")); },
         "「Key2=Z」", ""},
        {"a folder where the file should be", [](StartupTest&) { ASSERT_TRUE(QDir().mkpath(host::settings().path())); },
         "同じ名前のフォルダーがあります", "同じ名前のフォルダーがあります"},
        {"a full disk", [](StartupTest& t) { t.saveOptionPublic("Mes", QStringLiteral("abc")); }, "「Mes=abc」",
         "設定ファイルに書き込めません（ファイルの大きさの上限を超えました）", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no store folder at all.
        QDir(QFileInfo(host::settings().path()).absolutePath()).removeRecursively();
        c.spoil(*this);
        time->after(100, [&c] {
            auto* f = Forms::Find<ResetupForm>();
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->Label2->text().contains(QString::fromUtf8(c.found))) << qPrintable(f->Label2->text());
            EXPECT_TRUE(f->Label2->text().contains(QStringLiteral("settings.ini"))) << qPrintable(f->Label2->text());
            ASSERT_TRUE(f->Command1->isVisible());
            f->Command1->click();
            {
                // The full disk lasts only through the yes click, so the later checks and the next
                // case run on a normal disk.
                std::optional<FullDisk> full;
                if (c.fullDisk) full.emplace();
                f->Command2->click();
            }
            // An empty `failed` text means the case expects the clearing to work.
            if (*c.failed) {
                EXPECT_EQ(f->Label1->text(),
                          QStringLiteral("設定を初期化できませんでした。次回もこのメッセージが表示されます。"));
                EXPECT_TRUE(f->Label2->text().contains(QString::fromUtf8(c.failed))) << qPrintable(f->Label2->text());
                EXPECT_TRUE(f->Label2->text().contains(QDir::toNativeSeparators(host::settings().path())));
            } else {
                EXPECT_EQ(f->Label1->text(), QStringLiteral("設定を初期化しました。Vantrax を終了します。"));
            }
            f->Command3->click();
        });
        StartupWindows none;
        EXPECT_FALSE(Main(none));
        // Cleared, the next start finds nothing wrong with the settings.
        EXPECT_EQ(host::settings().damaged() || !ReadOptions(), *c.failed != 0);
        // Cleared so that the next case's boxes start empty.
        boxes->calls.clear();
        advance(1);
    }
}

// A broken picture is named like a missing file, and clearing the settings,
// which would not mend it, is not offered.
TEST_F(StartupTest, ADamagedPictureIsNamedAndTheSettingsAreLeftAlone) {
    saveOption("Mes", QStringLiteral("6"));
    removeFile(*this, QStringLiteral("Data11._vx"));
    QFile cut(programPath(QStringLiteral("Data11._vx")));
    QFile whole(QStringLiteral(VANTRAX_TEST_PROGRAM_DIR "/Data11._vx"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Half of the real picture, so the file exists but cannot be decoded.
    cut.write(whole.read(whole.size() / 2));
    cut.close();
    time->after(100, [] {
        auto* f = Forms::Find<ResetupForm>();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Label2->text().startsWith(QStringLiteral("ファイルが壊れています: Data11._vx")))
            << qPrintable(f->Label2->text());
        // The initialise button is hidden and the label points to reinstalling, since clearing the
        // settings would not mend a picture.
        EXPECT_FALSE(f->Command1->isVisible());
        EXPECT_TRUE(f->Label1->text().contains(QStringLiteral("再インストール")));
        f->Command3->click();
    });
    StartupWindows none;
    EXPECT_FALSE(Main(none));
    EXPECT_TRUE(integrityMessageShown());
    // Mes is still 6, so the store was not touched.
    EXPECT_EQ(host::GetSetting(kAppName, QStringLiteral("Option"), QStringLiteral("Mes")), QStringLiteral("6"));
}

// Temporary files of writes killed halfway are cleaned up at the next start.
TEST_F(StartupTest, LeftoversOfKilledWritesAreRemovedAtStart) {
    saveOption("Mes", QStringLiteral("6"));
    const QFileInfo store(host::settings().path());
    // Named like a store's temporary file, with a leading dot and a tmp- suffix.
    const QString leftover = store.dir().filePath(QStringLiteral(".settings.ini.tmp-Xq81Za"));
    QFile f(leftover);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(runMain());
    EXPECT_FALSE(QFile::exists(leftover));
}

TEST_F(StartupTest, AnsweringNoInTheResetupWindowKeepsEverything) {
    saveOption("Mes", QStringLiteral("abc"));
    time->after(100, [] {
        auto* f = Forms::Find<ResetupForm>();
        ASSERT_NE(f, nullptr);
        f->Command1->click();
        // Command3 answers no on the question page; back on the first page, the initialise button
        // shows again and Command3 closes.
        f->Command3->click();  // no
        EXPECT_TRUE(f->Command1->isVisible());
        f->Command3->click();  // close
    });
    StartupWindows none;
    EXPECT_FALSE(Main(none));
    EXPECT_EQ(host::GetSetting(kAppName, QStringLiteral("Option"), QStringLiteral("Mes")), QStringLiteral("abc"));
}

// The re-setup window is worked with Enter and Escape as well: Enter takes the
// button with the focus ("no" on the question), Escape says no or closes, and
// the last page closes with Enter.
TEST_F(StartupTest, TheResetupWindowAnswersEnterAndEscape) {
    struct Case {
        const char* name;
        // A key code to send, or a member pointer naming the button to focus.
        std::vector<std::variant<int, QPushButton * ResetupForm::*>> steps;  // a key, or a button to focus
        bool deleted;
    };
    const Case cases[] = {
        {"Enter asks, Escape says no, Escape closes", {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Escape}, false},
        {"Enter on the question is no", {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}, false},
        {"yes, then Enter closes the last page",
         {Qt::Key_Return, &ResetupForm::Command2, Qt::Key_Return, Qt::Key_Return},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Spoiled again for each case, since the yes case deletes Mes.
        saveOption("Mes", QStringLiteral("abc"));
        time->after(100, [&c] {
            auto* f = Forms::Find<ResetupForm>();
            ASSERT_NE(f, nullptr);
            for (const auto& step : c.steps) {
                // A button step only moves the focus and sends no key.
                if (auto* button = std::get_if<QPushButton * ResetupForm::*>(&step)) {
                    (f->**button)->setFocus();
                    continue;
                }
                // Every key step expects the window to be open still, so a key that closes it too
                // soon shows up here.
                ASSERT_TRUE(Forms::IsLoaded<ResetupForm>()) << "closed too early";
                // Keys go to the focused widget, or to the form when nothing has focus.
                QWidget* target = f->focusWidget() ? f->focusWidget() : f;
                // Both press and release are sent, as a real keystroke would deliver them.
                QKeyEvent press(QEvent::KeyPress, std::get<int>(step), Qt::NoModifier);
                QCoreApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, std::get<int>(step), Qt::NoModifier);
                QCoreApplication::sendEvent(target, &release);
            }
        });
        StartupWindows none;
        EXPECT_FALSE(Main(none));
        EXPECT_FALSE(Forms::IsLoaded<ResetupForm>());
        const QString mes =
            host::GetSetting(kAppName, QStringLiteral("Option"), QStringLiteral("Mes"), QStringLiteral("<absent>"));
        // Only the case that answers yes leaves Mes absent.
        EXPECT_EQ(mes, c.deleted ? QStringLiteral("<absent>") : QStringLiteral("abc"));
        boxes->calls.clear();
    }
}

}  // namespace
