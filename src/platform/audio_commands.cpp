/*
 * Parses text commands (open, play, stop and close, with their keywords) and carries them out on
 * the AudioEngine. Each returns a CommandResult holding an error code, a reply, or a time to wait.
 * Names are case-folded, so aliases match regardless of case. unheard_ remembers aliases whose
 * open failed for want of a SoundFont, so that later commands on them report that cause, until
 * close forgets them. ErrorText maps the codes to messages.
 */
#include "platform/audio_commands.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace audio {

namespace {

// No sequence of the game comes near this; anything larger is not music.
constexpr std::uintmax_t kMaxMidiBytes = 16u << 20;

// Folds ASCII letters only; other bytes, including multibyte characters, pass unchanged.
std::string folded(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Splits at runs of blanks; a word in double quotes keeps its blanks.
std::optional<std::vector<std::string>> split(const std::string& s) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < s.size()) {
        if (isBlank(s[i])) {
            ++i;
            continue;
        }
        std::string w;
        // A quote opens a word only at its start: `open "a b.mid" alias x` gives four words, while
        // a quote inside a word stays a plain character. An opening quote with no closing one
        // fails the whole command.
        if (s[i] == '"') {
            size_t end = s.find('"', i + 1);
            if (end == std::string::npos) return std::nullopt;
            w = s.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < s.size() && !isBlank(s[i])) w += s[i++];
        }
        words.push_back(std::move(w));
    }
    return words;
}

// A position in milliseconds: decimal digits only, within 32 bits.
std::optional<double> position(const std::string& w) {
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // from_chars into an unsigned type rejects signs, spaces and trailing characters, and fails on
    // values past 32 bits.
    if (w.empty() || ec != std::errc() || end != w.data() + w.size()) return std::nullopt;
    return static_cast<double>(v);
}

// The extension is case-folded, so ".MID" matches too.
bool hasMidiExtension(const std::string& file) {
    std::string ext = folded(std::filesystem::path(file).extension().string());
    return ext == ".mid" || ext == ".midi" || ext == ".rmi";
}

CommandResult fail(int32_t code) {
    CommandResult r;
    r.error = code;
    return r;
}

}  // namespace

// handled_ counts every command, including those that fail to parse.
CommandResult CommandInterpreter::send(const std::string& command) {
    ++handled_;
    auto words = split(command);
    if (!words) return fail(kMciNoClosingQuote);
    if (words->empty()) return fail(kMciMissingCommandString);
    std::string verb = folded((*words)[0]);
    if (verb == "open") return open(*words);
    if (verb == "play") return play(*words);
    if (verb == "stop") return stop(*words);
    if (verb == "close") return close(*words);
    return fail(kMciUnrecognizedCommand);
}

// Validates the keywords and the device type before touching the file, and checks the SoundFont
// before reading when there is no cache. With a cache, the SoundFont is needed only if the opened
// sequence does not play from it; in that case a load failure closes the sequence again.
CommandResult CommandInterpreter::open(const std::vector<std::string>& words) {
    if (words.size() < 2) return fail(kMciMissingParameter);
    const std::string& file = words[1];
    std::optional<std::string> type, alias;
    for (size_t i = 2; i < words.size(); ++i) {
        std::string key = folded(words[i]);
        if (key == "type" || key == "alias") {
            if (i + 1 >= words.size()) return fail(kMciMissingParameter);
            (key == "type" ? type : alias) = words[++i];
        } else if (key != "wait" && key != "notify" && key != "shareable") {
            return fail(kMciUnrecognizedKeyword);
        }
    }
    // An explicit type overrides the extension: "x.wav type sequencer" is accepted, while "x.wav"
    // alone fails with kMciExtensionNotFound.
    if (type ? folded(*type) != "sequencer" : !hasMidiExtension(file))
        return fail(type ? kMciDeviceNotInstalled : kMciExtensionNotFound);
    // Without an alias the folded file path is the name used by later commands.
    std::string name = folded(alias ? *alias : file);
    if (engine_.isOpen(name)) return fail(kMciDuplicateAlias);

    // Records the name so that later commands on it report forWantOfSoundFont through notOpen.
    auto noSoundFont = [this, &name] {
        unheard_.insert(name);
        CommandResult r = fail(kMciSeqNoMidiPresent);
        r.forWantOfSoundFont = true;
        return r;
    };
    // Without a cache the SoundFont starts loading now, so that the track
    // finds it ready; with one, only a track that has no rendering needs it.
    const bool cache = engine_.renderCache() != nullptr;
    if (!cache) engine_.startLoading();
    if (!cache && engine_.soundFontState() == SoundFontState::Failed) return noSoundFont();

    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return fail(kMciFileNotFound);
    auto size = std::filesystem::file_size(file, ec);
    if (ec) return fail(kMciFileNotFound);
    // Size is checked before reading, so an oversized file is never loaded into memory.
    if (size > kMaxMidiBytes) return fail(kMciInvalidFile);
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(kMciFileNotFound);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto info = ReadMidiInfo(bytes);
    if (!info) return fail(kMciInvalidFile);
    // A refusal from the engine is reported as a duplicate alias.
    if (!engine_.openSequence(name, std::move(bytes), *info)) return fail(kMciDuplicateAlias);
    if (!engine_.playsFromCache(name)) {
        engine_.startLoading();
        if (engine_.soundFontState() == SoundFontState::Failed) {
            engine_.closeSequence(name);
            return noSoundFont();
        }
    }
    unheard_.erase(name);
    CommandResult r;
    // Device ids are handed out in increasing order, starting from the interpreter's initial
    // value, and are never reused.
    r.reply = std::to_string(nextDeviceId_++);
    return r;
}

