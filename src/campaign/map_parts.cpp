// The pieces both castle maps are built from.
#include "campaign/map_parts.h"

#include "app/shared_procedures.h"
#include "app/state.h"
#include "app/wait.h"
#include "look/look.h"
#include "media/data_files.h"
#include "media/effects.h"
#include "media/pictures.h"
#include "media/sheet_captions.h"
#include "media/sheet_layout.h"
#include "platform/program_folder.h"
#include "platform/scheduler.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Sizes the button to one cell of the button sheet and cuts its picture from that cell's row at
// the sheet's left edge. With a null sheet the button keeps its size and caption but gets no
// picture. It starts hidden until a map shows it.
MapButton::MapButton(QWidget* parent, const QPixmap& sheet, int cell, int left, int top) : SheetButton(parent) {
    setGeometry(left, top, Sheet4::kCellWidth, Sheet4::kCellHeight);
    if (!sheet.isNull())
        setPicture(CutPicture(sheet, QRect(0, Sheet4::cellTop(cell), Sheet4::kCellWidth, Sheet4::kCellHeight)));
    setAccessibleName(Sheet4Caption(cell));
    hide();
}

bool MapOptionKey(QWidget& map, QKeyEvent* e, MapButton& quit) {
    // Without the keyboard option every key is left to the caller, so any key can still press
    // start or stop.
    if (!KeyboardAccess) return false;
    // Here only when no button is shown to go to.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return true;
    // The keypad flag is masked out so the number-pad arrows count too; a key held with Shift,
    // Ctrl or Alt goes back to the caller unhandled.
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            // Right and Down move the focus forward, Left and Up move it backward.
            look::keys::FocusNext(map, e->key() == Qt::Key_Right || e->key() == Qt::Key_Down);
            return true;
        case Qt::Key_Escape:
            // Only the quit button cancels: while the roulette spins, Escape
            // must not stop it and send the player into a duel.
            if (quit.isVisibleTo(&map) && quit.isEnabled()) Q_EMIT quit.clicked();
            // Escape counts as handled even when quit is hidden or disabled, so it never falls
            // through to the any-key path.
            return true;
        default:
            return false;
    }
}

HighlightFrame::HighlightFrame(QWidget* parent) : QWidget(parent) {
    // Transparent to the mouse, so a click on a framed face reaches the map below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HighlightFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 8, 0), 5));
    // The dark 5-pixel stroke is drawn first and the gold 3-pixel stroke over it on the same path,
    // which leaves one dark pixel on each side of the gold. The 2.5-pixel inset is half the wider
    // pen, so nothing is clipped at the widget's edge.
    p.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    p.setPen(QPen(QColor(255, 214, 64), 3));
    p.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

QLabel* MapLabel(QWidget* parent, const QRect& r, const QFont& font, const QColor& colour, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    l->setFont(font);
    l->setAlignment(align);
    // Clicks pass through the label to the map under it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetLabelColour(l, colour);
    return l;
}

void SetLabelColour(QLabel* label, const QColor& colour) {
    // Only WindowText changes on a copy of the label's palette, so its other colours stay as they
    // were.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

QFont MapGothic(int px, bool bold) {
    QFont f(QStringLiteral("IPAPGothic"));
    // Pixel sizes keep the text in step with the map's fixed pixel layout.
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QFont MapMincho(int px, bool bold) {
    QFont f(QStringLiteral("IPAPMincho"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QImage DarkenedImage(const QImage& face) {
    // Converted to non-premultiplied ARGB32 so each scanline can be read as QRgb, and the colours
    // can be halved while alpha stays as it was. Example: (255, 128, 7, alpha 200) becomes (128,
    // 64, 4, alpha 200), because 127.5 and 3.5 round to the even values 128 and 4.
    QImage img = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qRgba(HalfToEven(qRed(c)), HalfToEven(qGreen(c)), HalfToEven(qBlue(c)), qAlpha(c));
        }
    }
    // The result keeps the source's density, so it draws at the same logical size as the face.
    img.setDevicePixelRatio(face.devicePixelRatio());
    return img;
}

QPixmap DarkenedFace(const QPixmap& face) {
    QPixmap p = QPixmap::fromImage(DarkenedImage(face.toImage()));
    p.setDevicePixelRatio(face.devicePixelRatio());
    return p;
}

void CountUp(int32_t points, int32_t gained, const std::function<void(int32_t)>& show) {
    if (SoundOn) {
        host::ChDirProgram();
        SndPlaySound(DataFileName("bData", 2), SND_ASYNC | SND_LOOP);
    }
    // Counted in 64 bits: the sum of two stored values must not wrap.
    const int64_t last = int64_t{points} + gained;
    // Every value is stepped through, but only multiples of ten are shown. With points 95 and
    // gained 30, the values 100, 110 and 120 are shown, and 125 itself never is. A negative gain
    // runs no step at all.
    for (int64_t v = points; v <= last; ++v) {
        if (v % 10 != 0) continue;
        show(static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)));
        // Each shown value stays up for at least a millisecond, so the points
        // are seen counting however fast the machine handles its events.
        WaitMs(1);
    }
    // Runs whether or not sound is on, to end the looped sound started above.
    SndPlaySound(QString(), SND_ASYNC);
}

void AskAndSaveRun() {
    // A run that is no longer official is saved without asking. When MesBox returns anything but
    // -1, the player declined and nothing is saved.
    if (!NotOfficial &&
        MesBox(kGuideFace, GuideLine(), QStringLiteral("セーブすると公認記録ではなくなりますが、よろしいですか？"),
               true, false) != -1)
        return;
    SaveMode = true;
    ShowGameData();
}

bool AskQuitRun() {
    // -1 is the agreeing answer, as in AskAndSaveRun.
    return MesBox(kGuideFace, GuideLine(), QStringLiteral("強制終了してもいいですか？"), true, false) == -1;
}
