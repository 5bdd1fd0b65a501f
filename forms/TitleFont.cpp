#include "TitleFont.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

// The face is picked here and named alone because a font named with a list of
// faces makes each font load ask fontconfig for the fallbacks of every face in it.
QString TitleFamily()
{
    const QStringList wanted{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                             QStringLiteral("Nimbus Sans")};
    // A face that several foundries make is listed once for each, as "Name [foundry]".
    QStringList installed = QFontDatabase::families();
    for (QString& family : installed) family = family.section(QStringLiteral(" ["), 0, 0);
    for (const QString& family : wanted)
        if (installed.contains(family)) return family;
    return QStringLiteral("Noto Sans CJK JP");
}

}  // namespace

QFont TitleFont(int pixels, bool italic)
{
    // The title block asks four times; the installed faces do not change
    // while the program runs.
    static const QString family = TitleFamily();
    QFont font(family);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}
