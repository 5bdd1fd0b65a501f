#include "CatalogueTranslator.h"

#include <memory>

#include <QCoreApplication>

#include "Translation.h"

QString CatalogueTranslator::translate(const char* context, const char* sourceText, const char*,
                                       int) const
{
    if (!context || !sourceText) return {};
    const auto found = i18n::Find(language_, context, sourceText);
    // A null string sends Qt on to the next translator, and in the end to the source.
    return found ? QString::fromUtf8(found->data(), qsizetype(found->size())) : QString();
}

void UseLanguage(std::string_view language)
{
    static std::unique_ptr<CatalogueTranslator> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    i18n::Use(language);
    if (i18n::LanguageInUse() == i18n::SourceLanguage) return;
    installed = std::make_unique<CatalogueTranslator>(i18n::LanguageInUse());
    QCoreApplication::installTranslator(installed.get());
}
