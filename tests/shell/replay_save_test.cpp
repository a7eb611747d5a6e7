// Saving the last duel's replay from the main window's file menu.
#include "shell/replay_save.h"
#include "shell/shell_test.h"
#include "support/full_disk.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Adds nothing to ShellTest; it only names the suite.
class ReplaySave : public ShellTest {};

TEST_F(ReplaySave, IsOfferedOnlyWithAReplayAndWritesItWhole) {
    MeinForm& main = Forms::Get<MeinForm>();
    ASSERT_NE(main.mnuSaveReplay, nullptr);
    // Emitting aboutToShow runs the refresh that enables or disables the save item, without
    // opening the menu.
    Q_EMIT main.mnuFile->aboutToShow();
    EXPECT_FALSE(main.mnuSaveReplay->isEnabled()) << "no duel has ended yet";

    LastReplay = "vantrax-replay 1\nseed 1 0\n";
    struct Mode {
        int16_t mode;
        bool offered;
    };
    // Mode 0 is a duel's or a scene's: a file dialog over a duel would let it play on unseen.
    for (const Mode m : {Mode{0, false}, Mode{1, true}, Mode{2, true}}) {
        SetMenu(m.mode);
        Q_EMIT main.mnuFile->aboutToShow();
        EXPECT_EQ(main.mnuSaveReplay->isEnabled(), m.offered) << "mode " << m.mode;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("duel.vxr"));
    QString error;
    // On failure SaveReplayTo returns false and puts the reason in error; on success the file must
    // hold LastReplay byte for byte.
    ASSERT_TRUE(SaveReplayTo(path, error)) << qPrintable(error);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), LastReplay);
}

TEST_F(ReplaySave, AFailedWriteSaysWhyAndWhere) {
    LastReplay = "vantrax-replay 1\n";
    QTemporaryDir dir;
    // The parent folder does not exist, and the error must name it.
    const QString path = dir.filePath(QStringLiteral("no such folder/duel.vxr"));
    QString error;
    EXPECT_FALSE(SaveReplayTo(path, error));
    EXPECT_TRUE(error.contains(QStringLiteral("no such folder"))) << qPrintable(error);

    LastReplay.clear();
    // An empty LastReplay must fail and must not create the file.
    EXPECT_FALSE(SaveReplayTo(dir.filePath(QStringLiteral("x.vxr")), error)) << "nothing to save is no success";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.vxr"))));
}

TEST_F(ReplaySave, TheDialogOpensInThePlayersFolderAndThenWhereTheLastReplayWent) {
    QTemporaryDir home;
    // HOME points at an empty temporary folder, so ReplayFolder falls back to it; once Documents
    // exists, that folder is used instead.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    EXPECT_EQ(ReplayFolder(), home.path()) << "no documents folder: the home folder, not the program's";
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    EXPECT_EQ(ReplayFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    LastReplay = "vantrax-replay 1\nseed 1 0\n";
    QTemporaryDir chosen;
    // A successful save shows no message box and remembers the chosen folder for the next dialog.
    SaveReplayAs(chosen.filePath(QStringLiteral("duel.vxr")));
    EXPECT_TRUE(boxes->calls.empty());
    EXPECT_EQ(ReplayFolder(), chosen.path()) << "remembered";
    // Once the remembered folder is removed, ReplayFolder returns to Documents.
    chosen.remove();
    EXPECT_EQ(ReplayFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        << "the remembered folder is gone";
    qputenv("HOME", oldHome);
}

// A replay of a typical size fits the save file's buffer, whose last flush is
// where a full disk shows: nothing but the whole replay may count as saved.
TEST_F(ReplaySave, AFullDiskKeepsTheOldFileAndLeavesNothingBehind) {
    // The header plus 11,500 bytes is the typical-sized replay that fits the file's buffer, so the
    // full disk shows only at the last flush.
    LastReplay = QByteArray("vantrax-replay 1\n") + QByteArray(11'500, 'k');
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("duel.vxr"));
    // The first run starts with no file, and the second over an older file whose contents must
    // survive.
    for (const QByteArray& before : {QByteArray(), QByteArray("an older replay\n")}) {
        SCOPED_TRACE(before.isEmpty() ? "a new file" : "over an older file");
        QFile::remove(path);
        if (!before.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        QString error;
        {
            FullDisk full(4096);
            EXPECT_FALSE(SaveReplayTo(path, error));
        }
        EXPECT_TRUE(error.startsWith(QStringLiteral("リプレイを保存できませんでした（"))) << qPrintable(error);
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << qPrintable(error);
        // Hidden and system files are listed too, so any file left behind by the failed save would
        // show.
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        EXPECT_EQ(left, before.isEmpty() ? QStringList() : QStringList{QStringLiteral("duel.vxr")});
        if (!before.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), before);
        }
    }
}

// What is no file at the chosen name is left alone and named.
TEST_F(ReplaySave, SomethingThatIsNoFileIsNotReplaced) {
    LastReplay = "vantrax-replay 1\n";
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a folder.vxr"));
    const QString pipe = dir.filePath(QStringLiteral("a pipe.vxr"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A named pipe and a folder both take the chosen name; each save must fail with its own reason
    // and leave the thing in place.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const auto& [path, said] : {std::pair{folder, QStringLiteral("同じ名前のフォルダーがあります")},
                                     std::pair{pipe, QStringLiteral("名前付きパイプ")}}) {
        QString error;
        EXPECT_FALSE(SaveReplayTo(path, error));
        EXPECT_TRUE(error.contains(said)) << qPrintable(error);
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
