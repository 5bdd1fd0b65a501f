// The winding window's search page: a search over small ranges fills the
// table by Q, a heading sorts by its numbers, a design taken goes to the
// design page and is calculated there, a cancelled search leaves the last
// designs, and a search that finds nothing or cannot read a field says why
// and puts the focus on the field at fault. The expected designs are the
// search's own, run through the sheet beside the window.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "WindingWindowTesting.h"
#include "WindingSearchSheet.h"

namespace mainfrm_test {
namespace {

// The table's columns, as the page shows them.
enum Column {
    Rank,
    Wire,
    Former,
    Pitch,
    Turns,
    Length,
    Q,
    SelfResonance,
    WireLength,
    DCResistance,
    Inductance
};

// 2 µH at 7 MHz: lengths on both sides of 10 mm, and 9 and 10 turns, so that
// the numbers sort otherwise than their texts.
const std::map<const char*, QString> smallSearch{
    {"SearchInductance_Edit", QStringLiteral("2")},
    {"SearchFrequency_Edit", QStringLiteral("7")},
    {"SearchFormers_Edit", QStringLiteral("10,20")},
    {"SearchWires_Edit", QStringLiteral("awg20..awg26")},
    {"MaxLength_Edit", QStringLiteral("100")},
    {"MaxWireLength_Edit", QString()},
    {"MaxPitchRatio_Edit", QStringLiteral("1.5")},
    {"MinSelfResonanceRatio_Edit", QStringLiteral("3")},
    {"Top_Edit", QStringLiteral("30")},
};

class WindingSearchPage : public WindingWindowTest {
protected:
    void SetUp() override
    {
        WindingWindowTest::SetUp();
        WindingForm->show();
        WindingForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WindingForm));
        ShowPage(1);
        table = In<QTableView>("Designs_TableView");
    }

    void Enter(const std::map<const char*, QString>& fields) const
    {
        for (const auto& [name, text] : fields) TypeIn(name, text);
    }
    void ShowPage(int page) const
    {
        QTabBar* bar = PagesOf(WindingForm)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        ASSERT_EQ(PagesOf(WindingForm)->currentIndex(), page);
    }
    // Clicks Search and lets the window run until the search has ended.
    void Search() const
    {
        QPushButton* search = In<QPushButton>("Search_Button");
        QTest::mouseClick(search, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return search->isEnabled(); }, 120000));
    }

    QString Cell(int row, Column column) const
    {
        return table->model()->index(row, column).data().toString();
    }
    double Value(int row, Column column) const
    {
        return table->model()->index(row, column).data(Qt::UserRole).toDouble();
    }
    std::vector<QString> Texts(Column column) const
    {
        std::vector<QString> texts;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            texts.push_back(Cell(row, column));
        return texts;
    }
    std::vector<double> Values(Column column) const
    {
        std::vector<double> values;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            values.push_back(Value(row, column));
        return values;
    }
    QString Status() const { return In<QLabel>("SearchStatus_Label")->text(); }

    // The same search run on the sheet, as spirelo-calc runs it.
    static winding::SearchOutcome SheetSearch(winding::SearchConstraints& constraints)
    {
        sheet::Fields fields;
        fields.Set(sheet::Field::inductance, u"2");
        fields.SetUnit(sheet::Field::inductanceUnit, 1);  // μH
        fields.Set(sheet::Field::frequency, u"7");
        fields.SetUnit(sheet::Field::frequencyUnit, 2);  // MHz
        fields.Set(sheet::Field::former, u"10,20");
        fields.Set(sheet::Field::wire, u"awg20..awg26");
        fields.Set(sheet::Field::maxLength, u"100");
        fields.Set(sheet::Field::maxPitchRatio, u"1.5");
        fields.Set(sheet::Field::minSelfResonanceRatio, u"3");
        fields.Set(sheet::Field::top, u"30");
        constraints = sheet::WindingSearch(fields);
        return winding::SearchWindings(constraints);
    }

    QTableView* table = nullptr;
};

