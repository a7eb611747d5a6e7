// The settings store under what players and their systems do to it: files
// written by hand, things that are not files, folders that cannot be written,
// kills in the middle of a write and the leftovers they leave.
#include "platform/settings_file.h"
#include "platform/settings_store.h"
#include "support/full_disk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using host::SettingsBatch;
using host::SettingsStore;

namespace {

const QString app = QStringLiteral("NR_Vantra");
const QString option = QStringLiteral("Option");
const QString data = QStringLiteral("Data");

class SettingsFaults : public ::testing::Test {
public:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("vantrax/settings.ini")); }
    // store is declared after dir on purpose: members are built in declaration order, so dir
    // already exists when path() runs in this initializer. With the two swapped, the store would
    // be built from a QTemporaryDir that is not yet constructed.
    SettingsStore store{path()};

    // Writes the settings file by hand, behind the store's back. It makes the folder first because
    // the store may not have written anything yet. An ASSERT here returns only from this helper,
    // so the calling test carries on.
    void writeFile(const QByteArray& bytes) {
        QDir().mkpath(dir.filePath(QStringLiteral("vantrax")));
        QFile f(path());
        // Truncate makes a shorter text replace a longer one completely, with no tail of the
        // earlier text left at the end.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray fileBytes(const QString& p) const {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // QDir::System lists pipes and broken links, and QDir::Hidden lists the dot-named temporaries,
    // so checks on the folder's exact contents see every leftover.
    QStringList folderEntries() const {
        return QDir(dir.filePath(QStringLiteral("vantrax"))).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }
};

// The hand-written text below mixes a comment line, a blank-led entry and a note line starting
// with '#'; none of them may damage the file.
TEST_F(SettingsFaults, AFileWrittenByHandIsReadAsAPersonMeantIt) {
    // One backslash in the section, as the help tells players to write it,
    // names in any case, blanks around the key, Windows line ends and a
    // byte-order mark; a backslash the store never writes stands for itself.
    writeFile(
        "\xEF\xBB\xBF; my settings\r\n"
        "[NR_Vantra\\Option]\r\n"
        "  SoundFont = /home/me/my.sf2\r\n"
        "Mes=6\r\n"
        "   # a note\r\n"
        "[nr_vantra\\data]\r\n"
        "Data1=a\\qb\\x12;c\\\r\n");
    EXPECT_FALSE(store.damaged()) << qPrintable(store.problem().text());
    // The key matches in any case and with the blanks around its name dropped. The value keeps the
    // blank after '=' and loses the trailing CR, so "  SoundFont = /home/me/my.sf2\r" reads as "
    // /home/me/my.sf2".
    EXPECT_EQ(store.get(app, option, QStringLiteral("soundfont")), QStringLiteral(" /home/me/my.sf2"));
    EXPECT_EQ(store.get(app, option, QStringLiteral("Mes")), QStringLiteral("6"));
    // The ';' inside a value does not start a comment, and the closing backslash does not join the
    // value to the next line.
    EXPECT_EQ(store.get(app, data, QStringLiteral("Data1")), QStringLiteral("a\\qb\\x12;c\\"));

    // The next write keeps all of it.
    ASSERT_TRUE(store.save(app, option, QStringLiteral("Div"), QStringLiteral("1")));
    // A second store reads the file afresh, so these checks see what reached the disk rather than
    // what the first store holds in memory.
    SettingsStore again(path());
    EXPECT_EQ(again.get(app, option, QStringLiteral("soundfont")), QStringLiteral(" /home/me/my.sf2"));
    EXPECT_EQ(again.get(app, data, QStringLiteral("Data1")), QStringLiteral("a\\qb\\x12;c\\"));
    EXPECT_EQ(again.get(app, option, QStringLiteral("Div")), QStringLiteral("1"));
}

