// The report of a winding design that the window copies and prints: the
// inputs as typed with their units, the result block, the warnings only when
// there are any, and the methods with their sources.
#include <gtest/gtest.h>

#include <string>

#include "Translation.h"
#include "Utf8.h"
#include "WindingDesignReport.h"

namespace {

using sheet::Field;

// The temperature and the length unit are left unset, and the report still shows 20 °C and
// millimetres for them. By the expected texts, unit 1 of the inductance is μH and unit 2 of the
// frequency is MHz.
sheet::Fields WorkedExample(const char16_t* frequency)
{
    sheet::Fields fields;
    fields.Set(Field::former, u"20");
    fields.Set(Field::wire, u"0.8");
    fields.Set(Field::wireOuter, u"0.86");
    fields.Set(Field::inductance, u"10");
    fields.Set(Field::pitch, u"");
    fields.Set(Field::frequency, frequency);
    fields.Set(Field::mounting, u"grounded");
    fields.Set(Field::formerPermittivity, u"ptfe");
    fields.SetUnit(Field::inductanceUnit, 1);
    fields.SetUnit(Field::frequencyUnit, 2);
    return fields;
}

std::string ReportOf(const sheet::Fields& fields)
{
    const sheet::WindingAnswer answer = sheet::Winding(fields);
    return ToUtf8(
        sheet::DesignReportText(u"coil.spirelo-coil", sheet::DesignOf(fields, answer), answer));
}

TEST(WindingDesignReport, HoldsTheInputsTheResultsTheWarningsAndTheMethods)
{
    const std::string report = ReportOf(WorkedExample(u"20"));
    const sheet::WindingAnswer answer = sheet::Winding(WorkedExample(u"20"));
    // Each part is searched for from the start of the report, so it fixes the order and line
    // breaks within itself, not its place among the others. At 20 MHz the coil is above a third of
    // its self-resonance, which brings in the warning.
    const char* const parts[] = {
        "coil.spirelo-coil\n\n[入力]\nボビンの直径: 20 mm\nボビンの材質: PTFE\n線径: 0.8 "
        "mm\n仕上がり外径: 0.86 mm\n"
        "求めるもの: インダクタンスから巻き数を求める\n目標のインダクタンス: 10 μH\nピッチ: "
        "密巻き\n"
        "使用周波数: 20 MHz\n線の温度: 20 °C\n取り付け: 一端を接地\n\n[計算結果]\n巻数: 29 回\n",
        "\n\n[注意]\n※ 使用周波数が自己共振周波数の 3 分の 1 を超えています。",
        "\n\n[手法と出典]\n電流シートのインダクタンス: 長岡係数",
        "交流抵抗と Q: Arnold の近接効果 (検算は Medhurst の係数) (A. H. M. Arnold, J. IEE, 1951;",
        "D. W. Knight, The self-resonance and self-capacitance of solenoid coils, 2016)\n",
    };
    for (const char* part : parts)
        EXPECT_NE(report.find(part), std::string::npos) << part << "\nin\n" << report;
    // The whole result block has to appear unchanged, with one empty line before the warnings.
    EXPECT_NE(report.find(ToUtf8(sheet::WindingBlock(answer)) + "\n\n[注意]"), std::string::npos)
        << report;
}

TEST(WindingDesignReport, LeavesOutTheWarningsWhenThereAreNone)
{
    // An empty frequency is printed as none and gives no warning; the methods still follow after
    // one empty line.
    const std::string report = ReportOf(WorkedExample(u""));
    EXPECT_EQ(report.find("[注意]"), std::string::npos) << report;
    EXPECT_NE(report.find("使用周波数: なし\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\n\n[手法と出典]\n"), std::string::npos) << report;
}

TEST(WindingDesignReport, SpeaksTheLanguageInUse)
{
    const i18n::LanguageScope english("en");
    const std::string report = ReportOf(WorkedExample(u"7"));
    EXPECT_NE(report.find("[Inputs]\nFormer diameter: 20 mm\n"), std::string::npos) << report;
    EXPECT_NE(report.find("[Methods and sources]\n"), std::string::npos) << report;
    // Kana and kanji up to U+9FFF start with the UTF-8 bytes E3 to E9. Continuation bytes end at
    // BF, and μ, ° and Ω start with CE or C2, so they pass. The unsigned type matters, since a
    // signed char would make these bytes negative.
    for (const unsigned char c : report)
        EXPECT_FALSE(c >= 0xE3 && c <= 0xE9) << report;  // no kana or kanji
}

}  // namespace
