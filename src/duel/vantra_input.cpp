// The player's hands as the window takes them: the six keys, clicks,
// dragging cards and the hits of a contest, handed to the local side; the
// pick frame and the refusal's rim drawn.
#include "duel/vantra_form.h"

#include "duel/replay_record.h"
#include "platform/virtual_keys.h"

#include <QKeyEvent>

void VantraForm::keyPressEvent(QKeyEvent* e) {
    strokes_.Press(host::VirtualKeyFromEvent(*e), e->timestamp(), e->isAutoRepeat());
    GameForm::keyPressEvent(e);
}

void VantraForm::keyReleaseEvent(QKeyEvent* e) {
    // A held key acts once: the releases auto-repeat makes up do not count, or
    // holding a place key would draw and then pick and put back its card, and
    // holding the mash key would win a contest without hammering it.
    const int16_t code = host::VirtualKeyFromEvent(*e);
    if (!strokes_.Release(code, e->timestamp(), e->isAutoRepeat()) || code == 0) return;
    int16_t shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    Form_KeyUp(code, shift);
}

void VantraForm::Form_KeyUp(int16_t KeyCode, int16_t Shift) {
    ReplayNote(ReplayInput::Key, KeyCode, Shift);
    player_.KeyUp(KeyCode);
    ShowPick();
}

void VantraForm::Key_Out(int k) {
    player_.Key_Out(k);
    ShowPick();
}

void VantraForm::Key_In(int k) {
    player_.Key_In(k);
    ShowPick();
}

// The pick frame goes round the card the keyboard picked.
void VantraForm::ShowPick() {
    const int k = player_.Selected;
    if (k == 0) {
        Shape5->hide();
        return;
    }
    Shape5->move(Tw((k - 1) * 1200 + 180), Shape5->y());
    Shape5->show();
    Shape5->raise();
}

void VantraForm::refused(Seat s, int k) {
    if (s != player_.seat() || k < 1 || k >= static_cast<int>(Image1.size())) return;
    // Only a picture: it takes no click and touches nothing of the table.
    refuseMark_->setGeometry(Image1[static_cast<size_t>(k)]->geometry().adjusted(-4, -4, 4, 4));
    refuseMark_->show();
    refuseMark_->raise();
    refuseBlinks_ = DuelTiming::kRefuseBlinks;
    // A second refusal during the blink starts it over on the new card.
    RefuseTimer.setEnabled(false);
    RefuseTimer.setEnabled(true);
}

void VantraForm::RefuseTimer_Timer() {
    if (--refuseBlinks_ <= 0) {
        RefuseTimer.setEnabled(false);
        refuseMark_->hide();
        return;
    }
    refuseMark_->setVisible(refuseMark_->isHidden());
}

void VantraForm::Image1_Click(int Index) {
    ReplayNote(ReplayInput::Click, Index);
    if (player_.Click(Index)) Image1[static_cast<size_t>(Index)]->setDraggable(true);
}

void VantraForm::Image1_DragDrop(int Index, int Source) {
    ReplayNote(ReplayInput::Drop, Index, Source);
    if (player_.Drop(Index, Source)) Image1[static_cast<size_t>(Source)]->setDraggable(false);
}

void VantraForm::DragStart(int index, QPoint grabOffset) {
    dragSource_ = index;
    dragOffset_ = grabOffset;
    const CardImage* src = Image1[static_cast<size_t>(index)];
    dragGhost_->setPixmap(src->picture());
    dragGhost_->move(src->pos());
    dragGhost_->raise();
    dragGhost_->show();
}

void VantraForm::DragMove(QPointF pos) {
    if (dragSource_ == 0) return;
    dragGhost_->move(Picture1->mapFrom(this, pos).toPoint() - dragOffset_);
}

int VantraForm::DropTargetAt(QPointF pos) const {
    if (!Picture1->isVisible()) return 0;
    // Whatever lies on top at that point takes the drop, looked for in the whole
    // window: the re-deal banner is no child of the table but covers its piles,
    // and a card held since before the re-deal must land on the banner.
    QWidget* w = childAt(pos.toPoint());
    auto* card = qobject_cast<CardImage*>(w);
    return card ? card->index() : 0;
}

void VantraForm::DragEnd(QPointF pos) {
    const int src = dragSource_;
    dragSource_ = 0;
    dragGhost_->hide();
    if (src == 0) return;
    const int target = DropTargetAt(pos);
    if (target != 0) Image1_DragDrop(target, src);
}

void VantraForm::Picture5_MouseUp(int Button, int, int, int) {
    ReplayNote(ReplayInput::Hit, Button);
    player_.ContestClick(Button);
}
