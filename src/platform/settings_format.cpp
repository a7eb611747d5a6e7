/*
 * Converts between the settings text and a Document of sections. Parse walks the bytes one line at
 * a time, decodes each as UTF-8, folds section and key names to lower case after unescaping them,
 * and merges a section that appears twice into its first appearance. Render writes the Document
 * back, escaping names and values so that they read back to the same text, skipping sections with
 * no entries and writing a damaged value's original bytes in place of its empty text. Excerpt
 * makes an unreadable line printable for a LineError. Each Section keeps its damaged list keyed
 * like its entries; isDamaged and forget look it up by folded key.
 */
#include "platform/settings_format.h"

#include <QStringDecoder>

#include <algorithm>

namespace host::ini {

namespace {

// One UTF-16 unit as "\x", four lower-case hex digits and ";", the only hex form unescape accepts:
// 0x7f becomes "\x007f;".
QString hexEscape(ushort u) {
    return QStringLiteral("\\x%1;").arg(u, 4, 16, QLatin1Char('0'));
}

// Names must survive being read back trimmed and must not look like a section,
// a comment or the "=" that ends the key; values keep every character.
QString escape(const QString& s, bool isName) {
    QString out;
    out.reserve(s.size());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s[i];
        const ushort u = c.unicode();
        // A full pair is one character with a UTF-8 form, so it is copied as it is.
        if (c.isHighSurrogate() && i + 1 < n && s[i + 1].isLowSurrogate()) {
            out += c;
            out += s[++i];
        } else if (c.isSurrogate()) {
            // Half a pair has no UTF-8 form; written plainly it would come
            // back as "?" and the codec's text would be changed for good.
            out += hexEscape(u);
        } else if (c == QLatin1Char('\\')) {
            out += QLatin1String("\\\\");
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\\n");
        } else if (c == QLatin1Char('\r')) {
            out += QLatin1String("\\r");
        } else if (c == QLatin1Char('\t')) {
            out += QLatin1String("\\t");
        } else if (u < 0x20 || u == 0x7f ||
                   (isName && (c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(']'))) ||
                   (isName && out.isEmpty() && (c == QLatin1Char(';') || c == QLatin1Char('#'))) ||
                   (isName && c == QLatin1Char(' ') && (i == 0 || i == n - 1))) {
            // Examples for a name: " a" becomes "\x0020;a", so trimming on read cannot drop the
            // blank; "#x" becomes "\x0023;x", since an empty out means the first character, and a
            // name starting with '#' would read as a comment; "a=b" becomes "a\x003d;b", so the
            // first literal '=' still ends the key. A value keeps '=', '[', ';' and its blanks,
            // and only control characters are escaped.
            out += hexEscape(u);
        } else {
            out += c;
        }
    }
    return out;
}

// True only for exactly four hex digits, in either case.
bool isHex4(QStringView s) {
    for (QChar c : s)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return s.size() == 4;
}

// The escapes the store writes. Any other backslash is a person's own (the
// help tells players to write "[nr_vantra\option]") and stands for itself.
QString unescape(QStringView s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A backslash that ends the text has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        switch (s[i + 1].unicode()) {
            case '\\':
                out += QLatin1Char('\\');
                ++i;
                break;
            case 'n':
                out += QLatin1Char('\n');
                ++i;
                break;
            case 'r':
                out += QLatin1Char('\r');
                ++i;
                break;
            case 't':
                out += QLatin1Char('\t');
                ++i;
                break;
            case 'x':
                // "\x0041;" takes seven units from i to i+6 and gives 'A'; i moves to the ';' and
                // the loop steps past it. A malformed "\x41" keeps the backslash, and the 'x' is
                // read as a plain character on the next pass.
                if (i + 6 < s.size() && isHex4(s.mid(i + 2, 4)) && s[i + 6] == QLatin1Char(';')) {
                    out += QChar(static_cast<ushort>(s.mid(i + 2, 4).toString().toUInt(nullptr, 16)));
                    i += 6;
                    break;
                }
                out += c;
                break;
            // Any other pair, such as "\o" in "nr_vantra\option", keeps the backslash and reads
            // the next character normally.
            default:
                out += c;
        }
    }
    return out;
}

