/*
 * Picks the help viewer's table of its own words by language. The three tables are function-local
 * statics, built once on the first call and kept for the program's life, so the reference returned
 * stays valid after the call. Any language other than Italian and French, a loaded one included,
 * gets the English table.
 */
#include "helpviewertexts.h"

#include "localisation/texttables.h"

const HelpViewerTexts &helpViewerTexts(std::uint8_t language)
{
    // Each table fills the fields of HelpViewerTexts by position, so a sentence added, dropped or
    // moved in one table shifts every later field of that table. Each sentence keeps the same %1
    // and %2 places in all three tables.
    static const HelpViewerTexts italian {
        "Indietro (Alt+Sinistra)", "Avanti (Alt+Destra)", "Indice (Alt+Home)", "Cerca nella guida (Ctrl+F)", "«%1»",
        "Ricerca: %1", "Pagine che contengono %1: %2", "Nessuna pagina contiene %1.",
        "Il file della guida \"%1\" non si trova nella cartella di lavoro.",
        "La guida non contiene l'argomento %1.",
        "Il file della guida \"%1\" non si può leggere.",
        "Il file della guida \"%1\" supera %2 MB e non viene aperto.",
        "Non aperto: %1. Si aprono solo le pagine della guida, le pagine web e gli indirizzi e-mail.",
        "Questa pagina è annidata troppo in profondità: una parte è mostrata senza la sua struttura.",
        "Questa pagina è troppo lunga: se ne mostra solo l'inizio.",
    };
    // Also the fallback below. Its quoted form uses typographic double quotes, while Italian and
    // French use guillemets, the French with spaces inside.
    static const HelpViewerTexts english {
        "Back (Alt+Left)", "Forward (Alt+Right)", "Contents (Alt+Home)", "Search the help (Ctrl+F)", "“%1”",
        "Search: %1", "Pages that contain %1: %2", "No page contains %1.",
        "The help file \"%1\" is not in the working folder.",
        "The help has no topic %1.",
        "The help file \"%1\" cannot be read.",
        "The help file \"%1\" is larger than %2 MB and is not opened.",
        "Not opened: %1. Only pages of this help, web pages and e-mail addresses are opened.",
        "This page is nested too deeply: part of it is shown without its structure.",
        "This page is too long: only its beginning is shown.",
    };
    static const HelpViewerTexts french {
        "Précédent (Alt+Gauche)", "Suivant (Alt+Droite)", "Sommaire (Alt+Début)", "Rechercher dans l'aide (Ctrl+F)", "« %1 »",
        "Recherche : %1", "Pages qui contiennent %1 : %2", "Aucune page ne contient %1.",
        "Le fichier d'aide \"%1\" est introuvable dans le dossier de travail.",
        "L'aide ne contient pas le sujet %1.",
        "Le fichier d'aide \"%1\" ne peut pas être lu.",
        "Le fichier d'aide \"%1\" dépasse %2 Mo et n'est pas ouvert.",
        "Non ouvert : %1. Seules les pages de cette aide, les pages web et les adresses e-mail s'ouvrent.",
        "Cette page est trop imbriquée : une partie est affichée sans sa structure.",
        "Cette page est trop longue : seul son début est affiché.",
    };
    // Only two values are matched; every other value, English among them, returns the English
    // table.
    switch (language) {
    case Language::Italian:
        return italian;
    case Language::French:
        return french;
    default:
        return english;
    }
}
