<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnagramSource</name>
    <message numerus="yes">
        <source>%1 anagrams</source>
        <translation>
            <numerusform>%1 anagramme</numerusform>
            <numerusform>%1 anagrammes</numerusform>
        </translation>
    </message>
    <message>
        <source>Position or anagram:</source>
        <translation>Position ou anagramme :</translation>
    </message>
    <message>
        <source>Anagram, in %1</source>
        <translation>Anagramme, avec %1</translation>
    </message>
    <message>
        <source>Type a position or an anagram.</source>
        <translation>Tapez une position ou une anagramme.</translation>
    </message>
    <message>
        <source>the letters %1</source>
        <translation>les lettres %1</translation>
    </message>
    <message>
        <source>the digits %1</source>
        <translation>les chiffres %1</translation>
    </message>
    <message>
        <source>the initials %1 or the numbers %2</source>
        <translation>les initiales %1 ou les numéros %2</translation>
    </message>
    <message>
        <source>“%1” is not one of the symbols: use %2.</source>
        <translation>« %1 » n&apos;est pas un des symboles : utilisez %2.</translation>
    </message>
    <message numerus="yes">
        <source>An anagram holds %n letter(s), not %1.</source>
        <translation>
            <numerusform>Une anagramme a %n lettre, pas %1.</numerusform>
            <numerusform>Une anagramme a %n lettres, pas %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An anagram holds %n symbol(s), not %1.</source>
        <translation>
            <numerusform>Une anagramme a %n symbole, pas %1.</numerusform>
            <numerusform>Une anagramme a %n symboles, pas %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” comes at most %n time(s) in an anagram.</source>
        <translation>
            <numerusform>« %1 » figure au plus %n fois dans une anagramme.</numerusform>
            <numerusform>« %1 » figure au plus %n fois dans une anagramme.</numerusform>
        </translation>
    </message>
    <message>
        <source>anagrams</source>
        <translation>anagrammes</translation>
    </message>
    <message>
        <source>anagram %1 of %2</source>
        <translation>anagramme %1 sur %2</translation>
    </message>
    <message>
        <source>anagrams %1–%2 of %3</source>
        <translation>anagrammes %1 à %2 sur %3</translation>
    </message>
</context>
<context>
    <name>AnagramWindow</name>
    <message>
        <source>What to arrange</source>
        <translation>Ce que l&apos;on arrange</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Element set</source>
        <translation>Ensemble des éléments</translation>
    </message>
    <message>
        <source>List the anagrams</source>
        <translation>Lister les anagrammes</translation>
    </message>
    <message>
        <source>Anagrams listed</source>
        <translation>Anagrammes listées</translation>
    </message>
    <message>
        <source>Where the marked anagram stands</source>
        <translation>Où se trouve l&apos;anagramme marquée</translation>
    </message>
    <message>
        <source>Anagrams</source>
        <translation>Anagrammes</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>un mot</translation>
    </message>
    <message>
        <source>counted symbols</source>
        <translation>symboles comptés</translation>
    </message>
    <message>
        <source>e.g. MISSISSIPPI</source>
        <translation>p. ex. MISSISSIPPI</translation>
    </message>
    <message>
        <source>a word, or symbols each counted</source>
        <translation>un mot, ou des symboles comptés chacun</translation>
    </message>
    <message>
        <source>a word of 2 to 12 letters</source>
        <translation>un mot de 2 à 12 lettres</translation>
    </message>
    <message>
        <source>how many times the symbol occurs</source>
        <translation>combien de fois figure le symbole</translation>
    </message>
    <message>
        <source>The arrangements of a word with repeated letters</source>
        <translation>Les permutations d&apos;un mot aux lettres répétées</translation>
    </message>
    <message>
        <source>anagrams</source>
        <translation>anagrammes</translation>
    </message>
    <message>
        <source>How many times %1 occurs</source>
        <translation>Combien de fois figure %1</translation>
    </message>
    <message>
        <source>Change how many times %1 occurs</source>
        <translation>Changer combien de fois figure %1</translation>
    </message>
    <message>
        <source>Type a word of 2 to 12 letters.</source>
        <translation>Tapez un mot de 2 à 12 lettres.</translation>
    </message>
    <message>
        <source>“%1” is a digit: a word has letters only.</source>
        <translation>« %1 » est un chiffre : un mot n&apos;a que des lettres.</translation>
    </message>
    <message>
        <source>A word has no blanks in it.</source>
        <translation>Un mot n&apos;a pas d&apos;espaces.</translation>
    </message>
    <message>
        <source>“%1” is not a letter.</source>
        <translation>« %1 » n&apos;est pas une lettre.</translation>
    </message>
    <message>
        <source>A word has 2 to 12 letters, not %1.</source>
        <translation>Un mot a de 2 à 12 lettres, pas %1.</translation>
    </message>
    <message>
        <source>The counts add up to %1: they must add up to 2 to 12.</source>
        <translation>Les nombres font %1 en tout : ils doivent faire de 2 à 12.</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <translation>Mot : %1</translation>
    </message>
    <message>
        <source>Symbols: %1</source>
        <translation>Symboles : %1</translation>
    </message>
    <message numerus="yes">
        <source>the first %n anagram(s)</source>
        <translation>
            <numerusform>la première anagramme</numerusform>
            <numerusform>les %n premières anagrammes</numerusform>
        </translation>
    </message>
    <message>
        <source>Rub out the labels</source>
        <translation>Effacer les étiquettes</translation>
    </message>
</context>
<context>
    <name>BinomialWindow</name>
    <message>
        <source>Pascal&apos;s triangle</source>
        <translation>Triangle de Pascal</translation>
    </message>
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
    <name>CalculatorWindow</name>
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
    <name>CombinatoricsWindow</name>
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
    <message>
        <source>Followed by KIND N K FILE: writes every grouping of kind KIND with N elements (1 to 6) in class K to FILE, one a line, and ends; a FILE ending in .csv gets their positions too. The kinds: 0 simple arrangements, 1 arrangements with repetition, 2 permutations (K = N), 3 permutations with repetition (K = N), 4 simple combinations, 5 combinations with repetition.</source>
        <translation>Suivi de KIND N K FILE : écrit dans FILE tous les groupements du type KIND de N éléments (de 1 à 6) de classe K, un par ligne, et termine ; un FILE qui finit par .csv reçoit aussi leurs positions. Les types : 0 arrangements simples, 1 arrangements avec répétition, 2 permutations (K = N), 3 permutations avec répétition (K = N), 4 combinaisons simples, 5 combinaisons avec répétition.</translation>
    </message>
    <message>
        <source>--export takes four arguments: KIND N K FILE.</source>
        <translation>--export demande quatre arguments : KIND N K FILE.</translation>
    </message>
    <message>
        <source>KIND is the number of a kind, from 0 to 5, not &quot;%1&quot;.</source>
        <translation>KIND est le numéro d&apos;un type, de 0 à 5, et non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>N is the number of elements, from 1 to 6, not &quot;%1&quot;.</source>
        <translation>N est le nombre d&apos;éléments, de 1 à 6, et non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A permutation takes all N elements: K is %1, not &quot;%2&quot;.</source>
        <translation>Une permutation prend les N éléments : K vaut %1, et non &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>K is the class, from 1 to %1 for this kind and N = %2, not &quot;%3&quot;.</source>
        <translation>K est la classe, de 1 à %1 pour ce type et N = %2, et non &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>FILE is empty: name the file to write.</source>
        <translation>FILE est vide : nommez le fichier à écrire.</translation>
    </message>
    <message>
        <source>Writing %1 bytes to %2.</source>
        <translation>Écriture de %1 octets dans %2.</translation>
    </message>
</context>
<context>
    <name>CountingTreeView</name>
    <message>
        <source>Counting tree</source>
        <translation>Arbre du dénombrement</translation>
    </message>
    <message>
        <source>Open the branch</source>
        <translation>Ouvrir la branche</translation>
    </message>
    <message>
        <source>Show the elements already used</source>
        <translation>Montrer les éléments déjà utilisés</translation>
    </message>
    <message>
        <source>Combinations through arrangements</source>
        <translation>Combinaisons à travers les arrangements</translation>
    </message>
    <message>
        <source>Close the branch</source>
        <translation>Fermer la branche</translation>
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
    <message numerus="yes">
        <source>%1 groupings</source>
        <translation>
            <numerusform>%1 groupement</numerusform>
            <numerusform>%1 groupements</numerusform>
        </translation>
    </message>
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
    <message>
        <source>groupings-%1-%2-%3</source>
        <translation>groupements-%1-%2-%3</translation>
    </message>
