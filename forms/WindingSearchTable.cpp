#include "WindingSearchTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include "WindingSearchSheet.h"
#include "WindingSheet.h"

namespace {

// The columns and the winding column each shows; the rank and the wire's
// name are the table's own (the wire sorts by its bare diameter). The units
// stand under the names, so that the columns are no wider than their numbers.
const struct {
    const char* heading;
    std::string_view column;
} columns[] = {
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "順位"), {}},
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "線"), "wire_bare_mm"},
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "ボビン\n(mm)"), "former_mm"},
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "ピッチ\n(mm)"), "pitch_mm"},
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "巻数"), "turns"},
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "長さ\n(mm)"), "length_mm"},
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "Q"), "q"},
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "自己共振\n(MHz)"), "self_resonance_MHz"},
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "線長\n(m)"), "wire_length_m"},
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "直流抵抗\n(Ω)"), "dc_resistance_ohm"},
    {QT_TRANSLATE_NOOP("TWindingSearchPage", "インダクタンス\n(μH)"), "inductance_uH"},
};
constexpr int rankColumn = 0;
constexpr int wireColumn = 1;
constexpr int qColumn = 6;

// What a cell sorts by.
constexpr int valueRole = Qt::UserRole;

QStandardItem* Cell(const QString& text, double value, Qt::Alignment alignment)
{
    auto* cell = new QStandardItem(text);
    cell->setData(value, valueRole);
    cell->setTextAlignment(alignment | Qt::AlignVCenter);
    cell->setEditable(false);
    return cell;
}

}  // namespace

// Each column as wide as its heading or its widest cell, the sorted one with
// the style's room for the sort arrow too (Qt's own fit gives every column
// that room); what the view has left beside its scroll bar is shared among
// all.
void FitDesignColumns(QTableView* view)
{
    QHeaderView* header = view->horizontalHeader();
    const QAbstractItemModel* model = view->model();
    const QFontMetrics metrics = view->fontMetrics();
    const int cellMargin =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
    std::vector<int> widths;
    int total = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        QStyleOptionHeader heading;
        heading.initFrom(header);
        heading.orientation = Qt::Horizontal;
        heading.text = model->headerData(column, Qt::Horizontal).toString();
        heading.sortIndicator = column == header->sortIndicatorSection()
                                    ? QStyleOptionHeader::SortDown
                                    : QStyleOptionHeader::None;
        const int needed =
            header->style()
                ->sizeFromContents(QStyle::CT_HeaderSection, &heading, QSize(), header)
                .width();
        int cells = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            cells = std::max(
                cells, metrics.horizontalAdvance(model->index(row, column).data().toString()));
        widths.push_back(std::max(needed, cells + cellMargin));
        total += widths.back();
    }
    const int room =
        view->width() - 2 * view->frameWidth() - view->verticalScrollBar()->sizeHint().width();
    const int spare = std::max(0, room - total) / int(widths.size());
    header->setMinimumSectionSize(1);
    for (int column = 0; column < int(widths.size()); ++column)
        view->setColumnWidth(column, widths[column] + spare);
}

QStandardItemModel* MakeDesignTable(QTableView* view)
{
    auto* model = new QStandardItemModel(0, int(std::size(columns)), view);
    for (int column = 0; column < int(std::size(columns)); ++column)
        model->setHeaderData(
            column, Qt::Horizontal,
            QCoreApplication::translate("TWindingSearchPage", columns[column].heading));
    model->setSortRole(valueRole);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    view->horizontalHeader()->setSortIndicator(qColumn, Qt::DescendingOrder);
    view->setSortingEnabled(true);
    FitDesignColumns(view);
    return model;
}

void ShowDesigns(QTableView* view, QStandardItemModel* model, const winding::SearchOutcome& outcome,
                 const winding::SearchConstraints& constraints)
{
    model->removeRows(0, model->rowCount());
    const Qt::Alignment number = Qt::AlignRight;
    for (std::size_t rank = 0; rank < outcome.best.size(); ++rank) {
        const winding::SearchDesign& design = outcome.best[rank];
        const std::vector<sheet::WindingColumn> figures =
            sheet::WindingColumns(sheet::AnswerOf(design, constraints));
        const auto valueOf = [&](std::string_view name) {
            for (const sheet::WindingColumn& figure : figures)
                if (figure.name == name) return figure.value;
            return std::nan("");
        };
        QList<QStandardItem*> row;
        row << Cell(QString::number(rank + 1), double(rank + 1), number);
        row << Cell(QString::fromStdString(constraints.wires[design.wire].name),
                    valueOf(columns[wireColumn].column), Qt::AlignLeft);
        for (std::size_t column = wireColumn + 1; column < std::size(columns); ++column) {
            const double value = valueOf(columns[column].column);
            row << Cell(QString::fromStdU16String(sheet::WindingFigure(value)), value, number);
        }
        model->appendRow(row);
    }
    // Each search's designs come by Q, whatever order the last ones were in.
    view->sortByColumn(qColumn, Qt::DescendingOrder);
    FitDesignColumns(view);
    if (model->rowCount() > 0) view->selectRow(0);
}

int DesignOfRow(const QStandardItemModel* model, int row)
{
    if (row < 0 || row >= model->rowCount()) return -1;
    return model->item(row, rankColumn)->data(valueRole).toInt() - 1;
}