TEST_F(SettingsFaults, ALineThatCannotBeReadIsNamedWithItsNumber) {
    struct Case {
        const char* name;
        QByteArray text;
        int line;
        const char* shown;
    };
    const Case cases[] = {
        {"stray line", "[nr_vantra\\option]\nmes=3\nthis line is prose\n", 3, "this line is prose"},
        {"entry before any section", "; top\nmes=3\n[nr_vantra\\option]\n", 2, "mes=3"},
        {"section never closed", "[nr_vantra\\option]\n\n[nr_vantra\\data\n", 3, "[nr_vantra\\data"},
        {"entry without a name", "[nr_vantra\\option]\n =3\n", 2, "=3"},
        // Which entry a name that is not UTF-8 names cannot be known. The bad
        // byte and a control character are shown as escapes.
        {"a key not UTF-8", "[nr_vantra\\option]\nm\xffs=3\n", 2, "m\\xFFs=3"},
        {"a section not UTF-8", "[nr_vantra\\d\xe3\x81ta]\ndata1=x\n", 1, "[nr_vantra\\d\\xE3\\x81ta]"},
        {"a control character", "[nr_vantra\\option]\n\x1b[31mred\tline\n", 2, "\\x1B[31mred\\tline"},
    };
    // The fixture's single store is reused for every case: writeFile replaces the file under it,
    // and damaged() is expected to see the new text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.text);
        ASSERT_TRUE(store.damaged());
        const host::SettingsFailure p = store.problem();
        // what carries the line number in the game's wording, for example 3 for the stray line;
        // reason carries the offending line itself.
        EXPECT_TRUE(p.what.contains(QStringLiteral("%1 行目").arg(c.line))) << qPrintable(p.text());
        EXPECT_TRUE(p.reason.contains(QString::fromUtf8(c.shown))) << qPrintable(p.text());
        // The path in the failure is in native separators, the same form the other tests compare
        // against.
        EXPECT_EQ(p.path, QDir::toNativeSeparators(path()));
        // Reads give the defaults meanwhile.
        EXPECT_EQ(store.get(app, option, QStringLiteral("Mes"), QStringLiteral("15")), QStringLiteral("15"));
    }
}

// One bad byte in one value damages that value alone: it reads as absent,
// says it is damaged, and its bytes stay in the file as they were until the
// entry is written anew. Everything else reads and writes as always.
TEST_F(SettingsFaults, AValueThatIsNotUtf8IsDamagedAloneAndKeptAsItWas) {
    // Only the value holds bytes that are not UTF-8. The key data2 is plain ASCII, so, unlike the
    // bad-key case above, the entry can still be named and marked.
    const QByteArray bad = "data2=ab\xff\xfe\xc3(cd";
    // The Latin-1 comment line is not UTF-8 either, yet the file as a whole must read as
    // undamaged.
    writeFile(
        "; caf\xe9 au lait, in Latin-1\n"
        "[nr_vantra\\option]\nmes=6\n"
        "[nr_vantra\\data]\ndata1=one\n" +
        bad + "\ndata3=three\n");
    EXPECT_FALSE(store.damaged()) << qPrintable(store.problem().text());
    EXPECT_EQ(store.get(app, option, QStringLiteral("Mes")), QStringLiteral("6"));
    EXPECT_EQ(store.get(app, data, QStringLiteral("Data1")), QStringLiteral("one"));
    EXPECT_EQ(store.get(app, data, QStringLiteral("Data3")), QStringLiteral("three"));
    EXPECT_EQ(store.get(app, data, QStringLiteral("Data2"), QStringLiteral("<default>")), QStringLiteral("<default>"));
    // The three-argument damaged() matches the key in any case ("DATA2"). It is false both for a
    // sound entry and for one that does not exist at all.
    EXPECT_TRUE(store.damaged(app, data, QStringLiteral("DATA2")));
    EXPECT_FALSE(store.damaged(app, data, QStringLiteral("Data1")));
    EXPECT_FALSE(store.damaged(app, data, QStringLiteral("Data9")));

    // Another write keeps the damaged bytes, not a mended guess at them.
    ASSERT_TRUE(store.save(app, data, QStringLiteral("Data4"), QStringLiteral("four")));
    // The bad line must sit between newlines byte for byte. A rewrite that replaced the bytes with
    // U+FFFD, or dropped the line, fails here.
    EXPECT_TRUE(fileBytes(path()).contains("\n" + bad + "\n")) << fileBytes(path()).toStdString();
    EXPECT_TRUE(store.damaged(app, data, QStringLiteral("Data2")));
    EXPECT_EQ(store.get(app, data, QStringLiteral("Data4")), QStringLiteral("four"));

    // Saved anew, it is an entry like any other.
    ASSERT_TRUE(store.save(app, data, QStringLiteral("Data2"), QStringLiteral("two")));
    EXPECT_FALSE(store.damaged(app, data, QStringLiteral("Data2")));
    EXPECT_EQ(store.get(app, data, QStringLiteral("Data2")), QStringLiteral("two"));
    // Once Data2 is saved afresh, no 0xFF byte is left anywhere in the file.
    EXPECT_FALSE(fileBytes(path()).contains("\xff"));
    // Removed, or with its section, it is gone.
    writeFile("[nr_vantra\\data]\n" + bad + "\n");
    ASSERT_TRUE(store.remove(app, data, QStringLiteral("Data2")));
    EXPECT_FALSE(store.damaged(app, data, QStringLiteral("Data2")));
    writeFile("[nr_vantra\\data]\n" + bad + "\n");
    ASSERT_TRUE(store.remove(app, data));
    EXPECT_FALSE(store.damaged(app, data, QStringLiteral("Data2")));
    EXPECT_FALSE(fileBytes(path()).contains("\xff"));
}