</context>
<context>
    <name>GuideTexts</name>
    <message>
        <source>Does each answer fill one place for each of the n elements, or some other number p of places?</source>
        <translation>Chaque réponse a-t-elle une place pour chacun des n éléments, ou un autre nombre r de places ?</translation>
    </message>
    <message>
        <source>Does the order matter?</source>
        <translation>L&apos;ordre compte-t-il ?</translation>
    </message>
    <message>
        <source>May an element be used more than once in the same answer?</source>
        <translation>Un élément peut-il servir plus d&apos;une fois dans la même réponse ?</translation>
    </message>
    <message>
        <source>Are some of the elements alike, so that swapping them changes nothing?</source>
        <translation>Certains éléments sont-ils identiques, de sorte que les échanger ne change rien ?</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Alike elements</source>
        <translation>Éléments identiques</translation>
    </message>
    <message>
        <source>The swap test: swap two elements of one answer. AB and BA: the same answer or two?</source>
        <translation>Le test de l&apos;échange : échangez deux éléments d&apos;une réponse. AB et BA : la même réponse ou deux ?</translation>
    </message>
    <message>
        <source>n places, one for each element</source>
        <translation>n places, une pour chaque élément</translation>
    </message>
    <message>
        <source>p places, another number</source>
        <translation>r places, un autre nombre</translation>
    </message>
    <message>
        <source>Two answers: the order matters</source>
        <translation>Deux réponses : l&apos;ordre compte</translation>
    </message>
    <message>
        <source>The same answer: the order does not matter</source>
        <translation>La même réponse : l&apos;ordre ne compte pas</translation>
    </message>
    <message>
        <source>Yes, an element may come back</source>
        <translation>Oui, un élément peut revenir</translation>
    </message>
    <message>
        <source>No, each element at most once</source>
        <translation>Non, chaque élément une fois au plus</translation>
    </message>
    <message>
        <source>Yes, some are alike</source>
        <translation>Oui, certains sont identiques</translation>
    </message>
    <message>
        <source>No, each can be told apart</source>
        <translation>Non, tous se distinguent</translation>
    </message>
    <message>
        <source>For example: 5 people on 5 seats in a row; a die rolled 6 times.</source>
        <translation>Par exemple : 5 personnes sur 5 chaises en rang ; un dé lancé 6 fois.</translation>
    </message>
    <message>
        <source>For example: a podium of 3 steps for 8 runners; a PIN of 4 digits, each from 10.</source>
        <translation>Par exemple : un podium de 3 marches pour 8 coureurs ; un code PIN de 4 chiffres, chacun parmi 10.</translation>
    </message>
    <message>
        <source>For example: gold for Ann and silver for Ben is not silver for Ann and gold for Ben.</source>
        <translation>Par exemple : l&apos;or pour Anne et l&apos;argent pour Bruno, ce n&apos;est pas l&apos;argent pour Anne et l&apos;or pour Bruno.</translation>
    </message>
    <message>
        <source>For example: Ann shaking hands with Ben is Ben shaking hands with Ann.</source>
        <translation>Par exemple : Anne qui serre la main de Bruno, c&apos;est Bruno qui serre la main d&apos;Anne.</translation>
    </message>
    <message>
        <source>For example: the digits of a PIN, 7 0 7 7.</source>
        <translation>Par exemple : les chiffres d&apos;un code PIN, 7 0 7 7.</translation>
    </message>
    <message>
        <source>For example: a runner stands on one step of the podium only.</source>
        <translation>Par exemple : un coureur ne monte que sur une marche du podium.</translation>
    </message>
    <message>
        <source>For example: the four S of MISSISSIPPI; 3 red flags that look the same.</source>
        <translation>Par exemple : les quatre S de MISSISSIPPI ; 3 drapeaux rouges qui se ressemblent.</translation>
    </message>
    <message>
        <source>For example: 8 different books on a shelf.</source>
        <translation>Par exemple : 8 livres différents sur une étagère.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Simple arrangements</source>
        <translation>Arrangements sans répétition</translation>
    </message>
    <message>
        <source>Arrangements with repetition</source>
        <translation>Arrangements avec répétition</translation>
    </message>
    <message>
        <source>Permutations</source>
        <translation>Permutations</translation>
    </message>
    <message>
        <source>Permutations with repetition</source>
        <translation>Permutations avec répétition</translation>
    </message>
    <message>
        <source>Simple combinations</source>
        <translation>Combinaisons sans répétition</translation>
    </message>
    <message>
        <source>Combinations with repetition</source>
        <translation>Combinaisons avec répétition</translation>
    </message>
    <message>
        <source>Combinations with repetition of class n</source>
        <translation>Combinaisons avec répétition de classe n</translation>
    </message>
    <message>
        <source>Anagrams: the orders of a word with alike letters</source>
        <translation>Anagrammes : les ordres d&apos;un mot aux lettres identiques</translation>
    </message>
    <message>
        <source>One way only</source>
        <translation>Une seule façon</translation>
    </message>
    <message>
        <source>Outside these kinds: rows of alike elements</source>
        <translation>Hors de ces types : rangées d&apos;éléments identiques</translation>
    </message>
    <message>
        <source>Outside these kinds: choices among alike elements</source>
        <translation>Hors de ces types : choix parmi des éléments identiques</translation>
    </message>
    <message>
        <source>The first place can take any of the n elements, the second any of the n − 1 left, and so on for p places: n · (n − 1) · … · (n − p + 1), which is n!/(n − p)!.</source>
        <translation>La première place peut prendre n&apos;importe lequel des n éléments, la deuxième l&apos;un des n − 1 restants, et ainsi de suite pour r places : n · (n − 1) · … · (n − r + 1), soit n!/(n − r)!.</translation>
    </message>
    <message>
        <source>Each of the p places can take any of the n elements, whatever the other places hold: n multiplied by itself p times.</source>
        <translation>Chacune des r places peut prendre n&apos;importe lequel des n éléments, quoi que contiennent les autres places : n multiplié par lui-même r fois.</translation>
    </message>
    <message>
        <source>The first place can take any of the n elements, the next any of the n − 1 left, down to the last place, which takes the one element left: n!.</source>
        <translation>La première place peut prendre n&apos;importe lequel des n éléments, la suivante l&apos;un des n − 1 restants, jusqu&apos;à la dernière place, qui prend le seul élément restant : n!.</translation>
    </message>
    <message>
        <source>Each of the n places can take any of the n elements: n multiplied by itself n times.</source>
        <translation>Chacune des n places peut prendre n&apos;importe lequel des n éléments : n multiplié par lui-même n fois.</translation>
    </message>
    <message>
        <source>The n!/(n − p)! arrangements of p elements hold each choice once in each of its p! orders; dividing by p! leaves each choice once.</source>
        <translation>Les n!/(n − r)! arrangements de r éléments contiennent chaque choix une fois dans chacun de ses r! ordres ; diviser par r! laisse chaque choix une seule fois.</translation>
    </message>
    <message>
        <source>A choice says how many times each element is taken, p in all: write p marks and n − 1 bars between the elements in a row of n + p − 1 places, and choose the p places of the marks.</source>
        <translation>Un choix dit combien de fois chaque élément est pris, r en tout : écrivez r marques et n − 1 barres entre les éléments dans une rangée de n + r − 1 places, et choisissez les r places des marques.</translation>
    </message>
    <message>
        <source>These are the combinations with repetition with p = n: n marks and n − 1 bars in a row of 2n − 1 places, and the n places of the marks chosen.</source>
        <translation>Ce sont les combinaisons avec répétition avec r = n : n marques et n − 1 barres dans une rangée de 2n − 1 places, dont on choisit les n places des marques.</translation>
    </message>
    <message>
        <source>The n! orders of the letters hold each word n₁!·n₂!·…·nᵣ! times, once for each way of swapping alike letters among themselves; dividing leaves each word once.</source>
        <translation>Les n! ordres des lettres contiennent chaque mot n₁!·n₂!·…·nᵣ! fois, une pour chaque façon d&apos;échanger entre elles les lettres identiques ; diviser laisse chaque mot une seule fois.</translation>
    </message>
    <message>
        <source>Every element is taken and the order does not matter, so there is one answer only: the whole set.</source>
        <translation>Tous les éléments sont pris et l&apos;ordre ne compte pas : il n&apos;y a qu&apos;une réponse, l&apos;ensemble entier.</translation>
    </message>
    <message>
        <source>The formulas count elements that can all be told apart. With alike elements, go case by case over how many of each kind are taken, and add up the orders of each case.</source>
        <translation>Les formules comptent des éléments qui se distinguent tous. Avec des éléments identiques, on procède cas par cas selon combien on en prend de chaque sorte, et on additionne les ordres de chaque cas.</translation>
    </message>
    <message>
        <source>The formulas count elements that can all be told apart. With alike elements a choice only says how many of each kind are taken: count those choices case by case.</source>
        <translation>Les formules comptent des éléments qui se distinguent tous. Avec des éléments identiques, un choix dit seulement combien on en prend de chaque sorte : on compte ces choix cas par cas.</translation>
    </message>
    <message>
        <source>Medals of a race</source>
        <translation>Médailles d&apos;une course</translation>
    </message>
    <message>
        <source>President and secretary</source>
        <translation>Président et secrétaire</translation>
    </message>
    <message>
        <source>PIN codes</source>
        <translation>Codes PIN</translation>
    </message>
    <message>
        <source>Coin tosses</source>
        <translation>Lancers d&apos;une pièce</translation>
    </message>
    <message>
        <source>Seats in a row</source>
        <translation>Chaises en rang</translation>
    </message>
    <message>
        <source>Books on a shelf</source>
        <translation>Livres sur une étagère</translation>
    </message>
    <message>
        <source>Rolls of a die</source>
        <translation>Lancers d&apos;un dé</translation>
    </message>
    <message>
        <source>Answers to a quiz</source>
        <translation>Réponses à un quiz</translation>
    </message>
    <message>
        <source>Handshakes</source>
        <translation>Poignées de main</translation>
    </message>
    <message>
        <source>A team from a squad</source>
        <translation>Une équipe tirée d&apos;un effectif</translation>
    </message>
    <message>
        <source>Scoops of ice cream</source>
        <translation>Boules de glace</translation>
    </message>
    <message>
        <source>Three dice together</source>
        <translation>Trois dés ensemble</translation>
    </message>
    <message>
        <source>The letters of MISSISSIPPI</source>
        <translation>Les lettres de MISSISSIPPI</translation>
    </message>
    <message>
        <source>Flags in a row</source>
        <translation>Drapeaux en rang</translation>
    </message>
    <message>
        <source>8 runners run a race. In how many ways can the gold, silver and bronze medals go?</source>
        <translation>8 coureurs disputent une course. De combien de façons les médailles d&apos;or, d&apos;argent et de bronze peuvent-elles être attribuées ?</translation>
    </message>
    <message>
        <source>A club of 5 members elects a president and a secretary, two different people. How many outcomes can the vote have?</source>
        <translation>Un club de 5 membres élit un président et un secrétaire, deux personnes différentes. Combien de résultats le vote peut-il avoir ?</translation>
    </message>
    <message>
        <source>How many PIN codes of 4 digits are there, each digit from 0 to 9?</source>
        <translation>Combien y a-t-il de codes PIN de 4 chiffres, chaque chiffre de 0 à 9 ?</translation>
    </message>
    <message>
        <source>A coin is tossed 5 times. How many sequences of heads and tails can come up?</source>
        <translation>On lance une pièce 5 fois. Combien de suites de piles et de faces peuvent sortir ?</translation>
    </message>
    <message>
        <source>In how many ways can 5 people sit on 5 seats in a row?</source>
        <translation>De combien de façons 5 personnes peuvent-elles s&apos;asseoir sur 5 chaises en rang ?</translation>
    </message>
    <message>
        <source>In how many orders can 8 different books stand on a shelf?</source>
        <translation>Dans combien d&apos;ordres 8 livres différents peuvent-ils être rangés sur une étagère ?</translation>
    </message>
    <message>
        <source>A die is rolled 6 times. How many sequences of results can come up?</source>
        <translation>On lance un dé 6 fois. Combien de suites de résultats peuvent sortir ?</translation>
    </message>
    <message>
        <source>A quiz has 4 questions, each answered with one of the 4 letters A to D. In how many ways can the answer sheet be filled in?</source>
        <translation>Un quiz a 4 questions ; on répond à chacune par l&apos;une des 4 lettres A à D. De combien de façons peut-on remplir la feuille de réponses ?</translation>
    </message>
    <message>
        <source>6 people meet and each shakes hands once with each of the others. How many handshakes are there?</source>
        <translation>6 personnes se rencontrent et chacune serre une fois la main de chacune des autres. Combien y a-t-il de poignées de main ?</translation>
    </message>
    <message>
        <source>A coach picks a team of 5 players from a squad of 12. How many different teams can she pick?</source>
        <translation>Une entraîneuse choisit une équipe de 5 joueurs dans un effectif de 12. Combien d&apos;équipes différentes peut-elle choisir ?</translation>
    </message>
    <message>
        <source>A cup holds 3 scoops of ice cream from 4 flavours, and a flavour may come more than once. How many different cups are there?</source>
        <translation>Une coupe contient 3 boules de glace parmi 4 parfums, et un parfum peut revenir. Combien y a-t-il de coupes différentes ?</translation>
    </message>
    <message>
        <source>Three dice are thrown together. How many results are there if only the numbers shown count, not which die shows which?</source>
        <translation>On lance trois dés ensemble. Combien y a-t-il de résultats si seuls comptent les nombres obtenus, et non quel dé montre quoi ?</translation>
    </message>
    <message>
        <source>How many different words can be written with all the letters of MISSISSIPPI?</source>
        <translation>Combien de mots différents peut-on écrire avec toutes les lettres de MISSISSIPPI ?</translation>
    </message>
    <message>
        <source>5 flags hang in a row: 3 red ones, all alike, and 2 white ones, also alike. How many different rows are there?</source>
        <translation>5 drapeaux sont suspendus en rang : 3 rouges, tous identiques, et 2 blancs, identiques eux aussi. Combien y a-t-il de rangées différentes ?</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Which kind is it?</source>
        <translation>Quel type est-ce ?</translation>
    </message>
    <message>
        <source>&amp;Worked problem:</source>
        <translation>&amp;Problème résolu :</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Votre propre problème</translation>
    </message>
    <message>
        <source>Worked problem</source>
        <translation>Problème résolu</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <translation>Re&amp;commencer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Your answers so far:</source>
        <translation>Vos réponses jusqu&apos;ici :</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Some pictures of this page are not shown: there are too many of them, or they are too large.</source>
        <translation>Certaines images de cette page ne sont pas affichées : elles sont trop nombreuses, ou trop grandes.</translation>
    </message>
