// The winding window's plot page: loaded on first show only, after a
// calculation the sheet's sweep drawn as it is (every plotted point is the
// value spirelo-calc prints for the same frequency, turns or pitch), its CSV
// the command line's table of the same range, a read-out that follows the
// mouse and the keys, copying and saving, and a window that keeps its size.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>

#include "TextConversion.h"
#include "WindingPlotPage.h"
#include "WindingSweep.h"
#include "WindingWindowTesting.h"

namespace mainfrm_test {
namespace {

// A CSV table by column name, as text cells.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    int Column(const std::string& name) const
    {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i);
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
};

Table ReadCsv(const std::string& text)
{
    Table table;
    std::istringstream lines(text);
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::stringstream cellText(line);
        for (std::string cell; std::getline(cellText, cell, ',');) cells.push_back(cell);
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        (first ? table.header : table.rows.emplace_back()) = cells;
        if (first) first = false;
    }
    return table;
}

// The command-line program's standard output for the arguments.
std::string RunCalc(const std::string& arguments)
{
    const std::string command = std::string(SPIRELO_CALC_PROGRAM) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    if (pipe) pclose(pipe);
    return out;
}

bool ModuleMapped()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("spirelo_charts.so") != std::string::npos) return true;
    return false;
}

// The worked example as the command line takes it.
const std::string workedExample =
    "winding --former 20 --wire 0.8 --wire-outer 0.86 --inductance 10 --frequency-unit MHz";

class WindingPlots : public WindingWindowTest {
protected:
    // 10 µH on 20 mm, 0.8 mm wire of 0.86 mm overall, at 7 MHz, calculated.
    void CalculateTheWorkedExample() const
    {
        WindingForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindingForm));
        TypeIn("Former_Edit", "20");
        TypeIn("Wire_Edit", "0.8");
        In<QComboBox>("Enamel_ComboBox")->setCurrentIndex(4);
        TypeIn("WireOuter_Edit", "0.86");
        QTest::mouseClick(In<QRadioButton>("Inductance_RadioButton"), Qt::LeftButton);
        TypeIn("Inductance_Edit", "10");
        TypeIn("Frequency_Edit", "7");
        In<QComboBox>("FrequencyUnit_ComboBox")->setCurrentIndex(2);  // MHz
        QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton);
    }
    TWindingPlotPage* Page() const { return WindingForm->findChild<TWindingPlotPage*>(); }
    PlotViewer* ShowPlots() const
    {
        auto* pages = In<QTabWidget>("WindingPages");
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pages->indexOf(Page())).center());
        EXPECT_EQ(pages->currentWidget(), Page());
        QApplication::processEvents();
        return Page()->Viewer();
    }
    QChartView* Chart() const
    {
        return WindingForm->findChild<QChartView*>(QStringLiteral("Plot_ChartView"));
    }
    std::vector<QLineSeries*> Curves() const
    {
        std::vector<QLineSeries*> curves;
        // The first series are the view's curves, in its order; the marks' lines follow.
        for (QAbstractSeries* series : Chart()->chart()->series())
            if (auto* line = qobject_cast<QLineSeries*>(series);
                line && series->type() == QAbstractSeries::SeriesTypeLine)
                curves.push_back(line);
        return curves;
    }
};

TEST_F(WindingPlots, TheChartsAreLoadedWhenThePageIsFirstShown)
{
    auto* pages = In<QTabWidget>("WindingPages");
    EXPECT_EQ(pages->tabText(pages->indexOf(Page())), QStringLiteral("グラフ"));
    CalculateTheWorkedExample();
    EXPECT_EQ(Page()->Viewer(), nullptr);
    EXPECT_EQ(Chart(), nullptr);
    EXPECT_FALSE(ModuleMapped());
    const QSize size = WindingForm->size();

    PlotViewer* viewer = ShowPlots();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(ModuleMapped());
    ASSERT_NE(Chart(), nullptr);
    EXPECT_TRUE(Chart()->isVisible());
    // The page takes the room the design page has and no more.
    EXPECT_EQ(WindingForm->size(), size);
    for (const QWidget* control : Page()->findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        const QRect place(control->mapTo(WindingForm, QPoint(0, 0)), control->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), WindingForm->size()).contains(place))
            << control->objectName().toStdString();
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label && !label->wordWrap() && !label->text().isEmpty()) {
            EXPECT_GE(label->width(), label->sizeHint().width())
                << label->objectName().toStdString();
        }
    }
    auto* list = In<QComboBox>("PlotView_ComboBox");
    EXPECT_EQ(list->count(), 6);
    EXPECT_FALSE(list->accessibleName().isEmpty());
    EXPECT_EQ(Chart()->accessibleName(), list->itemText(0));
    EXPECT_TRUE(Chart()->accessibleDescription().contains(QStringLiteral("使用周波数 7 MHz")))
        << Chart()->accessibleDescription().toStdString();
    EXPECT_EQ(Chart()->focusPolicy(), Qt::StrongFocus);
}