TEST_F(SettingsFaults, HalfASurrogatePairSurvivesTheNextWrite) {
    // A high half and a low half with 'x' between them: neither has its partner, so this string is
    // not valid UTF-16.
    const QString lone = QString(QChar(0xd800)) + QStringLiteral("x") + QChar(0xdc00);
    const QString pair = QStringLiteral("\U0001F0A1");  // a playing card, a whole pair
    ASSERT_TRUE(store.save(app, data, QStringLiteral("Data1"), lone));
    ASSERT_TRUE(store.save(app, data, QStringLiteral("Data2"), pair));
    // A third save rewrites the file after both values are in it, so they must survive being read
    // back and written once more.
    ASSERT_TRUE(store.save(app, option, QStringLiteral("Mes"), QStringLiteral("6")));
    SettingsStore again(path());
    // Exact QString equality: the lone halves must come back as the same code units, not as
    // replacement characters.
    EXPECT_EQ(again.get(app, data, QStringLiteral("Data1")), lone);
    EXPECT_EQ(again.get(app, data, QStringLiteral("Data2")), pair);
    // F0 9F 82 A1 is the standard four-byte UTF-8 form of U+1F0A1.
    EXPECT_TRUE(fileBytes(path()).contains("\xF0\x9F\x82\xA1")) << "a whole pair is written as itself";
}

TEST_F(SettingsFaults, ASectionWrittenTwiceIsOneSection) {
    // The data section appears twice, spelt in different case. The second block adds data2 and
    // repeats the key pb with another value.
    writeFile(
        "[nr_vantra\\data]\ndata1=one\npb=first\n[nr_vantra\\option]\nmes=6\n[NR_Vantra\\Data]\ndata2=two\npb="
        "second\n");
    EXPECT_EQ(store.get(app, data, QStringLiteral("Data2")), QStringLiteral("two"));
    // Data2 from the later block is found, so the blocks are merged. For the key written in both,
    // the first occurrence wins: "first", not "second".
    EXPECT_EQ(store.get(app, data, QStringLiteral("PB")), QStringLiteral("first"));
    // One reset removes all of it.
    ASSERT_TRUE(store.remove(app, data));
    EXPECT_EQ(store.get(app, data, QStringLiteral("Data1")), QString());
    EXPECT_EQ(store.get(app, data, QStringLiteral("Data2")), QString());
    EXPECT_EQ(store.get(app, data, QStringLiteral("PB")), QString());
    EXPECT_EQ(store.get(app, option, QStringLiteral("Mes")), QStringLiteral("6"));
}

