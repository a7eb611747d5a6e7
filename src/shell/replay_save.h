#pragma once
// The main window's "save the replay" command: the last finished duel's replay
// (LastReplay) written to a file the player chooses.
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// The key of section "Option" that holds the folder the last replay was saved to.
inline const QString kReplayFolderKey = QStringLiteral("ReplayFolder");
// The folder the save dialog opens in: the last replay's, while it is still
// there, else the player's documents folder, else the home folder.
QString ReplayFolder();

// Adds the command to the file menu; it is offered only while there is a
// replay to save and `idle` says no duel or scene is running (the file
// dialog's own loop would let a duel play on behind it).
QAction* AddSaveReplayCommand(QMenu* fileMenu, QWidget* parent, std::function<bool()> idle);
// Writes the last replay to `path` as a whole (a failed write leaves what was
// there). On failure `error` says why and where.
bool SaveReplayTo(const QString& path, QString& error);
// What the command does with the file the player chose: writes it, tells the
// player when that failed, and otherwise remembers its folder for next time.
void SaveReplayAs(const QString& path);
