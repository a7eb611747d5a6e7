#pragma once
// One byte that is no UTF-8, put by hand into one stored value of a settings
// file, as a disk error or an editor in the wrong encoding leaves it.
#include <QByteArray>
#include <QFile>
#include <QString>

// `line` is how the entry starts in the file ("data2="). False when it is not there.
inline bool PutBadByteInto(const QString& file, const QByteArray& line) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = f.readAll();
    f.close();
    const qsizetype at = bytes.indexOf("\n" + line);
    if (at < 0) return false;
    bytes.insert(at + 1 + line.size(), '\xff');
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}