CommandResult CommandInterpreter::play(const std::vector<std::string>& words) {
    if (words.size() < 2) return fail(kMciMissingParameter);
    std::string name = folded(words[1]);
    auto length = engine_.lengthMs(name);
    if (!length) return notOpen(name);
    std::optional<double> from, to;
    bool wait = false;
    for (size_t i = 2; i < words.size(); ++i) {
        std::string key = folded(words[i]);
        if (key == "from" || key == "to") {
            if (i + 1 >= words.size()) return fail(kMciMissingParameter);
            auto v = position(words[++i]);
            if (!v) return fail(kMciBadInteger);
            (key == "from" ? from : to) = v;
        } else if (key == "wait") {
            wait = true;
        } else if (key != "notify") {
            return fail(kMciUnrecognizedKeyword);
        }
    }
    // Positions may reach the length rounded up: for a length of 1234.5 ms, "to 1235" is accepted.
    // Equal from and to are allowed.
    double end = std::ceil(*length);
    if ((from && *from > end) || (to && *to > end) || (from && to && *from > *to)) return fail(kMciOutOfRange);
    // Without from, the wait is measured from the current position, or zero if the engine reports
    // none.
    double start = from ? *from : engine_.positionMs(name).value_or(0);
    engine_.playSequence(name, from, to);
    CommandResult r;
    // For example, with a length of 5000.4 ms, position 2000 and no from or to, the wait is
    // ceil(3000.4), which is 3001 ms. It is never negative.
    if (wait) r.waitMs = static_cast<int64_t>(std::ceil(std::max(0.0, (to ? *to : *length) - start)));
    return r;
}

CommandResult CommandInterpreter::stop(const std::vector<std::string>& words) {
    if (words.size() < 2) return fail(kMciMissingParameter);
    std::string name = folded(words[1]);
    for (size_t i = 2; i < words.size(); ++i) {
        std::string key = folded(words[i]);
        // Keywords are validated before the engine is asked, so a bad keyword fails even for a
        // name that is not open.
        if (key != "wait" && key != "notify") return fail(kMciUnrecognizedKeyword);
    }
    if (!engine_.stopSequence(name)) return notOpen(name);
    return {};
}

CommandResult CommandInterpreter::close(const std::vector<std::string>& words) {
    if (words.size() < 2) return fail(kMciMissingParameter);
    std::string name = folded(words[1]);
    for (size_t i = 2; i < words.size(); ++i) {
        std::string key = folded(words[i]);
        if (key != "wait" && key != "notify") return fail(kMciUnrecognizedKeyword);
    }
    // "all" is recognised after folding, so any case works. It also forgets every unheard_ alias.
    if (name == "all") {
        engine_.closeAll();
        unheard_.clear();
        return {};
    }
    // The unheard_ mark is reported once and then dropped, so a second close of the same name no
    // longer claims a missing SoundFont.
    if (!engine_.closeSequence(name)) {
        CommandResult r = notOpen(name);
        unheard_.erase(name);
        return r;
    }
    return {};
}

// forWantOfSoundFont tells the caller whether the name failed only because no SoundFont was
// available.
CommandResult CommandInterpreter::notOpen(const std::string& alias) const {
    CommandResult r = fail(kMciInvalidDeviceName);
    r.forWantOfSoundFont = unheard_.count(alias) > 0;
    return r;
}

CommandInterpreter& Commands() {
    // Created on first use and never destroyed.
    static CommandInterpreter* interpreter = new CommandInterpreter(AudioEngine::instance());
    return *interpreter;
}

// Returns nullopt for zero and for any code not listed.
std::optional<std::string> ErrorText(int32_t code) {
    switch (code) {
        case kMciUnrecognizedKeyword:
            return "指定されたコマンドに、認識できないパラメータがあります。";
        case kMciUnrecognizedCommand:
            return "認識できないコマンドです。";
        case kMciInvalidDeviceName:
            return "指定されたデバイスは開かれていないか、認識できません。";
        case kMciMissingCommandString:
            return "コマンド文字列が指定されていません。";
        case kMciBadInteger:
            return "整数のパラメータが正しくありません。";
        case kMciMissingParameter:
            return "指定されたコマンドには、さらにパラメータが必要です。";
        case kMciFileNotFound:
            return "指定されたファイルが見つかりません。パスとファイル名を確認してください。";
        case kMciExtensionNotFound:
            return "指定されたファイルの拡張子に関連付けられたデバイスがありません。";
        case kMciOutOfRange:
            return "指定されたパラメータの値が範囲外です。";
        case kMciDuplicateAlias:
            return "指定された別名は既に使われています。別の別名を指定してください。";
        case kMciNoClosingQuote:
            return "パラメータを閉じる引用符 (\") がありません。";
        case kMciInvalidFile:
            return "指定されたファイルは MIDI "
                   "シーケンスとして再生できません。ファイルが壊れているか、形式が正しくありません。";
        case kMciDeviceNotInstalled:
            return "指定された種類のデバイスはインストールされていません。";
        case kMciSeqNoMidiPresent:
            return "MIDI デバイスがありません。音色ファイル (SoundFont) が見つからないか、読み込めませんでした。";
        default:
            return std::nullopt;
    }
}

}  // namespace audio
