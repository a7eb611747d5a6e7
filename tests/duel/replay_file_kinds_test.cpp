// A replay handed to the game that is no file: the player is told what it is,
// not that nothing is there.
#include "duel/replay_format.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstring>
#include <functional>

namespace {

// Makes a different kind of entry at a fresh path for each case and checks that ReadReplayFile
// gives no replay and a message with the native path followed by that case's phrase.
TEST(ReplayFileKinds, WhatIsNoFileIsNamedForWhatItIs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* said;
    };
    // Each maker builds its entry at the path it is given; "nothing" builds none. A link to a
    // missing target is reported the same way as no entry at all.
    const Case cases[] = {
        {"nothing", [](const QString&) {}, "が見つかりません。"},
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, "はフォルダーです。"},
        {"a pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         "は名前付きパイプで、普通のファイルではありません。"},
        {"a link to a device", [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); },
         "はデバイスで、普通のファイルではありません。"},
        {"a link that leads nowhere",
         [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/duel.vxr"), p)); },
         "が見つかりません。"},
        {"a socket",
         [](const QString& p) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(fd, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             const QByteArray name = QFile::encodeName(p);
             // The name must be strictly shorter than sun_path: addr was zeroed, so the byte left
             // after the copy ends the name.
             ASSERT_LT(static_cast<size_t>(name.size()), sizeof addr.sun_path);
             std::memcpy(addr.sun_path, name.constData(), static_cast<size_t>(name.size()));
             // Binding a Unix socket to a path creates the socket entry in the folder, and the
             // entry stays after the descriptor is closed.
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
             ::close(fd);
         },
         "はソケットで、普通のファイルではありません。"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives each case its own file, r1.vxr, r2.vxr and so on, so no entry made by
        // one case is met by the next.
        const QString path = dir.filePath(QStringLiteral("r%1.vxr").arg(++n));
        c.make(path);
        const ReplayRead read = ReadReplayFile(path);
        EXPECT_FALSE(read.replay);
        EXPECT_EQ(
            read.error,
            QStringLiteral("リプレイファイル %1 %2").arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.said)));
    }
}

}  // namespace
