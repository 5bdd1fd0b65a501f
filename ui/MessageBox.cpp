#include "MessageBox.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <QTextLayout>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "Typography.h"
#include "X11Session.h"

namespace {

// A message up to this wide stays on one line; a longer one wraps between
// words, and a word longer than the line wraps where the line ends.
constexpr int OneLineWidth = 480;

// The box's text, laid out with breaks between words and, in a word longer
// than the line, anywhere: a QLabel breaks between words only and cuts a long
// word at the box's edge. It takes the place and the name of the box's own
// label, which keeps the box's text.
class MessageText final : public QLabel {
public:
    MessageText(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setObjectName(QStringLiteral("qt_msgbox_label"));
        setTextFormat(Qt::PlainText);
        setWordWrap(true);  // a height for each width
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setAccessibleName(text);
    }

    QSize sizeHint() const override
    {
        // A few pixels over the text's own advance: laid out at exactly that
        // width, the text would break its last character onto a second line.
        const int width = std::min(fontMetrics().horizontalAdvance(text()) + 4, OneLineWidth);
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    int heightForWidth(int width) const override
    {
        QTextLayout layout;
        return LayOut(layout, width);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QTextLayout layout;
        LayOut(layout, contentsRect().width());
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, contentsRect().topLeft());
    }

private:
    // Lays the text out in lines of the width; the height it takes.
    int LayOut(QTextLayout& layout, int width) const
    {
        QString text = this->text();
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout.setText(text);
        layout.setFont(font());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        const int lineSpacing = fontMetrics().lineSpacing();
        int height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += lineSpacing;
        }
        layout.endLayout();
        return height;
    }
};

// Puts the box's text in a MessageText where the box's own label stands.
void WrapAnywhereNeeded(QMessageBox& box)
{
    auto* const label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* const grid = qobject_cast<QGridLayout*>(box.layout());
    const int index = grid && label ? grid->indexOf(label) : -1;
    if (index < 0) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    label->setObjectName(QString());
    label->hide();
    grid->addWidget(new MessageText(box.text(), &box), row, column, rows, columns);
}

// A character that changes the direction of the text after it: shown
// escaped, so that a value quoted from the user cannot turn the rest of the
// message around.
bool IsDirectionControl(char16_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

QString WithDirectionControlsEscaped(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (IsDirectionControl(c.unicode()))
            shown += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

// The window the box is transient for: the program's shown window that the
// window manager stacks highest, the active one where it keeps no stacking
// order. Transient for the main window, a box would open under the secondary
// windows, which openbox stacks above the main window's own transients (they
// are transient for the whole window group); transient for the highest
// window, the box opens above it and so above every window of the program.
QWidget* HighestWindow(QWidget* active)
{
    xcb_connection_t* const connection = X11Connection();
    if (!connection) return active;
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->isMinimized() && window->internalWinId())
            shown << window;
    if (shown.isEmpty()) return active;
    const xcb_window_t root = RootOf(connection, xcb_window_t(shown.front()->internalWinId()));
    const std::vector<xcb_window_t> bottomToTop = StackingOrder(connection, root);
    for (auto id = bottomToTop.rbegin(); id != bottomToTop.rend(); ++id)
        for (QWidget* window : shown)
            if (xcb_window_t(window->internalWinId()) == *id) return window;
    return active;
}

// The window at the top of a window's chain of owners: the main window.
QWidget* Owner(QWidget* window)
{
    while (window && window->parentWidget()) window = window->parentWidget()->window();
    return window;
}

// The box is modal to the whole program: minimising it minimises the main
// window (and with it every window it owns), as the window manager does
// anyway when the box is transient for the main window itself. Restored, the
// box comes back above every window, whatever order the window manager
// restores the program's windows in.
class MinimiseWithProgram : public QObject {
public:
    explicit MinimiseWithProgram(QMessageBox& box) : QObject(&box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_ && event->type() == QEvent::WindowStateChange) {
            const bool wasMinimised =
                static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
            if (box_.isMinimized()) {
                QWidget* const owner = Owner(box_.parentWidget());
                if (owner && owner != &box_ && !owner->isMinimized())
                    owner->setWindowState(owner->windowState() | Qt::WindowMinimized);
            } else if (wasMinimised) {
                BringBackOnTop();
            }
        } else if (watched == &box_ && event->type() == QEvent::Show && event->spontaneous()) {
            BringBackOnTop();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void BringBackOnTop()
    {
        QTimer::singleShot(0, &box_, [box = &box_] {
            box->raise();
            box->activateWindow();
        });
    }

    QMessageBox& box_;
};

// A box stands over the window it comes from, whatever window it is
// transient for: Qt would centre it over the latter.
class ProgramMessageBox final : public QMessageBox {
public:
    ProgramMessageBox(const QString& text, QWidget* origin)
        : QMessageBox(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok,
                      HighestWindow(origin)),
          origin_(origin)
    {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous() && origin_ && origin_ != parentWidget()) adjustPosition(origin_);
    }

private:
    QPointer<QWidget> origin_;
};

}  // namespace

QString ApplicationTitle() { return QGuiApplication::applicationDisplayName(); }

void ShowErrorMessage(const QString& text)
{
    ProgramMessageBox box(WithDirectionControlsEscaped(text), QApplication::activeWindow());
    // Modal to the whole program: no other window takes a click or a key
    // while the box is open, and the box stays above all of them.
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(WindowFont());
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    WrapAnywhereNeeded(box);
    box.installEventFilter(new MinimiseWithProgram(box));
    box.exec();
}