// The first entry with a key wins; false tells Parse that a later duplicate was dropped.
bool addEntry(Section& s, QString key, QString value) {
    for (const auto& e : s.entries)
        if (e.first == key) return false;
    s.entries.emplace_back(std::move(key), std::move(value));
    return true;
}

// The length of the UTF-8 sequence that starts `bytes`, or 0 when it is none.
qsizetype sequenceLength(QByteArrayView bytes) {
    // The lead byte gives the length: 0xE2 gives 3, while continuation bytes, 0xC0, 0xC1 and 0xF5
    // upward give 0. A sequence cut off by the end of `bytes` gives 0, and a stateless decode of
    // exactly n bytes rejects bad continuation bytes.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const qsizetype n = lead < 0x80                   ? 1
                        : lead >= 0xC2 && lead < 0xE0 ? 2
                        : lead >= 0xE0 && lead < 0xF0 ? 3
                        : lead >= 0xF0 && lead < 0xF5 ? 4
                                                      : 0;
    if (n == 0 || n > bytes.size()) return 0;
    if (n == 1) return 1;
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decode(bytes.first(n));
    return decode.hasError() || decoded.isEmpty() ? 0 : n;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Works on the raw bytes, so a comment that is not UTF-8 is skipped rather than failing the parse.
bool isCommentLine(QByteArrayView raw) {
    qsizetype i = 0;
    while (i < raw.size() && isBlank(raw[i])) ++i;
    return i < raw.size() && (raw[i] == ';' || raw[i] == '#');
}

}  // namespace

bool Section::isDamaged(const QString& foldedKey) const {
    for (const auto& d : damaged)
        if (d.first == foldedKey) return true;
    return false;
}

void Section::forget(const QString& foldedKey) {
    std::erase_if(damaged, [&](const auto& d) { return d.first == foldedKey; });
}

// The limit counts output characters and is checked before each input character, so one escape may
// carry the text a few past it before "…". Byte 0xab is shown as "\xAB" (only the digits are
// upper-cased), a tab as "\t", 0x01 as "\x01".
QString Excerpt(QByteArrayView raw, int limit) {
    while (!raw.isEmpty() && isBlank(raw.front())) raw = raw.sliced(1);
    while (!raw.isEmpty() && isBlank(raw.back())) raw.chop(1);
    QString out;
    for (qsizetype i = 0; i < raw.size();) {
        if (out.size() >= limit) {
            out += QStringLiteral("…");
            break;
        }
        const qsizetype n = sequenceLength(raw.sliced(i));
        const auto byte = static_cast<unsigned char>(raw[i]);
        if (n == 0 || (n == 1 && (byte < 0x20 || byte == 0x7f))) {
            out += byte == '\t'
                       ? QStringLiteral("\\t")
                       : QStringLiteral("\\x") + QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
            ++i;
            continue;
        }
        out += QString::fromUtf8(raw.sliced(i, n));
        i += n;
    }
    return out;
}

QString Fold(const QString& s) {
    return s.toLower();
}

// A linear search by folded name; the pointer lasts only until `doc` grows.
Section* FindSection(Document& doc, const QString& foldedName) {
    for (Section& s : doc)
        if (s.name == foldedName) return &s;
    return nullptr;
}