</context>
<context>
    <name>LabelledSource</name>
    <message>
        <source>Told apart by labels, %1 is order %2 of the %3 that read %4, number %5 of %6.</source>
        <translation>Les lettres distinguées par des étiquettes, %1 est l&apos;ordre %2 des %3 qui se lisent %4, numéro %5 sur %6.</translation>
    </message>
    <message>
        <source>labelled-anagrams</source>
        <translation>anagrammes-etiquetes</translation>
    </message>
    <message>
        <source>labelled order %1 of %2</source>
        <translation>ordre étiqueté %1 sur %2</translation>
    </message>
    <message>
        <source>labelled orders %1–%2 of %3</source>
        <translation>ordres étiquetés %1 à %2 sur %3</translation>
    </message>
    <message numerus="yes">
        <source>%n labelled order(s) of %1</source>
        <translation>
            <numerusform>%n ordre étiqueté de %1</numerusform>
            <numerusform>%n ordres étiquetés de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1! = %2 labelled orders in %3 blocks of %4 = %5</source>
        <translation>%1! = %2 ordres étiquetés en %3 blocs de %4 = %5</translation>
    </message>
    <message numerus="yes">
        <source>the first %n labelled order(s)</source>
        <translation>
            <numerusform>le premier ordre étiqueté</numerusform>
            <numerusform>les %n premiers ordres étiquetés</numerusform>
        </translation>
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
    <name>ListFile</name>
    <message>
        <source>The folder %1 cannot be written, so the list was not exported. Choose another folder.</source>
        <translation>Le dossier %1 n&apos;est pas accessible en écriture, la liste n&apos;a donc pas été exportée. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The list could not be written to %1: %2. An earlier file of that name is left as it was.</source>
        <translation>La liste n&apos;a pas pu être écrite dans %1 : %2. Un fichier antérieur de ce nom reste tel quel.</translation>
    </message>
    <message>
        <source>The list takes %1 bytes, and the disk of %2 has %3 bytes free.</source>
        <translation>La liste occupe %1 octets, et le disque de %2 en a %3 de libres.</translation>
    </message>
    <message>
        <source>The list could not be written to %1: %2.</source>
        <translation>La liste n&apos;a pas pu être écrite dans %1 : %2.</translation>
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
    <name>ListingCommands</name>
    <message>
        <source>&amp;Export the whole list...</source>
        <translation>E&amp;xporter toute la liste...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export the whole list</source>
        <translation>Exporter toute la liste</translation>
    </message>
    <message>
        <source>Text, one entry a line (*.txt)</source>
        <translation>Texte, une entrée par ligne (*.txt)</translation>
    </message>
    <message>
        <source>CSV, with the positions (*.csv)</source>
        <translation>CSV, avec les positions (*.csv)</translation>
    </message>
    <message>
        <source>%1 Export all the same?</source>
        <translation>%1 Exporter quand même ?</translation>
    </message>
    <message>
        <source>Writing %1 entries, %2 bytes, to %3</source>
        <translation>Écriture de %1 entrées, %2 octets, dans %3</translation>
    </message>
