// The window family in English: no Japanese character left anywhere a user
// reads, every Alt letter a window's own, the diagrams labelled in English,
// and each window driven through one calculation (the same numbers as in
// Japanese) and one failure (reported in English).
#include <map>
#include <set>

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "CatalogueTranslator.h"
#include "MainFrmTestFixture.h"
#include "StoredPictures.h"
#include "Translation.h"

namespace mainfrm_test {
namespace {

// Kana, CJK ideographs and punctuation, the half- and full-width forms, and
// the reference mark: what an English reader would not expect to see.
bool IsJapanese(QChar c)
{
    // Each range includes both ends. For example, 'あ' is 0x3042 and falls in the first, while 'μ'
    // at 0x03BC lies below them all, so the unit μH in an English text passes.
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
           (u >= 0xFF00 && u <= 0xFFEF) || u == 0x203B;
}

bool HasJapanese(const QString& text) { return std::any_of(text.begin(), text.end(), IsJapanese); }

// Every text of a window a user can read or hear: captions, titles, tabs,
// list entries, menus, contents, and the names given to assistive technology.
QStringList TextsOf(QWidget* window)
{
    // findChildren leaves out the widget it is called on, so the window's own title has to go in
    // first.
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->accessibleName() << w->accessibleDescription() << w->toolTip()
              << w->whatsThis();
        // The casts are separate tests, not an else-if chain, and a widget that matches none still
        // gives its accessible texts. Empty strings may end up in the list; they hold no character
        // to object to.
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts << edit->text() << edit->placeholderText();
        if (auto* block = qobject_cast<QPlainTextEdit*>(w)) texts << block->toPlainText();
        // Every entry is read, not just the selected one, so an untranslated entry further down
        // the list is found too.
        if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
        if (auto* pages = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < pages->count(); ++i) texts << pages->tabText(i);
        // A QMenu is itself a widget, so findChildren reaches the menus below the window; their
        // entries are actions, not widgets, and must be read from the menu.
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            texts << menu->title();
            for (const QAction* entry : menu->actions()) texts << entry->text();
        }
    }
    return texts;
}

// The letter after a single '&', or nothing.
std::optional<QChar> AltLetter(const QString& caption)
{
    // Stops one short of the end, so caption[i + 1] is always valid: an empty caption or a lone
    // '&' at the end gives nothing. In "A && &B" the pair at 2 and 3 is a literal ampersand and is
    // stepped over, and the '&' at 5 gives 'b'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        // Lower case makes "&Calc" and "&copy" count as the same letter, as they are on the
        // keyboard.
        return caption[i + 1].toLower();
    }
    return std::nullopt;
}

class EnglishWindows : public MainWindowTest {
protected:
    // The language is switched before the base fixture's SetUp runs, so whatever that step builds
    // is built in English. The old language is read first, since UseLanguage replaces it.
    void SetUp() override
    {
        previous = i18n::LanguageInUse();
        UseLanguage("en");
        MainWindowTest::SetUp();
    }
    // Puts back the language found in SetUp, so that a later test in the same process does not
    // start in English.
    void TearDown() override { UseLanguage(previous); }

    std::vector<QWidget*> Windows() const
    {
        return {window.get(), ToolForm, ToolSquareForm, LCTankCircuitForm, WindingForm};
    }

