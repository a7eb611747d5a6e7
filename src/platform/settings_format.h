#pragma once
// The text of the settings file: sections in brackets, "key=value" lines,
// comments after ";" or "#". The store writes every name folded to lower case
// and escapes what would break a line; a person editing the file by hand may
// write names in any case and single backslashes, and is read the same way.
#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace host::ini {

using Entries = std::vector<std::pair<QString, QString>>;
struct Section {
    QString name;  // folded
    Entries entries;
    // Values that are not UTF-8, by folded key, as their bytes stood after the
    // "=". Their entry keeps its place with an empty text; the bytes are
    // written back as they were until the entry is changed.
    std::vector<std::pair<QString, QByteArray>> damaged;
    bool isDamaged(const QString& foldedKey) const;
    void forget(const QString& foldedKey);
};
using Document = std::vector<Section>;

// The first line that cannot be read: its number from 1 and a short excerpt
// of it, every byte that is no printable UTF-8 written as an escape.
struct LineError {
    int line = 0;
    QString text;
};
// At most `limit` characters of a line, for a person to find it in an editor:
// bad bytes as "\xFF", control characters as "\t" or "\x01", "…" where cut.
QString Excerpt(QByteArrayView raw, int limit = 40);

QString Fold(const QString& s);

// Parses UTF-8 text. A section that appears twice is read as one, and of two
// entries with the same key the first counts, as it always has for reading;
// the next write then leaves one of each. A value that is not UTF-8 is read
// as damaged (one bad byte in one save slot must not cost the others); a
// section or key name that is not is a line that cannot be read, since it is
// not known what it names. A comment may hold anything.
std::optional<LineError> Parse(const QByteArray& bytes, Document& out);
QByteArray Render(const Document& doc);

Section* FindSection(Document& doc, const QString& foldedName);

}  // namespace host::ini