</context>
<context>
    <name>ListingSource</name>
    <message numerus="yes">
        <source>%1 entries</source>
        <translation>
            <numerusform>%1 élément</numerusform>
            <numerusform>%1 éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>list</source>
        <translation>liste</translation>
    </message>
    <message>
        <source>block %1 of %2: %3</source>
        <translation>bloc %1 sur %2 : %3</translation>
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
    <name>ListingWindow</name>
    <message>
        <source>Counting tree</source>
        <translation>Arbre du dénombrement</translation>
    </message>
    <message>
        <source>-tree</source>
        <translation>-arbre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Why the formula divides</source>
        <translation>Pourquoi la formule divise</translation>
    </message>
    <message>
        <source>Forget the order</source>
        <translation>Oublier l&apos;ordre</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;Which kind is it?</source>
        <translation>&amp;Quel type est-ce ?</translation>
    </message>
    <message>
        <source>&amp;Anagrams</source>
        <translation>&amp;Anagrammes</translation>
    </message>
    <message>
        <source>&amp;Counting</source>
        <translation>&amp;Dénombrement</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Exercices</translation>
    </message>
</context>
<context>
    <name>OrderForgottenSource</name>
    <message>
        <source>In the arrangements grouped by their elements, %1 is order %2 of the %3 orders of %4, in block %5 of %6, number %7 of %8.</source>
        <translation>Dans les arrangements groupés par leurs éléments, %1 est l&apos;ordre %2 des %3 ordres de %4, dans le bloc %5 sur %6, numéro %7 sur %8.</translation>
    </message>
    <message>
        <source>%1-by-elements</source>
        <translation>%1-par-elements</translation>
    </message>
    <message numerus="yes">
        <source>%n order(s) of %1</source>
        <translation>
            <numerusform>%n ordre de %1</numerusform>
            <numerusform>%n ordres de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n order(s) each</source>
        <translation>
            <numerusform>%1, %n ordre chacun</numerusform>
            <numerusform>%1, %n ordres chacun</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n order(s)</source>
        <translation>
            <numerusform>%1 a %n ordre</numerusform>
            <numerusform>%1 a %n ordres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in blocks of different sizes: %2, %3</source>
        <translation>%1, en blocs de tailles différentes : %2, %3</translation>
    </message>
    <message>
        <source>%1 arrangements fold into %2 sets of different sizes: no one division gives their count</source>
        <translation>%1 arrangements se replient en %2 ensembles de tailles différentes : aucune division unique n&apos;en donne le nombre</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n element(s)</source>
        <translation>
            <numerusform>%1 de %n élément</numerusform>
            <numerusform>%1 de %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n set(s)</source>
        <translation>
            <numerusform>%n ensemble</numerusform>
            <numerusform>%n ensembles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutcomePanel</name>
    <message>
        <source>Your answers:</source>
        <translation>Vos réponses :</translation>
    </message>
    <message>
        <source>Word, or how many of each alike letter:</source>
        <translation>Mot, ou combien de lettres identiques de chaque sorte :</translation>
    </message>
    <message>
        <source>MISSISSIPPI or 3 2</source>
        <translation>MISSISSIPPI ou 3 2</translation>
    </message>
    <message>
        <source>Number of elements n</source>
        <translation>Nombre d&apos;éléments n</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Word, or how many of each alike letter</source>
        <translation>Mot, ou combien de lettres identiques de chaque sorte</translation>
    </message>
    <message>
        <source>The anagrams window lists them.</source>
        <translation>La fenêtre des anagrammes les énumère.</translation>
    </message>
    <message>
        <source>No window of the program lists these.</source>
        <translation>Aucune fenêtre du programme ne les énumère.</translation>
    </message>
    <message>
        <source>In the combinatorics window: kind %1, “%2”, with the class equal to n.</source>
        <translation>Dans la fenêtre d&apos;analyse combinatoire : type %1, «&#xa0;%2&#xa0;», avec la classe égale à n.</translation>
    </message>
    <message>
        <source>In the combinatorics window: kind %1, “%2”.</source>
        <translation>Dans la fenêtre d&apos;analyse combinatoire : type %1, «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Type a word, or how many times each letter comes.</source>
        <translation>Tapez un mot, ou combien de fois vient chaque lettre.</translation>
    </message>
    <message>
        <source>Type letters only, or whole numbers only.</source>
        <translation>Tapez seulement des lettres, ou seulement des nombres entiers.</translation>
    </message>
    <message>
        <source>Each letter comes at least once.</source>
        <translation>Chaque lettre vient au moins une fois.</translation>
    </message>
    <message>
        <source>The guide counts up to %1 letters.</source>
        <translation>Le guide compte jusqu&apos;à %1 lettres.</translation>
    </message>
    <message>
        <source>The combinatorics window lists the simple arrangements of all n elements as its permutations: the same list.</source>
        <translation>La fenêtre d&apos;analyse combinatoire énumère les arrangements sans répétition de tous les n éléments comme ses permutations : la même liste.</translation>
    </message>
    <message>
        <source>The combinatorics window lists at most %1 elements.</source>
        <translation>La fenêtre d&apos;analyse combinatoire énumère au plus %1 éléments.</translation>
    </message>
    <message>
        <source>With %1 elements it lists classes up to %2.</source>
        <translation>Avec %1 éléments, elle énumère les classes jusqu&apos;à %2.</translation>
    </message>
    <message>
        <source>The largest case it can list has %1 elements and class %2.</source>
        <translation>Le plus grand cas qu&apos;elle peut énumérer a %1 éléments et la classe %2.</translation>
    </message>
    <message>
        <source>The largest case it can list has %1 elements.</source>
        <translation>Le plus grand cas qu&apos;elle peut énumérer a %1 éléments.</translation>
    </message>
    <message>
        <source>Show &amp;me the list</source>
        <translation>&amp;Montrer la liste</translation>
    </message>
    <message>
        <source>Show &amp;me the largest case</source>
        <translation>&amp;Montrer le plus grand cas</translation>
    </message>
    <message>
        <source>The anagrams window lists words of %1 to %2 letters.</source>
        <translation>La fenêtre des anagrammes énumère des mots de %1 à %2 lettres.</translation>
    </message>
    <message>
        <source>The largest case it can list has the counts %1.</source>
        <translation>Le plus grand cas qu&apos;elle peut énumérer a les nombres %1.</translation>
    </message>
    <message>
        <source>The largest case it can list is %1.</source>
        <translation>Le plus grand cas qu&apos;elle peut énumérer est %1.</translation>
    </message>
    <message>
        <source>Check an &amp;answer of mine</source>
        <translation>&amp;Vérifier une réponse à moi</translation>
    </message>
