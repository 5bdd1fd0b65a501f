// The plot viewer on Qt Charts, built as the module the plot page loads when
// it is first shown: one chart at a time, chosen from a list; a read-out that
// follows the mouse along a curve and the arrow keys when the chart has the
// focus; the chart saved as PNG or SVG and its data as CSV or copied.

#include <algorithm>
#include <cmath>
#include <limits>

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include "ChartAxes.h"
#include "PlotViewer.h"

namespace {

// A chart view that hands its arrow keys to the viewer.
class KeyedChartView : public QChartView {
public:
    using QChartView::QChartView;
    std::function<bool(int key)> step;
    std::function<void()> focused;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (step && event->modifiers() == Qt::NoModifier && step(event->key())) {
            event->accept();
            return;
        }
        QChartView::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QChartView::focusInEvent(event);
        if (focused) focused();
    }
};

class ChartViewer : public QWidget, public PlotViewer {
    Q_DECLARE_TR_FUNCTIONS(ChartViewer)

public:
    explicit ChartViewer(QWidget* parent);

    QWidget* Widget() override { return this; }
    void SetViews(PlotViews views) override;
    void ChooseView(int index) override;
    QString Csv() const override;
    bool SavePicture(const QString& path) override;

private:
    const PlotView* Current() const;
    void Draw();
    void MoveCursor(int curve, int index);
    bool Step(int key);
    void Copy();
    void Save();

    QComboBox* list_;
    KeyedChartView* view_;
    QLabel* readout_;
    PlotViews views_;
    int chosen_ = 0;
    std::vector<QLineSeries*> curves_;
    QScatterSeries* cursor_ = nullptr;
    int cursorCurve_ = 0;
    int cursorIndex_ = -1;
};

ChartViewer::ChartViewer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChartViewer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    auto* listLabel = new QLabel(tr("グラフ(&H):"), this);
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("PlotView_ComboBox"));
    list_->setAccessibleName(tr("表示するグラフ"));
    listLabel->setBuddy(list_);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("Readout_Label"));
    readout_->setAccessibleName(tr("読み取り値"));
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(listLabel);
    top->addWidget(list_);
    top->addSpacing(8);
    top->addWidget(readout_, 1);
    layout->addLayout(top);

    view_ = new KeyedChartView(this);
    view_->setObjectName(QStringLiteral("Plot_ChartView"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->setMinimumSize(240, 160);
    view_->step = [this](int key) { return Step(key); };
    view_->focused = [this] {
        if (cursorIndex_ < 0 && !curves_.empty()) {
            const PlotView* shown = Current();
            const double x = shown && !shown->marks.empty() ? shown->marks.front().x : 0;
            MoveCursor(0, NearestIndex(curves_.front()->points(), x));
        }
    };
    layout->addWidget(view_, 1);

    auto* buttons = new QHBoxLayout;
    auto* copy = new QPushButton(tr("コピー(&Y)"), this);
    copy->setObjectName(QStringLiteral("PlotCopy_Button"));
    copy->setToolTip(tr("グラフのデータを CSV としてクリップボードにコピーします (Ctrl+C)"));
    auto* save = new QPushButton(tr("書き出し(&X)..."), this);
    save->setObjectName(QStringLiteral("PlotExport_Button"));
    save->setToolTip(tr("グラフを PNG か SVG の画像として、またはデータを CSV として保存します"));
    buttons->addStretch(1);
    buttons->addWidget(copy);
    buttons->addWidget(save);
    layout->addLayout(buttons);

    connect(list_, &QComboBox::currentIndexChanged, this, [this](int index) { ChooseView(index); });
    connect(copy, &QPushButton::clicked, this, [this] { Copy(); });
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    auto* copyKey = new QShortcut(QKeySequence::Copy, view_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, [this] { Copy(); });
}

const PlotView* ChartViewer::Current() const
{
    if (chosen_ < 0 || chosen_ >= static_cast<int>(views_.views.size())) return nullptr;
    return &views_.views[static_cast<std::size_t>(chosen_)];
}

void ChartViewer::SetViews(PlotViews views)
{
    views_ = std::move(views);
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const PlotView& shown : views_.views) list_->addItem(shown.name);
    chosen_ = std::clamp(chosen_, 0, std::max(0, list_->count() - 1));
    list_->setCurrentIndex(chosen_);
    Draw();
}

