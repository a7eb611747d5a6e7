// Throws arbitrary bytes at the picture reader that loads a band of a data
// picture (and the whole picture): a band it gives spans the picture's
// width and no more rows than were asked for.
#include "app/forms.h"
#include "app/picture_file.h"
#include "fuzz_check.h"
#include "platform/program_folder.h"

#include <unistd.h>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The picture loader asks the window system for the screens' density and
// changes to the program folder; here there is neither.
QWidget* Forms::host() {
    return nullptr;
}
qreal Forms::scale() {
    return 1.0;
}
bool host::ChDirProgram() {
    return true;
}

namespace {
std::string tempFile() {
    char name[] = "/tmp/vantrax-band-fuzz-XXXXXX";
    const int fd = mkstemp(name);
    check(fd >= 0, "a temporary file");
    close(fd);
    return name;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = tempFile();
    // The first two bytes choose the band: its top row and its height (a
    // band has a row at least).
    if (size < 2) return 0;
    const int top = data[0], height = data[1] + 1;
    data += 2;
    size -= 2;
    FILE* f = std::fopen(path.c_str(), "wb");
    check(f && std::fwrite(data, 1, size, f) == size && std::fclose(f) == 0, "the input written to its file");

    const QString name = QString::fromStdString(path);
    const QPixmap whole = LoadPicture(name, 1.0);
    const QPixmap band = LoadPictureBand(name, top, height, 1.0);
    if (whole.isNull()) return 0;
    if (band.isNull()) return 0;
    check(band.width() == whole.width(), "a band spans the picture's width");
    check(band.height() <= height, "no more rows than were asked for");
    check(top + band.height() <= whole.height(), "a band inside the picture");
    return 0;
}