TEST_F(SettingsFaults, ThingsThatAreNotTheStoreAreRefusedWithoutHangingOrReading) {
    struct Case {
        const char* name;
        // Puts the thing at path(). It runs after the folder has been cleared and made anew.
        std::function<void(SettingsFaults&)> make;
        const char* what;
        bool replacedOnWrite;  // anything but a folder is kept aside and replaced
    };
    const Case cases[] = {
        {"a pipe", [](SettingsFaults& t) { ASSERT_EQ(::mkfifo(QFile::encodeName(t.path()).constData(), 0600), 0); },
         "名前付きパイプで、普通のファイルではありません", true},
        {"a link to a device that never ends",
         [](SettingsFaults& t) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), t.path())); },
         "デバイスで、普通のファイルではありません", true},
        {"a folder", [](SettingsFaults& t) { ASSERT_TRUE(QDir().mkpath(t.path())); }, "同じ名前のフォルダーがあります",
         false},
        {"a file far too large",
         [](SettingsFaults& t) { t.writeFile(QByteArray(host::settings_io::kMaxSettingsBytes + 1, ';')); },
         "大きすぎます", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, because a pipe, link or folder left from the
        // previous case would still be at path().
        QDir(dir.filePath(QStringLiteral("vantrax"))).removeRecursively();
        QDir().mkpath(dir.filePath(QStringLiteral("vantrax")));
        c.make(*this);
        // A new store built after the thing exists, separate from the fixture's store.
        SettingsStore s(path());
        EXPECT_TRUE(s.damaged());
        EXPECT_TRUE(s.problem().text().contains(QString::fromUtf8(c.what))) << qPrintable(s.problem().text());
        EXPECT_EQ(s.get(app, option, QStringLiteral("Mes"), QStringLiteral("15")), QStringLiteral("15"));
        // save succeeds exactly when the thing can be moved aside; for the folder it is expected
        // to fail.
        EXPECT_EQ(s.save(app, option, QStringLiteral("Mes"), QStringLiteral("6")), c.replacedOnWrite);
        if (c.replacedOnWrite) {
            // The moved-aside thing is path plus ".damaged", for example
            // .../vantrax/settings.ini.damaged.
            EXPECT_EQ(s.lastCopy(), path() + QStringLiteral(".damaged"));
            EXPECT_TRUE(QFileInfo(s.lastCopy()).exists()) << "kept, not thrown away";
            EXPECT_FALSE(s.damaged());
            EXPECT_EQ(s.get(app, option, QStringLiteral("Mes")), QStringLiteral("6"));
        } else {
            // For the folder, lastError() must carry both the cause and the native path.
            EXPECT_TRUE(s.lastError().contains(QString::fromUtf8(c.what))) << qPrintable(s.lastError());
            EXPECT_TRUE(s.lastError().contains(QDir::toNativeSeparators(path())));
        }
    }
}

TEST_F(SettingsFaults, AWriteThatFailsSaysWhyAndChangesNothing) {
    ASSERT_TRUE(store.save(app, option, QStringLiteral("Mes"), QStringLiteral("6")));
    // A byte snapshot of the file, used below to prove the failed save changed nothing on disk.
    const QByteArray before = fileBytes(path());

    {
        // FullDisk is limited to this block, so the save after the checks runs without it.
        FullDisk full(16);
        EXPECT_FALSE(store.save(app, option, QStringLiteral("Mes"), QStringLiteral("9")));
    }
    EXPECT_EQ(store.lastFailure().what, QStringLiteral("設定ファイルに書き込めません"));
    EXPECT_FALSE(store.lastFailure().reason.isEmpty());
    EXPECT_EQ(store.lastFailure().path, QDir::toNativeSeparators(path()));
    // Both the disk and the store's own view still hold the earlier 6.
    EXPECT_EQ(fileBytes(path()), before);
    EXPECT_EQ(store.get(app, option, QStringLiteral("Mes")), QStringLiteral("6"));
    // Exactly the settings file and its lock remain. The lock file stays after a write, while the
    // temporary file the failed write used must be gone.
    EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.lock")}))
        << "no temporary file is left behind";

    // A success clears the failure.
    ASSERT_TRUE(store.save(app, option, QStringLiteral("Mes"), QStringLiteral("9")));
    // lastFailure() and lastError() are both expected to be cleared by the next successful save,
    // not kept from the failure.
    EXPECT_FALSE(store.lastFailure().failed());
    EXPECT_TRUE(store.lastError().isEmpty());
}

