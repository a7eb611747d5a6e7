/*
 * Writes a file's whole content by way of a temporary file beside it, and gives short Japanese
 * words for what stands at a path or for an errno. WriteWholeFile follows a link to the file it
 * leads to and refuses anything there that is not a regular file. It then creates the temporary
 * file exclusively under a random six-character tail, gives it the old file's permission bits,
 * writes it with WriteAll, syncs and closes it, and renames it over the target. Last it syncs the
 * folder so the new entry is kept too. Any failure once the temporary file exists unlinks it, so
 * the target keeps its old content.
 */
#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace host {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Syncing the folder makes the rename's new directory entry durable. A folder that cannot be
// opened is skipped without error, because the data is already synced and renamed by then.
void syncFolder(const QByteArray& dir) {
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Character and block devices both count as Device; a mode that no test matches falls to Other.
PathKind kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return PathKind::File;
    if (S_ISDIR(mode)) return PathKind::Folder;
    if (S_ISFIFO(mode)) return PathKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return PathKind::Device;
    if (S_ISSOCK(mode)) return PathKind::Socket;
    return PathKind::Other;
}

// The file a link leads to, so that the link itself stays; the path itself
// for anything else, and for a link that leads nowhere yet.
QByteArray resolvedTarget(const QByteArray& path) {
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char real[PATH_MAX];
    // realpath follows the whole chain, so a link to a link reaches the last file. When it fails,
    // as for a link that leads nowhere, the link's own path is used and the rename puts a plain
    // file in its place.
    if (::realpath(path.constData(), real) == nullptr) return path;
    return QByteArray(real);
}

// Six characters out of 62, drawn from the system generator. sizeof counts the array's trailing
// NUL, so subtracting one keeps bounded() within 0..61.
QString randomTag() {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(kChars[QRandomGenerator::system()->bounded(static_cast<int>(sizeof kChars) - 1)]);
    return tag;
}

}  // namespace

// write may take fewer bytes than asked, so the loop moves past what was written and tries again.
// An interrupted call is retried; any other error returns false with errno still as the failing
// write left it.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

PathKind KindOf(const QString& path) {
    struct stat st;
    if (::stat(native(path).constData(), &st) == 0) return kindOfMode(st.st_mode);
    // ENOTDIR means some part of the path is a file, so nothing can stand there, which is Missing.
    // Other errors, such as no permission on a folder, leave the kind Unknown.
    return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unknown;
}

QString NotAFileText(PathKind kind) {
    switch (kind) {
        case PathKind::Folder:
            return QStringLiteral("フォルダーです");
        case PathKind::Pipe:
            return QStringLiteral("名前付きパイプで、普通のファイルではありません");
        case PathKind::Device:
            return QStringLiteral("デバイスで、普通のファイルではありません");
        case PathKind::Socket:
            return QStringLiteral("ソケットで、普通のファイルではありません");
        case PathKind::Other:
            return QStringLiteral("普通のファイルではありません");
        case PathKind::Unknown:
            return QStringLiteral("調べられません");
        case PathKind::Missing:
        case PathKind::File:
            break;
    }
    // Missing and File give an empty text, which callers can test for.
    return {};
}

QString ReasonText(int err) {
    switch (err) {
        case EACCES:
        case EPERM:
            return QStringLiteral("許可がありません");
        case EROFS:
            return QStringLiteral("読み取り専用の場所です");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("ディスクに空きがありません");
        case EFBIG:
            return QStringLiteral("ファイルの大きさの上限を超えました");
        case ENOENT:
            return QStringLiteral("フォルダーがありません");
        case ENOTDIR:
            return QStringLiteral("フォルダーの場所にファイルがあります");
        case EISDIR:
            return QStringLiteral("同じ名前のフォルダーがあります");
        case EIO:
            return QStringLiteral("ディスクの読み書きに失敗しました");
        default:
            // An errno not listed above shows its number and the C library's message, decoded from
            // the local 8-bit encoding.
            return QStringLiteral("エラー %1: %2").arg(err).arg(QString::fromLocal8Bit(std::strerror(err)));
    }
}

QString WholeFileTempPattern(const QString& path, const WholeFileOptions& options) {
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + options.tmpTag + QStringLiteral("??????"));
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason, const WholeFileOptions& options) {
    const QByteArray target = resolvedTarget(native(path));
    struct stat st;
    const bool existed = ::stat(target.constData(), &st) == 0;
    if (existed && !S_ISREG(st.st_mode)) {
        // A folder gets the EISDIR wording ("a folder of the same name") and not the NotAFileText
        // phrase, which reads differently.
        reason = kindOfMode(st.st_mode) == PathKind::Folder ? ReasonText(EISDIR) : NotAFileText(kindOfMode(st.st_mode));
        return false;
    }
    // The temporary file lies in the resolved target's folder, on the same filesystem, because
    // rename cannot move a file across filesystems.
    const QString pattern = WholeFileTempPattern(QFile::decodeName(target), options);
    QByteArray temp;
    int fd = -1;
    // Only a name that is already taken (EEXIST) leads to another random tail, up to 100 tries.
    // Any other error stops the loop and leaves errno for the reason below.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = native(pattern.chopped(6) + randomTag());
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, options.newFileMode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        reason = ReasonText(errno);
        return false;
    }
    // The new file keeps the permissions the player gave the old one.
    if (existed) ::fchmod(fd, st.st_mode & 07777);
    int err = 0;
    // errno is saved at once because close and unlink can overwrite it. Syncing before the rename
    // means the target never names a file whose bytes are not yet on disk.
    if (!WriteAll(fd, bytes.constData(), static_cast<size_t>(bytes.size())) || ::fsync(fd) != 0) err = errno;
    // A failing close counts as a failure too, since it can report a write error that was held
    // back.
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(temp.constData(), target.constData()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp.constData());
        reason = ReasonText(err);
        return false;
    }
    syncFolder(native(QFileInfo(QFile::decodeName(target)).path()));
    return true;
}

}  // namespace host
