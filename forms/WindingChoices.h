#pragma once
// The entries of the winding window's lists and the text the sheet reads for
// each, for every page of the window that has the list.

#include <iterator>
#include <string_view>

#include <QCoreApplication>

struct WindingChoice {
    const char* text;  // translated in the winding window's context
    std::u16string_view field;
};

// The enamel grades; a page that takes a typed overall diameter adds an entry
// of its own.
inline constexpr WindingChoice kEnamelGrades[] = {
    {QT_TRANSLATE_NOOP("TWindingForm", "なし (裸線)"), u"none"},
    {QT_TRANSLATE_NOOP("TWindingForm", "1種"), u"grade1"},
    {QT_TRANSLATE_NOOP("TWindingForm", "2種"), u"grade2"},
    {QT_TRANSLATE_NOOP("TWindingForm", "3種"), u"grade3"},
};
inline constexpr int kInitialEnamelGrade = 1;

// The former's materials; the last entry has the permittivity typed.
inline constexpr WindingChoice kFormerMaterials[] = {
    {QT_TRANSLATE_NOOP("TWindingForm", "空気 (自立巻き)"), u"air"},
    {QT_TRANSLATE_NOOP("TWindingForm", "PTFE"), u"ptfe"},
    {QT_TRANSLATE_NOOP("TWindingForm", "ポリエチレン"), u"polyethylene"},
    {QT_TRANSLATE_NOOP("TWindingForm", "ポリスチレン"), u"polystyrene"},
    {QT_TRANSLATE_NOOP("TWindingForm", "比誘電率を入力"), u""},
};
inline constexpr int kTypedPermittivity = int(std::size(kFormerMaterials)) - 1;

inline constexpr WindingChoice kMountings[] = {
    {QT_TRANSLATE_NOOP("TWindingForm", "両端を回路に接続"), u"free"},
    {QT_TRANSLATE_NOOP("TWindingForm", "一端を接地"), u"grounded"},
};

// The entry's text in the language in use.
inline QString ChoiceText(const WindingChoice& choice)
{
    return QCoreApplication::translate("TWindingForm", choice.text);
}
