// Throws arbitrary bytes at the settings file's reader: the file is a
// player's to edit by hand. What it reads must write back to a text it reads
// again to the same thing.
#include "fuzz_check.h"
#include "platform/settings_format.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    host::ini::Document doc;
    const auto error = host::ini::Parse(bytes, doc);
    if (error) {
        check(error->line >= 1, "a fault names its line from 1");
        return 0;
    }
    for (const host::ini::Section& s : doc) check(s.name == host::ini::Fold(s.name), "section names are folded");
    const QByteArray written = host::ini::Render(doc);
    host::ini::Document again;
    check(!host::ini::Parse(written, again), "what the store writes it reads");
    check(host::ini::Render(again) == written, "written twice, the same text");
    return 0;
}