// Each frequency view's curves are the columns of spirelo-calc's table for
// the range of the view's CSV, point by point, and the CSV is that table's.
TEST_F(WindingPlots, AgainstFrequencyThePlotIsTheCommandLinesTable)
{
    CalculateTheWorkedExample();
    PlotViewer* viewer = ShowPlots();
    ASSERT_NE(viewer, nullptr);
    const Table csv = ReadCsv(viewer->Csv().toStdString());
    ASSERT_EQ(csv.header.front(), "frequency_MHz");
    ASSERT_GT(csv.rows.size(), 200u);
    const std::string range =
        csv.rows.front()[0] + ":" + csv.rows.back()[0] + ":x" + std::to_string(csv.rows.size());
    const Table table = ReadCsv(RunCalc(workedExample + " --frequency " + range));
    ASSERT_EQ(table.rows.size(), csv.rows.size()) << range;
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        EXPECT_EQ(csv.rows[r][0], table.rows[r][table.Column("given_frequency_MHz")]);
        for (std::size_t c = 1; c < csv.header.size(); ++c)
            EXPECT_EQ(csv.rows[r][c], table.rows[r][table.Column(csv.header[c])])
                << csv.header[c] << " row " << r;
    }

    // View by view, each curve against its column; a curve leaves out only
    // what its axis cannot show (no value, or none above 0 on a log axis).
    const struct {
        int view;
        std::vector<std::string> columns;
    } views[] = {{0, {"impedance_ohm"}},
                 {1, {"phase_deg"}},
                 {2, {"q", "q_effective"}},
                 {3, {"inductance_apparent_uH", "inductance_uH"}}};
    for (const auto& shown : views) {
        viewer->ChooseView(shown.view);
        const std::vector<QLineSeries*> curves = Curves();
        ASSERT_GE(curves.size(), shown.columns.size());
        for (std::size_t c = 0; c < shown.columns.size(); ++c) {
            SCOPED_TRACE(shown.columns[c]);
            const int column = table.Column(shown.columns[c]);
            const int x = table.Column("given_frequency_MHz");
            // Only the linear axes of Q and the phase show values down to and below 0.
            const bool anySign = shown.columns[c] == "q" || shown.columns[c] == "phase_deg";
            std::map<double, double> expected;
            for (const auto& row : table.rows)
                if (!row[column].empty() && (anySign || std::stod(row[column]) > 0))
                    expected[std::stod(row[x])] = std::stod(row[column]);
            const QList<QPointF> points = curves[c]->points();
            ASSERT_EQ(static_cast<std::size_t>(points.size()), expected.size());
            for (const QPointF& point : points) {
                const auto near = expected.lower_bound(point.x() * (1 - 1e-13));
                ASSERT_NE(near, expected.end());
                EXPECT_NEAR(point.x(), near->first, 1e-13 * near->first);
                EXPECT_NEAR(point.y(), near->second, 1e-13 * std::fabs(near->second));
            }
        }
    }
    viewer->ChooseView(0);
    EXPECT_TRUE(qobject_cast<QLogValueAxis*>(Chart()->chart()->axes(Qt::Horizontal).front()) !=
                nullptr);
    EXPECT_TRUE(qobject_cast<QLogValueAxis*>(Chart()->chart()->axes(Qt::Vertical).front()) !=
                nullptr);
}

// Against the turns and the pitch: the inductance and Q of each point are
// spirelo-calc's for that coil, and the design lies on its curves.
TEST_F(WindingPlots, AgainstTheDesignTheTurnsAndThePitch)
{
    CalculateTheWorkedExample();
    PlotViewer* viewer = ShowPlots();
    ASSERT_NE(viewer, nullptr);
    viewer->ChooseView(4);
    const Table turns = ReadCsv(viewer->Csv().toStdString());
    ASSERT_EQ(turns.header.front(), "turns");
    EXPECT_EQ(turns.rows.front()[0], "1");
    EXPECT_EQ(turns.rows.back()[0], "58");  // twice the design's 29
    const Table table =
        ReadCsv(RunCalc("winding --former 20 --wire 0.8 --wire-outer 0.86 --turns 1:58:1 "
                        "--frequency 7 --frequency-unit MHz"));
    ASSERT_EQ(table.rows.size(), 58u);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (const char* column : {"inductance_uH", "ac_resistance_ohm", "q", "self_resonance_MHz"})
            EXPECT_EQ(turns.rows[r][turns.Column(column)], table.rows[r][table.Column(column)])
                << column << r;
    const std::vector<QLineSeries*> curves = Curves();
    ASSERT_GE(curves.size(), 2u);
    EXPECT_NEAR(curves[0]->at(28).x(), 29, 0);
    EXPECT_NEAR(curves[0]->at(28).y(), 10.2146,
                1e-4);  // the design's inductance (docs/winding-methods.md)

    viewer->ChooseView(5);
    const Table pitches = ReadCsv(viewer->Csv().toStdString());
    ASSERT_EQ(pitches.header.front(), "pitch_mm");
    EXPECT_EQ(pitches.rows.front()[0], "0.86");  // close-wound
    EXPECT_EQ(pitches.rows.size(), 101u);
    const Table closeWound =
        ReadCsv(RunCalc("winding --former 20 --wire 0.8 --wire-outer 0.86 --turns 29 "
                        "--pitch " +
                        pitches.rows[40][0] + " --frequency 7 --frequency-unit MHz"));
    EXPECT_EQ(pitches.rows[40][pitches.Column("inductance_uH")],
              closeWound.rows.at(0)[closeWound.Column("inductance_uH")]);
    EXPECT_EQ(pitches.rows[40][pitches.Column("q")], closeWound.rows.at(0)[closeWound.Column("q")]);
}