TEST_F(WindingSearchPage, ASearchFillsTheTableWithTheBestDesignsByQ)
{
    EXPECT_EQ(PagesOf(WindingForm)->tabText(1), QStringLiteral("探索"));
    Enter(smallSearch);
    // Enter in a field searches, as the Search button does.
    const auto shown = MessagesShownBy([&] {
        QTest::keyClick(In<QLineEdit>("Top_Edit"), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() > 0; }, 120000));
    });
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(In<QPushButton>("Search_Button")->isEnabled());

    winding::SearchConstraints constraints;
    const winding::SearchOutcome expected = SheetSearch(constraints);
    // 2 formers × 7 gauges × 11 pitches.
    ASSERT_EQ(expected.candidates, 154u);
    ASSERT_EQ(table->model()->rowCount(), 30);
    EXPECT_EQ(Status(),
              QStringLiteral(
                  "154 件の候補を探索し、%1 件が条件を満たしました。Q の高い 30 件を示します。")
                  .arg(expected.accepted));
    const std::vector<double> q = Values(Q);
    EXPECT_TRUE(std::is_sorted(q.rbegin(), q.rend()));
    for (int row = 0; row < 30; ++row) {
        SCOPED_TRACE(row);
        const winding::SearchDesign& design = expected.best[std::size_t(row)];
        EXPECT_EQ(Cell(row, Rank), QString::number(row + 1));
        EXPECT_EQ(Cell(row, Wire), QString::fromStdString(constraints.wires[design.wire].name));
        EXPECT_EQ(Cell(row, Former),
                  QString::fromStdU16String(sheet::WindingFigure(design.formerDiameter * 1e3)));
        EXPECT_EQ(Cell(row, Turns),
                  QString::fromStdU16String(sheet::WindingFigure(design.coil.turns)));
        EXPECT_EQ(Value(row, Q), design.coil.qualityFactor);
        EXPECT_EQ(Cell(row, Q),
                  QString::fromStdU16String(sheet::WindingFigure(design.coil.qualityFactor)));
        EXPECT_EQ(Cell(row, Inductance),
                  QString::fromStdU16String(sheet::WindingFigure(design.coil.inductance * 1e6)));
    }
    EXPECT_TRUE(In<QPushButton>("TakeDesign_Button")->isEnabled());
}

TEST_F(WindingSearchPage, AHeadingSortsByTheNumbersNotTheTexts)
{
    Enter(smallSearch);
    Search();
    QHeaderView* header = table->horizontalHeader();
    for (const Column column : {Length, Turns, Wire, Rank}) {
        SCOPED_TRACE(column);
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
        std::vector<double> values = Values(column);
        if (header->sortIndicatorOrder() == Qt::DescendingOrder)
            std::reverse(values.begin(), values.end());
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        EXPECT_LT(values.front(), values.back());
    }
    // The lengths run from below 10 mm to above, where the texts sort otherwise.
    table->sortByColumn(Length, Qt::AscendingOrder);
    const std::vector<QString> lengths = Texts(Length);
    const std::vector<double> sorted = Values(Length);
    EXPECT_FALSE(std::is_sorted(lengths.begin(), lengths.end()));
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    // The wires sort by their diameters: the highest gauge number first.
    table->sortByColumn(Wire, Qt::AscendingOrder);
    int highest = 0;
    for (const QString& wire : Texts(Wire)) highest = std::max(highest, wire.mid(3).toInt());
    EXPECT_EQ(Cell(0, Wire), QStringLiteral("awg%1").arg(highest));
    EXPECT_NE(Cell(0, Wire), Cell(table->model()->rowCount() - 1, Wire));
}

