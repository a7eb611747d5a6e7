/*
 * Base of the scene windows. A scene holds a SceneScript of rows, each covering a range of Step
 * values. RunStep, called from a scene's timer, advances Step, finds the first row covering it,
 * sets the timer's interval when the row's interval is positive, and runs the row's action. Busy
 * counts the handlers now running, so a deferred delete waits until the outermost one ends. The
 * closing_ flag, set in Form_Unload, stops later steps and preloads. FillHost makes a scene cover
 * its parent or the scaled screen area and follow their resizes.
 */
#include "scenes/scene_form.h"

#include "app/state.h"
#include "look/look.h"
#include "media/data_files.h"
#include "media/pictures.h"
#include "platform/program_folder.h"
#include "platform/scheduler.h"
#include "platform/timer.h"
#include "scenes/scene_canvas.h"

#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kDefaultWidth = 640, kDefaultHeight = 480;
}

const SceneStep* FindSceneStep(const SceneScript& script, int32_t step) {
    // The first matching row wins; a step with no row gives null, and RunStep then does nothing
    // for it.
    for (const SceneStep& row : script)
        if (step >= row.first && step <= row.last) return &row;
    return nullptr;
}

SceneLabel::SceneLabel(QWidget* parent) : QLabel(parent) {}

void SceneLabel::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

SceneForm::SceneForm() {
    resize(kDefaultWidth, kDefaultHeight);
    setFocusPolicy(Qt::StrongFocus);
}

SceneForm::Busy::~Busy() {
    // Only the outermost Busy, whose count falls to 0, carries out a delete that arrived
    // meanwhile.
    if (--f_->busy_ == 0 && f_->deletePending_) {
        f_->deletePending_ = false;
        f_->deleteLater();
    }
}

bool SceneForm::event(QEvent* e) {
    // A window closed while one of its handlers still runs is destroyed when
    // that handler is done (see Busy).
    if (e->type() == QEvent::DeferredDelete && busy_ > 0) {
        deletePending_ = true;
        return true;
    }
    return GameForm::event(e);
}

bool SceneForm::Preload(Cache& cache, const char* prefix, int count, const std::function<void(int)>& before) {
    Busy busy(this);
    // The cache is sized to count before any file is read, so indexes 1..count are valid at once.
    cache.assign(count);
    for (int n = 1; n <= count; ++n) {
        // The before callback runs with n ahead of reading file n.
        if (before) before(n);
        PictureFile picture = ReadPictureFile(DataFileName(prefix, n));
        // The window may have been closed while events ran; its pictures are
        // gone then and must stay gone.
        if (closing()) return false;
        cache.set(n, std::move(picture));
        // Events run between files so the window stays responsive, which is why closing is checked
        // both after the read and after the events.
        host::DoEvents();
        if (closing()) return false;
    }
    return true;
}

// Only one decoded picture is held: asking in turn for two different n decodes each one again. An
// n outside 1..size returns an empty pixmap.
const QPixmap& SceneForm::Cache::picture(int n) const {
    static const QPixmap none;
    if (n < 1 || n > size()) return none;
    if (decoded_ != n) {
        picture_ = DecodePicture(files_[static_cast<size_t>(n - 1)]);
        decoded_ = n;
    }
    return picture_;
}

void SceneForm::Skip() {
    Unload();
}

void SceneForm::SetInterval(host::Timer& timer, int32_t ms) {
    // The same interval on a running timer restarts its countdown; otherwise only the interval
    // changes.
    if (timer.interval() == ms && timer.enabled()) {
        timer.setEnabled(false);
        timer.setEnabled(true);
    } else {
        timer.setInterval(ms);
    }
}

void SceneForm::RunStep(host::Timer& timer, const SceneScript& script) {
    // A closing scene stops here, before Step changes.
    if (closing()) return;
    Busy busy(this);
    // Step is advanced before the lookup, so a scene that sets Step to 0 runs step 1 on its first
    // tick.
    ++Step;
    const SceneStep* row = FindSceneStep(script, Step);
    if (!row) return;
    if (row->interval > 0) SetInterval(timer, row->interval);
    if (row->action) row->action(Step);
}

void SceneForm::Form_Unload(bool&) {
    // Nothing of the scene may run once it is closing, not even a tick that
    // falls due while the next window is being opened.
    closing_ = true;
    // Every timer owned by this form is turned off.
    host::Timer::disableAllOwnedBy(this);
}

void SceneForm::Form_Resize() {
    CentreCanvas(Picture1);
}

void SceneForm::CentreCanvas(QWidget* canvas) {
    if (!canvas) return;
    canvas->move((width() - canvas->width()) / 2, (height() - canvas->height()) / 2);
}

void SceneForm::FillHost() {
    fillsHost_ = true;
    if (graphicsProxyWidget()) {
        // Drawn scaled: the area is the client area in the screens' pixels.
        HostResized();
        return;
    }
    QWidget* client = parentWidget();
    // A top-level window, or one with no parent, keeps its own size.
    if (!client || isWindow()) return;
    // The filter lets eventFilter follow the parent's later resizes.
    client->installEventFilter(this);
    setGeometry(0, 0, client->width(), client->height());
}

void SceneForm::HostResized() {
    if (!fillsHost_) {
        GameForm::HostResized();
        return;
    }
    if (graphicsProxyWidget()) {
        // When drawn through a graphics proxy, the form takes the whole screen area at the origin.
        setGeometry(QRect(QPoint(0, 0), Forms::screenArea()));
        graphicsProxyWidget()->setPos(0, 0);
    } else if (QWidget* client = parentWidget(); client && !isWindow()) {
        client->installEventFilter(this);
        setGeometry(0, 0, client->width(), client->height());
    }
}

bool SceneForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && watched && e->type() == QEvent::Resize && !isWindow())
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    return GameForm::eventFilter(watched, e);
}

void SceneForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

void SceneForm::resizeEvent(QResizeEvent*) {
    Form_Resize();
}

void SceneForm::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    // Any click on the bare form skips unless a scene has turned skipOnFormClick off.
    if (skipOnFormClick) Skip();
}

void SceneForm::keyPressEvent(QKeyEvent* e) {
    // Scenes with skipOnKey skip on any key that IsAnyKey accepts.
    if (skipOnKey && look::keys::IsAnyKey(*e)) {
        e->accept();
        Skip();
        return;
    }
    const bool skipKey = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space ||
                         e->key() == Qt::Key_Escape;
    // Otherwise, only with keyboard access on, a skippable scene skips on Return, Enter, Space or
    // Escape, pressed without auto-repeat or modifiers other than the keypad.
    if (KeyboardAccess && skipsOnClick && skipKey && !e->isAutoRepeat() &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        Skip();
        return;
    }
    GameForm::keyPressEvent(e);
}

void SceneForm::NameScene(const QString& name) {
    setAccessibleName(name);
    // Every canvas of the scene takes the same accessible name as the form.
    for (SceneCanvas* c : findChildren<SceneCanvas*>()) c->setAccessibleName(name);
}
