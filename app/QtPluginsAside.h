#pragma once
// Qt's image reader asks every installed image plugin (GIF, ICO, JPEG with
// libjpeg, Qt SVG's) whether it reads a file before it reads a PNG with its
// own reader, and so loads them all with their libraries. The main window
// shows PNGs of Qt's own only: the icon the menu bar gives its extension
// button as it is made, and Fusion's frame of the group boxes.

#include <QStringList>

class QWidget;

// While it lives, Qt finds no plugins: the library paths are empty, and come
// back as they were when it ends. For work that reads only PNGs and loads no
// other kind of plugin; a kind whose plugins Qt has listed already keeps them
// (the styles, listed as the application object chooses its style), and Qt's
// icon theme is set up first, with them in reach.
class QtPluginsAside {
public:
    QtPluginsAside();
    ~QtPluginsAside();
    QtPluginsAside(const QtPluginsAside&) = delete;
    QtPluginsAside& operator=(const QtPluginsAside&) = delete;

private:
    QStringList paths_;
};

// Has the style read the picture it frames the window's group boxes with;
// Qt keeps what it read (Fusion's frame, a PNG of Qt's, in the pixmap cache),
// and the first paint reads nothing.
void LoadGroupBoxFrames(const QWidget& window);