    // Clicks a window's button and reads the one message box it led to.
    static std::optional<ShownMessage> Press(QWidget* in, const char* button)
    {
        // EXPECT and an early return stand in for ASSERT, which cannot be used in a function that
        // returns a value. A missing button has therefore already failed the test when nullopt
        // comes back, and nullopt without a failure means the click showed no message.
        auto* found = in->findChild<QPushButton*>(QLatin1String(button));
        EXPECT_NE(found, nullptr) << button;
        if (!found) return std::nullopt;
        // The click happens inside the callable, so that MessagesShownBy can collect the boxes it
        // leads to. If there are several, the check below fails and the first is returned.
        const auto shown = MessagesShownBy([&] { QTest::mouseClick(found, Qt::LeftButton); });
        EXPECT_LE(shown.size(), 1u);
        if (shown.empty()) return std::nullopt;
        return shown.front();
    }
    static void Enter(QWidget* in, const std::map<const char*, const char*>& texts)
    {
        // The map's keys are pointers, ordered by address and not by spelling, so the fields may
        // be filled in another order than the one written. Where order matters, use separate
        // calls. The ASSERT leaves only Enter; the calling test goes on.
        for (const auto& [name, text] : texts) {
            auto* field = in->findChild<QLineEdit*>(QLatin1String(name));
            ASSERT_NE(field, nullptr) << name;
            field->setText(QString::fromUtf8(text));
        }
    }
    static QString Shown(QWidget* in, const char* field)
    {
        auto* found = in->findChild<QLineEdit*>(QLatin1String(field));
        // A missing field gives a text naming it, so the caller's comparison fails with a readable
        // reason instead of dereferencing null.
        return found ? found->text() : QStringLiteral("(no field %1)").arg(QLatin1String(field));
    }

    // A view, not a copy: the text that LanguageInUse returned must stay valid until TearDown.
    std::string_view previous;
};

TEST_F(EnglishWindows, NoWindowOrMenuShowsAJapaneseCharacter)
{
    for (QWidget* each : Windows()) {
        SCOPED_TRACE(each->objectName().toStdString());
        // The main window's children include the secondary windows, checked on their own.
        for (const QString& text : TextsOf(each))
            EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    }
    // The titles are the English ones, not merely free of Japanese.
    EXPECT_EQ(ToolForm->windowTitle(), QStringLiteral("[Solenoid] Solve from Inductance"));
    EXPECT_EQ(LCTankCircuitForm->windowTitle(), QStringLiteral("LC Tank Circuit"));
    EXPECT_EQ(WindingForm->windowTitle(), QStringLiteral("Winding Design"));
}

TEST_F(EnglishWindows, EachWindowGivesEveryAltLetterOnce)
{
    for (QWidget* each : Windows()) {
        SCOPED_TRACE(each->objectName().toStdString());
        // Per page of a tabbed window, since only one page is in view; the
        // captions outside the pages count on every page.
        QTabWidget* pages = PagesOf(each);
        // A window without tabs counts as one page; pages is then null, and the page test below is
        // skipped.
        const int pageCount = pages ? pages->count() : 1;
        for (int page = 0; page < pageCount; ++page) {
            std::multiset<QChar> letters;
            for (QWidget* w : each->findChildren<QWidget*>()) {
                // The main window's findChildren also returns the widgets of secondary windows,
                // whose letters belong to those windows.
                if (w->window() != each) continue;
                if (pages && pages->isAncestorOf(w) && !pages->widget(page)->isAncestorOf(w))
                    continue;
                QString caption;
                // An Alt letter in a label works only through its buddy, so a label without one
                // claims no letter.
                if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                    caption = label->text();
                if (auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
                if (auto letter = AltLetter(caption)) letters.insert(*letter);
            }
            // A multiset keeps duplicates: with c, c and s, count('c') is 2 and the check fails,
            // once for each c.
            for (const QChar letter : letters)
                EXPECT_EQ(letters.count(letter), 1u)
                    << "page " << page << ": " << QString(letter).toStdString();
        }
    }
    // The menu bar, and each menu's entries.
    std::multiset<QChar> titles;
    // Only the menus directly on the bar are taken. Each has a set of its own for its entries, so
    // two menus may use the same letter, while the titles share one set.
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        if (auto letter = AltLetter(menu->title())) titles.insert(*letter);
        std::multiset<QChar> entries;
        for (const QAction* entry : menu->actions())
            if (auto letter = AltLetter(entry->text())) entries.insert(*letter);
        for (const QChar letter : entries)
            EXPECT_EQ(entries.count(letter), 1u) << menu->title().toStdString();
    }
    for (const QChar letter : titles) EXPECT_EQ(titles.count(letter), 1u);
}