TEST_F(WindingSearchPage, ATakenDesignIsCalculatedOnTheDesignPageWithTheTablesNumbers)
{
    Enter(smallSearch);
    Search();
    table->sortByColumn(Length, Qt::AscendingOrder);
    QPlainTextEdit* block = In<QPlainTextEdit>("Result_PlainTextEdit");
    const struct {
        const char* way;
        int row;
        std::function<void(QTableView*, int)> take;
    } ways[] = {
        {"button", 0,
         [this](QTableView* view, int row) {
             view->selectRow(row);
             QTest::mouseClick(In<QPushButton>("TakeDesign_Button"), Qt::LeftButton);
         }},
        {"Enter", 7,
         [](QTableView* view, int row) {
             view->setFocus();
             view->selectRow(row);
             QTest::keyClick(view, Qt::Key_Return);
         }},
        {"double-click", 29,
         [](QTableView* view, int row) {
             const QModelIndex cell = view->model()->index(row, Turns);
             view->scrollTo(cell);
             // The first click of the two, and then the second.
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(cell).center());
             QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                                view->visualRect(cell).center());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ShowPage(1);
        const auto shown = MessagesShownBy([&] { way.take(table, way.row); });
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(PagesOf(WindingForm)->currentIndex(), 0);
        EXPECT_EQ(In<QLineEdit>("Former_Edit")->text(), Cell(way.row, Former));
        EXPECT_EQ(In<QLineEdit>("Wire_Edit")->text(), Cell(way.row, Wire));
        EXPECT_TRUE(In<QRadioButton>("Inductance_RadioButton")->isChecked());
        EXPECT_EQ(In<QLineEdit>("Inductance_Edit")->text(), QStringLiteral("2"));
        const QString text = block->toPlainText();
        for (const QString& line :
             {QStringLiteral("巻数: %1 回\n").arg(Cell(way.row, Turns)),
              QStringLiteral("\nインダクタンス: %1 μH\n").arg(Cell(way.row, Inductance)),
              QStringLiteral("\nピッチ: %1 mm\n").arg(Cell(way.row, Pitch)),
              QStringLiteral("\n巻線の長さ l: %1 mm\n").arg(Cell(way.row, Length)),
              QStringLiteral("\n線の長さ (リード除く): %1 m\n").arg(Cell(way.row, WireLength)),
              QStringLiteral("\nQ: %1\n").arg(Cell(way.row, Q)),
              QStringLiteral("\n自己共振周波数 (両端を回路に接続, Knight): %1 MHz\n")
                  .arg(Cell(way.row, SelfResonance))})
            EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(WindingSearchPage, ACancelledSearchLeavesTheLastDesignsShown)
{
    Enter(smallSearch);
    Search();
    const std::vector<QString> before = Texts(Q);
    ASSERT_EQ(before.size(), 30u);

    // About a million candidates: long enough to show its progress.
    Enter({{"SearchFormers_Edit", QStringLiteral("10:100:0.1")},
           {"SearchWires_Edit", QStringLiteral("awg10..awg40")},
           {"MaxPitchRatio_Edit", QStringLiteral("3")}});
    QPushButton* search = In<QPushButton>("Search_Button");
    QPushButton* cancel = In<QPushButton>("Cancel_Button");
    QProgressBar* progress = In<QProgressBar>("Search_ProgressBar");
    EXPECT_FALSE(cancel->isEnabled());
    QTest::mouseClick(search, Qt::LeftButton);
    EXPECT_FALSE(search->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 60000));
    // 901 formers × 31 gauges × 41 pitches.
    EXPECT_TRUE(progress->text().endsWith(QStringLiteral(" / 1145171 件")))
        << progress->text().toStdString();
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->isEnabled(); }, 60000));

    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(Texts(Q), before);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("探索を中止しました (1145171 件中 ")))
        << Status().toStdString();
    EXPECT_TRUE(Status().endsWith(QStringLiteral("表は前の探索の結果のままです。")))
        << Status().toStdString();
    // The designs shown are still those of their own search.
    QTest::mouseClick(In<QPushButton>("TakeDesign_Button"), Qt::LeftButton);
    EXPECT_EQ(In<QLineEdit>("Wire_Edit")->text(), Cell(0, Wire));
}

// When nothing meets the constraints, the page tells which ruled most out,
// and that constraint's field takes the focus with its text selected.
TEST_F(WindingSearchPage, NothingFoundNamesTheConstraintAndFocusesItsField)
{
    const struct {
        const char* field;
        QString text;
        const char* reason;  // a part of the sheet's text
    } cases[] = {
        {"MaxLength_Edit", QStringLiteral("1"), "コイルの長さが上限を超えます"},
        {"MaxWireLength_Edit", QStringLiteral("0.01"), "線の長さが上限を超えます"},
        {"MinSelfResonanceRatio_Edit", QStringLiteral("1000"),
         "自己共振周波数が使用周波数の指定の倍数に届きません"},
        {"SearchInductance_Edit", QStringLiteral("0.0001"),
         "目標のインダクタンスになるコイルを巻けません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Enter(smallSearch);
        TypeIn(c.field, c.text);
        In<QPushButton>("Search_Button")->setFocus();
        const auto shown = MessagesShownBy([&] { Search(); });
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(table->model()->rowCount(), 0);
        EXPECT_FALSE(In<QPushButton>("TakeDesign_Button")->isEnabled());
        EXPECT_TRUE(Status().startsWith(
            QStringLiteral("条件を満たす設計はありません。154 件の候補のうち ")))
            << Status().toStdString();
        EXPECT_TRUE(Status().contains(QString::fromUtf8(c.reason))) << Status().toStdString();
        QLineEdit* field = In<QLineEdit>(c.field);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText(), c.text);
    }
}

