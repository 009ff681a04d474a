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
    case Language::English:
        return translator.load(QStringLiteral(":/translations/orvantis_en.qm"));
    default:
        return false;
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
