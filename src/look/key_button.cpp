/*
 * These are buttons that click when the left mouse button comes up inside them, or when Enter or
 * Space is pressed and then released on them through look::keys. The keyboard state lives in a
 * widget property set on press and cleared on release or loss of focus. SheetButton draws its
 * picture at the picture's logical size.
 */
#include "look/key_button.h"

#include "look/look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

KeyButton::KeyButton(QWidget* parent) : QWidget(parent) {
    setCursor(HandCursorShape());
    look::keys::FollowOption(*this);
}

// A release outside the rect does not click, so dragging off the button cancels it.
void KeyButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

void KeyButton::keyPressEvent(QKeyEvent* e) {
    if (look::keys::ButtonKey(*this, e)) Q_EMIT clicked();
}

// ButtonKey returns true only on the release that follows a press made here.
void KeyButton::keyReleaseEvent(QKeyEvent* e) {
    if (look::keys::ButtonKey(*this, e)) Q_EMIT clicked();
}

void KeyButton::focusInEvent(QFocusEvent*) {
    update();
}

// Clearing the pressed mark means a key pressed here and released after the focus has moved does
// not click.
void KeyButton::focusOutEvent(QFocusEvent*) {
    setProperty("vantraxKeyDown", false);
    update();
}

SheetButton::SheetButton(QWidget* parent) : KeyButton(parent) {}

void SheetButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    setFixedSize(picture.deviceIndependentSize().toSize());
    update();
}

void SheetButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
    if (hasFocus()) look::keys::PaintFocus(p, QRectF(rect()));
}
