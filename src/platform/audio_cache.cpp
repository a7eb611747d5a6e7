/*
 * Renders music tracks to 16-bit stereo FLAC files in a cache folder, checks such files, and plays
 * them back block by block. MakeRenderKey names a rendering. RenderCache::render or its background
 * thread synthesises the track with a private AudioEngine and hands the frames to WriteCacheFile.
 * WriteCacheFile encodes them into a temporary file, verifies it, and renames it into place; trim
 * then bounds the folder's size. RenderCache::find locates and verifies a file once per run, and
 * CachedTrack::Open then streams it into the mix. The writer and both readers share Header,
 * readMetadata and formatFits, so a file is accepted only in the exact format the writer produces.
 */
#include "platform/audio_cache.h"

#include "platform/audio_engine.h"

#include <FLAC/metadata.h>
#include <FLAC/stream_encoder.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace audio {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kChannels = 2;
constexpr unsigned kBits = 16;
// Divisor between float samples and 16-bit integers, used in both directions so that a decoded
// sample equals QuantizeSample of the rendered one.
constexpr float kScale = 32768.0f;
constexpr char kTagField[] = "VANTRAX_RENDER=";
// The temporary files the writer makes, named so that nothing a person
// keeps in the folder could be taken for one.
constexpr char kTempPrefix[] = ".vantrax-render-";

// Folds each byte in with xor then multiply; the seed parameter lets one call continue another's
// hash, as MakeRenderKey does with the settings after the bytes.
uint64_t fnv1a(const void* data, size_t size, uint64_t h = 0xcbf29ce484222325ull) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

// Always 16 lowercase hex digits, zero-padded; the 17th byte of the buffer holds the terminator.
std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Rounds to the nearest step and saturates: 0.5 gives 16384, -1.0 gives -32768, and 1.0 gives
// 32768, which is clamped to 32767.
int16_t toPcm(float v) {
    const long q = std::lround(static_cast<double>(v) * kScale);
    return static_cast<int16_t>(std::clamp(q, -32768L, 32767L));
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// What the decoder learnt from a file's metadata.
struct Header {
    // Set only when a STREAMINFO block was seen; formatFits rejects a header without it.
    bool streamInfo = false;
    unsigned rate = 0, channels = 0, bits = 0;
    uint64_t total = 0;
    // True when any byte of the stored checksum is nonzero; VerifyCacheFile refuses a file for
    // which this is false.
    bool md5 = false;
    // Text after the field name; if several entries carry the field, the last one wins.
    std::string tag;
};

// Called once per metadata block the decoder reports; it fills only the Header fields for the two
// block types it knows and ignores others.
void readMetadata(const FLAC__StreamMetadata* m, Header& h) {
    if (m->type == FLAC__METADATA_TYPE_STREAMINFO) {
        const auto& si = m->data.stream_info;
        h.streamInfo = true;
        h.rate = si.sample_rate;
        h.channels = si.channels;
        h.bits = si.bits_per_sample;
        h.total = si.total_samples;
        h.md5 = std::any_of(std::begin(si.md5sum), std::end(si.md5sum), [](FLAC__byte b) { return b != 0; });
    } else if (m->type == FLAC__METADATA_TYPE_VORBIS_COMMENT) {
        const auto& vc = m->data.vorbis_comment;
        const size_t n = std::strlen(kTagField);
        for (FLAC__uint32 i = 0; i < vc.num_comments; ++i) {
            const auto& e = vc.comments[i];
            // The length must exceed the field name, so an entry with nothing after the '=' leaves
            // the tag empty.
            if (e.length > n && std::memcmp(e.entry, kTagField, n) == 0)
                h.tag.assign(reinterpret_cast<const char*>(e.entry) + n, e.length - n);
        }
    }
}

// A file's length may run past the track's end by the tail that rings out.
bool lengthFits(uint64_t total, uint64_t frames) {
    // For example, with frames 1000 a total from 1000 through 1000 + kMaxTailFrames fits; a
    // shorter file is cut short and a longer one is foreign.
    return total >= frames && total <= frames + AudioEngine::kMaxTailFrames;
}

// Needs the rate, channel count and bit depth the writer always uses, plus a fitting length.
bool formatFits(const Header& h, uint64_t frames) {
    return h.streamInfo && h.rate == static_cast<unsigned>(kSampleRate) && h.channels == kChannels && h.bits == kBits &&
           lengthFits(h.total, frames);
}

}  // namespace

