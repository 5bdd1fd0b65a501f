#include "WindowFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace {

class MaximiseRefuser : public QObject {
public:
    explicit MaximiseRefuser(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            window_->windowState().testFlag(Qt::WindowMaximized)) {
            const Qt::WindowStates previous =
                static_cast<QWindowStateChangeEvent*>(event)->oldState() & ~Qt::WindowMaximized;
            QTimer::singleShot(0, window_,
                               [window = window_, previous] { window->setWindowState(previous); });
        }
        if (watched == window_ && event->type() == QEvent::NonClientAreaMouseButtonDblClick)
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

}  // namespace

void MakeFixedWindow(QWidget* window, QSize size)
{
    // Spelling the buttons out (CustomizeWindowHint) is what makes the window
    // manager drop its maximise button and menu entry.
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowMaximizeButtonHint) |
                           Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(size);
    window->installEventFilter(new MaximiseRefuser(window));
}
