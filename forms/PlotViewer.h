#pragma once
// What the winding window's plots show, and the viewer that draws them. The
// plot page (WindingPlotPage) makes the views from the sheet's sweeps; the
// viewer lives in a module of its own (ChartViewer.cpp, on Qt Charts and Qt
// SVG) that the page loads when it is first shown, so that the program
// starts without those libraries. Both sides share this header only: plain
// data and an interface, no Qt Charts type.

#include <functional>
#include <limits>
#include <vector>

#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

struct PlotAxis {
    QString title;    // with its unit, as the axis shows it
    QString readout;  // a value of it in the read-out, "%1" the number: "%1 MHz"
    bool logarithmic = false;
    // A fixed range (the phase's ±90°); NaN: from the curves.
    double from = std::numeric_limits<double>::quiet_NaN();
    double to = std::numeric_limits<double>::quiet_NaN();
};

struct PlotCurve {
    QString name;
    QString readout;        // its value in the read-out, "%1" the number
    int axis = 0;           // the view's vertical axis it is drawn against
    QList<QPointF> points;  // where the model has a value, in the axes' units
};

// A vertical line across the view at a value of the horizontal axis (the
// working frequency, the self-resonance, the design).
struct PlotMark {
    QString name;
    double x;
};

// A marked point of one curve (the maximum of Q, the design on its curve).
struct PlotPoint {
    QString name;
    int curve;
    QPointF point;
};

struct PlotView {
    QString name;         // in the list of views, and the chart's accessible name
    QString description;  // what it shows, for a screen reader
    PlotAxis x;
    std::vector<PlotAxis> yAxes;  // one or two (left, right)
    std::vector<PlotCurve> curves;
    std::vector<PlotMark> marks;
    std::vector<PlotPoint> points;
    QString csv;  // the view's data as spirelo-calc's table writes it
};

struct PlotViews {
    std::vector<PlotView> views;
    // A number as the window writes it, in the program's decimal separator.
    std::function<QString(double)> number;
    QChar decimalSeparator;
};

class PlotViewer {
public:
    virtual ~PlotViewer() = default;
    // The viewer's widget, a child of the parent it was made with.
    virtual QWidget* Widget() = 0;
    // Shows the views; the view chosen before stays chosen where it can.
    virtual void SetViews(PlotViews views) = 0;
    virtual void ChooseView(int index) = 0;
    // The chosen view's data, and its picture as a PNG or an SVG file (by
    // the path's suffix); false when the file cannot be written.
    virtual QString Csv() const = 0;
    virtual bool SavePicture(const QString& path) = 0;
};

// The module's one entry point, looked up by name.
using CreatePlotViewerFunction = PlotViewer* (*)(QWidget* parent);
inline constexpr char CreatePlotViewerName[] = "SpireloCreatePlotViewer";
