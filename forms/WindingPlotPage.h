#pragma once
// The winding window's plot page: the design of the result shown against
// the frequency and against its turns and pitch. The charts are drawn by the
// chart module (PlotViewer.h), loaded when the page is first shown, so that
// neither the program's start nor a window that never shows the page pays for
// Qt Charts; until then, and where the module cannot be loaded, the page holds
// a note.

#include <optional>

#include <QWidget>

#include "PlotViewer.h"
#include "WindingSheet.h"

class QLabel;

class TWindingPlotPage : public QWidget {
    Q_OBJECT
public:
    explicit TWindingPlotPage(QWidget* parent = nullptr);
    ~TWindingPlotPage() override;

    // The design to plot, with the entry of the frequency list the axes take;
    // drawn at once when the page is in view, otherwise when it next is.
    void ShowDesign(const sheet::WindingAnswer& design, int frequencyUnit);
    // The design page's inputs changed: the page holds the note again until
    // the next design, so that no plot outlives the result it belongs to.
    void ClearDesign();

    // The viewer, once the page has been shown and the module loaded.
    PlotViewer* Viewer() const { return viewer_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void Refresh();

    QLabel* note_ = nullptr;
    PlotViewer* viewer_ = nullptr;
    bool loadTried_ = false;
    std::optional<sheet::WindingAnswer> design_;
    int frequencyUnit_ = -1;
    bool stale_ = false;
};
