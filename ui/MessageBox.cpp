#include "MessageBox.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

#include "WindowFrame.h"

namespace {

// A message up to this wide stays on one line; a longer one wraps between
// words instead of in the middle of one.
constexpr int OneLineWidth = 480;

}  // namespace

QString ApplicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

void ShowErrorMessage(const QString& text)
{
    QWidget* const parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, parent);
    // Modal to the whole program: no other window takes a click or a key
    // while the box is open, and the box stays above all of them.
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(WindowFont());
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // A few pixels over the text's own advance: laid out at exactly that
        // width, the label breaks its last character onto a second line.
        const int width = QFontMetrics(WindowFont()).horizontalAdvance(text) + 4;
        label->setMinimumWidth(std::min(width, OneLineWidth));
    }
    box.exec();
}
