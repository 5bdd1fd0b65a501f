// One typography for the whole program, and layouts that hold at the font
// resolutions of common desktops (this suite also runs at 120 and 144 dpi).

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChartView>

#include "FieldRules.h"
#include "MainFrmTestFixture.h"
#include "Translation.h"
#include "Typography.h"

namespace mainfrm_test {
namespace {

class Typography : public MainWindowTest {
protected:
    std::vector<QWidget*> Windows() const
    {
        return {window.get(), ToolForm, ToolSquareForm, LCTankCircuitForm, WindingForm};
    }

    // Shows a window as its menu entry does, laid out and on screen.
    static void Open(QWidget* secondary)
    {
        secondary->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(secondary));
    }

    static QRect InWindow(const QWidget* control)
    {
        return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
    }
};

bool IsBodyText(const QWidget* control)
{
    // The main window's title block has fonts of its own; the diagrams are pictures.
    static const QStringList titleBlock{"Label3",  "Label9", "Label10",
                                        "Label11", "Image1", "Image2"};
    if (titleBlock.contains(control->objectName())) return false;
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QLineEdit*>(control) ||
           qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QGroupBox*>(control) || qobject_cast<const QTabBar*>(control);
}

TEST_F(Typography, EveryWindowWritesItsBodyTextInOneFont)
{
    for (QWidget* each : Windows()) {
        SCOPED_TRACE(each->windowTitle().toStdString());
        for (QWidget* control : each->findChildren<QWidget*>()) {
            if (!IsBodyText(control) || control->window() != each) continue;
            EXPECT_EQ(control->font().family(), QStringLiteral("Noto Sans CJK JP"))
                << control->objectName().toStdString();
            EXPECT_EQ(control->font().pixelSize(), 11) << control->objectName().toStdString();
        }
    }
    // So a caption that several windows share takes the same room in each.
    std::set<int> widths;
    for (QWidget* each : Windows())
        for (const QLabel* label : each->findChildren<QLabel*>())
            if (label->text() == QCoreApplication::translate("ToolWindow", "インダクタンス(&I):") &&
                label->buddy())
                widths.insert(label->sizeHint().width());
    EXPECT_EQ(widths.size(), 1u);
}

TEST_F(Typography, TabButtonsShareOneDesignAndTheirCaptionsFit)
{
    const QList<QWidget*> secondaries{ToolForm, ToolSquareForm, LCTankCircuitForm};
    const QString design = ToolForm->PageControl()->tabBar()->styleSheet();
    EXPECT_FALSE(design.isEmpty());
    for (QWidget* secondary : secondaries) {
        SCOPED_TRACE(secondary->windowTitle().toStdString());
        Open(secondary);
        QTabBar* bar = secondary->findChild<QTabWidget*>("PageControl1")->tabBar();
        EXPECT_EQ(bar->styleSheet(), design);
        EXPECT_EQ(bar->font(), secondary->font());
        for (int tab = 0; tab < bar->count(); ++tab) {
            EXPECT_GE(bar->tabRect(tab).width(),
                      bar->fontMetrics().horizontalAdvance(bar->tabText(tab)))
                << tab;
        }
        EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width() - 1);
        EXPECT_LE(InWindow(bar).right(), secondary->width() - 1);
    }
}