void ChartViewer::ChooseView(int index)
{
    if (index < 0 || index >= static_cast<int>(views_.views.size())) return;
    chosen_ = index;
    if (list_->currentIndex() != index) {
        const QSignalBlocker quiet(list_);
        list_->setCurrentIndex(index);
    }
    Draw();
}

void ChartViewer::Draw()
{
    const PlotView* shown = Current();
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    // The program's decimal separator, and no group separators, which a
    // reader could take for one.
    QLocale numbers = views_.decimalSeparator == u',' ? QLocale(QLocale::German) : QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(numbers);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(font());
    chart->setMargins(QMargins(4, 4, 4, 4));
    curves_.clear();
    cursor_ = nullptr;
    cursorIndex_ = -1;
    readout_->clear();
    if (shown) {
        const AxisRanges ranges = RangesOf(*shown);
        // The horizontal axis ends where the sweep does.
        QAbstractAxis* x = MakeAxis(shown->x, ranges.x, false, font(), chart);
        chart->addAxis(x, Qt::AlignBottom);
        std::vector<QAbstractAxis*> ys;
        for (std::size_t a = 0; a < ranges.y.size(); ++a) {
            QAbstractAxis* y = MakeAxis(shown->yAxes[a], ranges.y[a], true, font(), chart);
            // One grid, the left axis's: a second one would cross it at other heights.
            if (a > 0) y->setGridLineVisible(false);
            chart->addAxis(y, a == 0 ? Qt::AlignLeft : Qt::AlignRight);
            ys.push_back(y);
        }
        const auto attach = [&](QAbstractSeries* series, std::size_t axis) {
            chart->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(ys[axis]);
        };
        for (std::size_t c = 0; c < shown->curves.size(); ++c) {
            auto* series = new QLineSeries(chart);
            series->setName(shown->curves[c].name);
            series->append(shown->curves[c].points);
            attach(series, static_cast<std::size_t>(shown->curves[c].axis));
            const int curve = static_cast<int>(c);
            connect(series, &QLineSeries::hovered, this,
                    [this, curve](const QPointF& point, bool state) {
                        if (state)
                            MoveCursor(
                                curve,
                                NearestIndex(curves_[static_cast<std::size_t>(curve)]->points(),
                                             point.x()));
                    });
            curves_.push_back(series);
        }
        static const Qt::GlobalColor markColours[] = {Qt::darkGreen, Qt::red, Qt::darkMagenta};
        const AxisRange height = RangeOf(ys.front());
        for (std::size_t m = 0; m < shown->marks.size(); ++m) {
            auto* line = new QLineSeries(chart);
            line->setName(shown->marks[m].name);
            line->append(shown->marks[m].x, height.from);
            line->append(shown->marks[m].x, height.to);
            QPen pen(markColours[m % std::size(markColours)]);
            pen.setStyle(Qt::DashLine);
            pen.setWidthF(1.5);
            line->setPen(pen);
            attach(line, 0);
        }
        for (const PlotPoint& marked : shown->points) {
            auto* point = new QScatterSeries(chart);
            point->setName(marked.name);
            point->setMarkerSize(10);
            point->append(marked.point);
            attach(point, static_cast<std::size_t>(
                              shown->curves[static_cast<std::size_t>(marked.curve)].axis));
        }
        cursor_ = new QScatterSeries(chart);
        cursor_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        cursor_->setMarkerSize(8);
        cursor_->setColor(Qt::black);
        attach(cursor_, 0);
        for (QLegendMarker* marker : chart->legend()->markers(cursor_)) marker->setVisible(false);
        view_->setAccessibleName(shown->name);
        view_->setAccessibleDescription(
            shown->description + QLatin1Char(' ') +
            tr("グラフにフォーカスがあるとき、左右の矢印キーで曲線上の点を移動し (Page Up/Down で "
               "10 点、"
               "Home/End "
               "で端)、上下の矢印キーで曲線を替えます。読み取った値はグラフの上に表示します。"
               "Ctrl+C でデータを CSV としてコピーします。"));
    }
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
}