// Round trip through toPcm, giving the value a cached track decodes to for a live sample v.
float QuantizeSample(float v) {
    return static_cast<float>(toPcm(v)) / kScale;
}

// The track part hashes the bytes, then the settings, with two unrelated hashes side by side,
// giving 32 hex digits. The font part stays empty when soundFont is empty.
RenderKey MakeRenderKey(const std::vector<uint8_t>& bytes, const std::string& settings, const std::string& soundFont) {
    RenderKey key;
    // Two different hashes side by side: 128 bits, so two tracks never meet
    // under one name.
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    uint64_t a = fnv1a(data.data(), data.size());
    a = fnv1a(settings.data(), settings.size(), a);
    // Multiplying the settings hash by 31 keeps identical data and settings hashes from cancelling
    // each other in the xor.
    const uint64_t b = std::hash<std::string_view>{}(data) ^ (std::hash<std::string>{}(settings)*31);
    key.track = hex(a) + hex(b);
    if (soundFont.empty()) return key;
    struct stat st {};
    std::string id = soundFont;
    // When stat fails only the path is hashed; otherwise a changed size or modification time gives
    // the SoundFont a new key.
    if (::stat(soundFont.c_str(), &st) == 0)
        id += "|" + std::to_string(st.st_size) + "|" + std::to_string(st.st_mtim.tv_sec) + "." +
              std::to_string(st.st_mtim.tv_nsec);
    key.font = hex(fnv1a(id.data(), id.size()));
    return key;
}

// --- Reading ---

struct CachedTrack::Meta {
    Header header;
};

