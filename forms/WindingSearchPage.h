#pragma once
// The winding window's search page: the wanted inductance at a frequency,
// the formers and wires to try and the constraints a coil must meet. The
// search runs beside the window, which stays responsive; once it takes a
// while its progress is shown, and it can be cancelled. The best designs come
// as a table sorted by Q that the user can sort by any column, and any of
// them goes to the design page to be shown in full.

#include <functional>
#include <memory>

#include <QWidget>

#include "FieldNames.h"

namespace Ui {
class TWindingSearchPage;
}
namespace sheet {
class Fields;
}
class QStandardItemModel;
class QTimer;

class TWindingSearchPage : public QWidget {
    Q_OBJECT
public:
    // takeDesign gets the winding's fields of a design the user takes.
    using TakeDesign = std::function<void(const sheet::Fields&)>;
    explicit TWindingSearchPage(TakeDesign takeDesign, QWidget* parent = nullptr);
    // A search still running is cancelled, and waited for.
    ~TWindingSearchPage() override;

    // Event handlers. A field the search cannot read or refuses is named in a
    // message box and takes the focus; the designs shown before stay.
    void Search_ButtonClick();
    void Cancel_ButtonClick();
    void TakeDesign_ButtonClick();
    void FormerMaterial_ComboBoxChange();
    // The timer's: shows the progress, and the outcome once the search ends.
    void SearchTimerTick();
    void Designs_SortChange();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Running;
    struct Shown;

    void Finish();
    void ShowSearching(bool searching);
    // Shows the failure being handled, naming the field of the sheet's field
    // name, which then has the focus.
    void ReportFailure(sheet::Field name);
    // Focuses the field of the sheet's field name, its text selected.
    void FocusField(sheet::Field name);
    // The control of a field of the sheet; nullptr for none.
    QWidget* FieldWidget(sheet::Field name) const;

    std::unique_ptr<Ui::TWindingSearchPage> ui;
    TakeDesign takeDesign_;
    QStandardItemModel* designs_;
    QTimer* timer_;
    std::unique_ptr<Running> running_;
    std::unique_ptr<Shown> shown_;
};
