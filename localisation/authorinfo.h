#pragma once

#include <string_view>

// The project's own values, where the program shows an author, a school or
// translators: the project's name stands for all of them. Then its addresses
// and the texts that name the web site. Kept together so that they change in
// one place.
namespace AuthorInfo {

constexpr std::string_view Name = "The Orvantis contributors";
constexpr std::string_view School = "Orvantis";
constexpr std::string_view Email = "contributors@orvantis.example.org";
constexpr std::string_view HomePage = "https://orvantis.example.org/";
constexpr std::string_view SiteUrl = "https://orvantis.example.org/laboratorio/";

constexpr std::string_view EnglishTranslationCredit = "English version: the Orvantis contributors";
constexpr std::string_view FrenchTranslationCredit = "Version française: les contributeurs d'Orvantis";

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