// `out` is cleared first, so after an error it holds only the sections read before the bad line.
std::optional<LineError> Parse(const QByteArray& bytes, Document& out) {
    out.clear();
    QByteArrayView rest(bytes);
    // Editors on other systems like to start UTF-8 with a byte-order mark.
    if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
    Section* current = nullptr;
    int number = 0;
    // The `number == 0` test makes empty input run once, reading as one blank line and an empty
    // Document. A final "\n" leaves `rest` empty and ends the loop with no extra line.
    while (!rest.isEmpty() || number == 0) {
        ++number;
        qsizetype nl = rest.indexOf('\n');
        QByteArrayView raw = nl < 0 ? rest : rest.first(nl);
        rest = nl < 0 ? QByteArrayView() : rest.sliced(nl + 1);
        if (raw.endsWith('\r')) raw.chop(1);
        // A fresh decoder for each line, so an error cannot carry over into the next one.
        auto decode = QStringDecoder(QStringDecoder::Utf8);
        const QString line = decode(raw);
        if (decode.hasError()) {
            if (isCommentLine(raw)) {
                if (nl < 0) break;
                continue;
            }
            // UTF-8 never has "=" inside a character, so the name ends at the first one.
            const qsizetype eq = raw.indexOf('=');
            // Only the bytes before the first '=' are decoded, so a bad byte in the value alone
            // keeps the line, while one in the name, or a missing '=' or section, fails the parse.
            auto strict = QStringDecoder(QStringDecoder::Utf8);
            const QString name = eq < 0 ? QString() : strict(raw.first(eq));
            if (!current || eq < 0 || strict.hasError()) return LineError{number, Excerpt(raw)};
            QString key = Fold(unescape(QStringView(name).trimmed()));
            if (key.isEmpty()) return LineError{number, Excerpt(raw)};
            // The entry holds its place in the file; its text is never read.
            if (addEntry(*current, key, QString()))
                current->damaged.emplace_back(std::move(key), raw.sliced(eq + 1).toByteArray());
            if (nl < 0) break;
            continue;
        }
        const QStringView text = QStringView(line).trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#'))) {
            if (nl < 0) break;
            continue;
        }
        if (text.startsWith(QLatin1Char('['))) {
            // The test follows trimming, so "[a] ; note" fails: a section line cannot carry a
            // comment.
            if (!text.endsWith(QLatin1Char(']'))) return LineError{number, Excerpt(raw)};
            const QString name = Fold(unescape(text.sliced(1, text.size() - 2).trimmed()));
            if (name.isEmpty()) return LineError{number, Excerpt(raw)};
            // A repeated section reuses the first one, and its entries join that section's
            // entries.
            current = FindSection(out, name);
            if (!current) {
                out.push_back(Section{name, {}, {}});
                current = &out.back();
            }
        } else {
            // The first '=' in the decoded line ends the key. Written names have '=' escaped, so
            // any later '=' belongs to the value.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0 || !current) return LineError{number, Excerpt(raw)};
            // Blanks around a name are the writer's layout; blanks in a value
            // may be part of a save slot, so the value is kept as it stands.
            QString key = Fold(unescape(QStringView(line).first(eq).trimmed()));
            if (key.isEmpty()) return LineError{number, Excerpt(raw)};
            addEntry(*current, std::move(key), unescape(QStringView(line).sliced(eq + 1)));
        }
        if (nl < 0) break;
    }
    return std::nullopt;
}

// Sections without entries are skipped, so removing every entry of a section drops its header too.
QByteArray Render(const Document& doc) {
    QByteArray out("; Vantrax settings. Names are case-insensitive; values are texts.\n");
    for (const Section& s : doc) {
        if (s.entries.empty()) continue;
        out += (QLatin1Char('[') + escape(s.name, true) + QLatin1String("]\n")).toUtf8();
        for (const auto& [k, v] : s.entries) {
            out += (escape(k, true) + QLatin1Char('=')).toUtf8();
            const auto bad =
                std::find_if(s.damaged.begin(), s.damaged.end(), [&](const auto& d) { return d.first == k; });
            // A damaged key writes its bytes from after the '=' exactly as read, until change()
            // forgets them.
            out += bad != s.damaged.end() ? bad->second : escape(v, false).toUtf8();
            out += '\n';
        }
    }
    return out;
}

}  // namespace host::ini
