// Throws arbitrary bytes at the SoundFont cut, which reads whatever file the
// player names as the SoundFont. The file goes through the same reader the
// game uses (from a file, since the cut reads the list from one); a cut it
// makes must be a list the cut accepts again, and cut again, the same bytes.
#include "fuzz_check.h"
#include "platform/sound_font_subset.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {
std::string tempFile() {
    char name[] = "/tmp/vantrax-soundfont-fuzz-XXXXXX";
    const int fd = mkstemp(name);
    check(fd >= 0, "a temporary file");
    close(fd);
    return name;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = tempFile();
    // The first two bytes choose a preset to keep beside the piano: a kit
    // when the first has its high bit.
    if (size < 2) return 0;
    const std::set<audio::Preset> keep{{0, 0}, {data[0] & 0x80 ? 128 : data[0], data[1] & 0x7f}};
    data += 2;
    size -= 2;
    FILE* f = std::fopen(path.c_str(), "wb");
    check(f && std::fwrite(data, 1, size, f) == size && std::fclose(f) == 0, "the input written to its file");

    const std::optional<audio::PresetList> list = audio::ReadPresetList(path);
    if (!list) return 0;
    check(list->at >= 12 && list->at + list->bytes.size() <= size, "the list lies inside the file");
    const auto cut = audio::CutPresetList(list->bytes.data(), list->bytes.size(), keep);
    if (!cut) return 0;
    const auto again = audio::CutPresetList(cut->data(), cut->size(), keep);
    check(again.has_value(), "a cut is a list the cut reads");
    check(*again == *cut, "cut twice, the same list");
    return 0;
}