TEST_F(Typography, TheLCTabsPutTheirFieldsAndListsInTheSamePlaces)
{
    Open(LCTankCircuitForm);
    QTabWidget* pages = LCTankCircuitForm->PageControl();
    const char* const rows[3][3] = {{"Inductance", "Capacitance", "Frequency"},
                                    {"Frequency", "Inductance", "Capacitance"},
                                    {"Frequency", "Capacitance", "Inductance"}};
    std::vector<std::vector<QRect>> places(3);
    for (int tab = 0; tab < 3; ++tab) {
        pages->setCurrentIndex(tab);
        QApplication::processEvents();
        for (const char* quantity : rows[tab]) {
            const auto* field = LCTankCircuitForm->findChild<QLineEdit*>(
                QStringLiteral("%1_%2_Edit").arg(quantity).arg(tab));
            const auto* list = LCTankCircuitForm->findChild<QComboBox*>(
                QStringLiteral("%1Unit_%2_ComboBox").arg(quantity).arg(tab));
            ASSERT_TRUE(field && list) << quantity;
            places[std::size_t(tab)].push_back(InWindow(field));
            places[std::size_t(tab)].push_back(InWindow(list));
            EXPECT_LE(InWindow(list).right(), LCTankCircuitForm->width() - 1) << quantity;
            EXPECT_GE(list->width(), list->sizeHint().width()) << quantity;
        }
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
}

TEST_F(Typography, ToolWindowsKeepRoomForTheirNumbers)
{
    for (QWidget* tool : {static_cast<QWidget*>(ToolForm), static_cast<QWidget*>(ToolSquareForm)}) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        Open(tool);
        QTabWidget* pages = tool->findChild<QTabWidget*>("PageControl1");
        for (int tab = 0; tab < pages->count(); ++tab) {
            pages->setCurrentIndex(tab);
            QApplication::processEvents();
            for (const QLineEdit* field : pages->widget(tab)->findChildren<QLineEdit*>()) {
                // Room for a result such as -4.03733810899165E305 in full.
                EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(
                                              QStringLiteral("-4.03733810899165E305")))
                    << field->objectName().toStdString();
                EXPECT_LE(InWindow(field).right(), tool->width() - 1);
            }
            for (const QWidget* control : pages->widget(tab)->findChildren<QWidget*>()) {
                if (!control->isVisible()) continue;
                EXPECT_LE(InWindow(control).bottom(), tool->height() - 1)
                    << control->objectName().toStdString();
            }
        }
    }
}

// Every field of a tool window, in the group box or in the result row below
// it, and every unit list stand in the same column on all four tabs. The
// first tab is laid out while the window is still being built, the others
// only when shown: a size taken too early shows up as a shifted column there.
TEST_F(Typography, ToolWindowsPutTheirFieldsAndListsInOneColumnOnEveryTab)
{
    for (QWidget* tool : {static_cast<QWidget*>(ToolForm), static_cast<QWidget*>(ToolSquareForm)}) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        Open(tool);
        QTabWidget* pages = tool->findChild<QTabWidget*>("PageControl1");
        std::set<std::pair<int, int>> fieldColumns;
        std::set<std::pair<int, int>> listColumns;
        for (int tab = 0; tab < pages->count(); ++tab) {
            pages->setCurrentIndex(tab);
            QApplication::processEvents();
            for (const QLineEdit* field : pages->widget(tab)->findChildren<QLineEdit*>())
                fieldColumns.insert({InWindow(field).left(), InWindow(field).right()});
            for (const QComboBox* list : pages->widget(tab)->findChildren<QComboBox*>())
                listColumns.insert({InWindow(list).left(), InWindow(list).right()});
        }
        // Each column as its left and right edge in the window.
        EXPECT_EQ(fieldColumns.size(), 1U) << ::testing::PrintToString(fieldColumns);
        EXPECT_EQ(listColumns.size(), 1U) << ::testing::PrintToString(listColumns);
    }
}

// Where each window shows its results: the result field of each tab.
struct ResultField {
    int window;  // index into Windows()
    int tab;
    const char* field;
};

// Results as FloatToStr writes them at their longest (22 characters), with
// exponents that read as other numbers when cut.
const char* const LongResults[] = {"-4.03733810899165E-303", "7.67737856748155E-303",
                                   "-1.79769313486232E308", "-8.88888888888888E-308",
                                   "-0.000123456789012345"};

