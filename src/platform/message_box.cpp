#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace host {

namespace {
QString lines(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class RealMessageBox : public MessageBoxService {
public:
    void show(const MessageBoxCall& call) override {
        QMessageBox box(call.icon == MsgIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, call.title,
                        lines(call.text), QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
};

class UnattendedMessageBox : public MessageBoxService {
public:
    void show(const MessageBoxCall& call) override {
        const QString text = lines(call.text);
        if (call.title.isEmpty())
            std::fprintf(stderr, "vantrax: %s\n", qUtf8Printable(text));
        else
            std::fprintf(stderr, "vantrax: %s: %s\n", qUtf8Printable(call.title), qUtf8Printable(text));
        // Whoever showed the box is somewhere deep in the game, perhaps in a
        // timer's tick inside Qt's event loop: no way back to main() runs
        // through there, so the program ends here, its output written first.
        std::fflush(nullptr);
        std::_Exit(kUnattendedExit);
    }
};

std::unique_ptr<MessageBoxService>& current() {
    static std::unique_ptr<MessageBoxService> s = std::make_unique<RealMessageBox>();
    return s;
}
}  // namespace

void ShowMessageBox(const QString& text, const QString& title, MsgIcon icon) {
    current()->show(MessageBoxCall{text, title, icon});
}

std::unique_ptr<MessageBoxService> unattendedMessageBox() {
    return std::make_unique<UnattendedMessageBox>();
}

std::unique_ptr<MessageBoxService> installMessageBox(std::unique_ptr<MessageBoxService> service) {
    auto old = std::move(current());
    current() = service ? std::move(service) : std::make_unique<RealMessageBox>();
    return old;
}

}  // namespace host
