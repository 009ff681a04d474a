#pragma once

#include <string_view>

// The author's own values: name, school, addresses and the texts that name
// the web site and the translators. Kept together so that they change in one
// place.
namespace AuthorInfo {

constexpr std::string_view Name = "Elena Varesco";
constexpr std::string_view School = "Liceo Scientifico \"G. Peano\" - Orvieto";
constexpr std::string_view Email = "elena.varesco@orvantis.example.org";
constexpr std::string_view HomePage = "https://orvantis.example.org/";
constexpr std::string_view SiteUrl = "https://orvantis.example.org/laboratorio/";

constexpr std::string_view EnglishTranslationCredit = "English version: Daniel Hart";
constexpr std::string_view FrenchTranslationCredit = "Version française: Claire Morel";

constexpr std::string_view SiteNameItalian = "Laboratorio Orvantis";
constexpr std::string_view SiteNameEnglish = "Orvantis Laboratory";
constexpr std::string_view SiteNameFrench = "Laboratoire Orvantis";
constexpr std::string_view SiteDescriptionItalian = "Programmi didattici di matematica per la scuola";
constexpr std::string_view SiteDescriptionEnglish = "Educational mathematics programs for schools";
constexpr std::string_view SiteDescriptionFrench = "Logiciels éducatifs de mathématiques pour l'école";

// The site's abbreviation, its first letter the accelerator.
constexpr std::string_view SiteMenuItalian = "&LO Home page";
constexpr std::string_view SiteMenuEnglish = "&LO Home page";
constexpr std::string_view SiteMenuFrench = "&LO Accueil";

} // namespace AuthorInfo
