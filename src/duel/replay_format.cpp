/*
 * Turns a duel's Replay into line-based text and reads such text back, checking every field.
 * WriteReplay writes a header line (magic word and version), then the seed, mode, foe, device and
 * keys lines, one line per event, and an end line if the duel finished. ParseReplay takes those
 * five setting lines in any order among the events, but each exactly once. Event times must never
 * go back, and nothing may follow the end line. ReadReplayFile checks the path and size, then
 * hands the bytes to ParseReplay; any failure returns an empty replay with a message, usually
 * naming the line.
 */
#include "duel/replay_format.h"

#include "app/data_files.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {
// The first line must be exactly this word, one space and the version number.
constexpr char kMagic[] = "vantrax-replay";
// Longer than any duel can last; a time beyond it is a damaged file.
constexpr uint32_t kLongestDuelMs = 24u * 3600u * 1000u;
// A long duel's ticks and inputs, with room to spare, within kReplayMaxBytes.
constexpr size_t kMostEvents = 400000;

// The word that starts each event line; ParseReplay matches these same words. Clock leaves the
// switch and falls to the final return.
const char* InputWord(ReplayInput k) {
    switch (k) {
        case ReplayInput::Key:
            return "key";
        case ReplayInput::Click:
            return "click";
        case ReplayInput::Drop:
            return "drop";
        case ReplayInput::Hit:
            return "hit";
        case ReplayInput::Tick:
            return "tick";
        case ReplayInput::Clock:
            break;
    }
    return "clock";
}

QString Damaged(int line) {
    return QStringLiteral("リプレイファイルが壊れているため再生できません（%1 行目）。").arg(line);
}

// A whole decimal number in [lo, hi], nothing else.
bool Number(const QByteArray& word, int64_t lo, int64_t hi, int64_t& out) {
    // A leading '+' is refused so each value has a single spelling.
    bool ok = false;
    const qlonglong v = word.toLongLong(&ok);
    if (!ok || v < lo || v > hi || word.startsWith('+')) return false;
    out = v;
    return true;
}

// Both signs are refused, so the seed and reseed counts take the whole unsigned 64-bit range and
// nothing else.
bool Unsigned64(const QByteArray& word, uint64_t& out) {
    bool ok = false;
    out = word.toULongLong(&ok);
    return ok && !word.startsWith('+') && !word.startsWith('-');
}
}  // namespace

// Each event line is its word and time, then depends on the kind. Tick adds the timer number and
// Clock adds nothing. Other inputs add the tick count and a, and Key and Drop also add b. For
// example, a drop at 1500 ms after 42 ticks from 3 onto 7 is written "drop 1500 42 3 7".
QByteArray WriteReplay(const Replay& r) {
    QByteArray out;
    out += kMagic;
    out += ' ' + QByteArray::number(r.version) + '\n';
    out += "seed " + QByteArray::number(r.seed) + ' ' + QByteArray::number(r.reseeds) + '\n';
    out += "mode " + QByteArray::number(r.gameMode) + ' ' + QByteArray::number(r.stageNo) + '\n';
    out += "foe " + QByteArray::number(r.face) + ' ' + QByteArray::number(r.paramA) + ' ' +
           QByteArray::number(r.paramB) + ' ' + QByteArray::number(r.paramC) + ' ' + QByteArray::number(r.music) + ' ' +
           r.foeName.toUtf8() + '\n';
    out += "device " + QByteArray::number(r.inputDevice) + '\n';
    out += "keys";
    for (int32_t k : r.keys) out += ' ' + QByteArray::number(k);
    out += '\n';
    for (const ReplayEvent& e : r.events) {
        out += InputWord(e.kind);
        out += ' ' + QByteArray::number(e.t);
        if (e.kind == ReplayInput::Tick) out += ' ' + QByteArray::number(e.a);
        // Tick and Clock lines carry no tick count; when read back their ticks stay at the
        // default.
        if (e.kind == ReplayInput::Tick || e.kind == ReplayInput::Clock) {
            out += '\n';
            continue;
        }
        out += ' ' + QByteArray::number(e.ticks) + ' ' + QByteArray::number(e.a);
        if (e.kind == ReplayInput::Key || e.kind == ReplayInput::Drop) out += ' ' + QByteArray::number(e.b);
        out += '\n';
    }
    // Written only for a finished duel; the parser refuses any line after it.
    if (r.end) {
        out += "end " + QByteArray::number(r.end->won ? 1 : 0) + ' ' + QByteArray::number(r.end->score) + ' ' +
               QByteArray::number(r.end->myCount) + ' ' + QByteArray::number(r.end->foeCount);
        for (int32_t v : r.end->table) out += ' ' + QByteArray::number(v);
        out += '\n';
    }
    return out;
}

