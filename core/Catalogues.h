#pragma once
// The translation catalogues, generated at build time from
// translations/spirelo_<code>.ts by tools/catalogue_table: for each language,
// its finished translations sorted by context and then by source (bytewise).

#include <cstddef>
#include <span>
#include <string_view>

namespace i18n::catalogue {

struct Entry {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

struct Catalogue {
    std::string_view language;
    std::span<const Entry> entries;
};

extern const std::span<const Catalogue> Catalogues;

}  // namespace i18n::catalogue