// Whether the field shows its whole text. A field scrolls its text when it
// paints, to keep the cursor in view: with the cursor at the end, as after
// Tab has selected the text, the text's start has scrolled out unless the
// text fits. The cursor's distance from the start tells how far it scrolled.
int CursorAfterPainting(QLineEdit* field)
{
    field->grab();
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

bool ShowsWholeText(QLineEdit* field)
{
    const int position = field->cursorPosition();
    field->home(false);
    const int start = CursorAfterPainting(field);
    field->end(false);
    const int end = CursorAfterPainting(field);
    field->setCursorPosition(position);
    const int width = qRound(QFontMetricsF(field->font()).horizontalAdvance(field->text()));
    return end - start >= width && end < field->width();
}

TEST_F(Typography, EveryResultFieldShowsTheLongestResultsWholeWithAndWithoutTheFocus)
{
    const ResultField fields[] = {
        {0, 0, "Inductance_0_Edit"}, {0, 1, "Inductance_1_Edit"}, {1, 0, "Turns_0_Edit"},
        {1, 1, "Pitch_1_Edit"},      {1, 2, "Length_2_Edit"},     {1, 3, "Diameter_3_Edit"},
        {2, 0, "Turns_0_Edit"},      {2, 1, "Pitch_1_Edit"},      {2, 2, "Length_2_Edit"},
        {2, 3, "Side_3_Edit"},       {3, 0, "Frequency_0_Edit"},  {3, 1, "Capacitance_1_Edit"},
        {3, 2, "Inductance_2_Edit"},
    };
    for (const ResultField& each : fields) {
        QWidget* const shown = Windows()[std::size_t(each.window)];
        SCOPED_TRACE(shown->windowTitle().toStdString() + " " + each.field);
        if (shown != window.get()) Open(shown);
        shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        shown->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(each.tab);
        QApplication::processEvents();
        auto* const field = shown->findChild<QLineEdit*>(QLatin1String(each.field));
        ASSERT_NE(field, nullptr);
        for (const char* result : LongResults) {
            SCOPED_TRACE(result);
            WriteResult(field, QLatin1String(result));
            EXPECT_EQ(field->cursorPosition(), 0);
            EXPECT_TRUE(ShowsWholeText(field));
            // Into the field with Tab, which selects the text and scrolls to
            // its end, and out again.
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Backtab);
            ASSERT_NE(QApplication::focusWidget(), field);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), field);
            EXPECT_TRUE(ShowsWholeText(field));
            QTest::keyClick(field, Qt::Key_Tab);
            EXPECT_TRUE(ShowsWholeText(field));
        }
    }
}

TEST_F(Typography, EveryFieldAndUnitListOfEveryWindowHasOneHeight)
{
    std::set<int> heights;
    for (QWidget* each : Windows()) {
        if (each != window.get()) Open(each);
        for (const QLineEdit* field : each->findChildren<QLineEdit*>())
            heights.insert(field->height());
        for (const QComboBox* list : each->findChildren<QComboBox*>())
            heights.insert(list->height());
    }
    EXPECT_EQ(heights.size(), 1u) << ::testing::PrintToString(heights);
    // A line of the window's font fits inside with the field's frame.
    EXPECT_GE(*heights.begin(), QFontMetrics(window->font()).height() + 4);
}

// The window ends below the lowest control of the tab that needs the most
// room, by the margin of its layout and no more.
TEST_F(Typography, ToolWindowsAreAsTallAsTheirContents)
{
    for (QWidget* tool : {static_cast<QWidget*>(ToolForm), static_cast<QWidget*>(ToolSquareForm),
                          static_cast<QWidget*>(LCTankCircuitForm)}) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        Open(tool);
        QTabWidget* pages = tool->findChild<QTabWidget*>("PageControl1");
        int lowest = 0;
        for (int tab = 0; tab < pages->count(); ++tab) {
            pages->setCurrentIndex(tab);
            QApplication::processEvents();
            for (const QWidget* control : pages->widget(tab)->findChildren<QWidget*>())
                if (control->isVisible()) lowest = std::max(lowest, InWindow(control).bottom());
        }
        EXPECT_LE(lowest, tool->height() - 1);
        EXPECT_GE(lowest, tool->height() - 1 - 16);
    }
}

