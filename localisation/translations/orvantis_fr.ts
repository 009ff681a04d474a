<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orvantis analysis: counting and listing groupings, Pascal&apos;s triangle and a calculator.</source>
        <translation>Calcul orvantis : compter et énumérer des groupements, le triangle de Pascal et une calculatrice.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et termine.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Affiche la version du logiciel et termine.</translation>
    </message>
    <message>
        <source>Starts in LANGUAGE, whatever the locale and the settings say: it (Italian), en (English) or fr (French).</source>
        <translation>Démarre dans la LANGUE donnée, quoi que disent la locale et les réglages : it (italien), en (anglais) ou fr (français).</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>The program takes no argument &quot;%1&quot;.</source>
        <translation>Le logiciel n&apos;accepte pas l&apos;argument « %1 ».</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: the languages are it, en and fr.</source>
        <translation>Langue inconnue « %1 » : les langues sont it, en et fr.</translation>
    </message>
    <message>
        <source>&quot;%1 --help&quot; lists the options.</source>
        <translation>« %1 --help » énumère les options.</translation>
    </message>
</context>
<context>
    <name>ExplanationPanel</name>
    <message>
        <source>Where the marked grouping stands</source>
        <translation>Où se trouve le groupement marqué</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Position, from 1 to %1</source>
        <translation>Position, de 1 à %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A position is written in digits only.</source>
        <translation>Une position s&apos;écrit seulement avec des chiffres.</translation>
    </message>
    <message>
        <source>The positions run from 1 to %1.</source>
        <translation>Les positions vont de 1 à %1.</translation>
    </message>
</context>
<context>
    <name>GroupingSource</name>
    <message>
        <source>Position or grouping:</source>
        <translation>Position ou groupement :</translation>
    </message>
    <message>
        <source>Grouping, in %1</source>
        <translation>Groupement, avec %1</translation>
    </message>
    <message>
        <source>Type a position or a grouping.</source>
        <translation>Tapez une position ou un groupement.</translation>
    </message>
    <message>
        <source>the letters A to %1</source>
        <translation>les lettres de A à %1</translation>
    </message>
    <message>
        <source>the digits 1 to %1</source>
        <translation>les chiffres de 1 à %1</translation>
    </message>
    <message>
        <source>the initials %1 or the numbers 1 to %2</source>
        <translation>les initiales %1 ou les numéros de 1 à %2</translation>
    </message>
    <message>
        <source>“%1” is not one of the symbols: use %2.</source>
        <translation>« %1 » n&apos;est pas un des symboles : utilisez %2.</translation>
    </message>
    <message>
        <source>“%1” lies beyond the %2 elements: use %3.</source>
        <translation>« %1 » dépasse les %2 éléments : utilisez %3.</translation>
    </message>
    <message numerus="yes">
        <source>A grouping of this kind holds %n element(s), not %1.</source>
        <translation>
            <numerusform>Un groupement de ce type a %n élément, pas %1.</numerusform>
            <numerusform>Un groupement de ce type a %n éléments, pas %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” comes twice, and this kind takes each element at most once.</source>
        <translation>« %1 » vient deux fois, et ce type prend chaque élément au plus une fois.</translation>
    </message>
    <message>
        <source>A combination is written with its elements in order: %1.</source>
        <translation>Une combinaison s&apos;écrit avec ses éléments dans l&apos;ordre : %1.</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>This computer has no e-mail program set up to write to %1.</source>
        <translation>Aucun logiciel de messagerie n&apos;est configuré sur cet ordinateur pour écrire à %1.</translation>
    </message>
    <message>
        <source>This computer has no web browser set up to open %1.</source>
        <translation>Aucun navigateur web n&apos;est configuré sur cet ordinateur pour ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>ListingBrowser</name>
    <message>
        <source>Where is it?</source>
        <translation>Où est-il ?</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>Aller à…</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Hide the explanation</source>
        <translation>Masquer l&apos;explication</translation>
    </message>
    <message>
        <source>entry %1 of %2</source>
        <translation>groupement %1 sur %2</translation>
    </message>
    <message>
        <source>entries %1–%2 of %3</source>
        <translation>groupements %1 à %2 sur %3</translation>
    </message>
    <message>
        <source>Shapes in the colour marks</source>
        <translation>Formes dans les marques de couleur</translation>
    </message>
