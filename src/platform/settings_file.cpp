/*
 * Reads, writes and guards the files of the settings store with POSIX calls. ReadSettingsFile
 * checks the path with stat, turns away folders, other non-regular entries and oversized files,
 * and reads at most one byte past the limit. Stamp records device, inode, size and both times, so
 * a caller can tell whether the file changed between two looks. FileLock polls an exclusive flock
 * on a separate lock file. ReplaceFile writes through WriteWholeFile with the store's options, and
 * KeepCopy and MoveAside keep the old file under numbered suffixes.
 */
#include "platform/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace host::settings_io {

namespace {

// The store's files are the player's alone.
const WholeFileOptions kStoreWrites{0600, QStringLiteral(".tmp-")};

// The POSIX calls below take names in the system's encoding, not as a QString.
QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// An err of 0 gives an empty reason; the path is shown with native separators.
SettingsFailure failure(const QString& what, int err, const QString& path) {
    return SettingsFailure{what, err ? ReasonText(err) : QString(), QDir::toNativeSeparators(path)};
}

// The file is there but is not one the store can use. The causes stay short:
// the guide's message window has room for one line of them.
SettingsFailure cannotUse(const QString& why, const QString& path) {
    return SettingsFailure{QStringLiteral("設定ファイルを使えません"), why, QDir::toNativeSeparators(path)};
}

// Says what it is: a pipe, a device...
QString notAFile(const QString& path) {
    const QString what = NotAFileText(KindOf(path));
    return what.isEmpty() ? NotAFileText(PathKind::Other) : what;
}

// Times match only to the nanosecond, so two writes within one second still differ.
bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

Stamp stampFrom(const struct stat& st) {
    Stamp s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    s.ctime = st.st_ctim;
    return s;
}

// A copy by bytes, for file systems that have no second names.
bool copyBytes(const QString& from, const QString& to, int& err) {
    // O_NONBLOCK keeps the open from hanging if the name now leads to a pipe.
    const int in = ::open(native(from).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) {
        err = errno;
        return false;
    }
    // O_EXCL never overwrites: an existing name fails with EEXIST, and KeepCopy then tries its
    // next name.
    const int out = ::open(native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        err = errno;
        ::close(in);
        return false;
    }
    char buf[65536];
    bool ok = true;
    for (;;) {
        // A read interrupted by a signal (EINTR) is retried; 0 is the end of the file and any
        // other negative result is a failure.
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!WriteAll(out, buf, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    if (!ok) err = errno;
    // fsync makes sure the copy is on disk before it counts as made.
    if (ok && ::fsync(out) != 0) {
        err = errno;
        ok = false;
    }
    ::close(in);
    if (::close(out) != 0 && ok) {
        err = errno;
        ok = false;
    }
    // A failed copy is deleted, so no partial file stays under the copy's name.
    if (!ok) ::unlink(native(to).constData());
    return ok;
}

}  // namespace

// Two missing files are equal, whatever their other fields hold.
bool Stamp::operator==(const Stamp& o) const {
    if (exists != o.exists) return false;
    return !exists ||
           (dev == o.dev && ino == o.ino && size == o.size && sameTime(mtime, o.mtime) && sameTime(ctime, o.ctime));
}

Stamp StampOf(const QString& path) {
    struct stat st;
    // Any stat failure, missing or not, gives the stamp of a file that does not exist.
    if (::stat(native(path).constData(), &st) != 0) return Stamp{};
    return stampFrom(st);
}

FileRead ReadSettingsFile(const QString& path) {
    FileRead r;
    struct stat st;
    if (::stat(native(path).constData(), &st) != 0) {
        const int err = errno;
        // Nothing there (or no folder to hold it): an empty store.
        if (err != ENOENT && err != ENOTDIR)
            r.problem = failure(QStringLiteral("設定ファイルを調べられません"), err, path);
        // A missing file returns with no problem and no bytes.
        return r;
    }
    // The stamp is set even for a file that cannot be used, so its later changes can still be
    // noticed.
    r.stamp = stampFrom(st);
    if (S_ISDIR(st.st_mode)) {
        r.problem = cannotUse(QStringLiteral("同じ名前のフォルダーがあります"), path);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.problem = cannotUse(notAFile(path), path);
        return r;
    }
    const SettingsFailure tooLarge =
        cannotUse(QStringLiteral("大きすぎます（上限は %1 KB）").arg(kMaxSettingsBytes / 1024), path);
    if (st.st_size > kMaxSettingsBytes) {
        r.problem = tooLarge;
        // The oversized file is a regular one; it is just not read.
        r.regular = true;
        return r;
    }
    // Without blocking: what was a file a moment ago may have become a pipe.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.problem = failure(QStringLiteral("設定ファイルを読めません"), errno, path);
        return r;
    }
    // fstat checks the file actually opened, which may not be the one stat looked at.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.problem = cannotUse(notAFile(path), path);
        return r;
    }
    r.stamp = stampFrom(st);
    // With a limit of N bytes, the buffer holds N+1: filling it shows the file grew past the limit
    // after stat.
    r.bytes.resize(static_cast<qsizetype>(kMaxSettingsBytes) + 1);
    qsizetype got = 0;
    for (;;) {
        ssize_t n = ::read(fd, r.bytes.data() + got, static_cast<size_t>(r.bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.problem = failure(QStringLiteral("設定ファイルを読めません"), errno, path);
            break;
        }
        // The loop stops at the end of the file or when the buffer is full.
        if (n == 0 || (got += n) == r.bytes.size()) break;
    }
    ::close(fd);
    r.bytes.truncate(got);
    r.regular = true;
    // A read error keeps its own message in place of the size problem.
    if (!r.problem.failed() && got > kMaxSettingsBytes) r.problem = tooLarge;
    return r;
}

bool MakeFolders(const QString& dir, int& err) {
    const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
    struct stat st;
    if (::stat(native(clean).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        err = ENOTDIR;
        return false;
    }
    const QString parent = QFileInfo(clean).path();
    // Missing parents are made first; the recursion stops at the root, whose parent is itself.
    if (parent != clean && !MakeFolders(parent, err)) return false;
    // EEXIST is accepted, because another process may make the folder between the stat and the
    // mkdir.
    if (::mkdir(native(clean).constData(), 0700) != 0 && errno != EEXIST) {
        err = errno;
        return false;
    }
    return true;
}

FileLock::FileLock(const QString& lockPath) : path_(lockPath) {}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

bool FileLock::acquire(int ms, SettingsFailure& error) {
    // The descriptor stays open for the object's life; the lock lasts as long as it does.
    fd_ = ::open(native(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error = failure(QStringLiteral("設定ファイルを書き換える準備ができません"), errno, path_);
        return false;
    }
    constexpr int kStepMs = 5;
    // Polling every 5 ms with ms = 12 gives four tries, at waited 0, 5, 10 and 15, and gives up
    // after the last one because 15 >= 12.
    for (int waited = 0;; waited += kStepMs) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) break;
        const int err = errno;
        // A file system without locks: better one unguarded write than none.
        if (err == ENOLCK || err == EOPNOTSUPP) return true;
        if (err != EWOULDBLOCK && err != EINTR) {
            error = failure(QStringLiteral("設定ファイルを書き換える準備ができません"), err, path_);
            return false;
        }
        if (waited >= ms) {
            error = {QStringLiteral("設定ファイルを書き換えられません"), QStringLiteral("ほかの Vantrax が使用中です"),
                     QDir::toNativeSeparators(path_)};
            return false;
        }
        const timespec step{0, kStepMs * 1000000L};
        ::nanosleep(&step, nullptr);
    }
    // Who holds it, for a person who looks; the lock itself is the system's.
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    // A failed truncate or pwrite is ignored; the pid is only for people to read.
    if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.constData(), static_cast<size_t>(pid.size()), 0);
    return true;
}