TEST_F(EnglishWindows, TheDiagramsAreLabelledInEnglish)
{
    // Each as stored for its language (which the stored-pictures test
    // compares with the drawing code), and not the Japanese picture.
    const auto image = [](const QPixmap& picture) {
        // QImage's == also compares the pixel format, so both sides are brought to one format
        // first.
        return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage solenoid = image(window->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap());
    const QImage square = image(window->findChild<QLabel*>(QStringLiteral("Image2"))->pixmap());
    const QImage winding =
        image(WindingForm->findChild<QLabel*>(QStringLiteral("Diagram_Image"))->pixmap());
    EXPECT_EQ(solenoid, image(StoredSolenoidDiagram()));
    EXPECT_EQ(square, image(StoredSquareCoilDiagram()));
    EXPECT_EQ(winding, image(StoredWindingDiagram()));
    // From here to the end of the test the stored pictures are fetched in Japanese, so this must
    // come after the equal comparisons. The three images above are already taken and do not
    // change.
    const i18n::LanguageScope japanese(i18n::SourceLanguage);
    EXPECT_NE(solenoid, image(StoredSolenoidDiagram()));
    EXPECT_NE(square, image(StoredSquareCoilDiagram()));
    EXPECT_NE(winding, image(StoredWindingDiagram()));
}

TEST_F(EnglishWindows, TheMainWindowCalculatesAndReportsInEnglish)
{
    Enter(window.get(),
          {{"Diamiter_0_Edit", "20"}, {"Length_0_Edit", "20"}, {"Turns_0_Edit", "10"}});
    EXPECT_FALSE(Press(window.get(), "Calc_0_Button"));
    EXPECT_EQ(Shown(window.get(), "Inductance_0_Edit"), QStringLiteral("1.35889175900372"));

    // Only the diameter is replaced; length and turns keep their valid values, so "abc" alone
    // causes the message.
    Enter(window.get(), {{"Diamiter_0_Edit", "abc"}});
    const auto shown = Press(window.get(), "Calc_0_Button");
    ASSERT_TRUE(shown);
    EXPECT_EQ(
        shown->text,
        QStringLiteral(
            "An input field holds something other than a valid number, or a field is empty."));
    EXPECT_EQ(shown->caption, QStringLiteral("Spirelo"));
}

TEST_F(EnglishWindows, TheToolWindowsCalculateAndReportInEnglish)
{
    // The first case runs the main window's example backwards: 10 turns gave 1.35889175900372
    // there, and the rounded 1.358891759 gives a little under 10 here. Results are compared as
    // text, to the last digit. The blanked field is emptied afterwards to provoke the failure.
    const struct {
        QWidget* tool;
        std::map<const char*, const char*> fields;
        const char* turns;
        const char* blanked;
    } cases[] = {
        {ToolForm,
         {{"Inductance_0_Edit", "1.358891759"}, {"Diameter_0_Edit", "20"}, {"Length_0_Edit", "20"}},
         "9.99999999976353",
         "Length_0_Edit"},
        {ToolSquareForm,
         {{"Inductance_0_Edit", "0.5037128"}, {"Side_0_Edit", "10"}, {"Length_0_Edit", "20"}},
         "9.99999983150701",
         "Side_0_Edit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool->objectName().toStdString());
        c.tool->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.tool));
        Enter(c.tool, c.fields);
        EXPECT_FALSE(Press(c.tool, "Calc_0_Button"));
        EXPECT_EQ(Shown(c.tool, "Turns_0_Edit"), QLatin1String(c.turns));

        Enter(c.tool, {{c.blanked, ""}});
        const auto shown = Press(c.tool, "Calc_0_Button");
        ASSERT_TRUE(shown);
        EXPECT_EQ(
            shown->text,
            QStringLiteral(
                "An input field holds something other than a valid number, or a field is empty."));
    }
}