TEST_F(SettingsFaults, AFolderThatCannotBeMadeIsNamed) {
    // A file where a folder of the path should be: no one, not even root, can
    // make the folder.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through "blocker", which is a regular file, so blocker/vantrax can never be
    // made as a folder.
    SettingsStore s(dir.filePath(QStringLiteral("blocker/vantrax/settings.ini")));
    EXPECT_FALSE(s.damaged()) << "nothing there reads as an empty store";
    EXPECT_FALSE(s.save(app, option, QStringLiteral("Mes"), QStringLiteral("6")));
    EXPECT_EQ(s.lastFailure().what, QStringLiteral("設定ファイルのフォルダーを作れません"));
    // The failure names the folder that could not be made, not the settings file inside it.
    EXPECT_EQ(s.lastFailure().path, QDir::toNativeSeparators(dir.filePath(QStringLiteral("blocker/vantrax"))));
}

TEST_F(SettingsFaults, AReadOnlyFolderOrFileIsNamedAndKept) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders and files";
    ASSERT_TRUE(store.save(app, option, QStringLiteral("Mes"), QStringLiteral("6")));
    // The folder and then the file are made read-only in turn; for each, the save must fail with
    // the EACCES text.
    for (const QString& readOnly : {dir.filePath(QStringLiteral("vantrax")), path()}) {
        SCOPED_TRACE(qPrintable(readOnly));
        const QByteArray name = QFile::encodeName(readOnly);
        struct stat st;
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        ::chmod(name.constData(), st.st_mode & 0555);
        const bool saved = store.save(app, option, QStringLiteral("Mes"), QStringLiteral("9"));
        ::chmod(name.constData(), st.st_mode);
        EXPECT_FALSE(saved);
        EXPECT_EQ(store.lastFailure().reason, host::settings_io::ReasonText(EACCES));
        EXPECT_EQ(store.get(app, option, QStringLiteral("Mes")), QStringLiteral("6"));
    }
}

TEST_F(SettingsFaults, ABatchIsOneWriteAndCanKeepACopyFirst) {
    ASSERT_TRUE(store.save(app, data, QStringLiteral("Data1"), QStringLiteral("slot")));
    const QByteArray before = fileBytes(path());
    SettingsBatch reset;
    // The calls chain, so each returns the batch. Both removals and the save go through one apply
    // call.
    reset.remove(app, option).remove(app, data).save(app, option, QStringLiteral("Mes"), QStringLiteral("3"));
    reset.keepCopy(QStringLiteral("before-reset"));
    ASSERT_TRUE(store.apply(reset));
    EXPECT_EQ(store.get(app, data, QStringLiteral("Data1")), QString());
    EXPECT_EQ(store.get(app, option, QStringLiteral("Mes")), QStringLiteral("3"));
    // The copy is path, a dot and the name given to keepCopy, taken before the batch is written.
    EXPECT_EQ(store.lastCopy(), path() + QStringLiteral(".before-reset"));
    EXPECT_EQ(fileBytes(store.lastCopy()), before);
    // A second copy does not overwrite the first.
    ASSERT_TRUE(store.apply(reset));
    EXPECT_EQ(store.lastCopy(), path() + QStringLiteral(".before-reset2"));
    EXPECT_EQ(fileBytes(path() + QStringLiteral(".before-reset")), before);

    // A batch with a nameless entry writes none of its changes.
    SettingsBatch bad;
    // The second save has an empty key, so apply must refuse the whole batch. The valid Mes=9 in
    // front of it is not written either.
    bad.save(app, option, QStringLiteral("Mes"), QStringLiteral("9")).save(app, option, QString(), QStringLiteral("x"));
    EXPECT_FALSE(store.apply(bad));
    EXPECT_EQ(store.get(app, option, QStringLiteral("Mes")), QStringLiteral("3"));
}

// Players who keep their settings with their other dotfiles link to them.
TEST_F(SettingsFaults, AStoreReachedThroughALinkStaysALinkAndItsCopyHoldsTheFile) {
    const QString real = dir.filePath(QStringLiteral("dotfiles/vantrax.ini"));
    QDir().mkpath(dir.filePath(QStringLiteral("dotfiles")));
    QDir().mkpath(dir.filePath(QStringLiteral("vantrax")));
    // A store on the real file writes it first, so the link has something to point to.
    ASSERT_TRUE(SettingsStore(real).save(app, data, QStringLiteral("Data1"), QStringLiteral("slot")));
    ASSERT_TRUE(QFile::link(real, path()));
    const QByteArray before = fileBytes(real);
    ASSERT_TRUE(store.apply(SettingsBatch().remove(app, data).keepCopy(QStringLiteral("before-reset"))));
    // path() must still be a link after the write: the store wrote into the file it points to
    // instead of putting a plain file in the link's place.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(SettingsStore(real).get(app, data, QStringLiteral("Data1")), QString());
    EXPECT_EQ(fileBytes(store.lastCopy()), before);
    // The kept copy holds the real file's bytes as a plain file, not a second link to it.
    EXPECT_FALSE(QFileInfo(store.lastCopy()).isSymLink());
}