// The pitch view follows the design page's length unit: its axis, its
// read-out and the design's mark in that unit, its CSV spirelo-calc's table
// of the same range with --length-unit, row by row.
TEST_F(WindingPlots, ThePitchIsPlottedInTheLengthUnit)
{
    const struct {
        int unit;
        const char *name, *former, *wire, *outer;
    } units[] = {{0, "mm", "20", "0.8", "0.86"},
                 {1, "in", "0.8", "0.032", "0.034"},
                 {2, "mil", "800", "32", "34"}};
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        const std::string lengths = std::string(" --former ") + unit.former + " --wire " +
                                    unit.wire + " --wire-outer " + unit.outer + " --length-unit " +
                                    unit.name;
        WindingForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindingForm));
        In<QTabWidget>("WindingPages")->setCurrentWidget(In<QWidget>("DesignPage"));
        In<QComboBox>("LengthUnit_ComboBox")->setCurrentIndex(unit.unit);
        TypeIn("Former_Edit", QString::fromLatin1(unit.former));
        TypeIn("Wire_Edit", QString::fromLatin1(unit.wire));
        In<QComboBox>("Enamel_ComboBox")->setCurrentIndex(4);
        TypeIn("WireOuter_Edit", QString::fromLatin1(unit.outer));
        QTest::mouseClick(In<QRadioButton>("Turns_RadioButton"), Qt::LeftButton);
        TypeIn("Turns_Edit", QStringLiteral("29"));
        TypeIn("Frequency_Edit", QStringLiteral("7"));
        In<QComboBox>("FrequencyUnit_ComboBox")->setCurrentIndex(2);  // MHz
        QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton);
        PlotViewer* viewer = ShowPlots();
        ASSERT_NE(viewer, nullptr);
        viewer->ChooseView(5);

        const QString unitText = QString::fromLatin1(unit.name);
        EXPECT_EQ(Chart()->chart()->axes(Qt::Horizontal).front()->titleText(),
                  QStringLiteral("ピッチ (%1)").arg(unitText));
        // Close-wound: the design is marked at the overall diameter as typed.
        EXPECT_TRUE(Chart()->accessibleDescription().contains(
            QStringLiteral("この設計は %1 %2 で").arg(QString::fromLatin1(unit.outer), unitText)))
            << Chart()->accessibleDescription().toStdString();
        Chart()->setFocus();
        QTest::keyClick(Chart(), Qt::Key_Home);
        const QString readout = In<QLabel>("Readout_Label")->text();
        EXPECT_TRUE(readout.startsWith(
            QStringLiteral("%1 %2: ").arg(QString::fromLatin1(unit.outer), unitText)))
            << readout.toStdString();

        const Table csv = ReadCsv(viewer->Csv().toStdString());
        ASSERT_EQ(csv.header.front(), "pitch_" + std::string(unit.name));
        ASSERT_EQ(csv.rows.size(), 101u);
        EXPECT_EQ(csv.rows.front()[0], unit.outer);
        const sheet::SweepRange range{
            StrToFloat(QString::fromStdString(csv.rows.front()[0]).toStdU16String()),
            StrToFloat(QString::fromStdString(csv.rows.back()[0]).toStdU16String()),
            csv.rows.size(), false};
        const Table table = ReadCsv(RunCalc("winding" + lengths + " --turns 29 --pitch " +
                                            sheet::CommandLineRange(range) +
                                            " --frequency 7 --frequency-unit MHz"));
        ASSERT_EQ(table.rows.size(), csv.rows.size()) << sheet::CommandLineRange(range);
        const int given = table.Column("given_pitch_" + std::string(unit.name));
        for (std::size_t r = 0; r < csv.rows.size(); ++r) {
            EXPECT_EQ(csv.rows[r][0], table.rows[r][given]) << r;
            for (std::size_t c = 1; c < csv.header.size(); ++c)
                EXPECT_EQ(csv.rows[r][c], table.rows[r][table.Column(csv.header[c])])
                    << csv.header[c] << " row " << r;
        }
    }
}

