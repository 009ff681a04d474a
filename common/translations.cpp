#include "translations.h"

#include "localisation/texttables.h"

#include <QLocale>
#include <QTranslator>

namespace Translations {

bool load(QTranslator &translator, std::uint8_t language)
{
    switch (language) {
    case Language::Italian:
        return translator.load(QStringLiteral(":/translations/orvantis_it.qm"));
    case Language::French:
        return translator.load(QStringLiteral(":/translations/orvantis_fr.qm"));
    default:
        // English, and every language loaded from a file: the source texts,
        // with the English plural forms ("1 anagram", "78 anagrams").
        return translator.load(QStringLiteral(":/translations/orvantis_en.qm"));
    }
}

QLocale numberLocale(std::uint8_t language)
{
    switch (language) {
    case Language::Italian:
        return QLocale(QLocale::Italian, QLocale::Italy);
    case Language::French:
        return QLocale(QLocale::French, QLocale::France);
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

} // namespace Translations