// The winding window: on every page its controls inside it, and the window
// as tall as the page that needs the most room; captions shown whole; the
// design page's groups one column wide.
TEST_F(Typography, TheWindingWindowFitsItsContents)
{
    Open(WindingForm);
    QTabWidget* pages = PagesOf(WindingForm);
    ASSERT_NE(pages, nullptr);
    int lowest = 0;
    for (int page = 0; page < pages->count(); ++page) {
        SCOPED_TRACE(page);
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        for (const QWidget* control : WindingForm->findChildren<QWidget*>()) {
            if (!control->isVisible()) continue;
            const QRect place = InWindow(control);
            lowest = std::max(lowest, place.bottom());
            EXPECT_GE(place.left(), 0) << control->objectName().toStdString();
            EXPECT_LE(place.right(), WindingForm->width() - 1)
                << control->objectName().toStdString();
            EXPECT_LE(place.bottom(), WindingForm->height() - 1)
                << control->objectName().toStdString();
        }
        // Every caption shows its whole text, and the result block all its lines.
        for (const QLabel* label : pages->currentWidget()->findChildren<QLabel*>()) {
            if (!label->wordWrap() && !label->text().isEmpty()) {
                EXPECT_GE(label->width(), label->sizeHint().width())
                    << label->objectName().toStdString();
            }
        }
    }
    pages->setCurrentIndex(0);
    EXPECT_LE(lowest, WindingForm->height() - 1);
    EXPECT_GE(lowest, WindingForm->height() - 1 - 16);
    const QWidget* design = WindingForm->findChild<QWidget*>("DesignPage");
    for (const QGroupBox* group : design->findChildren<QGroupBox*>())
        EXPECT_EQ(group->width(), WindingForm->findChild<QGroupBox*>("FormerGroup")->width());
}

// The winding window, the widest and tallest of the program, fits the
// smallest common screen of its resolution, less a task bar: 1366 × 768 at
// 96 dpi, and a full-HD screen at 120 and 144 dpi (125 and 150 %), where Qt
// scales the window by its device pixel ratio.
TEST_F(Typography, TheWindingWindowFitsTheSmallestScreenOfItsResolution)
{
    Open(WindingForm);
    const double ratio = WindingForm->devicePixelRatioF();
    const int dpi = qRound(WindingForm->logicalDpiY() * ratio);
    const QSize screen = dpi <= 96 ? QSize(1366, 740) : QSize(1920, 1050);
    EXPECT_LE(qRound(WindingForm->width() * ratio), screen.width()) << dpi << " dpi";
    EXPECT_LE(qRound(WindingForm->height() * ratio), screen.height()) << dpi << " dpi";
}

