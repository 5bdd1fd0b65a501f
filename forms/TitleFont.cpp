#include "TitleFont.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

// The face is picked here and named alone because a font named with a list of
// faces makes each font load ask fontconfig for the fallbacks of every face in it.
QString TitleFamily(const QStringList& installed)
{
    const QStringList wanted{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                             QStringLiteral("Nimbus Sans")};
    // A face that several foundries make is listed once for each, as "Name [foundry]".
    QStringList families = installed;
    for (QString& family : families) family = family.section(QStringLiteral(" ["), 0, 0);
    for (const QString& family : wanted)
        if (families.contains(family)) return family;
    return QStringLiteral("Noto Sans CJK JP");
}

QFont TitleFont(int pixels, bool italic)
{
    // The title block asks four times; the installed faces do not change
    // while the program runs.
    static const QString family = TitleFamily(QFontDatabase::families());
    QFont font(family);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}
