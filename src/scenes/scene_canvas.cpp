/*
 * Backs each scene's canvas with an RGB32 image kept at ratio_, which is 2 when the screens'
 * picture ratio is above 1 and 1 otherwise. Every drawing call paints into the image and schedules
 * a repaint. paintEvent then copies the exposed part of the image, scaled by ratio_. The font
 * helpers turn the scenes' point sizes into pixel sizes at 96 dpi.
 */
#include "scenes/scene_canvas.h"

#include "media/pictures.h"
#include "platform/rounding.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

int ScenePixelSize(double points) {
    // Example: 14 points gives 14 * 96 / 72 = 18.67, which becomes 19 pixels.
    return host::CInt(points * 96.0 / 72.0);
}

QFont SceneMincho(double points, bool bold) {
    QFont f;
    // The second family is tried when the first is not installed.
    f.setFamilies({QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")});
    f.setPixelSize(ScenePixelSize(points));
    f.setBold(bold);
    f.setItalic(false);
    return f;
}

QFont SceneArial(double points, bool italic) {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(ScenePixelSize(points));
    f.setItalic(italic);
    return f;
}

SceneCanvas::SceneCanvas(QWidget* parent, int width, int height)
    : QWidget(parent), ratio_(ScreenPictureRatio() > 1.0 ? 2.0 : 1.0) {
    // The image covers every pixel of the widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCanvasSize(width, height);
}

void SceneCanvas::setCanvasSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    const QSize pixels(host::CInt(width * ratio_), host::CInt(height * ratio_));
    // A new size keeps the old drawing at the top left and fills the new area black; the same size
    // leaves the image untouched.
    if (image_.size() != pixels) {
        QImage grown(pixels, QImage::Format_RGB32);
        grown.setDevicePixelRatio(ratio_);
        grown.fill(Qt::black);
        if (!image_.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, image_);
        }
        image_ = std::move(grown);
    }
    resize(width, height);
    update();
}

void SceneCanvas::ShowPicture(const QPixmap& picture) {
    // With auto size on, the canvas takes the picture's logical size before the picture is drawn.
    if (autoSize_ && !picture.isNull()) setCanvasSize(PictureSize(picture).width(), PictureSize(picture).height());
    image_.fill(Qt::black);
    PaintPicture(picture, 0, 0);
}

void SceneCanvas::PaintPicture(const QPixmap& picture, int x, int y, int width, int height) {
    if (picture.isNull()) return;
    QPainter p(&image_);
    // A 1x picture standing in for a missing 2x one is enlarged smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (width < 0 || height < 0)
        p.drawPixmap(x, y, picture);
    else
        p.drawPixmap(QRect(x, y, width, height), picture);
    update();
}

void SceneCanvas::Clear() {
    image_.fill(Qt::black);
    update();
}

void SceneCanvas::CopyColumn(const QPixmap& picture, int x, int height) {
    if (picture.isNull()) return;
    QPainter p(&image_);
    // The source is in the picture's own pixels.
    const qreal r = picture.devicePixelRatio();
    // The target is one logical pixel wide; at r = 2, column 10 reads source pixels 20 and 21 over
    // 2 * height rows.
    p.drawPixmap(QRectF(x, 0, 1, height), picture, QRectF(x * r, 0, r, height * r));
    // Only the copied column is repainted.
    update(x, 0, 1, height);
}

void SceneCanvas::Line(int x1, int y1, int x2, int y2, const QColor& colour) {
    QPainter p(&image_);
    p.setPen(QPen(colour, 1));
    p.drawLine(x1, y1, x2, y2);
    update();
}

void SceneCanvas::Print(const QString& text) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font_);
    p.setPen(fore_);
    const QFontMetrics m(font_);
    // CurrentY is the top of the text, so the ascent is added to reach the baseline.
    p.drawText(CurrentX, CurrentY + m.ascent(), text);
    // Like any print, the next line starts below this one at the left edge.
    CurrentX = 0;
    CurrentY += m.height();
    update();
}

int SceneCanvas::TextWidth(const QString& text) const {
    return QFontMetrics(font_).horizontalAdvance(text);
}

void SceneCanvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect r = e->rect();
    // The exposed widget rectangle is scaled into image pixels: at ratio 2, (10, 10, 50 x 20)
    // reads (20, 20, 100 x 40) of the image.
    p.drawImage(QRectF(r), image_, QRectF(QPointF(r.topLeft()) * ratio_, QSizeF(r.size()) * ratio_));
}

void SceneCanvas::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    // The click counts only if the button is released inside the canvas, so pressing and dragging
    // out does not count.
    if (rect().contains(e->position().toPoint())) Q_EMIT clicked();
}
