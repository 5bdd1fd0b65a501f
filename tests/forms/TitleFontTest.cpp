// The title block's face is Arial or, without it, a face drawn to Arial's
// measures (Liberation Sans, made metric-compatible with Arial; URW's Nimbus
// Sans, Helvetica's clone, whose widths Arial shares), whichever the font
// database lists, also under a foundry's name; else the window font's face.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "TitleFont.h"

namespace {

TEST(TitleFont, IsTheFirstInstalledOfArialAndItsLookAlikes)
{
    const struct {
        const char* installed;  // as QFontDatabase::families() lists them, joined by '|'
        const char* family;
    } cases[] = {
        {"Arial|Liberation Sans|Nimbus Sans", "Arial"},
        {"Nimbus Sans|Liberation Sans|Arial", "Arial"},
        {"Nimbus Sans|Liberation Sans", "Liberation Sans"},
        // Debian 12 with the test set-up: Ghostscript's fonts-urw-base35, once per foundry.
        {"C059|DejaVu Sans|Nimbus Roman|Nimbus Sans [UKWN]|Nimbus Sans [URW]|Nimbus Sans "
         "Narrow|Noto Sans CJK JP",
         "Nimbus Sans"},
        {"Liberation Sans [1ASC]|Noto Sans CJK JP", "Liberation Sans"},
        // Faces of other widths are other families.
        {"Arial Narrow|Liberation Sans Narrow|Nimbus Sans Narrow|Noto Sans CJK JP",
         "Noto Sans CJK JP"},
        {"", "Noto Sans CJK JP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed);
        const QStringList installed =
            QString::fromUtf8(c.installed).split(u'|', Qt::SkipEmptyParts);
        EXPECT_EQ(TitleFamily(installed), QString::fromUtf8(c.family));
    }
}

// On this machine: the face chosen is one of those, and the one drawn.
TEST(TitleFont, IsDrawnInTheChosenFaceAtItsSize)
{
    const QStringList faces{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Nimbus Sans"), QStringLiteral("Noto Sans CJK JP")};
    for (const bool italic : {false, true}) {
        const QFont font = TitleFont(15, italic);
        EXPECT_TRUE(faces.contains(font.family())) << font.family().toStdString();
        EXPECT_EQ(font.family(), TitleFamily(QFontDatabase::families()));
        const QString shown = QFontInfo(font).family();
        EXPECT_TRUE(shown.startsWith(font.family())) << shown.toStdString();
        EXPECT_EQ(font.pixelSize(), 15);
        EXPECT_EQ(font.italic(), italic);
    }
}

}  // namespace