// An input changed on the design page leaves the plot page without the
// design before: the page says to calculate, and draws nothing while hidden;
// the next calculation shows the new design there.
TEST_F(WindingPlots, AnInputChangeTakesTheOldDesignOffThePlotPage)
{
    CalculateTheWorkedExample();
    PlotViewer* viewer = ShowPlots();
    ASSERT_NE(viewer, nullptr);
    auto* note = In<QLabel>("PlotNote_Label");
    EXPECT_FALSE(note->isVisible());
    const QChart* drawn = Chart()->chart();

    auto* pages = In<QTabWidget>("WindingPages");
    pages->setCurrentWidget(In<QWidget>("DesignPage"));
    TypeIn("Frequency_Edit", "8");
    ASSERT_TRUE(In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText().isEmpty());
    EXPECT_EQ(Chart()->chart(), drawn);
    ShowPlots();
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(viewer->Widget()->isVisible());
    EXPECT_FALSE(Chart()->isVisible());

    // The next calculation is drawn; a changed list clears the page again.
    pages->setCurrentWidget(In<QWidget>("DesignPage"));
    QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton);
    ShowPlots();
    EXPECT_TRUE(Chart()->isVisible());
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(Chart()->accessibleDescription().contains(QStringLiteral("使用周波数 8 MHz")))
        << Chart()->accessibleDescription().toStdString();
    pages->setCurrentWidget(In<QWidget>("DesignPage"));
    In<QComboBox>("Mounting_ComboBox")->setCurrentIndex(1);
    ShowPlots();
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(Chart()->isVisible());
}

// The read-out follows a hovered curve to its nearest point and the arrow
// keys along it; the data goes to the clipboard by the button and by Ctrl+C;
// the picture to PNG and SVG files.
TEST_F(WindingPlots, ReadOutCopyAndSave)
{
    CalculateTheWorkedExample();
    PlotViewer* viewer = ShowPlots();
    ASSERT_NE(viewer, nullptr);
    viewer->ChooseView(2);  // Q
    QLabel* readout = In<QLabel>("Readout_Label");
    std::vector<QLineSeries*> curves = Curves();
    ASSERT_GE(curves.size(), 2u);
    emit curves[0]->hovered(QPointF(7.01, 0), true);
    const QString hovered = readout->text();
    EXPECT_TRUE(hovered.contains(QStringLiteral("MHz"))) << hovered.toStdString();
    EXPECT_TRUE(hovered.contains(QStringLiteral("Q (2πfL/R)"))) << hovered.toStdString();
    EXPECT_TRUE(hovered.startsWith(QStringLiteral("7.0"))) << hovered.toStdString();

    Chart()->setFocus();
    QTest::keyClick(Chart(), Qt::Key_Home);
    const QString first = readout->text();
    EXPECT_TRUE(first.startsWith(QString::number(curves[0]->at(0).x(), 'g', 5)))
        << first.toStdString();
    QTest::keyClick(Chart(), Qt::Key_Right);
    EXPECT_NE(readout->text(), first);
    QTest::keyClick(Chart(), Qt::Key_Left);
    EXPECT_EQ(readout->text(), first);
    QTest::keyClick(Chart(), Qt::Key_Down);
    EXPECT_TRUE(readout->text().contains(QStringLiteral("実効 Q")))
        << readout->text().toStdString();

    QApplication::clipboard()->clear();
    QTest::keyClick(Chart(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), viewer->Csv());
    QApplication::clipboard()->clear();
    QTest::mouseClick(In<QPushButton>("PlotCopy_Button"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), viewer->Csv());
    EXPECT_TRUE(viewer->Csv().startsWith(QStringLiteral("frequency_MHz,")));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString png = folder.filePath(QStringLiteral("q.png")),
                  svg = folder.filePath(QStringLiteral("q.svg"));
    ASSERT_TRUE(viewer->SavePicture(png));
    const QImage picture(png);
    EXPECT_EQ(picture.size(), Chart()->size() * Chart()->devicePixelRatioF());
    ASSERT_TRUE(viewer->SavePicture(svg));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains("<title>Q</title>")) << text.left(400).toStdString();
    EXPECT_FALSE(viewer->SavePicture(folder.filePath(QStringLiteral("no/such/folder/q.png"))));
}

}  // namespace
}  // namespace mainfrm_test
