// The title block's face is Arial or, without it, a face drawn to Arial's
// measures, whichever the font database lists, also under a foundry's name.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "TitleFont.h"

namespace {

TEST(TitleFont, IsTheFirstInstalledOfArialAndItsLookAlikes)
{
    const QStringList wanted{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                             QStringLiteral("Nimbus Sans")};
    QString expected;
    for (const QString& family : wanted) {
        if (QFontDatabase::hasFamily(family)) {
            expected = family;
            break;
        }
    }
    if (expected.isEmpty()) GTEST_SKIP() << "none of Arial's faces is installed";
    for (const bool italic : {false, true}) {
        const QFont font = TitleFont(15, italic);
        EXPECT_EQ(font.family(), expected);
        const QString shown = QFontInfo(font).family();
        EXPECT_TRUE(shown.startsWith(expected)) << shown.toStdString();
        EXPECT_EQ(font.pixelSize(), 15);
        EXPECT_EQ(font.italic(), italic);
    }
}

}  // namespace
