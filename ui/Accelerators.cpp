/*
 * Decides what Alt with a letter does in a window, through event filters on its widgets. One
 * filter swallows letters that no accelerator took, one turns a button's shortcut into an
 * immediate click, and one claims a control's letter ahead of the menu bar. The functions at the
 * end install them on the children present at the call, so the window must be built first. Each
 * filter is a child of the window and is deleted with it.
 */
#include "Accelerators.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QWidget>

#include "ErrorReport.h"

namespace {

// Shift and the keypad flag are masked out: Alt+Shift+Z counts as an Alt key, Ctrl+Alt+Z does not.
bool IsAltKey(const QKeyEvent& key)
{
    return (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::AltModifier;
}

// The text test leaves keys such as Alt+Left alone, which carry no printable character.
bool IsAltLetter(const QKeyEvent& key)
{
    return IsAltKey(key) && !key.text().isEmpty() && key.text().front().isPrint();
}

// Accelerators are matched before a key press is delivered, so a press that
// arrives at a field or a list belongs to no accelerator.
bool IsUnusedAltLetter(const QObject* watched, const QEvent* event)
{
    // The type is tested first because the cast to QKeyEvent holds only for key events.
    return event->type() == QEvent::KeyPress &&
           IsAltLetter(*static_cast<const QKeyEvent*>(event)) &&
           (qobject_cast<const QLineEdit*>(watched) || qobject_cast<const QComboBox*>(watched));
}

class UnusedAltLetters : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true ends the delivery, so the widget never sees the key.
        return IsUnusedAltLetter(watched, event) || QObject::eventFilter(watched, event);
    }
};

// Qt answers a button's shortcut with an animated click, which fires after a short delay. This
// filter calls click() while the shortcut event is being handled.
class ImmediateClick : public QObject {
public:
    explicit ImmediateClick(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut) return QObject::eventFilter(watched, event);
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->isAmbiguous()) {
            // A letter that a caption shares with a push button belongs to
            // the button; without one, the focus moves between the sharers.
            QPushButton* const button = PushButtonFor(shortcut->key());
            // Left to Qt when no push button qualifies.
            if (!button) return QObject::eventFilter(watched, event);
            button->click();
            return true;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // A caption is no button: QLabel itself then moves the focus to its buddy.
        if (!button) return QObject::eventFilter(watched, event);
        // As the animated click does: a choice takes the focus, a push button not.
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }

private:
    QPushButton* PushButtonFor(const QKeySequence& key) const
    {
        // findChildren also finds widgets in dialogs below this window, hence the comparison of
        // window(). The first match wins.
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            if (button->window() == window_ && button->isVisible() && button->isEnabled() &&
                !button->isCheckable() && QKeySequence::mnemonic(button->text()) == key)
                return button;
        }
        return nullptr;
    }

    QWidget* window_;
};

// Taking the key at ShortcutOverride keeps it from the menu bar's shortcuts;
// the key press that follows then activates the control.
class ControlAccelerators : public QObject {
public:
    explicit ControlAccelerators(QWidget* window) : QObject(window), window_(window)
    {
        // The window is watched too, as it gets the keys itself when none of its children has the
        // focus.
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // One key press can arrive here twice, first as ShortcutOverride and then as KeyPress. The
        // control is looked up anew each time.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        QWidget* const control = ControlFor(*static_cast<QKeyEvent*>(event));
        if (!control)
            return IsUnusedAltLetter(watched, event) || QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting tells Qt to deliver the key as an ordinary press instead of matching it
            // against shortcuts.
            event->accept();
            return true;
        }
        // An exception from a clicked handler is reported here and does not pass through Qt's
        // event delivery.
        RunEventHandler([control] { Activate(control); });
        return true;
    }

private:
    QWidget* ControlFor(const QKeyEvent& key) const
    {
        if (!IsAltKey(key)) return nullptr;
        // Built from the bare key, so Alt+Shift+T also equals the Alt+T that mnemonic() makes of
        // "計算(&T)".
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
        // Captions are searched before buttons, so a caption wins a shared letter. Both it and its
        // buddy must be visible and enabled; otherwise the letter stays free for a button or the
        // menu.
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            QWidget* const buddy = label->buddy();
            if (buddy && label->window() == window_ && label->isVisible() && label->isEnabled() &&
                buddy->isVisible() && buddy->isEnabled() &&
                QKeySequence::mnemonic(label->text()) == pressed)
                return label;
        }
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
            if (button->window() == window_ && button->isVisible() && button->isEnabled() &&
                QKeySequence::mnemonic(button->text()) == pressed)
                return button;
        }
        return nullptr;
    }

    // Expects a control from ControlFor, which returns a label only if it has a buddy. The radio
    // button is tested before QAbstractButton, its base class, because it also takes the focus.
    static void Activate(QWidget* control)
    {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            radio->setFocus(Qt::ShortcutFocusReason);
            radio->click();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->click();
        }
    }

    // Also the parent of this object, so it outlives the filter.
    QWidget* window_;
};

// Pressing and releasing Alt puts the menu bar into keyboard navigation.
class MenuKeyNavigation : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

// One filter object serves all fields and lists, as it keeps no state of its own.
void IgnoreUnusedAltLetters(QWidget* window)
{
    auto* filter = new UnusedAltLetters(window);
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) field->installEventFilter(filter);
    for (QComboBox* list : window->findChildren<QComboBox*>()) list->installEventFilter(filter);
}

void ClickButtonsAtOnce(QWidget* window)
{
    auto* filter = new ImmediateClick(window);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        button->installEventFilter(filter);
    // Captions are watched as well, since the event for a letter shared with a button may be sent
    // to the caption.
    for (QLabel* caption : window->findChildren<QLabel*>()) caption->installEventFilter(filter);
}

void GiveAltLettersToControlsFirst(QMainWindow* window)
{
    QMenuBar* const menu = window->menuBar();
    auto* menuStyle = new MenuKeyNavigation;
    // setStyle() does not take ownership; as a child of the menu bar the style is deleted with it.
    menuStyle->setParent(menu);
    menu->setStyle(menuStyle);
    new ControlAccelerators(window);
}
