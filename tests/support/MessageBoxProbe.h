#pragma once
// Watches for the program's message boxes while an action runs, the way a
// user sees them: each modal box that opens is read and closed with its OK
// button, so the action can go on.

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

struct ShownMessage {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    QPointer<QWidget> parent;
    Qt::WindowModality modality = Qt::NonModal;
    QFont font;
    bool buttonIcons = false;
    int textLines = 0;  // lines that the text takes in the box
    int textWidth = 0;  // the width of the box's text
    int boxWidth = 0;
};

inline std::vector<ShownMessage> MessagesShownBy(const std::function<void()>& action)
{
    std::vector<ShownMessage> shown;
    QPointer<QMessageBox> handled;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == handled || !box->isVisible()) return;
        handled = box;
        ShownMessage message{box->text(),
                             box->windowTitle(),
                             box->icon(),
                             box->standardButtons(),
                             int(box->buttons().size()),
                             box->parentWidget(),
                             box->windowModality(),
                             box->font()};
        for (const QAbstractButton* button : box->buttons())
            message.buttonIcons = message.buttonIcons || !button->icon().isNull();
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            const int lineHeight = QFontMetrics(label->font()).lineSpacing();
            // The label may stand taller than its text, beside the icon.
            const int textHeight = label->heightForWidth(label->width());
            message.textLines = (textHeight + lineHeight / 2) / lineHeight;
            message.textWidth = label->width();
        }
        message.boxWidth = box->width();
        shown.push_back(message);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(0);
    });
    probe.start();
    try {
        action();
    } catch (...) {
        probe.stop();
        throw;
    }
    probe.stop();
    return shown;
}

// The one message box that the action opens, if any. A second box is an
// error of the window under test, not something to read past.
inline std::optional<ShownMessage> MessageShownBy(const std::function<void()>& action)
{
    std::vector<ShownMessage> shown = MessagesShownBy(action);
    if (shown.size() > 1) throw std::logic_error("more than one message box");
    if (shown.empty()) return std::nullopt;
    return std::move(shown.front());
}
