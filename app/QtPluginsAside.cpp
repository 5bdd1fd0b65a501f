#include "QtPluginsAside.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

QtPluginsAside::QtPluginsAside() : paths_(QCoreApplication::libraryPaths())
{
    // Qt's icon theme notes once, as it is first asked, whether an icon
    // engine reads SVG: it is asked now, with the plugins in reach, or it
    // would never take a theme's scalable icons.
    QIcon::themeName();
    QCoreApplication::setLibraryPaths({});
}

QtPluginsAside::~QtPluginsAside() { QCoreApplication::setLibraryPaths(paths_); }

void LoadGroupBoxFrames(const QWidget& window)
{
    // The style draws the whole frame, clipped to the one pixel.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        // The option a group box's frame is drawn with (QCommonStyle's CC_GroupBox).
        QStyleOptionFrame option;
        option.initFrom(box);
        box->style()->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, box);
    }
}
