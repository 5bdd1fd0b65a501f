#include "Typography.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextOption>
#include <QtMath>

namespace {

// Buttons rather than tabs: the selected one looks pressed in.
const char* const ButtonTabsStyle =
    "QTabBar::tab {"
    " padding: 3px 2px; margin: 2px 1px 4px 0px; background: palette(button);"
    " border: 2px solid; border-color: palette(light) palette(dark) palette(dark) palette(light); }"
    "QTabBar::tab:selected {"
    " background: palette(midlight);"
    " border-color: palette(dark) palette(light) palette(light) palette(dark); }";

// A field in the window font, sized as Qt sizes a field for a text of the
// given width: its frame, QLineEdit's two-pixel margins on either side and
// one pixel for the cursor, beyond which the text would scroll.
QSize FieldSizeFor(int textWidth)
{
    struct Field : QLineEdit {
        using QLineEdit::initStyleOption;
    } field;
    field.setFont(WindowFont());
    QStyleOptionFrame option;
    field.initStyleOption(&option);
    const QMargins text = field.textMargins();
    const QSize contents(textWidth + 2 * 2 + 1 + text.left() + text.right(),
                         field.sizeHint().height());
    return {field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &field).width(),
            contents.height()};
}

// The size of a caption in rich text as QLabel lays it out for its size hint:
// the document of its text in the label's font, without margin or wrapping,
// as wide as its lines.
QSize RichCaptionSize(const QLabel& label, const QString& text)
{
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(label.font());
    document.setHtml(text);
    QTextOption option = document.defaultTextOption();
    option.setAlignment(label.alignment());
    option.setWrapMode(QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    document.rootFrame()->setFrameFormat(frame);
    const QSizeF size = document.size();
    return {qCeil(size.width()), qCeil(size.height())};
}

}  // namespace

QFont WindowFont()
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(11);
    return font;
}

QFont MenuFont()
{
    QFont font = WindowFont();
    font.setStyleStrategy(QFont::NoAntialias);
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

int FieldHeight() { return FieldSizeFor(0).height(); }

void SetFieldHeights(QWidget* window)
{
    const int height = FieldHeight();
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) field->setFixedHeight(height);
    for (QComboBox* list : window->findChildren<QComboBox*>()) list->setFixedHeight(height);
}

QString WidestResultText()
{
    // The digits of the window font all have one width; 8 stands for any.
    return QStringLiteral("-8.88888888888888E-308");
}

int ResultFieldWidth()
{
    return FieldSizeFor(QFontMetrics(WindowFont()).horizontalAdvance(WidestResultText())).width();
}

QSize CaptionSize(QLabel* label)
{
    label->ensurePolished();
    const QString text = label->text();
    const bool plain = label->textFormat() == Qt::PlainText ||
                       (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    const bool html =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && !plain);
    const bool shortcut = label->buddy() && text.contains(u'&');
    if (text.isEmpty() || label->wordWrap() || label->frameWidth() != 0 || label->margin() != 0 ||
        label->indent() > 0 || !label->contentsMargins().isNull() ||
        !label->minimumSize().isNull() || (!plain && (!html || shortcut)))
        return label->sizeHint();
    if (html) return RichCaptionSize(*label, text);
    int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())) |
                Qt::TextExpandTabs;
    flags &= ~(Qt::AlignVCenter | Qt::AlignHCenter);
    // A caption with a buddy shows its shortcut letter rather than the '&'.
    if (shortcut) {
        flags |= Qt::TextShowMnemonic;
        QStyleOption option;
        option.initFrom(label);
        if (!label->style()->styleHint(QStyle::SH_UnderlineShortcut, &option, label))
            flags |= Qt::TextHideMnemonic;
    }
    // QLabel's own bound for a label of unknown width.
    constexpr int Bound = 2000;
    return label->fontMetrics().boundingRect(0, 0, Bound, Bound, flags, text).size();
}