TEST_F(EnglishWindows, TheLCWindowCalculatesAndReportsInEnglish)
{
    LCTankCircuitForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(LCTankCircuitForm));
    // The resonance is 1/(2π√(LC)). With 1 and 100 the root is 10, so the result shows the digits
    // of 1/(2π), 0.159154943..., shifted by a power of ten that depends on the units.
    Enter(LCTankCircuitForm, {{"Inductance_0_Edit", "1"}, {"Capacitance_0_Edit", "100"}});
    EXPECT_FALSE(Press(LCTankCircuitForm, "Calc_0_Button"));
    EXPECT_EQ(Shown(LCTankCircuitForm, "Frequency_0_Edit"), QStringLiteral("15915.4943091895"));

    Enter(LCTankCircuitForm, {{"Inductance_0_Edit", "abc"}});
    const auto shown = Press(LCTankCircuitForm, "Calc_0_Button");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, QStringLiteral("'abc' is not a valid floating-point value."));
}

TEST_F(EnglishWindows, TheWindingWindowCalculatesAndReportsInEnglish)
{
    WindingForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindingForm));
    // The worked example: 10 µH on 20 mm, 0.8 mm wire of 0.86 mm overall, 7 MHz.
    Enter(WindingForm, {{"Former_Edit", "20"}, {"Wire_Edit", "0.8"}});
    WindingForm->findChild<QComboBox*>(QStringLiteral("Enamel_ComboBox"))->setCurrentIndex(4);
    Enter(WindingForm, {{"WireOuter_Edit", "0.86"}});
    // A real click, unlike setChecked, also emits clicked, so the choice takes the path a user's
    // would.
    QTest::mouseClick(
        WindingForm->findChild<QRadioButton*>(QStringLiteral("Inductance_RadioButton")),
        Qt::LeftButton);
    Enter(WindingForm, {{"Inductance_Edit", "10"}, {"Frequency_Edit", "7"}});
    WindingForm->findChild<QComboBox*>(QStringLiteral("FrequencyUnit_ComboBox"))
        ->setCurrentIndex(2);
    EXPECT_FALSE(Press(WindingForm, "Calc_Button"));
    const QString block = WindingForm->findChild<QPlainTextEdit*>()->toPlainText();
    // The "\n" ties a number to the end of its line, so "Turns: 29" cannot match 290. The real
    // solution 28.526 becomes 29 whole turns, which is why the inductance is above the 10 asked
    // for. The resistance line is checked by its label only.
    for (const char* line :
         {"Turns: 29\n", "Turns (real solution): 28.526\n", "Inductance: 10.215 μH\n",
          "AC resistance (skin and proximity effect, Arnold): ",
          "Self-resonance (one end grounded, Medhurst): 50.621 MHz"})
        EXPECT_TRUE(block.contains(QString::fromUtf8(line))) << block.toStdString();
    // A third of 50.621 MHz is about 16.9 MHz: 7 lies below it and 30 above. The result is a
    // warning in the window's label, with no message box.
    Enter(WindingForm, {{"Frequency_Edit", "30"}});
    EXPECT_FALSE(Press(WindingForm, "Calc_Button"));
    EXPECT_TRUE(WindingForm->findChild<QLabel*>(QStringLiteral("Warning_Label"))
                    ->text()
                    .contains(QStringLiteral("a third of the self-resonance")));

    // Gauge 99 is past the upper end, 56. The message starts with the field's name, so the user
    // can tell which input is meant.
    Enter(WindingForm, {{"Wire_Edit", "awg99"}});
    const auto shown = Press(WindingForm, "Calc_Button");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, QStringLiteral("Bare wire diameter: AWG gauges run from 0000 to 56."));
}

}  // namespace
}  // namespace mainfrm_test
