#pragma once
// The windows' side of the program's translations: Qt asks every installed
// translator for the texts of the forms and of tr(), and this one answers from
// the same catalogues the Qt-free code reads (core/Translation.h), so that a
// text is translated once for both.

#include <string_view>

#include <QTranslator>

class CatalogueTranslator : public QTranslator {
public:
    explicit CatalogueTranslator(std::string_view language) : language_(language) {}

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    std::string_view language_;
};

// Makes language (one of i18n::Languages()) the language of every text shown
// from now on, in the windows and outside Qt. Windows made before keep theirs.
void UseLanguage(std::string_view language);