</context>
<context>
    <name>PascalSplitSource</name>
    <message>
        <source>In the split by the last element, %1 is number %2 of the %3 that hold %4, number %5 of %6.</source>
        <translation>Dans le partage selon le dernier élément, %1 est le numéro %2 des %3 qui contiennent %4, numéro %5 sur %6.</translation>
    </message>
    <message>
        <source>In the split by the last element, %1 is number %2 of the %3 that leave %4 out, number %5 of %6.</source>
        <translation>Dans le partage selon le dernier élément, %1 est le numéro %2 des %3 sans %4, numéro %5 sur %6.</translation>
    </message>
    <message>
        <source>%1-split</source>
        <translation>%1-partagees</translation>
    </message>
    <message numerus="yes">
        <source>%n that hold %1</source>
        <translation>
            <numerusform>%n qui contient %1</numerusform>
            <numerusform>%n qui contiennent %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that leave %1 out</source>
        <translation>
            <numerusform>%n sans %1</numerusform>
            <numerusform>%n sans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; row %2 adds up to 2^%2 = %3 subsets</source>
        <translation>%1 ; la ligne %2 a pour somme 2^%2 = %3 sous-ensembles</translation>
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
    <message>
        <source>The page could not be printed to %1: %2. An earlier file of that name is left as it was.</source>
        <translation>La page n&apos;a pas pu être imprimée dans %1 : %2. Un fichier antérieur de ce nom reste tel qu&apos;il était.</translation>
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
    <name>PracticeFeedback</name>
    <message>
        <source>A small case: %1</source>
        <translation>Un petit cas : %1</translation>
    </message>
    <message>
        <source>Its count: %1</source>
        <translation>Son dénombrement : %1</translation>
    </message>
    <message numerus="yes">
        <source>Your way of counting finds %n grouping(s); here they are beside the right ones:</source>
        <translation>
            <numerusform>Ta façon de compter trouve %n groupement ; le voici à côté des bons :</numerusform>
            <numerusform>Ta façon de compter trouve %n groupements ; les voici à côté des bons :</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: missed</source>
        <translation>%1 : oublié</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n groupings counted as one, %2</source>
        <translation>
            <numerusform>%1 : %n groupement compté comme un seul, %2</numerusform>
            <numerusform>%1 : %n groupements comptés comme un seul, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: counted once, as %2</source>
        <translation>%1 : compté une fois, comme %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: counted %n times, as %2</source>
        <translation>
            <numerusform>%1 : compté %n fois, comme %2</numerusform>
            <numerusform>%1 : compté %n fois, comme %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Not allowed here, yet counted (%1): %2</source>
        <translation>Pas permis ici, et pourtant comptés (%1) : %2</translation>
    </message>
    <message>
        <source>Type the groupings apart by spaces or commas.</source>
        <translation>Écris les groupements séparés par des espaces ou des virgules.</translation>
    </message>
    <message>
        <source>The list is too long to check.</source>
        <translation>La liste est trop longue pour être vérifiée.</translation>
    </message>
    <message>
        <source>You typed %1 of the %2 groupings.</source>
        <translation>Tu as écrit %1 des %2 groupements.</translation>
    </message>
    <message>
        <source>The list is whole: nothing missing, nothing twice.</source>
        <translation>La liste est complète : rien ne manque, rien n&apos;est deux fois.</translation>
    </message>
    <message>
        <source>Missing (%1): %2</source>
        <translation>Manquent (%1) : %2</translation>
    </message>
    <message>
        <source>Typed twice (%1): %2</source>
        <translation>Écrits deux fois (%1) : %2</translation>
    </message>
    <message>
        <source>Not groupings of this kind (%1): %2</source>
        <translation>Pas des groupements de ce type (%1) : %2</translation>
    </message>
    <message numerus="yes">
        <source>The session is over: %n exercise(s).</source>
        <translation>
            <numerusform>La série est finie : %n exercice.</numerusform>
            <numerusform>La série est finie : %n exercices.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right answers: %1</source>
        <translation>Réponses justes : %1</translation>
    </message>