TEST_F(SettingsFaults, ALockLeftByAnyoneWhoIsGoneIsTakenOverAtOnce) {
    // An empty file, a lone number, a number followed by more lines, and text with no number at
    // all; each must be taken at once.
    const char* leftovers[] = {"", "999999\n", "12345\nvantrax\nsomehost\n", "garbage"};
    for (const char* content : leftovers) {
        SCOPED_TRACE(content);
        QDir().mkpath(dir.filePath(QStringLiteral("vantrax")));
        QFile lock(path() + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(content);
        lock.close();
        host::SettingsFailure failure;
        // probe is a lock object separate from any store, so only the lock file itself decides the
        // outcome.
        host::settings_io::FileLock probe(path() + QStringLiteral(".lock"));
        // Not even one wait: the lock is free for the asking.
        ASSERT_TRUE(probe.acquire(0, failure)) << qPrintable(failure.text());
    }
    // Each probe is destroyed at the end of its loop round, yet the file stays and holds this
    // process's number and a newline.
    EXPECT_EQ(fileBytes(path() + QStringLiteral(".lock")), QByteArray::number(::getpid()) + '\n');
}

TEST_F(SettingsFaults, ALockHeldByALiveWriterMakesTheOtherWaitOrGiveUp) {
    QDir().mkpath(dir.filePath(QStringLiteral("vantrax")));
    host::SettingsFailure failure;
    host::settings_io::FileLock held(path() + QStringLiteral(".lock"));
    ASSERT_TRUE(held.acquire(0, failure));
    host::settings_io::FileLock other(path() + QStringLiteral(".lock"));
    // other is a second lock on the same file in the same process. It must still fail with no
    // wait.
    EXPECT_FALSE(other.acquire(0, failure));
    EXPECT_EQ(failure.cause(), QStringLiteral("ほかの Vantrax が使用中です")) << qPrintable(failure.text());
}

TEST_F(SettingsFaults, TemporaryFilesOfKilledWritesAreRemoved) {
    ASSERT_TRUE(store.save(app, option, QStringLiteral("Mes"), QStringLiteral("6")));
    const QString folder = dir.filePath(QStringLiteral("vantrax/"));
    // The shape of a leftover temporary: a dot, the file name, ".tmp-", then exactly six letters
    // or digits.
    const QStringList left = {QStringLiteral(".settings.ini.tmp-aB3xYz"), QStringLiteral(".settings.ini.tmp-000000")};
    // Every name a person could give a copy stays, among them the six letters
    // and digits older versions of the store used for their temporary files:
    // "settings.ini.backup" cannot be told from one of those.
    const QStringList kept = {QStringLiteral("settings.ini.damaged"),  QStringLiteral("settings.ini.before-reset"),
                              QStringLiteral("settings.ini.damaged2"), QStringLiteral("other.ini.aB3xYz"),
                              QStringLiteral("settings.ini.ab-xyz"),   QStringLiteral("settings.ini.backup"),
                              QStringLiteral("settings.ini.BACKUP"),   QStringLiteral("settings.ini.240101"),
                              QStringLiteral("settings.ini.orig01"),   QStringLiteral("settings.ini.save02"),
                              QStringLiteral("settings.ini.aB3xYz"),   QStringLiteral(".settings.ini.tmp-abc"),
                              QStringLiteral(".other.ini.tmp-aB3xYz"), QStringLiteral(".settings.ini.tmp-ab-xyz")};
    // Makes empty files; an ASSERT here returns only from the lambda.
    auto make = [&](const QStringList& names) {
        for (const QString& n : names) {
            QFile f(folder + n);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    };
    // Both routes must clean up the same way: an explicit cleanUp(), and an ordinary save.
    for (const auto& clean : std::vector<std::function<void()>>{
             [&] { store.cleanUp(); },
             [&] { ASSERT_TRUE(store.save(app, option, QStringLiteral("Div"), QStringLiteral("1"))); }}) {
        // The names are made again each round, because the first round removed the leftovers.
        make(left);
        make(kept);
        clean();
        for (const QString& n : left) EXPECT_FALSE(QFile::exists(folder + n)) << qPrintable(n);
        for (const QString& n : kept) EXPECT_TRUE(QFile::exists(folder + n)) << qPrintable(n);
    }
}

TEST_F(SettingsFaults, AnEditOfTheFileIsSeenByTheNextRead) {
    writeFile("[nr_vantra\\option]\nmes=3\n");
    EXPECT_EQ(store.get(app, option, QStringLiteral("Mes")), QStringLiteral("3"));
    // The same size, written in place: only the time tells them apart.
    writeFile("[nr_vantra\\option]\nmes=9\n");
    // The size is the same as before, so 9 can only be seen if the store notices the change by
    // time or content.
    EXPECT_EQ(store.get(app, option, QStringLiteral("Mes")), QStringLiteral("9"));
    QFile::remove(path());
    // With the file gone, reads fall back to the default passed in.
    EXPECT_EQ(store.get(app, option, QStringLiteral("Mes"), QStringLiteral("15")), QStringLiteral("15"));
}

TEST_F(SettingsFaults, AKillDuringTheOptionsOkLeavesOneWholeOk) {
    // VANTRAX_TEST_TOOLS_DIR is a compile-time define naming the folder of the helper programs.
    const QString writer = QStringLiteral(VANTRAX_TEST_TOOLS_DIR "/settings_writer");
    ASSERT_TRUE(QFile::exists(writer));
    const QStringList keys = {QStringLiteral("Mes"),  QStringLiteral("Div"),  QStringLiteral("Bgm"),
                              QStringLiteral("Wav"),  QStringLiteral("Key0"), QStringLiteral("Key1"),
                              QStringLiteral("Key2"), QStringLiteral("Key3"), QStringLiteral("Key4"),
                              QStringLiteral("Key5")};
    // The writer's two full sets of values, in the order of keys. Every position differs between
    // them, so any mix of the two is caught.
    const QStringList set0 = {"12", "0", "True", "True", "83", "68", "90", "88", "67", "86"};
    const QStringList set1 = {"3", "1", "False", "False", "68", "83", "88", "90", "86", "67"};
    for (int round = 0; round < 40; ++round) {
        QProcess child;
        child.start(writer, {path(), QStringLiteral("options")});
        ASSERT_TRUE(child.waitForStarted());
        // The timed pause starts from the writer's first output rather than from process start.
        ASSERT_TRUE(child.waitForReadyRead(10000));
        // round % 9 + 1 runs from 1 to 9, so the pause is 0.003 to 0.027 seconds; round 4, for
        // example, sleeps 0.015 s.
        QProcess::execute(QStringLiteral("sleep"), {QString::number(0.003 * (round % 9 + 1))});
        // On Unix, QProcess::kill sends SIGKILL, which gives the writer no chance to finish or
        // tidy up.
        child.kill();
        child.waitForFinished();
        ASSERT_FALSE(store.damaged()) << "round " << round;
        QStringList now;
        for (int i = 0; i < keys.size(); ++i) now << store.get(app, option, keys[i], QStringLiteral("<absent>"));
        if (now[0] == QStringLiteral("<absent>")) continue;  // killed before its first write
        // All ten values must match one set in full. A mix would mean a save was left half done.
        EXPECT_TRUE(now == set0 || now == set1) << "round " << round << ": " << qPrintable(now.join(QLatin1Char(' ')));
        // A lock the killed writer may have held does not hold up the next write.
        ASSERT_TRUE(store.save(app, data, QStringLiteral("Data2"), QString::number(round)))
            << qPrintable(store.lastError());
    }
    // After all 40 rounds, no temporary file may be left in the folder by any killed writer.
    for (const QString& n : folderEntries())
        EXPECT_FALSE(n.startsWith(QStringLiteral(".settings.ini.tmp-")))
            << "a temporary file was left: " << qPrintable(n);
}

}  // namespace
