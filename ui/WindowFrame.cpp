#include "WindowFrame.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <xcb/xcb.h>

#include "Accelerators.h"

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
            QTimer::singleShot(0, window_, [window = window_, previous] {
                window->setWindowState(previous);
            });
        }
        if (watched == window_ && event->type() == QEvent::NonClientAreaMouseButtonDblClick)
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

class PlaceKeeper : public QObject {
public:
    explicit PlaceKeeper(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A spontaneous hide or show is the window manager minimising or
        // restoring; only the program's own hide and show move the window.
        if (watched == window_ && !event->spontaneous()) {
            if (event->type() == QEvent::Hide) {
                place_ = window_->geometry().topLeft();
            } else if (event->type() == QEvent::Show && place_) {
                // Sent before the window is mapped: a window that asks for a
                // position of its own is not placed anew by the window
                // manager. Through the native window, because the widget
                // thinks it is there already and would pass nothing on.
                // The place of the contents, not of the frame: the frame's
                // size is not known again until the window is mapped.
                if (QWindow* native = window_->windowHandle()) native->setPosition(*place_);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    std::optional<QPoint> place_;
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* const reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

class TaskBarSkipper : public QObject {
public:
    explicit TaskBarSkipper(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The state is read when the window is mapped, just after this event;
        // the window manager drops it whenever the window is hidden.
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous())
            MarkSkipTaskBar();
        return QObject::eventFilter(watched, event);
    }

private:
    void MarkSkipTaskBar() const
    {
        // Other platforms, the offscreen one too, may answer for X11 without
        // a connection to a server.
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* const connection = x11 ? x11->connection() : nullptr;
        if (!connection) return;
        const xcb_atom_t states[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                     Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window_->winId()),
                            Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
        xcb_flush(connection);
    }

    QWidget* window_;
};

// Buttons rather than tabs: the selected one looks pressed in.
const char* const ButtonTabsStyle =
    "QTabBar::tab {"
    " padding: 3px 2px; margin: 2px 1px 4px 0px; background: palette(button);"
    " border: 2px solid; border-color: palette(light) palette(dark) palette(dark) palette(light); }"
    "QTabBar::tab:selected {"
    " background: palette(midlight);"
    " border-color: palette(dark) palette(light) palette(light) palette(dark); }";

}  // namespace

QFont WindowFont()
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(11);
    return font;
}

void DrawTabsAsButtons(QTabWidget* pages)
{
    // Document mode draws no frame around the pages, as button tabs have none.
    pages->setDocumentMode(true);
    pages->setUsesScrollButtons(false);
    pages->tabBar()->setStyleSheet(QLatin1String(ButtonTabsStyle));
    pages->tabBar()->setDrawBase(false);
}

void KeepPlaceWhenHidden(QWidget* window)
{
    window->installEventFilter(new PlaceKeeper(window));
}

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

void KeepOffTheTaskBar(QWidget* window)
{
    window->installEventFilter(new TaskBarSkipper(window));
}

void MakeSecondaryWindow(QWidget* window, QSize size)
{
    MakeFixedWindow(window, size);
    KeepPlaceWhenHidden(window);
    KeepOffTheTaskBar(window);
    IgnoreUnusedAltLetters(window);
    ClickButtonsAtOnce(window);
}
