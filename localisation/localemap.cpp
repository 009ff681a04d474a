/*
 * Maps the user's locale to a start language through one table of 41 Windows locale identifiers,
 * each paired with its POSIX language_REGION name. A POSIX name is first cut down to language and
 * region. It is then matched by name and by the traditional-sort modifier to give an identifier.
 * LanguageFromLocale looks that identifier up and falls back to the caller's initial language.
 */
#include "localemap.h"

#include "texttables.h"

#include <algorithm>
#include <array>

namespace {

struct KnownLocale
{
    std::uint32_t lcid;
    // Only the Spanish traditional-sort entry carries an "@" modifier.
    std::string_view name; // language_REGION
    std::uint8_t language;
};

constexpr std::array<KnownLocale, 41> KnownLocales = {{
    {0x0407, "de_DE", Language::German},
    {0x0807, "de_CH", Language::German},
    {0x0C07, "de_AT", Language::German},
    {0x1007, "de_LU", Language::German},
    {0x1407, "de_LI", Language::German},
    {0x0409, "en_US", Language::English},
    {0x0809, "en_GB", Language::English},
    {0x0C09, "en_AU", Language::English},
    {0x1009, "en_CA", Language::English},
    {0x1409, "en_NZ", Language::English},
    {0x1809, "en_IE", Language::English},
    {0x1C09, "en_ZA", Language::English},
    {0x040A, "es_ES@traditional", Language::Spanish},
    {0x080A, "es_MX", Language::Spanish},
    {0x0C0A, "es_ES", Language::Spanish},
    {0x100A, "es_GT", Language::Spanish},
    {0x140A, "es_CR", Language::Spanish},
    {0x180A, "es_PA", Language::Spanish},
    {0x1C0A, "es_DO", Language::Spanish},
    {0x200A, "es_VE", Language::Spanish},
    {0x240A, "es_CO", Language::Spanish},
    {0x280A, "es_PE", Language::Spanish},
    {0x2C0A, "es_AR", Language::Spanish},
    {0x300A, "es_EC", Language::Spanish},
    {0x340A, "es_CL", Language::Spanish},
    {0x380A, "es_UY", Language::Spanish},
    {0x3C0A, "es_PY", Language::Spanish},
    {0x400A, "es_BO", Language::Spanish},
    {0x440A, "es_SV", Language::Spanish},
    {0x480A, "es_HN", Language::Spanish},
    {0x4C0A, "es_NI", Language::Spanish},
    {0x500A, "es_PR", Language::Spanish},
    {0x040C, "fr_FR", Language::French},
    {0x080C, "fr_BE", Language::French},
    {0x0C0C, "fr_CA", Language::French},
    {0x100C, "fr_CH", Language::French},
    {0x140C, "fr_LU", Language::French},
    {0x0410, "it_IT", Language::Italian},
    {0x0810, "it_CH", Language::Italian},
    {0x0416, "pt_BR", Language::Portuguese},
    {0x0816, "pt_PT", Language::Portuguese},
}};

// "it_CH.UTF-8@euro" -> "it_CH"; a "@traditional" modifier is kept because it
// selects the traditional Spanish sort.
std::string_view languageAndRegion(std::string_view name, bool &traditional)
{
    const auto at = name.find('@');
    traditional = at != std::string_view::npos && name.substr(at + 1) == "traditional";
    // npos for a missing '.' or '@' makes min pick the other one. So "pt_PT@euro" gives "pt_PT"
    // and "it_CH.UTF-8@euro" gives "it_CH", and with neither mark substr keeps the whole name.
    name = name.substr(0, std::min(name.find('.'), at));
    return name;
}

} // namespace

std::optional<std::uint8_t> languageForLcid(std::uint32_t lcid)
{
    // A linear scan in which the first match wins; no identifier appears twice in the table.
    for (const auto &known : KnownLocales) {
        if (known.lcid == lcid)
            return known.language;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> lcidForLocaleName(std::string_view posixName)
{
    bool traditional = false;
    const auto pair = languageAndRegion(posixName, traditional);
    for (const auto &known : KnownLocales) {
        // The table's names are split the same way. So "es_ES@traditional" matches only an input
        // with the traditional modifier, plain "es_ES" matches only one without it, and the two
        // give different identifiers.
        const bool knownTraditional = known.name.ends_with("@traditional");
        const auto knownPair = known.name.substr(0, known.name.find('@'));
        if (knownPair == pair && knownTraditional == traditional)
            return known.lcid;
    }
    return std::nullopt;
}

std::uint8_t LanguageFromLocale(std::optional<std::uint32_t> lcid, std::uint8_t initial)
{
    // A missing identifier and an unknown one both give initial.
    if (!lcid)
        return initial;
    return languageForLcid(*lcid).value_or(initial);
}
