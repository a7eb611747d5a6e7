#pragma once
// Writing a file as a whole or not at all. Qt's buffered save file loses the
// error of its last flush (a full disk shows only when the buffer is written
// out at commit, and Qt 6.4 then renames the empty file into place), so every
// file the game writes goes through here: into a temporary file of its own
// beside the target, every byte checked, synced, then renamed over the
// target. A failure removes the temporary file and leaves what was there.
#include <QByteArray>
#include <QString>
#include <cstddef>

namespace host {

// What stands at a path, for telling a player why it cannot be used as a file.
enum class PathKind { Missing, File, Folder, Pipe, Device, Socket, Other, Unknown };
// Follows links; a link that leads nowhere is Missing.
PathKind KindOf(const QString& path);
// What stands there when it is no file, in words that follow "<path> は":
// "フォルダーです", "名前付きパイプで、普通のファイルではありません", ...
// Empty for a file and for nothing at all.
QString NotAFileText(PathKind kind);

// Writes all of it to a descriptor, through short writes and signals;
// false with errno set.
bool WriteAll(int fd, const char* data, size_t size);

// A few Japanese words for an errno value.
QString ReasonText(int err);

struct WholeFileOptions {
    // Permissions of a new file (before the umask); an existing file keeps its own.
    int newFileMode = 0666;
    // The temporary file's name is "." + the target's name + tmpTag + six
    // letters and digits: hidden, and a name no person gives a file, so the
    // one who owns a folder can tell its leftovers from what else lies there.
    QString tmpTag = QStringLiteral(".tmp-");
};

// Writes `bytes` as the whole content of `path`. A target reached through a
// link stays a link: the file it points to is replaced. Something that is no
// file at the target (a folder, a pipe, a device) is refused and left alone.
// False with the reason in a few words in `reason`.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason,
                    const WholeFileOptions& options = {});

// The temporary name WriteWholeFile would use for `path`, with "??????" in
// place of the six characters: what its owner matches to find leftovers.
QString WholeFileTempPattern(const QString& path, const WholeFileOptions& options = {});

}  // namespace host
