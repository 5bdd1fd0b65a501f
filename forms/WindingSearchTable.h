#pragma once
// The search page's table of designs: a row for each design, its figures
// written as the design's result block writes them and sorted by their
// values, not their texts.

#include "WindingSearch.h"

class QStandardItemModel;
class QTableView;

// The view's model, with the columns' headings: rank, wire, former, pitch,
// turns, length, Q, self-resonance, wire length, DC resistance, inductance.
// The view selects whole rows, one at a time, and sorts by any column.
QStandardItemModel* MakeDesignTable(QTableView* view);

// The outcome's designs as the table's rows, by Q (highest first), the
// first one selected.
void ShowDesigns(QTableView* view, QStandardItemModel* model, const winding::SearchOutcome& outcome,
                 const winding::SearchConstraints& constraints);

// Fits the columns to their headings and numbers, and to the view's width;
// again whenever the view is sorted by another column or resized.
void FitDesignColumns(QTableView* view);

// The design a row shows (its index into the outcome's best); -1 for none.
int DesignOfRow(const QStandardItemModel* model, int row);
