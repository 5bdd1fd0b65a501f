#include "WindingPlotPage.h"

#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

#include "ErrorReport.h"
#include "ProgramModules.h"
#include "WindingPlotViews.h"

// The window is made at the program's start: the page's contents wait until
// it is first shown.
TWindingPlotPage::TWindingPlotPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlotPage"));
}

TWindingPlotPage::~TWindingPlotPage() = default;

void TWindingPlotPage::ShowDesign(const sheet::WindingAnswer& design, int frequencyUnit)
{
    design_ = design;
    frequencyUnit_ = frequencyUnit;
    stale_ = true;
    if (isVisible()) Refresh();
}

void TWindingPlotPage::ClearDesign()
{
    if (!design_) return;
    design_.reset();
    stale_ = false;
    // The viewer keeps the chart and the chosen view for the next design.
    if (!viewer_) return;
    viewer_->Widget()->hide();
    note_->show();
}

void TWindingPlotPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RunEventHandler([&] {
        Load();
        Refresh();
    });
}

void TWindingPlotPage::Load()
{
    if (loadTried_) return;
    loadTried_ = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    note_ = new QLabel(tr("設計ページで計算すると、その設計のグラフをここに表示します。"), this);
    note_->setObjectName(QStringLiteral("PlotNote_Label"));
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(note_);
    QLibrary module(ModulePath(QStringLiteral("spirelo_charts")));
    const auto create =
        reinterpret_cast<CreatePlotViewerFunction>(module.resolve(CreatePlotViewerName));
    if (!create) {
        note_->setText(
            tr("グラフを表示する部品を読み込めませんでした。\n%1").arg(module.errorString()));
        return;
    }
    // The library stays loaded: the viewer's code lives in it.
    viewer_ = create(this);
    viewer_->Widget()->setVisible(false);
    layout->addWidget(viewer_->Widget(), 1);
}

void TWindingPlotPage::Refresh()
{
    if (!viewer_ || !design_ || !stale_) return;
    stale_ = false;
    viewer_->SetViews(WindingPlots::Make(*design_, frequencyUnit_));
    note_->hide();
    viewer_->Widget()->show();
}