ReplayRead ParseReplay(const QByteArray& bytes) {
    // Checked before splitting, so an oversized input is never split into lines.
    if (bytes.size() > kReplayMaxBytes) return {std::nullopt, QStringLiteral("リプレイファイルが大きすぎます。")};
    QList<QByteArray> lines = bytes.split('\n');
    // A final newline leaves one empty piece, which is dropped. An empty line anywhere else has no
    // known word and is damage.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    if (lines.isEmpty()) return {std::nullopt, QStringLiteral("リプレイファイルではありません。")};

    const QList<QByteArray> head = lines[0].split(' ');
    int64_t version = 0;
    // The header must have exactly two words, and the version must be between 1 and INT32_MAX.
    if (head.size() != 2 || head[0] != kMagic || !Number(head[1], 1, INT32_MAX, version))
        return {std::nullopt, QStringLiteral("リプレイファイルではありません。")};
    // Files from newer formats are refused with both version numbers rather than read in part.
    if (version > kReplayVersion)
        return {std::nullopt, QStringLiteral("このリプレイは新しい版の Vantrax で記録されたため再生できません"
                                             "（形式 %1、この版が読めるのは %2 まで）。")
                                  .arg(version)
                                  .arg(kReplayVersion)};

    Replay r;
    r.version = static_cast<int32_t>(version);
    // Marks each setting line once it is read; a second one is damage, and a missing one is
    // reported after the loop.
    bool seen[5] = {};  // seed, mode, foe, device, keys
    // Shared by all event kinds: lastT is checked against every event, lastTicks only against the
    // four inputs.
    uint32_t lastT = 0;
    uint64_t lastTicks = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QByteArray& line = lines[i];
        // An end line on the previous line makes any later line damage.
        if (r.end) return {std::nullopt, Damaged(lineNo)};  // nothing follows the end
        const int space = line.indexOf(' ');
        const QByteArray word = line.left(space);
        // Room for the most numbers a line holds (the end line's 14); unused slots stay 0.
        int64_t v[14] = {};
        // Splits on single spaces, so a line must hold exactly n words after its keyword; a
        // doubled space gives an empty word, which Number refuses. Ranges past n are never read.
        auto fields = [&](int n, const std::array<std::pair<int64_t, int64_t>, 14>& ranges) {
            const QList<QByteArray> w = line.split(' ');
            if (w.size() != n + 1) return false;
            for (int j = 0; j < n; ++j)
                if (!Number(w[j + 1], ranges[static_cast<size_t>(j)].first, ranges[static_cast<size_t>(j)].second,
                            v[j]))
                    return false;
            return true;
        };
        using R = std::array<std::pair<int64_t, int64_t>, 14>;
        const std::pair<int64_t, int64_t> shortRange{INT16_MIN, INT16_MAX}, byteRange{0, 255};
        const std::pair<int64_t, int64_t> timeRange{0, kLongestDuelMs};
        // Even the 1 ms redraw timer ticks fewer times than a duel has milliseconds.
        const std::pair<int64_t, int64_t> tickRange{0, 16LL * kLongestDuelMs};
        if (word == "seed") {
            const QList<QByteArray> w = line.split(' ');
            // Exactly two numbers after the keyword.
            if (seen[0] || w.size() != 3 || !Unsigned64(w[1], r.seed) || !Unsigned64(w[2], r.reseeds))
                return {std::nullopt, Damaged(lineNo)};
            seen[0] = true;
        } else if (word == "mode") {
            if (seen[1] || !fields(2, R{byteRange, byteRange})) return {std::nullopt, Damaged(lineNo)};
            r.gameMode = static_cast<int32_t>(v[0]);
            r.stageNo = static_cast<int32_t>(v[1]);
            seen[1] = true;
        } else if (word == "foe") {
            // The name is the rest of the line and may hold spaces.
            const QList<QByteArray> w = line.split(' ');
            // At least seven words: the keyword, five numbers and the name. A trailing space after
            // the fifth number gives an empty name, which is accepted.
            if (seen[2] || w.size() < 7) return {std::nullopt, Damaged(lineNo)};
            // The new castle hands over the portrait's resource number (63 + a
            // face) where the others hand over the face itself. A music number
            // with no track behind it would only stop the duel at an error box.
            const std::pair<int64_t, int64_t> musicRange{1, DataGroupCount("cData")};
            // The face may be 0..91 and the music 1 up to the number of "cData" groups.
            const R ranges{std::pair<int64_t, int64_t>{0, 63 + 28}, byteRange, byteRange, byteRange, musicRange};
            for (int j = 0; j < 5; ++j)
                if (!Number(w[j + 1], ranges[static_cast<size_t>(j)].first, ranges[static_cast<size_t>(j)].second,
                            v[j]))
                    return {std::nullopt, Damaged(lineNo)};
            // Faces 29..62 are refused, leaving 0..28 or 63..91.
            if (v[0] > 28 && v[0] < 63) return {std::nullopt, Damaged(lineNo)};
            int at = 0;
            // Moves past the sixth space, after the keyword and the five numbers. In "foe 3 1 2 0
            // 5 Red Knight" the name is "Red Knight".
            for (int j = 0; j < 6; ++j) at = line.indexOf(' ', at) + 1;
            const QByteArray name = line.mid(at);
            const QString text = QString::fromUtf8(name);
            // Decoding and re-encoding gives back other bytes when the name is not valid UTF-8, so
            // such names are refused; the name may be at most 200 bytes.
            if (text.toUtf8() != name || name.size() > 200) return {std::nullopt, Damaged(lineNo)};
            r.face = static_cast<int32_t>(v[0]);
            r.paramA = static_cast<int32_t>(v[1]);
            r.paramB = static_cast<int32_t>(v[2]);
            r.paramC = static_cast<int32_t>(v[3]);
            r.music = static_cast<int32_t>(v[4]);
            r.foeName = text;
            seen[2] = true;
        } else if (word == "device") {
            // The device must be 0 or 1.
            if (seen[3] || !fields(1, R{std::pair<int64_t, int64_t>{0, 1}})) return {std::nullopt, Damaged(lineNo)};
            r.inputDevice = static_cast<int32_t>(v[0]);
            seen[3] = true;
        } else if (word == "keys") {
            // Exactly six key codes, each within the int16 range.
            if (seen[4] || !fields(6, R{shortRange, shortRange, shortRange, shortRange, shortRange, shortRange}))
                return {std::nullopt, Damaged(lineNo)};
            for (size_t j = 0; j < 6; ++j) r.keys[j] = static_cast<int32_t>(v[j]);
            seen[4] = true;
        } else if ((word == "tick" || word == "clock") && r.version >= 2) {
            ReplayEvent e;
            const bool tick = word == "tick";
            // A tick has a time and a timer number in 0..kReplayTimers-1. A clock has only a time,
            // so v[1], and therefore e.a, stays 0.
            const bool ok = tick ? fields(2, R{timeRange, std::pair<int64_t, int64_t>{0, kReplayTimers - 1}})
                                 : fields(1, R{timeRange});
            // The clock never runs back.
            if (!ok || static_cast<uint32_t>(v[0]) < lastT || r.events.size() >= kMostEvents)
                return {std::nullopt, Damaged(lineNo)};
            e.kind = tick ? ReplayInput::Tick : ReplayInput::Clock;
            // These lines move lastT only; lastTicks is left for the input lines.
            e.t = lastT = static_cast<uint32_t>(v[0]);
            e.a = static_cast<int32_t>(v[1]);
            r.events.push_back(e);
        } else if (word == "key" || word == "click" || word == "drop" || word == "hit") {
            ReplayEvent e;
            bool ok = false;
            const std::pair<int64_t, int64_t> card{1, 10};
            if (word == "key") {
                // Key takes time, ticks, a key code in the int16 range and a last value in 0..7.
                // Click and Drop take values 1..10, and Hit takes 1..4.
                ok = fields(4, R{timeRange, tickRange, shortRange, std::pair<int64_t, int64_t>{0, 7}});
                e.kind = ReplayInput::Key;
            } else if (word == "click") {
                ok = fields(3, R{timeRange, tickRange, card});
                e.kind = ReplayInput::Click;
            } else if (word == "drop") {
                ok = fields(4, R{timeRange, tickRange, card, card});
                e.kind = ReplayInput::Drop;
            } else {
                ok = fields(3, R{timeRange, tickRange, std::pair<int64_t, int64_t>{1, 4}});
                e.kind = ReplayInput::Hit;
            }
            // Inputs come in the order they were given.
            if (!ok || static_cast<uint32_t>(v[0]) < lastT || static_cast<uint64_t>(v[1]) < lastTicks ||
                r.events.size() >= kMostEvents)
                return {std::nullopt, Damaged(lineNo)};
            e.t = lastT = static_cast<uint32_t>(v[0]);
            e.ticks = lastTicks = static_cast<uint64_t>(v[1]);
            e.a = static_cast<int32_t>(v[2]);
            // For click and hit v[3] was never filled, so b is 0.
            e.b = static_cast<int32_t>(v[3]);
            r.events.push_back(e);
        } else if (word == "end") {
            // Won is 0 or 1 and the score any int32. The two counts are 0..26, followed by ten
            // table entries of 0..52.
            const R ranges{std::pair<int64_t, int64_t>{0, 1},  std::pair<int64_t, int64_t>{INT32_MIN, INT32_MAX},
                           std::pair<int64_t, int64_t>{0, 26}, std::pair<int64_t, int64_t>{0, 26},
                           std::pair<int64_t, int64_t>{0, 52}, std::pair<int64_t, int64_t>{0, 52},
                           std::pair<int64_t, int64_t>{0, 52}, std::pair<int64_t, int64_t>{0, 52},
                           std::pair<int64_t, int64_t>{0, 52}, std::pair<int64_t, int64_t>{0, 52},
                           std::pair<int64_t, int64_t>{0, 52}, std::pair<int64_t, int64_t>{0, 52},
                           std::pair<int64_t, int64_t>{0, 52}, std::pair<int64_t, int64_t>{0, 52}};
            if (!fields(14, ranges)) return {std::nullopt, Damaged(lineNo)};
            ReplayEnd end;
            end.won = v[0] == 1;
            end.score = static_cast<int32_t>(v[1]);
            end.myCount = static_cast<int32_t>(v[2]);
            end.foeCount = static_cast<int32_t>(v[3]);
            // The ten table entries are v[4] to v[13].
            for (size_t j = 0; j < 10; ++j) end.table[j] = static_cast<int32_t>(v[j + 4]);
            r.end = end;
        } else {
            // An unknown word, an empty line or a version 1 tick line ends the read here.
            return {std::nullopt, Damaged(lineNo)};
        }
    }
    // A missing setting line is reported at the line just past the last one.
    for (bool s : seen)
        if (!s) return {std::nullopt, Damaged(static_cast<int>(lines.size()) + 1)};
    return {std::move(r), QString()};
}

ReplayRead ReadReplayFile(const QString& path) {
    const QFileInfo info(path);
    // A pipe or a device could feed the reader for ever.
    if (!info.isFile()) {
        // An empty description gets the "not found" message; otherwise the message says what the
        // path is.
        const QString what = host::NotAFileText(host::KindOf(path));
        const QString shown = QDir::toNativeSeparators(path);
        return {std::nullopt, what.isEmpty() ? QStringLiteral("リプレイファイル %1 が見つかりません。").arg(shown)
                                             : QStringLiteral("リプレイファイル %1 は%2。").arg(shown, what)};
    }
    // The size on disk is checked first, so an oversized file is never read.
    if (info.size() > kReplayMaxBytes) return {std::nullopt, QStringLiteral("リプレイファイルが大きすぎます。")};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("リプレイファイル %1 を読めません: %2").arg(path, f.errorString())};
    // Reads one byte past the limit, so a file that grew after the size check still fails
    // ParseReplay's size check.
    return ParseReplay(f.read(kReplayMaxBytes + 1));
}
