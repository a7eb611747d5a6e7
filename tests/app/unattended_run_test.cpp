// A run nobody watches (a headless replay, the check of an installed copy)
// never waits for a person: whatever would have opened a message box is
// written to standard error and the program ends with a failing status. The
// real program runs as a child; the timeout only keeps a hang from stalling
// the suite.
#include "app/startup.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

namespace {

// A replay the reader accepts; the cases below change one line of it.
const QByteArray kReplay =
    "vantrax-replay 2\n"
    "seed 77 0\n"
    "mode 255 1\n"
    "foe 28 50 50 50 3 案内人 ミラ\n"
    "device 1\n"
    "keys 83 68 90 88 67 86\n"
    "tick 2000 0\n"
    "key 5000 2 90 0\n";

struct Outcome {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out, err;
};

struct Case {
    const char* what;
    QByteArray settings;  // the settings file's text; empty for none
    QByteArray replay;    // played with --replay --headless; empty: a plain start that checks itself
    const char* message;  // what standard error must hold
};

Outcome RunGame(const Case& c) {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    if (!c.settings.isEmpty()) {
        EXPECT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("vantrax"))));
        QFile f(dir.filePath(QStringLiteral("vantrax/settings.ini")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.settings);
    }
    QStringList args;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (c.replay.isEmpty()) {
        env.insert(QStringLiteral("VANTRAX_QUIT_AFTER_START"), QStringLiteral("1"));
    } else {
        QFile f(dir.filePath(QStringLiteral("duel.vxr")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.replay);
        args = {QStringLiteral("--replay"), f.fileName(), QStringLiteral("--headless")};
    }
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VANTRAX_TEST_PROGRAM_DIR "/vantrax"), args);
    Outcome r;
    r.finished = p.waitForFinished(30000);
    if (!r.finished) {
        p.kill();
        p.waitForFinished();
    }
    r.status = p.exitStatus();
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(UnattendedRun, SaysWhatWentWrongOnStandardErrorAndFailsInsteadOfWaiting) {
    QByteArray noTrack = kReplay;
    noTrack.replace("foe 28 50 50 50 3", "foe 28 50 50 50 0");
    const QByteArray unconvertible = "[nr_vantra\\option]\nmes=fifteen\n";
    const Case cases[] = {
        {"a replay whose music has no track", {}, noTrack, "4 行目"},
        {"a SoundFont setting that names no file", "[nr_vantra\\option]\nsoundfont=/nonexistent.sf2\n", kReplay,
         "/nonexistent.sf2"},
        {"a headless replay under damaged settings", unconvertible, kReplay, "自己保護機能"},
        {"a start under damaged settings, refused", unconvertible, {}, "自己保護機能"},
    };
    std::vector<Outcome> runs;
    for (const Case& c : cases) {
        const Outcome& r = runs.emplace_back(RunGame(c));
        ASSERT_TRUE(r.finished) << c.what << ": still waiting after 30 s";
        EXPECT_EQ(r.status, QProcess::NormalExit) << c.what;
        EXPECT_NE(r.code, 0) << c.what;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.what << ": " << qPrintable(r.err);
        EXPECT_FALSE(r.out.contains(QStringLiteral("result:"))) << c.what << ": it played on";
        EXPECT_FALSE(r.out.contains(QStringLiteral("window:"))) << c.what << ": it opened its windows";
    }
    // Refusing to start is the integrity message, in the words a player sees.
    EXPECT_EQ(runs[3].code, host::kUnattendedExit);
    EXPECT_TRUE(runs[3].err.contains(QString(kIntegrityText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
}

TEST(UnattendedRun, AStartThatFindsNothingWrongStillOpensItsWindows) {
    const Outcome r = RunGame(Case{"a fresh start", {}, {}, ""});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.code, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("window: "))) << qPrintable(r.out);
}

}  // namespace
