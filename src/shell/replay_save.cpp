/*
 * Saves the last finished duel's replay to a file the player picks from the file menu.
 * AddSaveReplayCommand builds the menu action and re-enables it each time the menu opens.
 * Triggering it opens a save dialog in ReplayFolder; SaveReplayAs then writes the file through
 * SaveReplayTo and, on success, stores the chosen folder in section "Option" for the next dialog.
 * LastReplay is the shared state that every step checks.
 */
#include "shell/replay_save.h"

#include "app/shared_procedures.h"
#include "app/state.h"
#include "platform/settings_store.h"
#include "platform/whole_file.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

QString ReplayFolder() {
    // The program folder, where the dialog would open by itself, is no place
    // for a player's files.
    const QString last = host::GetSetting(kAppName, QStringLiteral("Option"), kReplayFolderKey);
    // The stored folder is used only while it still exists as a directory; a removed or renamed
    // folder falls through to the documents folder.
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

bool SaveReplayTo(const QString& path, QString& error) {
    // An empty replay is refused before the file is touched, so no empty file is created at
    // `path`.
    if (LastReplay.isEmpty()) {
        error = QStringLiteral("保存できるリプレイがありません。");
        return false;
    }
    QString reason;
    if (host::WriteWholeFile(path, LastReplay, reason)) return true;
    // The writer's own reason and the path in the platform's separator form both go into the
    // message the player sees.
    error = QStringLiteral("リプレイを保存できませんでした（%1）。\r\n%2").arg(reason, QDir::toNativeSeparators(path));
    return false;
}

void SaveReplayAs(const QString& path) {
    QString error;
    if (!SaveReplayTo(path, error)) {
        MesBox(kGuideFace, GuideLine(), error, false, false);
        return;
    }
    // Not worth a word to the player should it fail: the next dialog opens
    // in the documents folder instead.
    host::SaveSetting(kAppName, QStringLiteral("Option"), kReplayFolderKey, QFileInfo(path).absolutePath());
}

QAction* AddSaveReplayCommand(QMenu* fileMenu, QWidget* parent, std::function<bool()> idle) {
    QAction* a = fileMenu->addAction(QStringLiteral("リプレイを保存..."));
    // Starts disabled because its state is worked out only in aboutToShow, when the menu opens.
    a->setEnabled(false);
    QObject::connect(fileMenu, &QMenu::aboutToShow, a,
                     [a, idle] { a->setEnabled(!LastReplay.isEmpty() && (!idle || idle())); });
    QObject::connect(a, &QAction::triggered, parent, [a, parent] {
        // The enabled state was last set when the menu opened, so the same conditions are checked
        // again at trigger time.
        if (LastReplay.isEmpty() || !a->isEnabled()) return;
        const QString suggested =
            QDir(ReplayFolder())
                .filePath(QDateTime::currentDateTime().toString(QStringLiteral("'vantrax-'yyyyMMdd-HHmmss'.vxr'")));
        const QString path =
            QFileDialog::getSaveFileName(parent, QStringLiteral("リプレイを保存"), suggested,
                                         QStringLiteral("Vantrax リプレイ (*.vxr);;すべてのファイル (*)"));
        // A cancelled dialog returns an empty path, and nothing is written or remembered.
        if (!path.isEmpty()) SaveReplayAs(path);
    });
    return a;
}
