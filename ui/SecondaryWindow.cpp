#include "SecondaryWindow.h"

#include <algorithm>
#include <array>
#include <optional>

#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "Accelerators.h"
#include "Typography.h"
#include "WindowFrame.h"
#include "X11Session.h"

namespace {

// How far a cascaded window stands off its owner's corner.
constexpr int CascadeStep = 24;

// The rectangle of the window's visible fields on the screen, empty if none.
QRect FieldsOnScreen(const QWidget* owner)
{
    QRect fields;
    for (const QLineEdit* field : owner->findChildren<QLineEdit*>()) {
        if (field->window() != owner || !field->isVisible()) continue;
        fields |= QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    }
    return fields;
}

// The owner's first place for the window, as the window's own position
// (the top-left corner of its contents). The window's frame is not known
// before it is mapped; it is taken to be as wide as the owner's.
std::optional<QPoint> FirstPlace(const QWidget* window)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible() || !owner->screen()) return std::nullopt;
    const QRect ownerFrame = owner->frameGeometry();
    const QPoint contentsInFrame = owner->geometry().topLeft() - ownerFrame.topLeft();
    const QSize frame = ownerFrame.size() - owner->size();
    const QPoint place = FirstPlaceBeside(ownerFrame, FieldsOnScreen(owner), window->size() + frame,
                                          owner->screen()->availableGeometry());
    return place + contentsInFrame;
}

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
            } else if (event->type() == QEvent::Show) {
                if (!place_) place_ = FirstPlace(window_);
                // Sent before the window is mapped: a window that asks for a
                // position of its own is not placed anew by the window
                // manager. Through the native window, because the widget
                // thinks it is there already and would pass nothing on.
                // The place of the contents, not of the frame: the frame's
                // size is not known again until the window is mapped.
                QWindow* const native = window_->windowHandle();
                if (native && place_) native->setPosition(*place_);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    std::optional<QPoint> place_;
};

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
        xcb_connection_t* const connection = X11Connection();
        if (!connection) return;
        const xcb_atom_t states[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                     Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window_->winId()),
                            Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
        xcb_flush(connection);
    }

    QWidget* window_;
};

// Qt declares a dialog transient for its owner's window. Window managers
// minimise a transient window together with the window it is transient for
// (openbox goes up the chain and minimises from the top), so minimising a
// secondary window would take the main window along. A window whose
// WM_TRANSIENT_FOR is the root window is transient for its whole window group
// instead, as the EWMH documents it ("Implementing enhanced support for
// application transient windows"): openbox keeps it above the main window,
// minimises it with the main window and minimises it alone; Metacity and
// Mutter treat it as transient for the whole group too. Qt's own choice for a
// dialog without an owner, the client leader, is no help: openbox takes it for
// a transient of nothing (not kept above the main window), and Metacity and
// Mutter reject it as an invalid WM_TRANSIENT_FOR. So the root window is named
// outright.
void MarkTransientForGroup(const QWidget* window)
{
    xcb_connection_t* const connection = X11Connection();
    if (!connection) return;
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &root);
    xcb_flush(connection);
}

class GroupTransient : public QObject {
public:
    explicit GroupTransient(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt writes its own WM_TRANSIENT_FOR each time it maps the window,
        // after this event; the group's is written over it once Qt is done.
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous())
            QTimer::singleShot(0, window_, [window = window_] { MarkTransientForGroup(window); });
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

// The height of the window's contents at the given width: the layout's
// preferred height, for the page of a tab widget that needs the most room.
int ContentHeight(const QWidget* window, int width)
{
    QLayout* const layout = window->layout();
    if (!layout) return window->sizeHint().height();
    layout->activate();
    const int preferred = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                      : layout->totalSizeHint().height();
    return std::max(preferred, layout->totalMinimumSize().height());
}

}  // namespace

QPoint FirstPlaceBeside(const QRect& owner, const QRect& ownerFields, QSize size,
                        const QRect& screen)
{
    const auto clampX = [&](int x) {
        return std::clamp(x, screen.left(),
                          std::max(screen.left(), screen.right() + 1 - size.width()));
    };
    const auto clampY = [&](int y) {
        return std::clamp(y, screen.top(),
                          std::max(screen.top(), screen.bottom() + 1 - size.height()));
    };
    const int top = clampY(owner.top());
    const auto fits = [&](QPoint place) { return screen.contains(QRect(place, size)); };
    const auto clear = [&](QPoint place) {
        return fits(place) && !QRect(place, size).intersects(ownerFields);
    };

    const QPoint right(owner.right() + 1, top);
    if (fits(right)) return right;
    const QPoint left(owner.left() - size.width(), top);
    if (fits(left)) return left;
    // Against the edge of the screen on the side with more room, then the
    // other; below the fields, then above them.
    const QPoint rightEdge(screen.right() + 1 - size.width(), top);
    const QPoint leftEdge(screen.left(), top);
    const bool moreRoomRight = screen.right() - owner.right() >= owner.left() - screen.left();
    const std::array<QPoint, 2> edges =
        moreRoomRight ? std::array{rightEdge, leftEdge} : std::array{leftEdge, rightEdge};
    for (const QPoint place : edges)
        if (clear(place)) return place;
    const int cascadedX = clampX(owner.left() + CascadeStep);
    const QPoint below(cascadedX, ownerFields.bottom() + 1);
    if (!ownerFields.isEmpty() && clear(below)) return below;
    const QPoint above(cascadedX, ownerFields.top() - size.height());
    if (!ownerFields.isEmpty() && clear(above)) return above;
    return {cascadedX, clampY(owner.top() + CascadeStep)};
}

void KeepPlaceWhenHidden(QWidget* window) { window->installEventFilter(new PlaceKeeper(window)); }

void KeepOffTheTaskBar(QWidget* window) { window->installEventFilter(new TaskBarSkipper(window)); }

void MinimiseAlone(QWidget* window) { window->installEventFilter(new GroupTransient(window)); }

void MakeSecondaryWindow(QWidget* window, int width)
{
    SetFieldHeights(window);
    MakeFixedWindow(window, QSize(width, ContentHeight(window, width)));
    KeepPlaceWhenHidden(window);
    KeepOffTheTaskBar(window);
    MinimiseAlone(window);
    IgnoreUnusedAltLetters(window);
    ClickButtonsAtOnce(window);
}