// Reads only the metadata here and rejects any decoder error, wrong format or wrong length. Audio
// frames are decoded later, one at a time, by fill.
std::unique_ptr<CachedTrack> CachedTrack::Open(const std::string& path, uint64_t frames) {
    std::unique_ptr<CachedTrack> t(new CachedTrack);
    t->decoder_ = FLAC__stream_decoder_new();
    if (!t->decoder_) return nullptr;
    // The metadata callback fills this while the header is read.
    Meta meta;
    // meta_ is cleared once Open returns, so metadata reported afterwards is ignored.
    auto onMeta = [](const FLAC__StreamDecoder*, const FLAC__StreamMetadata* m, void* self) {
        if (Meta* to = static_cast<CachedTrack*>(self)->meta_) readMetadata(m, to->header);
    };
    t->meta_ = &meta;
    if (FLAC__stream_decoder_init_file(t->decoder_, path.c_str(), &CachedTrack::onWrite, onMeta, &CachedTrack::onError,
                                       t.get()) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return nullptr;
    if (!FLAC__stream_decoder_process_until_end_of_metadata(t->decoder_) || t->failed_ ||
        !formatFits(meta.header, frames))
        return nullptr;
    // meta points at a local that dies with this call, so it must not stay reachable from the
    // decoder's callback.
    t->meta_ = nullptr;
    // The file's own length, which may exceed frames by the rung-out tail; done() and mix play up
    // to it.
    t->frames_ = meta.header.total;
    return t;
}

// Open can return before the decoder is initialised; finish and delete are called whenever a
// decoder was created.
CachedTrack::~CachedTrack() {
    if (decoder_) {
        FLAC__stream_decoder_finish(decoder_);
        FLAC__stream_decoder_delete(decoder_);
    }
}

// Converts one decoded FLAC frame into interleaved floats in block_, replacing the previous block,
// and records which frame it starts at. Any other channel count or bit depth aborts decoding.
FLAC__StreamDecoderWriteStatus CachedTrack::onWrite(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                    const FLAC__int32* const buffer[], void* self) {
    auto* t = static_cast<CachedTrack*>(self);
    if (frame->header.channels != kChannels || frame->header.bits_per_sample != kBits)
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    const unsigned n = frame->header.blocksize;
    t->block_.resize(static_cast<size_t>(n) * 2);
    for (unsigned i = 0; i < n; ++i) {
        t->block_[2 * i] = static_cast<float>(buffer[0][i]) / kScale;
        t->block_[2 * i + 1] = static_cast<float>(buffer[1][i]) / kScale;
    }
    // mix uses this, not its own count, to decide whether position_ lies inside the block, so a
    // block arriving after a seek is placed correctly.
    t->blockStart_ = frame->header.number.sample_number;
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

// Any decoder error marks the track failed for good; fill, seek and mix all stop on it.
void CachedTrack::onError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* self) {
    static_cast<CachedTrack*>(self)->failed_ = true;
}

// Decodes until a call to onWrite produces samples, since a single process step may consume only
// metadata. True only when a block arrived without error.
bool CachedTrack::fill() {
    block_.clear();
    while (block_.empty() && !failed_) {
        if (!FLAC__stream_decoder_process_single(decoder_)) return false;
        const FLAC__StreamDecoderState s = FLAC__stream_decoder_get_state(decoder_);
        // Past the end or after an abort no block will come, so the loop leaves and the empty
        // block reports false.
        if (s == FLAC__STREAM_DECODER_END_OF_STREAM || s == FLAC__STREAM_DECODER_ABORTED) break;
    }
    return !block_.empty() && !failed_;
}

// Clears the held block so the next mix decodes from the new position. A position at or past the
// end needs no decoder seek and leaves the track simply done.
bool CachedTrack::seek(uint64_t frame) {
    stale_ = false;
    position_ = frame;
    block_.clear();
    if (frame >= frames_) return true;
    if (!FLAC__stream_decoder_seek_absolute(decoder_, frame)) {
        failed_ = true;
        return false;
    }
    return !failed_;
}

// Negative counts are treated as zero. Marking the track stale defers the decoder seek to the next
// mix.
void CachedTrack::skip(int frames) {
    position_ += static_cast<uint64_t>(std::max(frames, 0));
    stale_ = true;
}

// Copies from the held block while position_ lies inside it, and otherwise calls fill for the next
// block. Output frames past the end are left untouched, not zeroed.
void CachedTrack::mix(float* out, int frames, float gain) {
    if (stale_ && !seek(position_)) return;
    while (frames > 0 && position_ < frames_ && !failed_) {
        const uint64_t blockFrames = block_.size() / 2;
        if (position_ < blockStart_ || position_ >= blockStart_ + blockFrames) {
            if (!fill()) {
                failed_ = true;
                return;
            }
            continue;
        }
        const uint64_t from = position_ - blockStart_;
        // For example, a block of 4096 frames starting at 8192 with position_ 10000 and 3000
        // frames wanted gives from 1808 and n 2288; the remaining 712 come from the next block.
        const int n = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(frames), blockFrames - from));
        const float* src = block_.data() + from * 2;
        for (int k = 0; k < n * 2; ++k) out[k] += src[k] * gain;
        out += static_cast<size_t>(n) * 2;
        frames -= n;
        position_ += static_cast<uint64_t>(n);
    }
}