</context>
<context>
    <name>PracticeSheet</name>
    <message>
        <source>Name: ______________________   Class code: %1</source>
        <translation>Nom : ______________________   Code de la classe : %1</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse :</translation>
    </message>
    <message>
        <source>Answer key, class code %1</source>
        <translation>Corrigé, code de la classe %1</translation>
    </message>
    <message>
        <source>Counting exercises, class code %1</source>
        <translation>Exercices de dénombrement, code de la classe %1</translation>
    </message>
    <message>
        <source>The sheet could not be written to %1: %2. An earlier file of that name is left as it was.</source>
        <translation>La fiche n&apos;a pas pu être écrite dans %1 : %2. Un fichier antérieur de ce nom est resté tel quel.</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>simple arrangements D(n, k) = n!/(n − k)!</source>
        <translation>arrangements A(n, k) = n!/(n − k)!</translation>
    </message>
    <message>
        <source>arrangements with repetition n^k</source>
        <translation>p-listes n^k</translation>
    </message>
    <message>
        <source>permutations n!</source>
        <translation>permutations n!</translation>
    </message>
    <message>
        <source>permutations with repetition n^n</source>
        <translation>n-listes (p-listes de n éléments, p = n) n^n</translation>
    </message>
    <message>
        <source>combinations C(n, k) = n!/(k!·(n − k)!)</source>
        <translation>combinaisons C(n, k) = n!/(k!·(n − k)!)</translation>
    </message>
    <message>
        <source>combinations with repetition C(n + k − 1, k)</source>
        <translation>combinaisons avec répétition C(n + k − 1, k)</translation>
    </message>
    <message>
        <source>anagrams, permutations of alike objects n!/(n₁!·n₂!·…·nᵣ!)</source>
        <translation>anagrammes (permutations avec répétition) n!/(n₁!·n₂!·…·nᵣ!)</translation>
    </message>
    <message>
        <source>identical objects into boxes C(n + k − 1, k)</source>
        <translation>objets identiques dans des boîtes distinctes C(n + k − 1, k)</translation>
    </message>
    <message>
        <source>distinct objects into boxes n^k</source>
        <translation>objets distincts dans des boîtes distinctes n^k</translation>
    </message>
    <message>
        <source>Your problem: %1, the word %2.</source>
        <translation>Ton problème : %1, le mot %2.</translation>
    </message>
    <message>
        <source>Your problem: %1, letters counted %2.</source>
        <translation>Ton problème : %1, lettres comptées %2.</translation>
    </message>
    <message>
        <source>Your problem: %1, with n = %2 and k = %3.</source>
        <translation>Ton problème : %1, avec n = %2 et k = %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 runners take part in a race. In how many ways can the first %n place(s) be taken?</source>
        <translation>
            <numerusform>%1 coureurs prennent part à une course. De combien de façons la première place peut-elle être prise ?</numerusform>
            <numerusform>%1 coureurs prennent part à une course. De combien de façons les %n premières places peuvent-elles être prises ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A club of %1 members elects %n different officer(s) (a president, a secretary, …); nobody holds two offices. In how many ways can the offices be filled?</source>
        <translation>
            <numerusform>Un club de %1 membres élit %n responsable (un président) ; personne n&apos;occupe deux postes. De combien de façons peut-il être élu ?</numerusform>
            <numerusform>Un club de %1 membres élit %n responsables différents (un président, un secrétaire, …) ; personne n&apos;occupe deux postes. De combien de façons les postes peuvent-ils être pourvus ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A playlist plays %n different song(s) one after the other, chosen from %1 songs. How many playlists are there?</source>
        <translation>
            <numerusform>Une playlist joue %n chanson choisie parmi %1 chansons. Combien y a-t-il de playlists ?</numerusform>
            <numerusform>Une playlist joue %n chansons différentes l&apos;une après l&apos;autre, choisies parmi %1 chansons. Combien y a-t-il de playlists ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A code has %n digit(s), each one of the %1 digits 0 to 9, and digits may repeat. How many codes are there?</source>
        <translation>
            <numerusform>Un code a %n chiffre, l&apos;un des %1 chiffres de 0 à 9. Combien y a-t-il de codes ?</numerusform>
            <numerusform>Un code a %n chiffres, chacun l&apos;un des %1 chiffres de 0 à 9, et les chiffres peuvent se répéter. Combien y a-t-il de codes ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A coin is tossed %n time(s) and each result, heads or tails, is written down in order. How many sequences can come out?</source>
        <translation>
            <numerusform>Une pièce est lancée %n fois et le résultat, pile ou face, est noté. Combien de résultats peuvent sortir ?</numerusform>
            <numerusform>Une pièce est lancée %n fois et chaque résultat, pile ou face, est noté dans l&apos;ordre. Combien de suites peuvent sortir ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A die with faces 1 to %1 is rolled %n time(s) and the results are written down in order. How many sequences can come out?</source>
        <translation>
            <numerusform>Un dé aux faces de 1 à %1 est lancé %n fois et le résultat est noté. Combien de résultats peuvent sortir ?</numerusform>
            <numerusform>Un dé aux faces de 1 à %1 est lancé %n fois et les résultats sont notés dans l&apos;ordre. Combien de suites peuvent sortir ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A lock has %n dial(s), each showing one of %1 symbols. How many settings does it have?</source>
        <translation>
            <numerusform>Un cadenas a %n molette, qui montre l&apos;un de %1 symboles. Combien de réglages a-t-il ?</numerusform>
            <numerusform>Un cadenas a %n molettes, chacune montre l&apos;un de %1 symboles. Combien de réglages a-t-il ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In how many ways can %n different books stand in a row on a shelf?</source>
        <translation>
            <numerusform>De combien de façons %n livre peut-il être rangé sur une étagère ?</numerusform>
            <numerusform>De combien de façons %n livres différents peuvent-ils être rangés en ligne sur une étagère ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people stand in a queue at a counter. In how many orders can they stand?</source>
        <translation>
            <numerusform>%n personne fait la queue à un guichet. Dans combien d&apos;ordres peut-elle se placer ?</numerusform>
            <numerusform>%n personnes font la queue à un guichet. Dans combien d&apos;ordres peuvent-elles se placer ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n friends sit in a row of %n seats, one on each seat. In how many ways can they sit?</source>
        <translation>
            <numerusform>%n ami s&apos;assoit sur une rangée de %n siège. De combien de façons peut-il s&apos;asseoir ?</numerusform>
            <numerusform>%n amis s&apos;assoient sur une rangée de %n sièges, un par siège. De combien de façons peuvent-ils s&apos;asseoir ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A quiz has %n questions, each answered with one of %n letters; a letter may answer several questions. In how many ways can the whole quiz be answered?</source>
        <translation>
            <numerusform>Un quiz a %n question, à laquelle on répond par %n lettre. De combien de façons peut-on y répondre ?</numerusform>
            <numerusform>Un quiz a %n questions, à chacune on répond par l&apos;une de %n lettres ; une lettre peut répondre à plusieurs questions. De combien de façons peut-on répondre à tout le quiz ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>How many words of %n letters, meaningful or not, can be written with an alphabet of %n letters, if a letter may come more than once?</source>
        <translation>
            <numerusform>Combien de mots de %n lettre peut-on écrire avec un alphabet de %n lettre ?</numerusform>
            <numerusform>Combien de mots de %n lettres, ayant un sens ou non, peut-on écrire avec un alphabet de %n lettres, si une lettre peut revenir plusieurs fois ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n children each choose one of %n games; several may choose the same game. In how many ways can they choose?</source>
        <translation>
            <numerusform>%n enfant choisit %n jeu. De combien de façons peut-il choisir ?</numerusform>
            <numerusform>%n enfants choisissent chacun l&apos;un de %n jeux ; plusieurs peuvent choisir le même jeu. De combien de façons peuvent-ils choisir ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A committee of %n person(s) is chosen from %1 people. How many different committees are there?</source>
        <translation>
            <numerusform>On choisit un comité de %n personne parmi %1 personnes. Combien de comités différents y a-t-il ?</numerusform>
            <numerusform>On choisit un comité de %n personnes parmi %1 personnes. Combien de comités différents y a-t-il ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points lie on a circle. How many triangles have %1 of these points as their corners?</source>
        <translation>
            <numerusform>%n point est sur un cercle. Combien de triangles ont %1 de ces points pour sommets ?</numerusform>
            <numerusform>%n points sont sur un cercle. Combien de triangles ont %1 de ces points pour sommets ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A pizza gets %n different topping(s) chosen from %1. How many different pizzas can be made?</source>
        <translation>
            <numerusform>Une pizza reçoit %n garniture choisie parmi %1. Combien de pizzas différentes peut-on faire ?</numerusform>
            <numerusform>Une pizza reçoit %n garnitures différentes choisies parmi %1. Combien de pizzas différentes peut-on faire ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cup holds %n scoop(s) of ice cream from %1 flavours, and a flavour may come more than once. How many different cups are there?</source>
        <translation>
            <numerusform>Une coupe contient %n boule de glace parmi %1 parfums. Combien de coupes différentes y a-t-il ?</numerusform>
            <numerusform>Une coupe contient %n boules de glace parmi %1 parfums, et un parfum peut revenir. Combien de coupes différentes y a-t-il ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice with faces 1 to %1 are thrown together; only which numbers come out counts, not which die shows them. How many different results are there?</source>
        <translation>
            <numerusform>On lance %n dé aux faces de 1 à %1. Combien de résultats différents y a-t-il ?</numerusform>
            <numerusform>On lance ensemble %n dés aux faces de 1 à %1 ; seuls comptent les nombres sortis, pas le dé qui les montre. Combien de résultats différents y a-t-il ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A basket of %n piece(s) of fruit is made from %1 kinds of fruit, as many of a kind as you like. How many different baskets are there?</source>
        <translation>
            <numerusform>Un panier de %n fruit est composé parmi %1 sortes de fruits. Combien de paniers différents y a-t-il ?</numerusform>
            <numerusform>Un panier de %n fruits est composé parmi %1 sortes de fruits, autant d&apos;une sorte qu&apos;on veut. Combien de paniers différents y a-t-il ?</numerusform>
        </translation>
    </message>
    <message>
        <source>How many different words, meaningful or not, can be written with all the letters of %1?</source>
        <translation>Combien de mots différents, ayant un sens ou non, peut-on écrire avec toutes les lettres de %1 ?</translation>
    </message>
    <message numerus="yes">
        <source>%n flags hang in a row; flags of the same colour are alike. There are %1 colours, with this many flags of each: %2. How many different rows are there?</source>
        <translation>
            <numerusform>%n drapeau est accroché ; les drapeaux de même couleur sont identiques. Il y a %1 couleurs, avec autant de drapeaux de chacune : %2. Combien de rangées différentes y a-t-il ?</numerusform>
            <numerusform>%n drapeaux sont accrochés en ligne ; les drapeaux de même couleur sont identiques. Il y a %1 couleurs, avec autant de drapeaux de chacune : %2. Combien de rangées différentes y a-t-il ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>How many different numbers of %n digits can be written with all the digits %1, each used as often as it is listed?</source>
        <translation>
            <numerusform>Combien de nombres différents de %n chiffre peut-on écrire avec tous les chiffres %1, chacun utilisé autant de fois qu&apos;il est écrit ?</numerusform>
            <numerusform>Combien de nombres différents de %n chiffres peut-on écrire avec tous les chiffres %1, chacun utilisé autant de fois qu&apos;il est écrit ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n identical sweet(s) are shared among %1 children; a child may get none. In how many ways can they be shared?</source>
        <translation>
            <numerusform>%n bonbon est donné à l&apos;un de %1 enfants. De combien de façons peut-il être donné ?</numerusform>
            <numerusform>%n bonbons identiques sont partagés entre %1 enfants ; un enfant peut n&apos;en avoir aucun. De combien de façons peuvent-ils être partagés ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n identical ball(s) are put into %1 numbered boxes; a box may stay empty. In how many ways can they be put?</source>
        <translation>
            <numerusform>%n boule est mise dans l&apos;une de %1 boîtes numérotées. De combien de façons peut-elle être mise ?</numerusform>
            <numerusform>%n boules identiques sont mises dans %1 boîtes numérotées ; une boîte peut rester vide. De combien de façons peuvent-elles être mises ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n voter(s) each give one secret vote to one of %1 candidates. How many different tallies can the count of the votes give?</source>
        <translation>
            <numerusform>%n électeur donne un vote secret à l&apos;un de %1 candidats. Combien de résultats différents le dépouillement peut-il donner ?</numerusform>
            <numerusform>%n électeurs donnent chacun un vote secret à l&apos;un de %1 candidats. Combien de résultats différents le dépouillement des votes peut-il donner ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n different letter(s) are posted, each into one of %1 mailboxes. In how many ways can they be posted?</source>
        <translation>
            <numerusform>%n lettre est postée dans l&apos;une de %1 boîtes aux lettres. De combien de façons peut-elle être postée ?</numerusform>
            <numerusform>%n lettres différentes sont postées, chacune dans l&apos;une de %1 boîtes aux lettres. De combien de façons peuvent-elles être postées ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guest(s) are given rooms in a hotel with %1 rooms, any number of guests to a room. In how many ways can the rooms be given?</source>
        <translation>
            <numerusform>%n client reçoit une chambre dans un hôtel de %1 chambres. De combien de façons peut-elle être attribuée ?</numerusform>
            <numerusform>%n clients reçoivent des chambres dans un hôtel de %1 chambres, autant de clients qu&apos;on veut par chambre. De combien de façons les chambres peuvent-elles être attribuées ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n different task(s) are each given to one of %1 workers; a worker may get several. In how many ways can the tasks be given?</source>
        <translation>
            <numerusform>%n tâche est confiée à l&apos;un de %1 ouvriers. De combien de façons peut-elle être confiée ?</numerusform>
            <numerusform>%n tâches différentes sont confiées chacune à l&apos;un de %1 ouvriers ; un ouvrier peut en avoir plusieurs. De combien de façons les tâches peuvent-elles être confiées ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Error of order</source>
        <translation>Erreur d&apos;ordre</translation>
    </message>
    <message>
        <source>Error of repetition</source>
        <translation>Erreur de répétition</translation>
    </message>
    <message>
        <source>Errors of order and repetition</source>
        <translation>Erreurs d&apos;ordre et de répétition</translation>
    </message>
    <message>
        <source>Alike objects taken as different</source>
        <translation>Objets identiques pris pour distincts</translation>
    </message>
    <message>
        <source>n and k swapped</source>
        <translation>n et k inversés</translation>
    </message>
    <message>
        <source>Formula incomplete</source>
        <translation>Formule incomplète</translation>
    </message>
    <message>
        <source>One too many or too few</source>
        <translation>Un de trop ou de moins</translation>
    </message>
    <message>
        <source>No counting model</source>
        <translation>Aucun modèle de dénombrement</translation>
    </message>
    <message>
        <source>Right formula, wrong arithmetic</source>
        <translation>Bonne formule, calcul faux</translation>
    </message>
    <message>
        <source>Not recognised</source>
        <translation>Non reconnu</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste !</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Your formula is right: work it out again, one factor at a time.</source>
        <translation>Ta formule est juste : refais le calcul, un facteur à la fois.</translation>
    </message>
    <message>
        <source>Ask yourself the guide&apos;s questions: does the order matter? May an element come more than once?</source>
        <translation>Pose-toi les questions du guide : l&apos;ordre compte-t-il ? Un élément peut-il revenir plusieurs fois ?</translation>
    </message>
    <message>
        <source>Swap two of the elements in one answer: is it the same answer, or another one?</source>
        <translation>Échange deux éléments d&apos;une réponse : est-ce la même réponse ou une autre ?</translation>
    </message>
    <message>
        <source>Swap two of the elements you chose: is it another choice, or the same one?</source>
        <translation>Échange deux des éléments que tu as choisis : est-ce un autre choix ou le même ?</translation>
    </message>
    <message>
        <source>May the same element come more than once? Did you count the answers where it does?</source>
        <translation>Le même élément peut-il revenir plusieurs fois ? As-tu compté les réponses où il revient ?</translation>
    </message>
    <message>
        <source>Can the same element come twice here? Did you count answers where it does?</source>
        <translation>Ici, le même élément peut-il revenir deux fois ? As-tu compté des réponses où il revient ?</translation>
    </message>
    <message>
        <source>Answer two questions for this problem: does the order matter, and may an element come more than once?</source>
        <translation>Réponds à deux questions sur ce problème : l&apos;ordre compte-t-il, et un élément peut-il revenir plusieurs fois ?</translation>
    </message>
    <message>
        <source>Swap two alike objects: does anything change? Each different arrangement counts once.</source>
        <translation>Échange deux objets identiques : quelque chose change-t-il ? Chaque rangement différent compte une fois.</translation>
    </message>
    <message>
        <source>Which number tells how many there are to choose from, and which how many places or objects? The base of a power is the number of choices at each place.</source>
        <translation>Quel nombre dit parmi combien choisir, et lequel combien de places ou d&apos;objets ? La base d&apos;une puissance est le nombre de choix à chaque place.</translation>
    </message>
    <message>
        <source>Which factorials belong under the fraction line? Divide by the order of every group that does not count.</source>
        <translation>Quelles factorielles vont sous la barre de fraction ? Divise par l&apos;ordre de chaque groupe qui ne compte pas.</translation>
    </message>
    <message>
        <source>Read the numbers of the problem again: how many elements are there, and how many places?</source>
        <translation>Relis les nombres du problème : combien d&apos;éléments y a-t-il, et combien de places ?</translation>
    </message>
    <message>
        <source>Counting multiplies the choices of each step: how many choices are there at the first step, and how many at the next?</source>
        <translation>Dénombrer multiplie les choix de chaque étape : combien de choix y a-t-il à la première étape, et combien à la suivante ?</translation>
    </message>
    <message>
        <source>Type a number, or an expression such as C(10, 3).</source>
        <translation>Écris un nombre, ou une expression comme C(10, 3).</translation>
    </message>
    <message>
        <source>This is neither a whole number nor an expression.</source>
        <translation>Ce n&apos;est ni un nombre entier ni une expression.</translation>
    </message>
    <message>
        <source>A division leaves a remainder: a count is a whole number.</source>
        <translation>Une division laisse un reste : un dénombrement est un nombre entier.</translation>
    </message>
    <message>
        <source>There is no factorial of a negative number.</source>
        <translation>Il n&apos;y a pas de factorielle d&apos;un nombre négatif.</translation>
    </message>
    <message>
        <source>The answer is too long or too large to work out.</source>
        <translation>La réponse est trop longue ou trop grande pour être calculée.</translation>
    </message>
    <message>
        <source>See character %1.</source>
        <translation>Vois le caractère %1.</translation>
    </message>
    <message>
        <source>It costs no attempt.</source>
        <translation>Cela ne compte pas comme un essai.</translation>
    </message>
    <message>
        <source>not a symbol of the elements</source>
        <translation>pas un symbole des éléments</translation>
    </message>
    <message>
        <source>an element beyond the first n</source>
        <translation>un élément au-delà des n premiers</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>mauvaise longueur</translation>
    </message>
    <message>
        <source>an element repeated where none may repeat</source>
        <translation>un élément répété là où aucun ne peut se répéter</translation>
    </message>
    <message>
        <source>the same elements in another order, where order does not count</source>
        <translation>les mêmes éléments dans un autre ordre, là où l&apos;ordre ne compte pas</translation>
    </message>
    <message>
        <source>D(%1, %2) = %3</source>
        <extracomment>The simple arrangements&apos; count D(n, k), written A(n, k) in French.</extracomment>
        <translation>A(%1, %2) = %3</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>A session of exercises</source>
        <translation>Une série d&apos;exercices</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Small numbers, lists shown whole</source>
        <translation>Petits nombres, listes montrées en entier</translation>
    </message>
    <message>
        <source>Larger numbers</source>
        <translation>Nombres plus grands</translation>
    </message>
    <message>
        <source>Exercises:</source>
        <translation>Exercices :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Class code:</source>
        <translation>Code de la classe :</translation>
    </message>
    <message>
        <source>six letters or digits</source>
        <translation>six lettres ou chiffres</translation>
    </message>
    <message>
        <source>Start from the code</source>
        <translation>Commencer avec le code</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Ton propre problème</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>n:</source>
        <translation>n :</translation>
    </message>
    <message>
        <source>k:</source>
        <translation>k :</translation>
    </message>
    <message>
        <source>Word or counts:</source>
        <translation>Mot ou nombres :</translation>
    </message>
    <message>
        <source>BANANA or 3 2 1</source>
        <translation>BANANE ou 3 2 1</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>Check an answer of mine</source>
        <translation>Vérifier une réponse à moi</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Ta réponse :</translation>
    </message>
    <message>
        <source>a number, or an expression such as C(10, 3)</source>
        <translation>un nombre, ou une expression comme C(10, 3)</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Why? Next step</source>
        <translation>Pourquoi ? Étape suivante</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Montre-moi</translation>
    </message>
    <message>
        <source>Next exercise</source>
        <translation>Exercice suivant</translation>
    </message>
    <message>
        <source>Type the whole list:</source>
        <translation>Écris toute la liste :</translation>
    </message>
    <message>
        <source>AB AC BC …</source>
        <translation>AB AC BC …</translation>
    </message>
    <message>
        <source>Check the list</source>
        <translation>Vérifier la liste</translation>
    </message>
    <message>
        <source>Save the session as CSV…</source>
        <translation>Enregistrer la série en CSV…</translation>
    </message>
    <message>
        <source>Print the sheet…</source>
        <translation>Imprimer la fiche…</translation>
    </message>
    <message>
        <source>Save the sheet as PDF…</source>
        <translation>Enregistrer la fiche en PDF…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Type the class code your teacher gave you.</source>
        <translation>Écris le code de la classe que ton professeur t&apos;a donné.</translation>
    </message>
    <message>
        <source>A class code has six letters or digits.</source>
        <translation>Un code de classe a six lettres ou chiffres.</translation>
    </message>
    <message>
        <source>Character %1 is not in class codes, which have the digits 2 to 9 and the letters but I and O.</source>
        <translation>Le caractère %1 n&apos;est pas dans les codes de classe, qui ont les chiffres de 2 à 9 et les lettres sauf I et O.</translation>
    </message>
    <message>
        <source>This is not a class code.</source>
        <translation>Ce n&apos;est pas un code de classe.</translation>
    </message>
    <message>
        <source>Type a word of 2 to %1 letters A to Z, or how many times each letter comes.</source>
        <translation>Écris un mot de 2 à %1 lettres de A à Z, ou combien de fois vient chaque lettre.</translation>
    </message>
    <message>
        <source>These numbers make no problem of this kind: n from 1 to %1, and k no larger than n where nothing repeats.</source>
        <translation>Ces nombres ne donnent pas de problème de ce type : n de 1 à %1, et k pas plus grand que n là où rien ne se répète.</translation>
    </message>
    <message>
        <source>Start a session, type a class code, or give a problem of your own.</source>
        <translation>Commence une série, écris un code de classe, ou donne ton propre problème.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2 · class code %3</source>
        <translation>Exercice %1 sur %2 · code de la classe %3</translation>
    </message>
    <message>
        <source>Not an answer</source>
        <translation>Ce n&apos;est pas une réponse</translation>
    </message>
    <message>
        <source>Right! %1 is the count.</source>
        <translation>Juste ! %1 est le bon nombre.</translation>
    </message>
    <message>
        <source>%1 is not the count (attempt %2).</source>
        <translation>%1 n&apos;est pas le bon nombre (essai %2).</translation>
    </message>
    <message>
        <source>Try again, or ask why, one step at a time.</source>
        <translation>Essaie encore, ou demande pourquoi, une étape à la fois.</translation>
    </message>
    <message>
        <source>The count: %1</source>
        <translation>Le dénombrement : %1</translation>
    </message>
    <message>
        <source>You counted: %1</source>
        <translation>Tu as compté : %1</translation>
    </message>
    <message>
        <source>own problem</source>
        <translation>problème personnel</translation>
    </message>
    <message>
        <source>Save the session</source>
        <translation>Enregistrer la série</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>The session could not be saved as %1: %2. An earlier file of that name is left as it was.</source>
        <translation>La série n&apos;a pas pu être enregistrée sous %1 : %2. Un fichier antérieur de ce nom est resté tel quel.</translation>
    </message>
    <message>
        <source>Save the sheet</source>
        <translation>Enregistrer la fiche</translation>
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
    <name>SafeFile</name>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>c&apos;est un lien qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>c&apos;est un périphérique ou un tube, pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; is not written over: it holds %2 bytes, and a settings record %3, so it may be another file.