bool ReplaceFile(const QString& target, const QByteArray& bytes, SettingsFailure& error) {
    QString reason;
    if (WriteWholeFile(target, bytes, reason, kStoreWrites)) return true;
    error = {QStringLiteral("設定ファイルに書き込めません"), reason, QDir::toNativeSeparators(target)};
    return false;
}

bool KeepCopy(const QString& path, const QString& suffix, QString& copyPath, SettingsFailure& error) {
    // The names tried are path.suffix, then path.suffix2 and so on up to path.suffix999.
    for (int n = 1; n < 1000; ++n) {
        copyPath = path + QLatin1Char('.') + suffix + (n > 1 ? QString::number(n) : QString());
        // Following a link: the copy must hold the file, not a second link to it.
        if (::linkat(AT_FDCWD, native(path).constData(), AT_FDCWD, native(copyPath).constData(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
        int err = errno;
        if (err == EEXIST) continue;
        // These errors mean a second name cannot be made here, so a copy of the bytes is tried
        // instead.
        if (err == EPERM || err == EXDEV || err == EMLINK || err == ENOTSUP) {
            if (copyBytes(path, copyPath, err)) return true;
            if (err == EEXIST) continue;
        }
        error = failure(QStringLiteral("今の設定ファイルの控えを作れません"), err, copyPath);
        return false;
    }
    // Every one of the 999 names was taken.
    error = failure(QStringLiteral("今の設定ファイルの控えを作れません"), EEXIST, copyPath);
    return false;
}

bool MoveAside(const QString& path, const QString& suffix, QString& movedTo, SettingsFailure& error) {
    int err = EEXIST;
    // The loop goes on only while the name is taken; RENAME_NOREPLACE makes the rename fail with
    // EEXIST instead of overwriting.
    for (int n = 1; n < 1000 && err == EEXIST; ++n) {
        movedTo = path + QLatin1Char('.') + suffix + (n > 1 ? QString::number(n) : QString());
        if (::renameat2(AT_FDCWD, native(path).constData(), AT_FDCWD, native(movedTo).constData(), RENAME_NOREPLACE) ==
            0)
            return true;
        err = errno;
    }
    error = failure(QStringLiteral("設定ファイルの場所にあるものを移せません"), err, path);
    return false;
}

void RemoveLeftovers(const QString& path) {
    const QFileInfo pattern(WholeFileTempPattern(path, kStoreWrites));
    // The last six characters of the pattern's name are cut off; what is left is the prefix that
    // every leftover starts with.
    const QString prefix = pattern.fileName().chopped(6);
    // Only names the store itself makes: "settings.ini.backup" or
    // "settings.ini.240101" are a person's and stay where they are.
    static const QRegularExpression temp(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const QDir dir = pattern.dir();
    // Hidden and system files are listed as well, so no leftover is missed.
    for (const QString& name : dir.entryList({pattern.fileName()}, QDir::Files | QDir::Hidden | QDir::System))
        if (temp.match(QStringView(name).sliced(prefix.size())).hasMatch())
            ::unlink(native(dir.filePath(name)).constData());
}

}  // namespace host::settings_io