// Two passes: the metadata is checked first so that a foreign or truncated file is rejected
// cheaply. Only a matching file is decoded to its end, with checksum checking on.
bool VerifyCacheFile(const std::string& path, const std::string& tag, uint64_t frames) {
    struct Check {
        Header header;
        uint64_t decoded = 0;
        bool bad = false;
    } check;
    FLAC__StreamDecoder* d = FLAC__stream_decoder_new();
    if (!d) return false;
    FLAC__stream_decoder_set_md5_checking(d, true);
    // STREAMINFO is reported by default; this adds the comment block that holds the tag.
    FLAC__stream_decoder_set_metadata_respond(d, FLAC__METADATA_TYPE_VORBIS_COMMENT);
    auto onWrite = [](const FLAC__StreamDecoder*, const FLAC__Frame* frame, const FLAC__int32* const[],
                      void* data) -> FLAC__StreamDecoderWriteStatus {
        auto* c = static_cast<Check*>(data);
        if (frame->header.channels != kChannels || frame->header.bits_per_sample != kBits ||
            frame->header.sample_rate != static_cast<unsigned>(kSampleRate)) {
            c->bad = true;
            return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
        }
        // Counts decoded frames so that a stream ending early is caught even when its header
        // claims the full length.
        c->decoded += frame->header.blocksize;
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    };
    auto onMeta = [](const FLAC__StreamDecoder*, const FLAC__StreamMetadata* m, void* data) {
        readMetadata(m, static_cast<Check*>(data)->header);
    };
    auto onError = [](const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* data) {
        static_cast<Check*>(data)->bad = true;
    };
    bool ok = FLAC__stream_decoder_init_file(d, path.c_str(), onWrite, onMeta, onError, &check) ==
              FLAC__STREAM_DECODER_INIT_STATUS_OK;
    // The header alone tells a foreign or cut-short file; only then is the whole decoded.
    ok = ok && FLAC__stream_decoder_process_until_end_of_metadata(d) && !check.bad &&
         formatFits(check.header, frames) && check.header.md5 && check.header.tag == tag;
    ok = ok && FLAC__stream_decoder_process_until_end_of_stream(d) && !check.bad &&
         FLAC__stream_decoder_get_state(d) == FLAC__STREAM_DECODER_END_OF_STREAM && check.decoded == check.header.total;
    // finish() compares the checksum of what was decoded with the file's.
    ok = FLAC__stream_decoder_finish(d) && ok;
    FLAC__stream_decoder_delete(d);
    return ok;
}

// --- Writing ---