The settings of this session are not saved.</source>
        <translation>Le fichier de paramètres « %1 » n&apos;est pas remplacé : il contient %2 octets, et un enregistrement de paramètres %3, il peut donc s&apos;agir d&apos;un autre fichier.
Les paramètres de cette session ne sont pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>StarsAndBarsSource</name>
    <message>
        <source>%1 reads %2: its stars stand in places %3 of the %4.</source>
        <translation>%1 se lit %2 : ses étoiles sont aux places %3 des %4.</translation>
    </message>
    <message>
        <source>%1-stars-and-bars</source>
        <translation>%1-etoiles-et-barres</translation>
    </message>
    <message numerus="yes">
        <source>C(%1 + %2 − 1, %2) = C(%3, %2) = %4: %n star(s) among %3 places</source>
        <translation>
            <numerusform>C(%1 + %2 − 1, %2) = C(%3, %2) = %4 : %n étoile parmi %3 places</numerusform>
            <numerusform>C(%1 + %2 − 1, %2) = C(%3, %2) = %4 : %n étoiles parmi %3 places</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreeDrawing</name>
    <message>
        <source>position %1</source>
        <translation>position %1</translation>
    </message>
    <message>
        <source>positions %1–%2</source>
        <translation>positions %1–%2</translation>
    </message>
    <message>
        <source>+ %1 orders</source>
        <translation>+ %1 autres ordres</translation>
    </message>
    <message>
        <source>%1 ÷ %2! = %3</source>
        <translation>%1 ÷ %2! = %3</translation>
    </message>
    <message numerus="yes">
        <source>%n choice(s)</source>
        <translation>
            <numerusform>%n choix</numerusform>
            <numerusform>%n choix</numerusform>
        </translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>place %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) to place</source>
        <translation>
            <numerusform>%n lettre à placer</numerusform>
            <numerusform>%n lettres à placer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s) to place</source>
        <translation>
            <numerusform>%n symbole à placer</numerusform>
            <numerusform>%n symboles à placer</numerusform>
        </translation>
    </message>
    <message>
        <source>already used</source>
        <translation>déjà utilisé</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>toute la liste</translation>
    </message>
    <message>
        <source>level %1 of %2, %3</source>
        <translation>niveau %1 sur %2, %3</translation>
    </message>
    <message>
        <source>path %1</source>
        <translation>chemin %1</translation>
    </message>
    <message>
        <source>already used: %1</source>
        <translation>déjà utilisés : %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>TriangleCells</name>
    <message>
        <source>C(%1, %2) = %3</source>
        <translation>C(%1, %2) = %3</translation>
    </message>
    <message numerus="yes">
        <source>Enter lists the simple combinations of %n element(s) in class %1.</source>
        <translation>
            <numerusform>Entrée énumère les combinaisons simples de %n élément de classe %1.</numerusform>
            <numerusform>Entrée énumère les combinaisons simples de %n éléments de classe %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A click lists the simple combinations of %n element(s) in class %1.</source>
        <translation>
            <numerusform>Un clic énumère les combinaisons simples de %n élément de classe %1.</numerusform>
            <numerusform>Un clic énumère les combinaisons simples de %n éléments de classe %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>C(%1, 0) = 1 counts one grouping, the empty one, which the combinatorics window does not list: its classes start at %2.</source>
        <translation>C(%1, 0) = 1 compte un seul groupement, le groupement vide, que la fenêtre d&apos;analyse combinatoire n&apos;énumère pas : ses classes commencent à %2.</translation>
    </message>
    <message>
        <source>The combinatorics window lists at most %1 elements, and row %2 has %2.</source>
        <translation>La fenêtre d&apos;analyse combinatoire énumère au plus %1 éléments, et la ligne %2 en a %2.</translation>
    </message>
    <message>
        <source>With %1 elements the combinatorics window lists classes up to %2, not %3.</source>
        <translation>Avec %1 éléments, la fenêtre d&apos;analyse combinatoire énumère les classes jusqu&apos;à %2, pas %3.</translation>
    </message>
    <message>
        <source>C(%1, %1) = 1 counts the one grouping that takes all %1 elements.</source>
        <translation>C(%1, %1) = 1 compte le seul groupement qui prend les %1 éléments.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 adds up to 2^%1 = %2, all the subsets of %n element(s).</source>
        <translation>
            <numerusform>La ligne %1 a pour somme 2^%1 = %2, tous les sous-ensembles de %n élément.</numerusform>
            <numerusform>La ligne %1 a pour somme 2^%1 = %2, tous les sous-ensembles de %n éléments.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserPreferences</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than preferences take</source>
        <translation>il contient %1 octets, bien plus que n&apos;en prennent les préférences</translation>
    </message>
    <message>
        <source>The preferences file &quot;%1&quot; is not read: %2.
The program starts with the default zoom and marks, and does not write over it.</source>
        <translation>Le fichier de préférences « %1 » n&apos;est pas lu : %2.
Le programme démarre avec le zoom et les marques par défaut, et ne le remplace pas.</translation>
    </message>
    <message>
        <source>The preferences file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Le fichier de préférences « %1 » ne peut pas être écrit : %2.</translation>
    </message>
</context>
</TS>