</context>
<context>
    <name>ListingView</name>
    <message>
        <source>Groupings listed</source>
        <translation>Groupements listés</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
</context>
<context>
    <name>PicturePrinter</name>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>PictureSaver</name>
    <message>
        <source>The folder %1 cannot be written, so the picture was not saved. Choose another folder.</source>
        <translation>Le dossier %1 n&apos;est pas accessible en écriture, l&apos;image n&apos;a donc pas été enregistrée. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2. An earlier file of that name is left as it was.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1&#xa0;: %2. Un fichier antérieur de ce nom reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après « %1 ».</translation>
    </message>
</context>
<context>
    <name>RankWording</name>
    <message>
        <source>%1: %2 before it</source>
        <translation>%1 : %2 avant lui</translation>
    </message>
    <message>
        <source>%1 to %2: %3 = %4 before it</source>
        <translation>de %1 à %2 : %3 = %4 avant lui</translation>
    </message>
    <message>
        <source>nothing comes before %1: it is number 1 of %2</source>
        <translation>aucun groupement ne précède %1 : c&apos;est le numéro 1 sur %2</translation>
    </message>
    <message>
        <source>so %1 is number %2 of %3</source>
        <translation>donc %1 est le numéro %2 sur %3</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands for %2! = %3 arrangements, one for each order of its elements:</source>
        <translation>
            <numerusform>%1 représente %2! = %3 arrangement, un pour chaque ordre de ses éléments :</numerusform>
            <numerusform>%1 représente %2! = %3 arrangements, un pour chaque ordre de ses éléments :</numerusform>
        </translation>
    </message>
    <message>
        <source>so there are %1 times as many arrangements as combinations</source>
        <translation>donc il y a %1 fois plus d&apos;arrangements que de combinaisons</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands for %2 arrangements with repetition, one for each distinct order of its elements:</source>
        <translation>
            <numerusform>%1 représente %2 arrangement avec répétition, un pour chaque ordre différent de ses éléments :</numerusform>
            <numerusform>%1 représente %2 arrangements avec répétition, un pour chaque ordre différent de ses éléments :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCalcola</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Effacer le dernier caractère</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarithme</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentielle</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <source>Open bracket</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Close bracket</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Valeur absolue</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Divisé par</translation>
    </message>
    <message>
        <source>Add to memory</source>
        <translation>Ajouter à la mémoire</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Subtract from memory</source>
        <translation>Soustraire de la mémoire</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Clear memory</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Point décimal</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Memory: %1</source>
        <translation>Mémoire : %1</translation>
    </message>
</context>
<context>
    <name>Tbinomio</name>
    <message>
        <source>Drawing mode</source>
        <translation>Mode du dessin</translation>
    </message>
    <message>
        <source>Exponent n</source>
        <translation>Exposant n</translation>
    </message>
    <message>
        <source>Change n</source>
        <translation>Changer n</translation>
    </message>
    <message>
        <source>Term k</source>
        <translation>Terme k</translation>
    </message>
    <message>
        <source>Change k</source>
        <translation>Changer k</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>binomial</source>
        <translation>binôme</translation>
    </message>
</context>
<context>
    <name>Tcombina</name>
    <message>
        <source>Kind of grouping</source>
        <translation>Type de groupement</translation>
    </message>
    <message>
        <source>Element set</source>
        <translation>Ensemble des éléments</translation>
    </message>
    <message>
        <source>Number of elements n</source>
        <translation>Nombre d&apos;éléments n</translation>
    </message>
    <message>
        <source>Change n</source>
        <translation>Changer n</translation>
    </message>
    <message>
        <source>Class k</source>
        <translation>Classe k</translation>
    </message>
    <message>
        <source>Change k</source>
        <translation>Changer k</translation>
    </message>
    <message>
        <source>List the groupings</source>
        <translation>Lister les groupements</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
</TS>