namespace {

struct Sink {
    int fd = -1;
    bool failed = false;
};

// Writes all of the encoder's bytes, retrying short writes. Any failure is recorded in the Sink as
// well as returned, so WriteCacheFile notices it after finish.
FLAC__StreamEncoderWriteStatus sinkWrite(const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t bytes, uint32_t,
                                         uint32_t, void* data) {
    auto* s = static_cast<Sink*>(data);
    while (bytes > 0) {
        const ssize_t n = ::write(s->fd, buffer, bytes);
        if (n < 0 && errno == EINTR) continue;
        // A write returning zero would loop forever, so it counts as failure like an error.
        if (n <= 0) {
            s->failed = true;
            return FLAC__STREAM_ENCODER_WRITE_STATUS_FATAL_ERROR;
        }
        buffer += n;
        bytes -= static_cast<size_t>(n);
    }
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

// Together with sinkTell this lets the encoder go back at finish and rewrite the length, checksum
// and seek table in the header.
FLAC__StreamEncoderSeekStatus sinkSeek(const FLAC__StreamEncoder*, FLAC__uint64 offset, void* data) {
    auto* s = static_cast<Sink*>(data);
    return ::lseek(s->fd, static_cast<off_t>(offset), SEEK_SET) < 0 ? FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR
                                                                    : FLAC__STREAM_ENCODER_SEEK_STATUS_OK;
}

FLAC__StreamEncoderTellStatus sinkTell(const FLAC__StreamEncoder*, FLAC__uint64* offset, void* data) {
    auto* s = static_cast<Sink*>(data);
    const off_t at = ::lseek(s->fd, 0, SEEK_CUR);
    if (at < 0) return FLAC__STREAM_ENCODER_TELL_STATUS_ERROR;
    *offset = static_cast<FLAC__uint64>(at);
    return FLAC__STREAM_ENCODER_TELL_STATUS_OK;
}

}  // namespace

// Encoding, cancellation, flushing, closing and verification all feed the single ok flag. Only a
// file that passes every step is renamed onto path; otherwise the temporary file is unlinked.
bool WriteCacheFile(const std::string& path, const std::string& tag, uint64_t frames,
                    const std::function<int(float*, int)>& source, const std::atomic<bool>* cancel) {
    const fs::path target(path);
    // The temporary file sits in the target's folder, so the final rename stays on one filesystem.
    // Its name does not end in .flac, so find and trim never see it.
    std::string temp = (target.parent_path() / (kTempPrefix + target.filename().string() + ".XXXXXX")).string();
    Sink sink;
    // mkstemp replaces the X characters in place, which is why temp must be a writable string.
    sink.fd = ::mkstemp(temp.data());
    if (sink.fd < 0) return false;

    FLAC__StreamEncoder* enc = FLAC__stream_encoder_new();
    FLAC__StreamMetadata* comment = FLAC__metadata_object_new(FLAC__METADATA_TYPE_VORBIS_COMMENT);
    FLAC__StreamMetadata* seekTable = FLAC__metadata_object_new(FLAC__METADATA_TYPE_SEEKTABLE);
    bool ok = enc && comment && seekTable;
    if (ok) {
        const std::string field = kTagField + tag;
        FLAC__StreamMetadata_VorbisComment_Entry entry{static_cast<FLAC__uint32>(field.size()),
                                                       reinterpret_cast<FLAC__byte*>(const_cast<char*>(field.data()))};
        // The final argument tells libFLAC to copy the entry, since field is a local string.
        ok = FLAC__metadata_object_vorbiscomment_append_comment(comment, entry, true) &&
             // A point every ten seconds: playing from the middle finds its frame at once.
             FLAC__metadata_object_seektable_template_append_spaced_points_by_samples(seekTable, kSampleRate * 10,
                                                                                      frames) &&
             FLAC__metadata_object_seektable_template_sort(seekTable, true);
    }
    // Handed to the encoder, which keeps using the objects until finish; they are deleted only
    // after that.
    FLAC__StreamMetadata* metadata[] = {comment, seekTable};
    ok = ok && FLAC__stream_encoder_set_channels(enc, kChannels) &&
         FLAC__stream_encoder_set_bits_per_sample(enc, kBits) &&
         FLAC__stream_encoder_set_sample_rate(enc, kSampleRate) && FLAC__stream_encoder_set_compression_level(enc, 8) &&
         FLAC__stream_encoder_set_total_samples_estimate(enc, frames) &&
         FLAC__stream_encoder_set_metadata(enc, metadata, 2) &&
         FLAC__stream_encoder_init_stream(enc, sinkWrite, sinkSeek, sinkTell, nullptr, &sink) ==
             FLAC__STREAM_ENCODER_INIT_STATUS_OK;
    // Records whether init succeeded, since finish must run on an initialised encoder even when
    // the loop later fails or is cancelled.
    bool encoding = ok;
    if (ok) {
        constexpr int kBlock = 4096;
        std::vector<float> block(kBlock * 2);
        std::vector<FLAC__int32> pcm(kBlock * 2);
        for (;;) {
            // Checked before each block, so a cancel takes effect within one block of 4096 frames.
            if (cancel && cancel->load()) {
                ok = false;
                break;
            }
            const int n = source(block.data(), kBlock);
            // The source signals the end by returning zero or less; the frame count comes from the
            // source, not from frames.
            if (n <= 0) break;
            for (size_t i = 0; i < static_cast<size_t>(n) * 2; ++i) pcm[i] = toPcm(block[i]);
            if (!FLAC__stream_encoder_process_interleaved(enc, pcm.data(), static_cast<uint32_t>(n))) {
                ok = false;
                break;
            }
        }
    }
    // finish() writes the last frames and puts the length and checksum into the header.
    if (encoding) ok = FLAC__stream_encoder_finish(enc) && ok;
    // A write error can surface only through the sink, after the encoder has already reported
    // success.
    ok = ok && !sink.failed;
    if (enc) FLAC__stream_encoder_delete(enc);
    if (comment) FLAC__metadata_object_delete(comment);
    if (seekTable) FLAC__metadata_object_delete(seekTable);
    // The data is flushed to disk before verification and rename, so a crash cannot leave a
    // renamed file with unwritten contents.
    ok = ::fsync(sink.fd) == 0 && ok;
    ok = ::close(sink.fd) == 0 && ok;
    // Read back before it counts: what the disk holds is what plays.
    ok = ok && VerifyCacheFile(temp, tag, frames);
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

// --- The cache ---

std::string RenderCache::DefaultFolder() {
    // Only absolute paths are used; an empty or relative XDG_CACHE_HOME falls through to HOME.
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/vantrax";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.cache/vantrax";
    return {};
}

// An empty folder disables find, request and render.
RenderCache::RenderCache(std::string folder, uint64_t limitBytes) : folder_(std::move(folder)), limit_(limitBytes) {}

// stopping_ is set first so that a rendering in progress cancels through WriteCacheFile and the
// worker loop exits. The thread is moved out under the lock but joined outside it, because the
// worker needs the lock to finish.
RenderCache::~RenderCache() {
    stopping_ = true;
    std::thread worker;
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        worker = std::move(worker_);
    }
    if (worker.joinable()) worker.join();
}

// With a font key only the exact file is tried. Without one, every rendering of the track is
// tried, newest first. The first file that verifies is returned; each failing candidate is deleted
// along the way.
std::string RenderCache::find(const RenderKey& key, uint64_t frames) {
    if (folder_.empty()) return {};
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    if (!key.font.empty()) {
        const fs::path p = fs::path(folder_) / key.fileName();
        // last_write_time errors are ignored here; the time only orders candidates.
        if (fs::is_regular_file(p, ec)) files.emplace_back(fs::last_write_time(p, ec), p);
    } else {
        const std::string prefix = key.track + "-";
        for (const auto& e : fs::directory_iterator(folder_, ec)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(prefix, 0) == 0 && endsWith(name, ".flac") && e.is_regular_file(ec))
                files.emplace_back(e.last_write_time(ec), e.path());
        }
        // Newest modification time first, which, given the touch below, prefers the rendering used
        // most recently.
        std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    }
    for (const auto& [time, path] : files) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) continue;
        // The id is made from the path, size and inode, so a replaced or rewritten file is
        // verified again.
        const std::string id = path.string() + "|" + std::to_string(st.st_size) + "|" + std::to_string(st.st_ino);
        bool known;
        {
            std::lock_guard lock(mutex_);
            known = checked_.count(id) > 0;
        }
        const std::string name = path.filename().string();
        // Drops the five characters of ".flac"; the rest must match the tag stored in the file.
        const std::string tag = name.substr(0, name.size() - 5);
        if (!known && !VerifyCacheFile(path.string(), tag, frames)) {
            // Rendered again at its next start.
            fs::remove(path, ec);
            continue;
        }
        {
            std::lock_guard lock(mutex_);
            checked_.insert(id);
        }
        // Marked as used: the bound removes the longest unused first. A
        // folder that cannot be written keeps the old time, which is harmless.
        fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
        return path.string();
    }
    return {};
}