void ChartViewer::MoveCursor(int curve, int index)
{
    const PlotView* shown = Current();
    if (!shown || curve < 0 || curve >= static_cast<int>(curves_.size())) return;
    const PlotCurve& line = shown->curves[static_cast<std::size_t>(curve)];
    if (index < 0 || index >= line.points.size()) return;
    cursorCurve_ = curve;
    cursorIndex_ = index;
    const QPointF point = line.points[index];
    if (cursor_) {
        // The cursor is drawn against the curve's own vertical axis.
        const auto axes = curves_[static_cast<std::size_t>(curve)]->attachedAxes();
        for (QAbstractAxis* axis : cursor_->attachedAxes())
            if (axis->orientation() == Qt::Vertical) cursor_->detachAxis(axis);
        for (QAbstractAxis* axis : axes)
            if (axis->orientation() == Qt::Vertical) cursor_->attachAxis(axis);
        cursor_->replace(QList<QPointF>{point});
    }
    readout_->setText(tr("%1: %2 %3")
                          .arg(shown->x.readout.arg(views_.number(point.x())), line.name,
                               line.readout.arg(views_.number(point.y()))));
}

bool ChartViewer::Step(int key)
{
    if (curves_.empty()) return false;
    const PlotView* shown = Current();
    if (cursorIndex_ < 0) cursorIndex_ = 0;
    const int count =
        static_cast<int>(shown->curves[static_cast<std::size_t>(cursorCurve_)].points.size());
    int index = cursorIndex_;
    switch (key) {
    case Qt::Key_Left:
        index -= 1;
        break;
    case Qt::Key_Right:
        index += 1;
        break;
    case Qt::Key_PageUp:
        index -= 10;
        break;
    case Qt::Key_PageDown:
        index += 10;
        break;
    case Qt::Key_Home:
        index = 0;
        break;
    case Qt::Key_End:
        index = count - 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int curves = static_cast<int>(curves_.size());
        const int next = (cursorCurve_ + (key == Qt::Key_Down ? 1 : curves - 1)) % curves;
        const double x =
            shown->curves[static_cast<std::size_t>(cursorCurve_)].points[cursorIndex_].x();
        MoveCursor(next, NearestIndex(shown->curves[static_cast<std::size_t>(next)].points, x));
        return true;
    }
    default:
        return false;
    }
    MoveCursor(cursorCurve_, std::clamp(index, 0, count - 1));
    return true;
}

QString ChartViewer::Csv() const
{
    const PlotView* shown = Current();
    return shown ? shown->csv : QString();
}

void ChartViewer::Copy()
{
    if (Current()) QApplication::clipboard()->setText(Csv());
}

bool ChartViewer::SavePicture(const QString& path)
{
    const PlotView* shown = Current();
    if (!shown) return false;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(view_->size());
        svg.setViewBox(QRect(QPoint(0, 0), view_->size()));
        svg.setTitle(shown->name);
        svg.setDescription(shown->description);
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        view_->render(&painter);
        return painter.end() && QFile::exists(path);
    }
    return view_->grab().save(path, "PNG");
}

void ChartViewer::Save()
{
    const PlotView* shown = Current();
    if (!shown) return;
    const QString png = tr("PNG 画像 (*.png)"), svg = tr("SVG 画像 (*.svg)"),
                  csv = tr("CSV データ (*.csv)");
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(
        this, tr("グラフの書き出し"), QString(),
        png + QStringLiteral(";;") + svg + QStringLiteral(";;") + csv, &filter);
    if (path.isEmpty()) return;
    const QString suffix = filter == svg   ? QStringLiteral(".svg")
                           : filter == csv ? QStringLiteral(".csv")
                                           : QStringLiteral(".png");
    if (!path.endsWith(suffix, Qt::CaseInsensitive) && !path.contains(QLatin1Char('.')))
        path += suffix;
    bool saved = false;
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        QFile file(path);
        saved = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(Csv().toUtf8()) >= 0 && file.flush();
    } else {
        saved = SavePicture(path);
    }
    if (!saved)
        QMessageBox::warning(this, tr("グラフの書き出し"),
                             tr("%1 に保存できませんでした。").arg(path));
}

}  // namespace

extern "C" Q_DECL_EXPORT PlotViewer* SpireloCreatePlotViewer(QWidget* parent)
{
    return new ChartViewer(parent);
}