// The winding window's plot page, after the worked example, takes the room
// the design page gives: the window keeps its size, which fits a 1366×740
// screen at 96 dpi and a 1920×1050 one at 144 dpi; every control of the page
// lies inside it, whole, and none covers another.
TEST_F(Typography, ThePlotPageFitsTheWindingWindow)
{
    Open(WindingForm);
    const auto type = [&](const char* name, const QString& text) {
        WindingForm->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    };
    type("Former_Edit", QStringLiteral("20"));
    type("Wire_Edit", QStringLiteral("0.8"));
    WindingForm->findChild<QAbstractButton*>(QStringLiteral("Inductance_RadioButton"))->click();
    type("Inductance_Edit", QStringLiteral("10"));
    type("Frequency_Edit", QStringLiteral("7"));
    WindingForm->findChild<QComboBox*>(QStringLiteral("FrequencyUnit_ComboBox"))
        ->setCurrentIndex(2);
    WindingForm->findChild<QPushButton*>(QStringLiteral("Calc_Button"))->click();
    const QSize size = WindingForm->size();
    const int dpi = WindingForm->logicalDpiY();
    EXPECT_LE(size.width(), dpi >= 144 ? 1920 : 1366) << dpi;
    EXPECT_LE(size.height(), dpi >= 144 ? 1050 : 740) << dpi;

    auto* pages = WindingForm->findChild<QTabWidget*>(QStringLiteral("WindingPages"));
    ASSERT_NE(pages, nullptr);
    pages->setCurrentIndex(pages->count() - 1);
    QApplication::processEvents();
    EXPECT_EQ(WindingForm->size(), size);
    std::vector<const QWidget*> controls;
    for (const QWidget* control : pages->currentWidget()->findChildren<QWidget*>()) {
        const QObject* parent = control->parent();
        if (!control->isVisible() || qobject_cast<const QComboBox*>(parent) || !IsBodyText(control))
            continue;
        const std::string name = control->objectName().toStdString();
        EXPECT_GE(InWindow(control).left(), 0) << name;
        EXPECT_LE(InWindow(control).right(), WindingForm->width() - 1) << name;
        EXPECT_LE(InWindow(control).bottom(), WindingForm->height() - 1) << name;
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label && !label->wordWrap() && !label->text().isEmpty()) {
            EXPECT_GE(control->width(), control->sizeHint().width()) << name;
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            EXPECT_LE(button->fontMetrics().horizontalAdvance(text) + 8, button->width()) << name;
        }
        controls.push_back(control);
    }
    EXPECT_GE(controls.size(), 4u);  // the list, its caption and the two buttons
    // In another language, nothing of the page is left in Japanese: its
    // captions and lists, and the chart's titles, curves and description.
    if (i18n::LanguageInUse() != i18n::SourceLanguage) {
        const auto japanese = [](const QString& text) {
            return std::any_of(text.begin(), text.end(), [](QChar c) {
                return (c.unicode() >= 0x3040 && c.unicode() <= 0x30FF) ||
                       (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF);
            });
        };
        auto* list =
            pages->currentWidget()->findChild<QComboBox*>(QStringLiteral("PlotView_ComboBox"));
        ASSERT_NE(list, nullptr);
        for (int view = 0; view < list->count(); ++view) {
            list->setCurrentIndex(view);
            QStringList texts{pages->tabText(pages->count() - 1), list->itemText(view)};
            for (const QWidget* control : pages->currentWidget()->findChildren<QWidget*>()) {
                if (const auto* label = qobject_cast<const QLabel*>(control))
                    texts << label->text();
                if (const auto* button = qobject_cast<const QAbstractButton*>(control))
                    texts << button->text() << button->toolTip();
                if (const auto* chart = qobject_cast<const QChartView*>(control)) {
                    texts << chart->accessibleName() << chart->accessibleDescription();
                    for (const QAbstractSeries* series : chart->chart()->series())
                        texts << series->name();
                    for (const QAbstractAxis* axis : chart->chart()->axes())
                        texts << axis->titleText();
                }
            }
            for (const QString& text : texts)
                EXPECT_FALSE(japanese(text)) << view << ": " << text.toStdString();
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(InWindow(controls[i]).intersects(InWindow(controls[j])))
                << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString();
}

// On every tab of every window, in the language under test: each caption and
// button shows its whole text, and no two controls cover each other.
TEST_F(Typography, NoCaptionIsCutAndNoControlsOverlap)
{
    for (QWidget* each : Windows()) {
        SCOPED_TRACE(each->objectName().toStdString());
        if (each != window.get()) Open(each);
        QTabWidget* pages = PagesOf(each);
        const int pageCount = pages ? pages->count() : 1;
        for (int page = 0; page < pageCount; ++page) {
            SCOPED_TRACE(page);
            if (pages) pages->setCurrentIndex(page);
            QApplication::processEvents();
            std::vector<const QWidget*> controls;
            for (const QWidget* control : each->findChildren<QWidget*>()) {
                // The parts of a list or a tab bar belong to it.
                const QObject* parent = control->parent();
                const bool part =
                    qobject_cast<const QComboBox*>(parent) || qobject_cast<const QTabBar*>(parent);
                if (control->window() != each || !control->isVisible() || part ||
                    !IsBodyText(control) || qobject_cast<const QGroupBox*>(control) ||
                    qobject_cast<const QTabBar*>(control))
                    continue;
                controls.push_back(control);
                const std::string name = control->objectName().toStdString();
                EXPECT_GE(InWindow(control).left(), 0) << name;
                EXPECT_LE(InWindow(control).right(), each->width() - 1) << name;
                EXPECT_LE(InWindow(control).bottom(), each->height() - 1) << name;
                const auto* label = qobject_cast<const QLabel*>(control);
                if (label && !label->wordWrap() && !label->text().isEmpty()) {
                    EXPECT_GE(control->width(), control->sizeHint().width()) << name;
                } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
                    // The style's size hint has a floor of its own; the text and a margin must fit.
                    QString text = button->text();
                    text.remove(QLatin1Char('&'));
                    EXPECT_LE(button->fontMetrics().horizontalAdvance(text) + 8, button->width())
                        << name;
                } else if (qobject_cast<const QAbstractButton*>(control)) {
                    EXPECT_GE(control->width(), control->sizeHint().width()) << name;
                }
            }
            for (std::size_t i = 0; i < controls.size(); ++i)
                for (std::size_t j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE(InWindow(controls[i]).intersects(InWindow(controls[j])))
                        << controls[i]->objectName().toStdString() << " and "
                        << controls[j]->objectName().toStdString();
        }
    }
}

// The Tools menu's entries write "ソレノイド" in half-width katakana, whose
// voiced mark (ﾞ) is a glyph of its own. Drawn as the menu draws it, the
// mark must come out as dark as the letters, not as a faint grey dot.
TEST_F(Typography, TheMenusDrawTheHalfWidthVoicedMarkAsDarkAsTheLetters)
{
    QMenu* tools = window->findChild<QMenu*>(QStringLiteral("ToolMenu"));
    ASSERT_NE(tools, nullptr);
    bool withMark = false;
    for (const QAction* entry : tools->actions())
        withMark = withMark || entry->text().contains(u'\uFF9E');
    // Only the Japanese entries have the mark.
    ASSERT_EQ(withMark, i18n::LanguageInUse() == i18n::SourceLanguage);

    const QFont font = tools->font();
    const QFontMetrics metrics(font);
    QImage picture(4 * metrics.height(), 2 * metrics.height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(0, metrics.ascent()), QStringLiteral("\uFF84\uFF9E"));
    }
    // The darkest pixel where the mark stands, right of its letter.
    const int from = metrics.horizontalAdvance(QStringLiteral("\uFF84"));
    const int to = from + metrics.horizontalAdvance(QStringLiteral("\uFF9E"));
    int darkest = 255;
    for (int x = from; x < to; ++x)
        for (int y = 0; y < picture.height(); ++y)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    EXPECT_LT(darkest, 64);
    EXPECT_EQ(font.family(), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(font.pixelSize(), 11);
}

// The one layout that sizes a caption at start-up gives what QLabel itself
// would: captions with and without a shortcut, a literal '&', a tab, a
// trailing space, the title block's faces, rich text with an underlined
// letter, a subscript or a face of its own; and the labels it leaves to QLabel.
TEST(CaptionSize, IsTheSizeHintOfEveryKindOfLabel)
{
    struct Case {
        QString text;
        bool buddy;
        QFont font;
        Qt::TextFormat format;
        bool wrap;
    };
    const QFont body = WindowFont();
    QFont title(QStringLiteral("Nimbus Sans"));
    title.setPixelSize(29);
    title.setItalic(true);
    const std::vector<Case> cases{
        {QStringLiteral("インダクタンス(&I):"), true, body, Qt::AutoText, false},
        {QStringLiteral("インダクタンス(&I):"), false, body, Qt::AutoText, false},
        {QStringLiteral("直径 D [mm]"), false, body, Qt::AutoText, false},
        {QStringLiteral("ﾀﾞｲｱﾛｸﾞ\tto  "), false, MenuFont(), Qt::PlainText, false},
        {QStringLiteral("Spirelo"), false, title, Qt::AutoText, false},
        {QStringLiteral("L<sub>1</sub> [μH]"), false, body, Qt::RichText, false},
        {QStringLiteral("インダクタンス(<u>I</u>):"), false, body, Qt::RichText, false},
        {QStringLiteral("単位(<u>U</u>)"), true, body, Qt::AutoText, false},
        {QStringLiteral("<i>Spirelo</i> 0.08"), false, title, Qt::AutoText, false},
        {QStringLiteral("<b>&amp;</b> &amp;U"), true, body, Qt::RichText, false},
        {QStringLiteral("巻数 N と ピッチ p から 長さ l を求めます"), false, body, Qt::AutoText,
         true},
    };
    for (const Case& each : cases) {
        QWidget window;
        QLabel label(each.text, &window);
        QLineEdit field(&window);
        if (each.buddy) label.setBuddy(&field);
        label.setFont(each.font);
        label.setTextFormat(each.format);
        label.setWordWrap(each.wrap);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        EXPECT_EQ(CaptionSize(&label), label.sizeHint()) << each.text.toStdString();
    }
}

}  // namespace
}  // namespace mainfrm_test
