#include "Drawings.h"

QPixmap SolenoidDiagram()
{
    QPixmap pixmap(219, 150);
    pixmap.fill(Qt::white);
    return pixmap;
}

QPixmap SquareCoilDiagram()
{
    QPixmap pixmap(209, 150);
    pixmap.fill(Qt::white);
    return pixmap;
}

QIcon ApplicationIcon()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::white);
    return QIcon(pixmap);
}
