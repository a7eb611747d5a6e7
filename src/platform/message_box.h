#pragma once
// The system message box, used only for the start-up integrity message, the
// multimedia error and the about box's system-information message. Every box
// has one OK button. Tests install a recorder; a run nobody watches installs
// the unattended box.
#include <QString>
#include <memory>
#include <vector>

namespace host {

enum class MsgIcon { None, Critical };

struct MessageBoxCall {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void show(const MessageBoxCall& call) = 0;
};

class MessageBoxRecorder : public MessageBoxService {
public:
    void show(const MessageBoxCall& call) override { calls.push_back(call); }
    std::vector<MessageBoxCall> calls;
};

// For a run nobody watches (a headless replay, a check of an installed copy):
// whatever a box would wait for will never come, so it writes its title and
// text to standard error and ends the program at once with kUnattendedExit.
inline constexpr int kUnattendedExit = 1;
std::unique_ptr<MessageBoxService> unattendedMessageBox();

void ShowMessageBox(const QString& text, const QString& title, MsgIcon icon);
// Installs a service and returns the previous one (null restores the real box).
std::unique_ptr<MessageBoxService> installMessageBox(std::unique_ptr<MessageBoxService> service);

}  // namespace host