// A field the search cannot read or refuses is named in the report, takes
// the focus with its text selected, and the designs found before stay.
TEST_F(WindingSearchPage, ARefusedFieldIsReportedAndFocused)
{
    Enter(smallSearch);
    Search();
    const std::vector<QString> before = Texts(Q);
    const QString status = Status();
    const struct {
        const char* field;
        QString text;
        const char* message;  // its start: the field's name, and the reason
    } cases[] = {
        {"SearchFormers_Edit", QStringLiteral("20:x:5"),
         "ボビンの直径の候補: 入力項目に有効な数値以外"},
        {"SearchWires_Edit", QStringLiteral("awg14..swg30"),
         "線の候補: 線の指定「awg14..swg30」を読めません"},
        {"SearchWires_Edit", QStringLiteral("awg99"), "線の候補: AWG の番手は"},
        {"SearchInductance_Edit", QString(), "目標のインダクタンス: 入力項目に有効な数値以外"},
        {"Top_Edit", QStringLiteral("0"), "示す設計の数: 示す設計の数は 1 から 1000"},
        {"MaxPitchRatio_Edit", QStringLiteral("-"),
         "ピッチの上限 (線の仕上がり外径の倍数): 入力項目に有効な数値以外"},
        // Read, and refused by the search itself.
        {"SearchFormers_Edit", QStringLiteral("0"),
         "ボビンの直径の候補: ボビンの直径は 0 より大きく"},
        {"SearchFrequency_Edit", QStringLiteral("0"),
         "使用周波数: 探索には 0 より大きい使用周波数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + (": " + c.text.toStdString()));
        Enter(smallSearch);
        TypeIn(c.field, c.text);
        In<QPushButton>("Search_Button")->setFocus();
        const auto shown = MessagesShownBy([&] { Search(); });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().text.toStdString().rfind(c.message, 0), 0u)
            << shown.front().text.toStdString();
        // The window is active again once the message box has gone.
        WindingForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WindingForm));
        QLineEdit* field = In<QLineEdit>(c.field);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText(), c.text);
        EXPECT_EQ(Texts(Q), before);
        EXPECT_EQ(Status(), status);
    }
    // A refusal that concerns no one field is reported all the same.
    Enter(smallSearch);
    TypeIn("MaxPitchRatio_Edit", QStringLiteral("0.5"));
    const auto shown = MessagesShownBy([&] { Search(); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().text.toStdString().rfind("ピッチの上限（", 0), 0u)
        << shown.front().text.toStdString();
    EXPECT_EQ(Texts(Q), before);
    EXPECT_EQ(Status(), status);
}

TEST_F(WindingSearchPage, FieldsAndListsAreNamedAndCaptionedForTheKeyboard)
{
    for (const char* list :
         {"SearchInductanceUnit_ComboBox", "SearchFrequencyUnit_ComboBox", "SearchEnamel_ComboBox",
          "SearchFormerMaterial_ComboBox", "SearchMounting_ComboBox"}) {
        EXPECT_FALSE(In<QComboBox>(list)->accessibleName().isEmpty()) << list;
        EXPECT_FALSE(In<QComboBox>(list)->isEditable()) << list;
    }
    QWidget* page = PagesOf(WindingForm)->widget(1);
    for (const QLineEdit* field : page->findChildren<QLineEdit*>()) {
        EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();
        EXPECT_EQ(field->font(), WindingForm->font()) << field->objectName().toStdString();
    }
    EXPECT_FALSE(table->accessibleName().isEmpty());
    // Alt+V reaches the table, Alt+D the formers.
    PressAlt(Qt::Key_V);
    EXPECT_EQ(QApplication::focusWidget(), table);
    PressAlt(Qt::Key_D);
    EXPECT_EQ(QApplication::focusWidget(), In<QLineEdit>("SearchFormers_Edit"));
    // The permittivity is typed only with its list's last entry.
    EXPECT_FALSE(In<QLineEdit>("SearchPermittivity_Edit")->isEnabled());
    In<QComboBox>("SearchFormerMaterial_ComboBox")->setCurrentIndex(4);
    EXPECT_TRUE(In<QLineEdit>("SearchPermittivity_Edit")->isEnabled());
}

}  // namespace
}  // namespace mainfrm_test