// Each tag is queued at most once a run: requested_ is never cleared, so a failed rendering is not
// retried until restart. A worker is started only when none is working.
void RenderCache::request(Job job) {
    if (folder_.empty() || job.key.font.empty()) return;
    std::lock_guard lock(mutex_);
    if (stopping_ || !requested_.insert(job.key.tag()).second) return;
    queue_.push_back(std::move(job));
    if (working_) return;
    // A worker that has set working_ false no longer takes the lock, so joining here cannot
    // deadlock. The join is required before assigning worker_, because assigning to a joinable
    // std::thread terminates the program.
    if (worker_.joinable()) worker_.join();  // one that has just ended
    working_ = true;
    worker_ = std::thread(&RenderCache::workerMain, this);
}

// Returns at once if no worker was ever started.
void RenderCache::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !working_; });
}

int RenderCache::jobsDone() const {
    std::lock_guard lock(mutex_);
    return jobsDone_;
}

void RenderCache::workerMain() {
    // The lowest priority there is: the game and the music playing live come
    // first, the rendering takes what the machine has spare. The SoundFont
    // loader it starts inherits both.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
    sched_param param{};
    // SCHED_IDLE takes priority zero; failures of both calls are ignored, and the thread then runs
    // at normal priority.
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
    for (;;) {
        Job job;
        {
            std::lock_guard lock(mutex_);
            // working_ is cleared under the same lock request checks, so a job queued now starts a
            // new worker.
            if (queue_.empty() || stopping_) {
                working_ = false;
                idle_.notify_all();
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // The result is ignored; jobsDone_ counts every job, written or not.
        render(job, &stopping_);
        std::lock_guard lock(mutex_);
        ++jobsDone_;
    }
}

// Runs a full private engine, waits for its SoundFont, starts the sequence from zero and pulls
// frames through source. A failure to create the folder is ignored here; mkstemp then fails inside
// WriteCacheFile.
bool RenderCache::render(const Job& job, const std::atomic<bool>* cancel) {
    if (folder_.empty()) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // A synthesizer of its own, set up as the game's, that plays nothing else.
    AudioEngine engine;
    engine.setSoundFontCandidates({job.soundFont});
    engine.setSongFiles(job.songs);
    engine.startLoading();
    const std::string alias = "render";
    if (!engine.waitForSoundFont() || !engine.openSequence(alias, job.bytes, job.info) ||
        !engine.playSequence(alias, 0.0, std::nullopt))
        return false;
    // The track's own length; the file may run longer by the tail, which the readers' lengthFits
    // allows.
    const uint64_t frames = AudioEngine::TrackFrames(job.info);
    uint64_t done = 0, quiet = 0;
    // The track, then what rings on after its end, as it does when the
    // track plays live, until it has been inaudible for a tenth of a second.
    auto source = [&](float* out, int n) -> int {
        // Stops once the track is over and either the last kSampleRate / 10 frames were silent or
        // the tail cap is reached.
        if (done >= frames &&
            (quiet >= static_cast<uint64_t>(kSampleRate / 10) || done >= frames + AudioEngine::kMaxTailFrames))
            return 0;
        // Before the end, blocks are cut at the track's last frame; after it, at the tail cap. The
        // file therefore never exceeds frames + kMaxTailFrames.
        const uint64_t left = done < frames ? frames - done : frames + AudioEngine::kMaxTailFrames - done;
        n = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(n), left));
        engine.render(out, n);
        for (int i = 0; i < n; ++i) {
            // Silence is judged after 16-bit rounding, so output below half a step counts as
            // silent. quiet counts only consecutive silent frames after the track's end and resets
            // on any sound.
            const bool silent = toPcm(out[2 * i]) == 0 && toPcm(out[2 * i + 1]) == 0;
            quiet = silent && done + static_cast<uint64_t>(i) >= frames ? quiet + 1 : 0;
        }
        done += static_cast<uint64_t>(n);
        return n;
    };
    const std::string path = (fs::path(folder_) / job.key.fileName()).string();
    const bool written = WriteCacheFile(path, job.key.tag(), frames, source, cancel);
    engine.shutdown();
    // Trimming runs only after a successful write, and the new file is exempt from it.
    if (written) trim(path);
    return written;
}

// Totals every .flac file in the folder, including keep. It then deletes the others, least
// recently written first, until the total is within limit_. If keep alone exceeds the bound, it
// stays and everything else goes.
void RenderCache::trim(const std::string& keep) {
    std::error_code ec;
    struct Entry {
        fs::file_time_type time;
        uint64_t size;
        fs::path path;
    };
    std::vector<Entry> entries;
    uint64_t total = 0;
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        const std::string name = e.path().filename().string();
        if (!endsWith(name, ".flac") || !e.is_regular_file(ec)) continue;
        const uint64_t size = e.file_size(ec);
        total += size;
        if (e.path().string() != keep) entries.push_back({e.last_write_time(ec), size, e.path()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (const Entry& e : entries) {
        // A file that cannot be removed still counts toward the total, and the next one is tried.
        if (total <= limit_) break;
        if (fs::remove(e.path, ec)) total -= e.size;
    }
}

}  // namespace audio
