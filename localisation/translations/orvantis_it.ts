<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AnagramSource</name>
    <message numerus="yes">
        <source>%1 anagrams</source>
        <translation>
            <numerusform>%1 anagramma</numerusform>
            <numerusform>%1 anagrammi</numerusform>
        </translation>
    </message>
    <message>
        <source>Position or anagram:</source>
        <translation>Posizione o anagramma:</translation>
    </message>
    <message>
        <source>Anagram, in %1</source>
        <translation>Anagramma, con %1</translation>
    </message>
    <message>
        <source>Type a position or an anagram.</source>
        <translation>Scrivi una posizione o un anagramma.</translation>
    </message>
    <message>
        <source>the letters %1</source>
        <translation>le lettere %1</translation>
    </message>
    <message>
        <source>the digits %1</source>
        <translation>le cifre %1</translation>
    </message>
    <message>
        <source>the initials %1 or the numbers %2</source>
        <translation>le iniziali %1 o i numeri %2</translation>
    </message>
    <message>
        <source>“%1” is not one of the symbols: use %2.</source>
        <translation>«%1» non è uno dei simboli: usa %2.</translation>
    </message>
    <message numerus="yes">
        <source>An anagram holds %n letter(s), not %1.</source>
        <translation>
            <numerusform>Un anagramma ha %n lettera, non %1.</numerusform>
            <numerusform>Un anagramma ha %n lettere, non %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An anagram holds %n symbol(s), not %1.</source>
        <translation>
            <numerusform>Un anagramma ha %n simbolo, non %1.</numerusform>
            <numerusform>Un anagramma ha %n simboli, non %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” comes at most %n time(s) in an anagram.</source>
        <translation>
            <numerusform>«%1» compare al più %n volta in un anagramma.</numerusform>
            <numerusform>«%1» compare al più %n volte in un anagramma.</numerusform>
        </translation>
    </message>
    <message>
        <source>anagrams</source>
        <translation>anagrammi</translation>
    </message>
    <message>
        <source>anagram %1 of %2</source>
        <translation>anagramma %1 di %2</translation>
    </message>
    <message>
        <source>anagrams %1–%2 of %3</source>
        <translation>anagrammi %1–%2 di %3</translation>
    </message>
</context>
<context>
    <name>AnagramWindow</name>
    <message>
        <source>What to arrange</source>
        <translation>Che cosa ordinare</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Element set</source>
        <translation>Insieme degli elementi</translation>
    </message>
    <message>
        <source>List the anagrams</source>
        <translation>Elenca gli anagrammi</translation>
    </message>
    <message>
        <source>Anagrams listed</source>
        <translation>Anagrammi elencati</translation>
    </message>
    <message>
        <source>Where the marked anagram stands</source>
        <translation>Dove si trova l&apos;anagramma segnato</translation>
    </message>
    <message>
        <source>Anagrams</source>
        <translation>Anagrammi</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>una parola</translation>
    </message>
    <message>
        <source>counted symbols</source>
        <translation>simboli contati</translation>
    </message>
    <message>
        <source>e.g. MISSISSIPPI</source>
        <translation>es. MISSISSIPPI</translation>
    </message>
    <message>
        <source>a word, or symbols each counted</source>
        <translation>una parola, o simboli ciascuno contato</translation>
    </message>
    <message>
        <source>a word of 2 to 12 letters</source>
        <translation>una parola da 2 a 12 lettere</translation>
    </message>
    <message>
        <source>how many times the symbol occurs</source>
        <translation>quante volte compare il simbolo</translation>
    </message>
    <message>
        <source>The arrangements of a word with repeated letters</source>
        <translation>Le permutazioni di una parola con lettere ripetute</translation>
    </message>
    <message>
        <source>anagrams</source>
        <translation>anagrammi</translation>
    </message>
    <message>
        <source>How many times %1 occurs</source>
        <translation>Quante volte compare %1</translation>
    </message>
    <message>
        <source>Change how many times %1 occurs</source>
        <translation>Cambia quante volte compare %1</translation>
    </message>
    <message>
        <source>Type a word of 2 to 12 letters.</source>
        <translation>Scrivi una parola da 2 a 12 lettere.</translation>
    </message>
    <message>
        <source>“%1” is a digit: a word has letters only.</source>
        <translation>«%1» è una cifra: una parola ha solo lettere.</translation>
    </message>
    <message>
        <source>A word has no blanks in it.</source>
        <translation>Una parola non ha spazi.</translation>
    </message>
    <message>
        <source>“%1” is not a letter.</source>
        <translation>«%1» non è una lettera.</translation>
    </message>
    <message>
        <source>A word has 2 to 12 letters, not %1.</source>
        <translation>Una parola ha da 2 a 12 lettere, non %1.</translation>
    </message>
    <message>
        <source>The counts add up to %1: they must add up to 2 to 12.</source>
        <translation>I conteggi fanno %1 in tutto: devono fare da 2 a 12.</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <translation>Parola: %1</translation>
    </message>
    <message>
        <source>Symbols: %1</source>
        <translation>Simboli: %1</translation>
    </message>
    <message numerus="yes">
        <source>the first %n anagram(s)</source>
        <translation>
            <numerusform>il primo anagramma</numerusform>
            <numerusform>i primi %n anagrammi</numerusform>
        </translation>
    </message>
    <message>
        <source>Rub out the labels</source>
        <translation>Cancella le etichette</translation>
    </message>
</context>
<context>
    <name>BinomialWindow</name>
    <message>
        <source>Pascal&apos;s triangle</source>
        <translation>Triangolo di Pascal</translation>
    </message>
    <message>
        <source>Drawing mode</source>
        <translation>Modo del disegno</translation>
    </message>
    <message>
        <source>Exponent n</source>
        <translation>Esponente n</translation>
    </message>
    <message>
        <source>Change n</source>
        <translation>Cambia n</translation>
    </message>
    <message>
        <source>Term k</source>
        <translation>Termine k</translation>
    </message>
    <message>
        <source>Change k</source>
        <translation>Cambia k</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>binomial</source>
        <translation>binomio</translation>
    </message>
</context>
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Cancella l&apos;ultimo carattere</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logaritmo</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Esponenziale</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>Open bracket</source>
        <translation>Parentesi aperta</translation>
    </message>
    <message>
        <source>Close bracket</source>
        <translation>Parentesi chiusa</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi greco</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Valore assoluto</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Diviso</translation>
    </message>
    <message>
        <source>Add to memory</source>
        <translation>Somma a memoria</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>Subtract from memory</source>
        <translation>Sottrai dalla memoria</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Clear memory</source>
        <translation>Cancella memoria</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Punto decimale</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Memory: %1</source>
        <translation>Memoria: %1</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
</context>
<context>
    <name>CombinatoricsWindow</name>
    <message>
        <source>Kind of grouping</source>
        <translation>Tipo di raggruppamento</translation>
    </message>
    <message>
        <source>Element set</source>
        <translation>Insieme degli elementi</translation>
    </message>
    <message>
        <source>Number of elements n</source>
        <translation>Numero di elementi n</translation>
    </message>
    <message>
        <source>Change n</source>
        <translation>Cambia n</translation>
    </message>
    <message>
        <source>Class k</source>
        <translation>Classe k</translation>
    </message>
    <message>
        <source>Change k</source>
        <translation>Cambia k</translation>
    </message>
    <message>
        <source>List the groupings</source>
        <translation>Elenca i raggruppamenti</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orvantis analysis: counting and listing groupings, Pascal&apos;s triangle and a calculator.</source>
        <translation>Calcolo orvantis: contare ed elencare raggruppamenti, il triangolo di Tartaglia e una calcolatrice.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto e termina.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Mostra la versione del programma e termina.</translation>
    </message>
    <message>
        <source>Starts in LANGUAGE, whatever the locale and the settings say: it (Italian), en (English) or fr (French).</source>
        <translation>Parte nella LINGUA data, qualunque cosa dicano il locale e le impostazioni: it (italiano), en (inglese) o fr (francese).</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>The program takes no argument &quot;%1&quot;.</source>
        <translation>Il programma non accetta l&apos;argomento «%1».</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: the languages are it, en and fr.</source>
        <translation>Lingua sconosciuta «%1»: le lingue sono it, en e fr.</translation>
    </message>
    <message>
        <source>&quot;%1 --help&quot; lists the options.</source>
        <translation>«%1 --help» elenca le opzioni.</translation>
    </message>
    <message>
        <source>Followed by KIND N K FILE: writes every grouping of kind KIND with N elements (1 to 6) in class K to FILE, one a line, and ends; a FILE ending in .csv gets their positions too. The kinds: 0 simple arrangements, 1 arrangements with repetition, 2 permutations (K = N), 3 permutations with repetition (K = N), 4 simple combinations, 5 combinations with repetition.</source>
        <translation>Seguito da KIND N K FILE: scrive in FILE tutti i raggruppamenti del tipo KIND di N elementi (da 1 a 6) di classe K, uno per riga, e termina; un FILE che finisce in .csv riceve anche le loro posizioni. I tipi: 0 disposizioni semplici, 1 disposizioni con ripetizione, 2 permutazioni (K = N), 3 permutazioni con ripetizione (K = N), 4 combinazioni semplici, 5 combinazioni con ripetizione.</translation>
    </message>
    <message>
        <source>--export takes four arguments: KIND N K FILE.</source>
        <translation>--export vuole quattro argomenti: KIND N K FILE.</translation>
    </message>
    <message>
        <source>KIND is the number of a kind, from 0 to 5, not &quot;%1&quot;.</source>
        <translation>KIND è il numero di un tipo, da 0 a 5, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>N is the number of elements, from 1 to 6, not &quot;%1&quot;.</source>
        <translation>N è il numero di elementi, da 1 a 6, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A permutation takes all N elements: K is %1, not &quot;%2&quot;.</source>
        <translation>Una permutazione prende tutti gli N elementi: K è %1, non &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>K is the class, from 1 to %1 for this kind and N = %2, not &quot;%3&quot;.</source>
        <translation>K è la classe, da 1 a %1 per questo tipo e N = %2, non &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>FILE is empty: name the file to write.</source>
        <translation>FILE è vuoto: indica il file da scrivere.</translation>
    </message>
    <message>
        <source>Writing %1 bytes to %2.</source>
        <translation>Scrittura di %1 byte in %2.</translation>
    </message>
</context>
<context>
    <name>CountingTreeView</name>
    <message>
        <source>Counting tree</source>
        <translation>Albero del conteggio</translation>
    </message>
    <message>
        <source>Open the branch</source>
        <translation>Apri il ramo</translation>
    </message>
    <message>
        <source>Show the elements already used</source>
        <translation>Mostra gli elementi già usati</translation>
    </message>
    <message>
        <source>Combinations through arrangements</source>
        <translation>Combinazioni attraverso le disposizioni</translation>
    </message>
    <message>
        <source>Close the branch</source>
        <translation>Chiudi il ramo</translation>
    </message>
</context>
<context>
    <name>ExplanationPanel</name>
    <message>
        <source>Where the marked grouping stands</source>
        <translation>Dove si trova il raggruppamento segnato</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go to</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Position, from 1 to %1</source>
        <translation>Posizione, da 1 a %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A position is written in digits only.</source>
        <translation>Una posizione si scrive solo con cifre.</translation>
    </message>
    <message>
        <source>The positions run from 1 to %1.</source>
        <translation>Le posizioni vanno da 1 a %1.</translation>
    </message>
</context>
<context>
    <name>GroupingSource</name>
    <message numerus="yes">
        <source>%1 groupings</source>
        <translation>
            <numerusform>%1 raggruppamento</numerusform>
            <numerusform>%1 raggruppamenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Position or grouping:</source>
        <translation>Posizione o raggruppamento:</translation>
    </message>
    <message>
        <source>Grouping, in %1</source>
        <translation>Raggruppamento, con %1</translation>
    </message>
    <message>
        <source>Type a position or a grouping.</source>
        <translation>Scrivi una posizione o un raggruppamento.</translation>
    </message>
    <message>
        <source>the letters A to %1</source>
        <translation>le lettere da A a %1</translation>
    </message>
    <message>
        <source>the digits 1 to %1</source>
        <translation>le cifre da 1 a %1</translation>
    </message>
    <message>
        <source>the initials %1 or the numbers 1 to %2</source>
        <translation>le iniziali %1 o i numeri da 1 a %2</translation>
    </message>
    <message>
        <source>“%1” is not one of the symbols: use %2.</source>
        <translation>«%1» non è uno dei simboli: usa %2.</translation>
    </message>
    <message>
        <source>“%1” lies beyond the %2 elements: use %3.</source>
        <translation>«%1» va oltre i %2 elementi: usa %3.</translation>
    </message>
    <message numerus="yes">
        <source>A grouping of this kind holds %n element(s), not %1.</source>
        <translation>
            <numerusform>Un raggruppamento di questo tipo ha %n elemento, non %1.</numerusform>
            <numerusform>Un raggruppamento di questo tipo ha %n elementi, non %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” comes twice, and this kind takes each element at most once.</source>
        <translation>«%1» compare due volte, e questo tipo usa ogni elemento al più una volta.</translation>
    </message>
    <message>
        <source>A combination is written with its elements in order: %1.</source>
        <translation>Una combinazione si scrive con gli elementi in ordine: %1.</translation>
    </message>
    <message>
        <source>groupings-%1-%2-%3</source>
        <translation>raggruppamenti-%1-%2-%3</translation>
    </message>
</context>
<context>
    <name>GuideTexts</name>
    <message>
        <source>Does each answer fill one place for each of the n elements, or some other number p of places?</source>
        <translation>Ogni risposta ha un posto per ciascuno degli n elementi, o un altro numero k di posti?</translation>
    </message>
    <message>
        <source>Does the order matter?</source>
        <translation>Conta l&apos;ordine?</translation>
    </message>
    <message>
        <source>May an element be used more than once in the same answer?</source>
        <translation>Un elemento può comparire più di una volta nella stessa risposta?</translation>
    </message>
    <message>
        <source>Are some of the elements alike, so that swapping them changes nothing?</source>
        <translation>Alcuni elementi sono uguali, così che scambiarli non cambia nulla?</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Posti</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Alike elements</source>
        <translation>Elementi uguali</translation>
    </message>
    <message>
        <source>The swap test: swap two elements of one answer. AB and BA: the same answer or two?</source>
        <translation>La prova dello scambio: scambia due elementi di una risposta. AB e BA: la stessa risposta o due?</translation>
    </message>
    <message>
        <source>n places, one for each element</source>
        <translation>n posti, uno per ogni elemento</translation>
    </message>
    <message>
        <source>p places, another number</source>
        <translation>k posti, un altro numero</translation>
    </message>
    <message>
        <source>Two answers: the order matters</source>
        <translation>Due risposte: l&apos;ordine conta</translation>
    </message>
    <message>
        <source>The same answer: the order does not matter</source>
        <translation>La stessa risposta: l&apos;ordine non conta</translation>
    </message>
    <message>
        <source>Yes, an element may come back</source>
        <translation>Sì, un elemento può ritornare</translation>
    </message>
    <message>
        <source>No, each element at most once</source>
        <translation>No, ogni elemento al più una volta</translation>
    </message>
    <message>
        <source>Yes, some are alike</source>
        <translation>Sì, alcuni sono uguali</translation>
    </message>
    <message>
        <source>No, each can be told apart</source>
        <translation>No, si distinguono tutti</translation>
    </message>
    <message>
        <source>For example: 5 people on 5 seats in a row; a die rolled 6 times.</source>
        <translation>Per esempio: 5 persone su 5 sedie in fila; un dado lanciato 6 volte.</translation>
    </message>
    <message>
        <source>For example: a podium of 3 steps for 8 runners; a PIN of 4 digits, each from 10.</source>
        <translation>Per esempio: un podio di 3 gradini per 8 corridori; un PIN di 4 cifre, ognuna fra 10.</translation>
    </message>
    <message>
        <source>For example: gold for Ann and silver for Ben is not silver for Ann and gold for Ben.</source>
        <translation>Per esempio: l&apos;oro ad Anna e l&apos;argento a Bruno non è l&apos;argento ad Anna e l&apos;oro a Bruno.</translation>
    </message>
    <message>
        <source>For example: Ann shaking hands with Ben is Ben shaking hands with Ann.</source>
        <translation>Per esempio: Anna che stringe la mano a Bruno è Bruno che stringe la mano ad Anna.</translation>
    </message>
    <message>
        <source>For example: the digits of a PIN, 7 0 7 7.</source>
        <translation>Per esempio: le cifre di un PIN, 7 0 7 7.</translation>
    </message>
    <message>
        <source>For example: a runner stands on one step of the podium only.</source>
        <translation>Per esempio: un corridore sale su un solo gradino del podio.</translation>
    </message>
    <message>
        <source>For example: the four S of MISSISSIPPI; 3 red flags that look the same.</source>
        <translation>Per esempio: le quattro S di MISSISSIPPI; 3 bandiere rosse identiche.</translation>
    </message>
    <message>
        <source>For example: 8 different books on a shelf.</source>
        <translation>Per esempio: 8 libri diversi su uno scaffale.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Simple arrangements</source>
        <translation>Disposizioni semplici</translation>
    </message>
    <message>
        <source>Arrangements with repetition</source>
        <translation>Disposizioni con ripetizione</translation>
    </message>
    <message>
        <source>Permutations</source>
        <translation>Permutazioni</translation>
    </message>
    <message>
        <source>Permutations with repetition</source>
        <translation>Permutazioni con ripetizione</translation>
    </message>
    <message>
        <source>Simple combinations</source>
        <translation>Combinazioni semplici</translation>
    </message>
    <message>
        <source>Combinations with repetition</source>
        <translation>Combinazioni con ripetizione</translation>
    </message>
    <message>
        <source>Combinations with repetition of class n</source>
        <translation>Combinazioni con ripetizione di classe n</translation>
    </message>
    <message>
        <source>Anagrams: the orders of a word with alike letters</source>
        <translation>Anagrammi: gli ordinamenti di una parola con lettere uguali</translation>
    </message>
    <message>
        <source>One way only</source>
        <translation>Un solo modo</translation>
    </message>
    <message>
        <source>Outside these kinds: rows of alike elements</source>
        <translation>Fuori da questi tipi: file di elementi uguali</translation>
    </message>
    <message>
        <source>Outside these kinds: choices among alike elements</source>
        <translation>Fuori da questi tipi: scelte fra elementi uguali</translation>
    </message>
    <message>
        <source>The first place can take any of the n elements, the second any of the n − 1 left, and so on for p places: n · (n − 1) · … · (n − p + 1), which is n!/(n − p)!.</source>
        <translation>Il primo posto può prendere uno qualsiasi degli n elementi, il secondo uno degli n − 1 rimasti, e così via per k posti: n · (n − 1) · … · (n − k + 1), cioè n!/(n − k)!.</translation>
    </message>
    <message>
        <source>Each of the p places can take any of the n elements, whatever the other places hold: n multiplied by itself p times.</source>
        <translation>Ciascuno dei k posti può prendere uno qualsiasi degli n elementi, qualunque cosa contengano gli altri posti: n moltiplicato per sé stesso k volte.</translation>
    </message>
    <message>
        <source>The first place can take any of the n elements, the next any of the n − 1 left, down to the last place, which takes the one element left: n!.</source>
        <translation>Il primo posto può prendere uno qualsiasi degli n elementi, il successivo uno degli n − 1 rimasti, fino all&apos;ultimo posto, che prende l&apos;unico elemento rimasto: n!.</translation>
    </message>
    <message>
        <source>Each of the n places can take any of the n elements: n multiplied by itself n times.</source>
        <translation>Ciascuno degli n posti può prendere uno qualsiasi degli n elementi: n moltiplicato per sé stesso n volte.</translation>
    </message>
    <message>
        <source>The n!/(n − p)! arrangements of p elements hold each choice once in each of its p! orders; dividing by p! leaves each choice once.</source>
        <translation>Le n!/(n − k)! disposizioni di k elementi contengono ogni scelta una volta in ciascuno dei suoi k! ordini; dividendo per k! resta ogni scelta una volta sola.</translation>
    </message>
    <message>
        <source>A choice says how many times each element is taken, p in all: write p marks and n − 1 bars between the elements in a row of n + p − 1 places, and choose the p places of the marks.</source>
        <translation>Una scelta dice quante volte si prende ogni elemento, k in tutto: scrivi k segni e n − 1 sbarre fra gli elementi in una fila di n + k − 1 posti, e scegli i k posti dei segni.</translation>
    </message>
    <message>
        <source>These are the combinations with repetition with p = n: n marks and n − 1 bars in a row of 2n − 1 places, and the n places of the marks chosen.</source>
        <translation>Sono le combinazioni con ripetizione con k = n: n segni e n − 1 sbarre in una fila di 2n − 1 posti, e si scelgono gli n posti dei segni.</translation>
    </message>
    <message>
        <source>The n! orders of the letters hold each word n₁!·n₂!·…·nᵣ! times, once for each way of swapping alike letters among themselves; dividing leaves each word once.</source>
        <translation>Gli n! ordinamenti delle lettere contengono ogni parola n₁!·n₂!·…·nᵣ! volte, una per ogni modo di scambiare fra loro le lettere uguali; dividendo resta ogni parola una volta sola.</translation>
    </message>
    <message>
        <source>Every element is taken and the order does not matter, so there is one answer only: the whole set.</source>
        <translation>Si prendono tutti gli elementi e l&apos;ordine non conta, quindi c&apos;è una sola risposta: l&apos;insieme intero.</translation>
    </message>
    <message>
        <source>The formulas count elements that can all be told apart. With alike elements, go case by case over how many of each kind are taken, and add up the orders of each case.</source>
        <translation>Le formule contano elementi che si distinguono tutti. Con elementi uguali si procede caso per caso secondo quanti se ne prendono di ogni tipo, e si sommano gli ordinamenti di ogni caso.</translation>
    </message>
    <message>
        <source>The formulas count elements that can all be told apart. With alike elements a choice only says how many of each kind are taken: count those choices case by case.</source>
        <translation>Le formule contano elementi che si distinguono tutti. Con elementi uguali una scelta dice solo quanti se ne prendono di ogni tipo: si contano queste scelte caso per caso.</translation>
    </message>
    <message>
        <source>Medals of a race</source>
        <translation>Medaglie di una gara</translation>
    </message>
    <message>
        <source>President and secretary</source>
        <translation>Presidente e segretario</translation>
    </message>
    <message>
        <source>PIN codes</source>
        <translation>Codici PIN</translation>
    </message>
    <message>
        <source>Coin tosses</source>
        <translation>Lanci di una moneta</translation>
    </message>
    <message>
        <source>Seats in a row</source>
        <translation>Sedie in fila</translation>
    </message>
    <message>
        <source>Books on a shelf</source>
        <translation>Libri su uno scaffale</translation>
    </message>
    <message>
        <source>Rolls of a die</source>
        <translation>Lanci di un dado</translation>
    </message>
    <message>
        <source>Answers to a quiz</source>
        <translation>Risposte a un quiz</translation>
    </message>
    <message>
        <source>Handshakes</source>
        <translation>Strette di mano</translation>
    </message>
    <message>
        <source>A team from a squad</source>
        <translation>Una squadra da una rosa</translation>
    </message>
    <message>
        <source>Scoops of ice cream</source>
        <translation>Palline di gelato</translation>
    </message>
    <message>
        <source>Three dice together</source>
        <translation>Tre dadi insieme</translation>
    </message>
    <message>
        <source>The letters of MISSISSIPPI</source>
        <translation>Le lettere di MISSISSIPPI</translation>
    </message>
    <message>
        <source>Flags in a row</source>
        <translation>Bandiere in fila</translation>
    </message>
    <message>
        <source>8 runners run a race. In how many ways can the gold, silver and bronze medals go?</source>
        <translation>8 corridori fanno una gara. In quanti modi possono andare le medaglie d&apos;oro, d&apos;argento e di bronzo?</translation>
    </message>
    <message>
        <source>A club of 5 members elects a president and a secretary, two different people. How many outcomes can the vote have?</source>
        <translation>Un circolo di 5 soci elegge un presidente e un segretario, due persone diverse. Quanti esiti può avere il voto?</translation>
    </message>
    <message>
        <source>How many PIN codes of 4 digits are there, each digit from 0 to 9?</source>
        <translation>Quanti codici PIN di 4 cifre ci sono, ogni cifra da 0 a 9?</translation>
    </message>
    <message>
        <source>A coin is tossed 5 times. How many sequences of heads and tails can come up?</source>
        <translation>Una moneta viene lanciata 5 volte. Quante sequenze di teste e croci possono uscire?</translation>
    </message>
    <message>
        <source>In how many ways can 5 people sit on 5 seats in a row?</source>
        <translation>In quanti modi 5 persone possono sedersi su 5 sedie in fila?</translation>
    </message>
    <message>
        <source>In how many orders can 8 different books stand on a shelf?</source>
        <translation>In quanti ordini possono stare 8 libri diversi su uno scaffale?</translation>
    </message>
    <message>
        <source>A die is rolled 6 times. How many sequences of results can come up?</source>
        <translation>Un dado viene lanciato 6 volte. Quante sequenze di risultati possono uscire?</translation>
    </message>
    <message>
        <source>A quiz has 4 questions, each answered with one of the 4 letters A to D. In how many ways can the answer sheet be filled in?</source>
        <translation>Un quiz ha 4 domande, e a ciascuna si risponde con una delle 4 lettere da A a D. In quanti modi si può compilare il foglio delle risposte?</translation>
    </message>
    <message>
        <source>6 people meet and each shakes hands once with each of the others. How many handshakes are there?</source>
        <translation>6 persone si incontrano e ognuna stringe la mano una volta a ciascuna delle altre. Quante strette di mano ci sono?</translation>
    </message>
    <message>
        <source>A coach picks a team of 5 players from a squad of 12. How many different teams can she pick?</source>
        <translation>Un&apos;allenatrice sceglie una squadra di 5 giocatori da una rosa di 12. Quante squadre diverse può scegliere?</translation>
    </message>
    <message>
        <source>A cup holds 3 scoops of ice cream from 4 flavours, and a flavour may come more than once. How many different cups are there?</source>
        <translation>Una coppetta contiene 3 palline di gelato scelte fra 4 gusti, e un gusto può ripetersi. Quante coppette diverse ci sono?</translation>
    </message>
    <message>
        <source>Three dice are thrown together. How many results are there if only the numbers shown count, not which die shows which?</source>
        <translation>Si lanciano tre dadi insieme. Quanti risultati ci sono se contano solo i numeri usciti, non quale dado mostra quale?</translation>
    </message>
    <message>
        <source>How many different words can be written with all the letters of MISSISSIPPI?</source>
        <translation>Quante parole diverse si possono scrivere con tutte le lettere di MISSISSIPPI?</translation>
    </message>
    <message>
        <source>5 flags hang in a row: 3 red ones, all alike, and 2 white ones, also alike. How many different rows are there?</source>
        <translation>5 bandiere sono appese in fila: 3 rosse, tutte uguali, e 2 bianche, anch&apos;esse uguali. Quante file diverse ci sono?</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Which kind is it?</source>
        <translation>Quale tipo è?</translation>
    </message>
    <message>
        <source>&amp;Worked problem:</source>
        <translation>&amp;Problema svolto:</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Un problema tuo</translation>
    </message>
    <message>
        <source>Worked problem</source>
        <translation>Problema svolto</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Domanda %1</translation>
    </message>
    <message>
        <source>Your answers so far:</source>
        <translation>Le tue risposte finora:</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Some pictures of this page are not shown: there are too many of them, or they are too large.</source>
        <translation>Alcune immagini di questa pagina non sono mostrate: sono troppe, o troppo grandi.</translation>
    </message>
</context>
<context>
    <name>LabelledSource</name>
    <message>
        <source>Told apart by labels, %1 is order %2 of the %3 that read %4, number %5 of %6.</source>
        <translation>Con le lettere distinte dalle etichette, %1 è l&apos;ordine %2 dei %3 che si leggono %4, numero %5 di %6.</translation>
    </message>
    <message>
        <source>labelled-anagrams</source>
        <translation>anagrammi-etichettati</translation>
    </message>
    <message>
        <source>labelled order %1 of %2</source>
        <translation>ordine etichettato %1 di %2</translation>
    </message>
    <message>
        <source>labelled orders %1–%2 of %3</source>
        <translation>ordini etichettati %1–%2 di %3</translation>
    </message>
    <message numerus="yes">
        <source>%n labelled order(s) of %1</source>
        <translation>
            <numerusform>%n ordine etichettato di %1</numerusform>
            <numerusform>%n ordini etichettati di %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1! = %2 labelled orders in %3 blocks of %4 = %5</source>
        <translation>%1! = %2 ordini etichettati in %3 blocchi da %4 = %5</translation>
    </message>
    <message numerus="yes">
        <source>the first %n labelled order(s)</source>
        <translation>
            <numerusform>il primo ordine etichettato</numerusform>
            <numerusform>i primi %n ordini etichettati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>This computer has no e-mail program set up to write to %1.</source>
        <translation>Su questo computer non è configurato alcun programma di posta per scrivere a %1.</translation>
    </message>
    <message>
        <source>This computer has no web browser set up to open %1.</source>
        <translation>Su questo computer non è configurato alcun browser per aprire %1.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>The folder %1 cannot be written, so the list was not exported. Choose another folder.</source>
        <translation>Nella cartella %1 non si può scrivere, perciò l&apos;elenco non è stato esportato. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The list could not be written to %1: %2. An earlier file of that name is left as it was.</source>
        <translation>Non è stato possibile scrivere l&apos;elenco in %1: %2. Un file precedente con quel nome resta com&apos;era.</translation>
    </message>
    <message>
        <source>The list takes %1 bytes, and the disk of %2 has %3 bytes free.</source>
        <translation>L&apos;elenco occupa %1 byte, e il disco di %2 ne ha %3 liberi.</translation>
    </message>
    <message>
        <source>The list could not be written to %1: %2.</source>
        <translation>Non è stato possibile scrivere l&apos;elenco in %1: %2.</translation>
    </message>
</context>
<context>
    <name>ListingBrowser</name>
    <message>
        <source>Where is it?</source>
        <translation>Dov&apos;è?</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>Vai a…</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>Hide the explanation</source>
        <translation>Nascondi la spiegazione</translation>
    </message>
    <message>
        <source>entry %1 of %2</source>
        <translation>raggruppamento %1 di %2</translation>
    </message>
    <message>
        <source>entries %1–%2 of %3</source>
        <translation>raggruppamenti %1–%2 di %3</translation>
    </message>
    <message>
        <source>Shapes in the colour marks</source>
        <translation>Forme nei segni colorati</translation>
    </message>
</context>
<context>
    <name>ListingCommands</name>
    <message>
        <source>&amp;Export the whole list...</source>
        <translation>&amp;Esporta l&apos;elenco intero...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export the whole list</source>
        <translation>Esporta l&apos;elenco intero</translation>
    </message>
    <message>
        <source>Text, one entry a line (*.txt)</source>
        <translation>Testo, una voce per riga (*.txt)</translation>
    </message>
    <message>
        <source>CSV, with the positions (*.csv)</source>
        <translation>CSV, con le posizioni (*.csv)</translation>
    </message>
    <message>
        <source>%1 Export all the same?</source>
        <translation>%1 Esportare comunque?</translation>
    </message>
    <message>
        <source>Writing %1 entries, %2 bytes, to %3</source>
        <translation>Scrittura di %1 voci, %2 byte, in %3</translation>
    </message>
</context>
<context>
    <name>ListingSource</name>
    <message numerus="yes">
        <source>%1 entries</source>
        <translation>
            <numerusform>%1 voce</numerusform>
            <numerusform>%1 voci</numerusform>
        </translation>
    </message>
    <message>
        <source>list</source>
        <translation>elenco</translation>
    </message>
    <message>
        <source>block %1 of %2: %3</source>
        <translation>blocco %1 di %2: %3</translation>
    </message>
</context>
<context>
    <name>ListingView</name>
    <message>
        <source>Groupings listed</source>
        <translation>Raggruppamenti elencati</translation>
    </message>
</context>
<context>
    <name>ListingWindow</name>
    <message>
        <source>Counting tree</source>
        <translation>Albero del conteggio</translation>
    </message>
    <message>
        <source>-tree</source>
        <translation>-albero</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Why the formula divides</source>
        <translation>Perché la formula divide</translation>
    </message>
    <message>
        <source>Forget the order</source>
        <translation>Dimentica l&apos;ordine</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;Which kind is it?</source>
        <translation>&amp;Quale tipo è?</translation>
    </message>
    <message>
        <source>&amp;Anagrams</source>
        <translation>&amp;Anagrammi</translation>
    </message>
    <message>
        <source>&amp;Counting</source>
        <translation>&amp;Conteggio</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Esercizi</translation>
    </message>
</context>
<context>
    <name>OrderForgottenSource</name>
    <message>
        <source>In the arrangements grouped by their elements, %1 is order %2 of the %3 orders of %4, in block %5 of %6, number %7 of %8.</source>
        <translation>Nelle disposizioni raggruppate per i loro elementi, %1 è l&apos;ordine %2 dei %3 ordini di %4, nel blocco %5 di %6, numero %7 di %8.</translation>
    </message>
    <message>
        <source>%1-by-elements</source>
        <translation>%1-per-elementi</translation>
    </message>
    <message numerus="yes">
        <source>%n order(s) of %1</source>
        <translation>
            <numerusform>%n ordine di %1</numerusform>
            <numerusform>%n ordini di %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n order(s) each</source>
        <translation>
            <numerusform>%1, %n ordine ciascuno</numerusform>
            <numerusform>%1, %n ordini ciascuno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n order(s)</source>
        <translation>
            <numerusform>%1 ha %n ordine</numerusform>
            <numerusform>%1 ha %n ordini</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in blocks of different sizes: %2, %3</source>
        <translation>%1, in blocchi di grandezze diverse: %2, %3</translation>
    </message>
    <message>
        <source>%1 arrangements fold into %2 sets of different sizes: no one division gives their count</source>
        <translation>%1 disposizioni si riducono a %2 insiemi di grandezze diverse: nessuna divisione sola ne dà il numero</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n element(s)</source>
        <translation>
            <numerusform>%1 di %n elemento</numerusform>
            <numerusform>%1 di %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n set(s)</source>
        <translation>
            <numerusform>%n insieme</numerusform>
            <numerusform>%n insiemi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutcomePanel</name>
    <message>
        <source>Your answers:</source>
        <translation>Le tue risposte:</translation>
    </message>
    <message>
        <source>Word, or how many of each alike letter:</source>
        <translation>Parola, o quante lettere uguali di ogni tipo:</translation>
    </message>
    <message>
        <source>MISSISSIPPI or 3 2</source>
        <translation>MISSISSIPPI o 3 2</translation>
    </message>
    <message>
        <source>Number of elements n</source>
        <translation>Numero di elementi n</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Word, or how many of each alike letter</source>
        <translation>Parola, o quante lettere uguali di ogni tipo</translation>
    </message>
    <message>
        <source>The anagrams window lists them.</source>
        <translation>Li elenca la finestra degli anagrammi.</translation>
    </message>
    <message>
        <source>No window of the program lists these.</source>
        <translation>Nessuna finestra del programma li elenca.</translation>
    </message>
    <message>
        <source>In the combinatorics window: kind %1, “%2”, with the class equal to n.</source>
        <translation>Nella finestra del calcolo combinatorio: tipo %1, «%2», con la classe uguale a n.</translation>
    </message>
    <message>
        <source>In the combinatorics window: kind %1, “%2”.</source>
        <translation>Nella finestra del calcolo combinatorio: tipo %1, «%2».</translation>
    </message>
    <message>
        <source>Type a word, or how many times each letter comes.</source>
        <translation>Scrivi una parola, o quante volte compare ogni lettera.</translation>
    </message>
    <message>
        <source>Type letters only, or whole numbers only.</source>
        <translation>Scrivi solo lettere, o solo numeri interi.</translation>
    </message>
    <message>
        <source>Each letter comes at least once.</source>
        <translation>Ogni lettera compare almeno una volta.</translation>
    </message>
    <message>
        <source>The guide counts up to %1 letters.</source>
        <translation>La guida conta fino a %1 lettere.</translation>
    </message>
    <message>
        <source>The combinatorics window lists the simple arrangements of all n elements as its permutations: the same list.</source>
        <translation>La finestra del calcolo combinatorio elenca le disposizioni semplici di tutti gli n elementi come sue permutazioni: la stessa lista.</translation>
    </message>
    <message>
        <source>The combinatorics window lists at most %1 elements.</source>
        <translation>La finestra del calcolo combinatorio elenca al più %1 elementi.</translation>
    </message>
    <message>
        <source>With %1 elements it lists classes up to %2.</source>
        <translation>Con %1 elementi elenca classi fino a %2.</translation>
    </message>
    <message>
        <source>The largest case it can list has %1 elements and class %2.</source>
        <translation>Il caso più grande che può elencare ha %1 elementi e classe %2.</translation>
    </message>
    <message>
        <source>The largest case it can list has %1 elements.</source>
        <translation>Il caso più grande che può elencare ha %1 elementi.</translation>
    </message>
    <message>
        <source>Show &amp;me the list</source>
        <translation>&amp;Mostrami la lista</translation>
    </message>
    <message>
        <source>Show &amp;me the largest case</source>
        <translation>&amp;Mostrami il caso più grande</translation>
    </message>
    <message>
        <source>The anagrams window lists words of %1 to %2 letters.</source>
        <translation>La finestra degli anagrammi elenca parole da %1 a %2 lettere.</translation>
    </message>
    <message>
        <source>The largest case it can list has the counts %1.</source>
        <translation>Il caso più grande che può elencare ha i conteggi %1.</translation>
    </message>
    <message>
        <source>The largest case it can list is %1.</source>
        <translation>Il caso più grande che può elencare è %1.</translation>
    </message>
    <message>
        <source>Check an &amp;answer of mine</source>
        <translation>C&amp;ontrolla una mia risposta</translation>
    </message>
</context>
<context>
    <name>PascalSplitSource</name>
    <message>
        <source>In the split by the last element, %1 is number %2 of the %3 that hold %4, number %5 of %6.</source>
        <translation>Nella divisione secondo l&apos;ultimo elemento, %1 è il numero %2 delle %3 che contengono %4, numero %5 di %6.</translation>
    </message>
    <message>
        <source>In the split by the last element, %1 is number %2 of the %3 that leave %4 out, number %5 of %6.</source>
        <translation>Nella divisione secondo l&apos;ultimo elemento, %1 è il numero %2 delle %3 senza %4, numero %5 di %6.</translation>
    </message>
    <message>
        <source>%1-split</source>
        <translation>%1-divise</translation>
    </message>
    <message numerus="yes">
        <source>%n that hold %1</source>
        <translation>
            <numerusform>%n che contiene %1</numerusform>
            <numerusform>%n che contengono %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that leave %1 out</source>
        <translation>
            <numerusform>%n senza %1</numerusform>
            <numerusform>%n senza %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; row %2 adds up to 2^%2 = %3 subsets</source>
        <translation>%1; la riga %2 ha per somma 2^%2 = %3 sottoinsiemi</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Salva immagine...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Rimpicciolisci</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Dimensioni reali</translation>
    </message>
</context>
<context>
    <name>PicturePrinter</name>
    <message>
        <source>Print preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>The page could not be printed to %1: %2. An earlier file of that name is left as it was.</source>
        <translation>Non è stato possibile stampare la pagina in %1: %2. Un file precedente con quel nome resta com&apos;era.</translation>
    </message>
</context>
<context>
    <name>PictureSaver</name>
    <message>
        <source>The folder %1 cannot be written, so the picture was not saved. Choose another folder.</source>
        <translation>Non si può scrivere nella cartella %1, perciò l&apos;immagine non è stata salvata. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2. An earlier file of that name is left as it was.</source>
        <translation>Non è stato possibile salvare l&apos;immagine come %1: %2. Un file precedente con quel nome resta com&apos;era.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PracticeFeedback</name>
    <message>
        <source>A small case: %1</source>
        <translation>Un caso piccolo: %1</translation>
    </message>
    <message>
        <source>Its count: %1</source>
        <translation>Il suo conteggio: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your way of counting finds %n grouping(s); here they are beside the right ones:</source>
        <translation>
            <numerusform>Il tuo modo di contare trova %n raggruppamento; eccolo accanto a quelli giusti:</numerusform>
            <numerusform>Il tuo modo di contare trova %n raggruppamenti; eccoli accanto a quelli giusti:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: missed</source>
        <translation>%1: mancato</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n groupings counted as one, %2</source>
        <translation>
            <numerusform>%1: %n raggruppamento contato come uno, %2</numerusform>
            <numerusform>%1: %n raggruppamenti contati come uno solo, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: counted once, as %2</source>
        <translation>%1: contato una volta, come %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: counted %n times, as %2</source>
        <translation>
            <numerusform>%1: contato %n volta, come %2</numerusform>
            <numerusform>%1: contato %n volte, come %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Not allowed here, yet counted (%1): %2</source>
        <translation>Non ammessi qui, eppure contati (%1): %2</translation>
    </message>
    <message>
        <source>Type the groupings apart by spaces or commas.</source>
        <translation>Scrivi i raggruppamenti separati da spazi o virgole.</translation>
    </message>
    <message>
        <source>The list is too long to check.</source>
        <translation>L&apos;elenco è troppo lungo da controllare.</translation>
    </message>
    <message>
        <source>You typed %1 of the %2 groupings.</source>
        <translation>Hai scritto %1 dei %2 raggruppamenti.</translation>
    </message>
    <message>
        <source>The list is whole: nothing missing, nothing twice.</source>
        <translation>L&apos;elenco è completo: niente manca, niente è due volte.</translation>
    </message>
    <message>
        <source>Missing (%1): %2</source>
        <translation>Mancano (%1): %2</translation>
    </message>
    <message>
        <source>Typed twice (%1): %2</source>
        <translation>Scritti due volte (%1): %2</translation>
    </message>
    <message>
        <source>Not groupings of this kind (%1): %2</source>
        <translation>Non sono raggruppamenti di questo tipo (%1): %2</translation>
    </message>
    <message numerus="yes">
        <source>The session is over: %n exercise(s).</source>
        <translation>
            <numerusform>La serie è finita: %n esercizio.</numerusform>
            <numerusform>La serie è finita: %n esercizi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right answers: %1</source>
        <translation>Risposte giuste: %1</translation>
    </message>
</context>
<context>
    <name>PracticeSheet</name>
    <message>
        <source>Name: ______________________   Class code: %1</source>
        <translation>Nome: ______________________   Codice della classe: %1</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Risposta:</translation>
    </message>
    <message>
        <source>Answer key, class code %1</source>
        <translation>Soluzioni, codice della classe %1</translation>
    </message>
    <message>
        <source>Counting exercises, class code %1</source>
        <translation>Esercizi di calcolo combinatorio, codice della classe %1</translation>
    </message>
    <message>
        <source>The sheet could not be written to %1: %2. An earlier file of that name is left as it was.</source>
        <translation>Non è stato possibile scrivere la scheda in %1: %2. Un file precedente con quel nome è rimasto com&apos;era.</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>simple arrangements D(n, k) = n!/(n − k)!</source>
        <translation>disposizioni semplici D(n, k) = n!/(n − k)!</translation>
    </message>
    <message>
        <source>arrangements with repetition n^k</source>
        <translation>disposizioni con ripetizione n^k</translation>
    </message>
    <message>
        <source>permutations n!</source>
        <translation>permutazioni n!</translation>
    </message>
    <message>
        <source>permutations with repetition n^n</source>
        <translation>disposizioni con ripetizione di n elementi in n posti n^n</translation>
    </message>
    <message>
        <source>combinations C(n, k) = n!/(k!·(n − k)!)</source>
        <translation>combinazioni semplici C(n, k) = n!/(k!·(n − k)!)</translation>
    </message>
    <message>
        <source>combinations with repetition C(n + k − 1, k)</source>
        <translation>combinazioni con ripetizione C(n + k − 1, k)</translation>
    </message>
    <message>
        <source>anagrams, permutations of alike objects n!/(n₁!·n₂!·…·nᵣ!)</source>
        <translation>permutazioni con ripetizione (anagrammi) n!/(n₁!·n₂!·…·nᵣ!)</translation>
    </message>
    <message>
        <source>identical objects into boxes C(n + k − 1, k)</source>
        <translation>oggetti uguali in scatole distinte C(n + k − 1, k)</translation>
    </message>
    <message>
        <source>distinct objects into boxes n^k</source>
        <translation>oggetti distinti in scatole distinte n^k</translation>
    </message>
    <message>
        <source>Your problem: %1, the word %2.</source>
        <translation>Il tuo problema: %1, la parola %2.</translation>
    </message>
    <message>
        <source>Your problem: %1, letters counted %2.</source>
        <translation>Il tuo problema: %1, lettere contate %2.</translation>
    </message>
    <message>
        <source>Your problem: %1, with n = %2 and k = %3.</source>
        <translation>Il tuo problema: %1, con n = %2 e k = %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 runners take part in a race. In how many ways can the first %n place(s) be taken?</source>
        <translation>
            <numerusform>%1 corridori partecipano a una gara. In quanti modi può andare il primo posto?</numerusform>
            <numerusform>%1 corridori partecipano a una gara. In quanti modi possono andare i primi %n posti?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A club of %1 members elects %n different officer(s) (a president, a secretary, …); nobody holds two offices. In how many ways can the offices be filled?</source>
        <translation>
            <numerusform>Un club di %1 soci elegge %n carica (un presidente); nessuno ricopre due cariche. In quanti modi si può assegnare?</numerusform>
            <numerusform>Un club di %1 soci elegge %n cariche diverse (un presidente, un segretario, …); nessuno ricopre due cariche. In quanti modi si possono assegnare?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A playlist plays %n different song(s) one after the other, chosen from %1 songs. How many playlists are there?</source>
        <translation>
            <numerusform>Una playlist suona %n brano scelto fra %1 brani. Quante playlist ci sono?</numerusform>
            <numerusform>Una playlist suona %n brani diversi uno dopo l&apos;altro, scelti fra %1 brani. Quante playlist ci sono?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A code has %n digit(s), each one of the %1 digits 0 to 9, and digits may repeat. How many codes are there?</source>
        <translation>
            <numerusform>Un codice ha %n cifra, una delle %1 cifre da 0 a 9. Quanti codici ci sono?</numerusform>
            <numerusform>Un codice ha %n cifre, ciascuna una delle %1 cifre da 0 a 9, e le cifre possono ripetersi. Quanti codici ci sono?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A coin is tossed %n time(s) and each result, heads or tails, is written down in order. How many sequences can come out?</source>
        <translation>
            <numerusform>Una moneta è lanciata %n volta e il risultato, testa o croce, è annotato. Quanti risultati possono uscire?</numerusform>
            <numerusform>Una moneta è lanciata %n volte e ogni risultato, testa o croce, è annotato in ordine. Quante sequenze possono uscire?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A die with faces 1 to %1 is rolled %n time(s) and the results are written down in order. How many sequences can come out?</source>
        <translation>
            <numerusform>Un dado con le facce da 1 a %1 è lanciato %n volta e il risultato è annotato. Quanti risultati possono uscire?</numerusform>
            <numerusform>Un dado con le facce da 1 a %1 è lanciato %n volte e i risultati sono annotati in ordine. Quante sequenze possono uscire?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A lock has %n dial(s), each showing one of %1 symbols. How many settings does it have?</source>
        <translation>
            <numerusform>Un lucchetto ha %n rotella, che mostra uno di %1 simboli. Quante combinazioni ha?</numerusform>
            <numerusform>Un lucchetto ha %n rotelle, ciascuna mostra uno di %1 simboli. Quante combinazioni ha?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In how many ways can %n different books stand in a row on a shelf?</source>
        <translation>
            <numerusform>In quanti modi può stare %n libro su uno scaffale?</numerusform>
            <numerusform>In quanti modi possono stare in fila su uno scaffale %n libri diversi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people stand in a queue at a counter. In how many orders can they stand?</source>
        <translation>
            <numerusform>%n persona è in coda a uno sportello. In quanti ordini può stare?</numerusform>
            <numerusform>%n persone sono in coda a uno sportello. In quanti ordini possono stare?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n friends sit in a row of %n seats, one on each seat. In how many ways can they sit?</source>
        <translation>
            <numerusform>%n amico si siede su una fila di %n posto. In quanti modi può sedersi?</numerusform>
            <numerusform>%n amici si siedono su una fila di %n posti, uno per posto. In quanti modi possono sedersi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A quiz has %n questions, each answered with one of %n letters; a letter may answer several questions. In how many ways can the whole quiz be answered?</source>
        <translation>
            <numerusform>Un quiz ha %n domanda, a cui si risponde con %n lettera. In quanti modi si può rispondere?</numerusform>
            <numerusform>Un quiz ha %n domande, a ciascuna si risponde con una di %n lettere; una lettera può rispondere a più domande. In quanti modi si può rispondere a tutto il quiz?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>How many words of %n letters, meaningful or not, can be written with an alphabet of %n letters, if a letter may come more than once?</source>
        <translation>
            <numerusform>Quante parole di %n lettera si possono scrivere con un alfabeto di %n lettera?</numerusform>
            <numerusform>Quante parole di %n lettere, con o senza senso, si possono scrivere con un alfabeto di %n lettere, se una lettera può comparire più volte?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n children each choose one of %n games; several may choose the same game. In how many ways can they choose?</source>
        <translation>
            <numerusform>%n bambino sceglie %n gioco. In quanti modi può scegliere?</numerusform>
            <numerusform>%n bambini scelgono ciascuno uno di %n giochi; più bambini possono scegliere lo stesso gioco. In quanti modi possono scegliere?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A committee of %n person(s) is chosen from %1 people. How many different committees are there?</source>
        <translation>
            <numerusform>Si sceglie un comitato di %n persona fra %1 persone. Quanti comitati diversi ci sono?</numerusform>
            <numerusform>Si sceglie un comitato di %n persone fra %1 persone. Quanti comitati diversi ci sono?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points lie on a circle. How many triangles have %1 of these points as their corners?</source>
        <translation>
            <numerusform>%n punto sta su una circonferenza. Quanti triangoli hanno %1 di questi punti come vertici?</numerusform>
            <numerusform>%n punti stanno su una circonferenza. Quanti triangoli hanno %1 di questi punti come vertici?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A pizza gets %n different topping(s) chosen from %1. How many different pizzas can be made?</source>
        <translation>
            <numerusform>Una pizza ha %n condimento scelto fra %1. Quante pizze diverse si possono fare?</numerusform>
            <numerusform>Una pizza ha %n condimenti diversi scelti fra %1. Quante pizze diverse si possono fare?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cup holds %n scoop(s) of ice cream from %1 flavours, and a flavour may come more than once. How many different cups are there?</source>
        <translation>
            <numerusform>Una coppa ha %n pallina di gelato scelta fra %1 gusti. Quante coppe diverse ci sono?</numerusform>
            <numerusform>Una coppa ha %n palline di gelato scelte fra %1 gusti, e un gusto può ripetersi. Quante coppe diverse ci sono?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice with faces 1 to %1 are thrown together; only which numbers come out counts, not which die shows them. How many different results are there?</source>
        <translation>
            <numerusform>Si lancia %n dado con le facce da 1 a %1. Quanti risultati diversi ci sono?</numerusform>
            <numerusform>Si lanciano insieme %n dadi con le facce da 1 a %1; conta solo quali numeri escono, non quale dado li mostra. Quanti risultati diversi ci sono?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A basket of %n piece(s) of fruit is made from %1 kinds of fruit, as many of a kind as you like. How many different baskets are there?</source>
        <translation>
            <numerusform>Un cesto con %n frutto si compone con %1 tipi di frutta. Quanti cesti diversi ci sono?</numerusform>
            <numerusform>Un cesto con %n frutti si compone con %1 tipi di frutta, quanti se ne vuole di ogni tipo. Quanti cesti diversi ci sono?</numerusform>
        </translation>
    </message>
    <message>
        <source>How many different words, meaningful or not, can be written with all the letters of %1?</source>
        <translation>Quante parole diverse, con o senza senso, si possono scrivere con tutte le lettere di %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n flags hang in a row; flags of the same colour are alike. There are %1 colours, with this many flags of each: %2. How many different rows are there?</source>
        <translation>
            <numerusform>%n bandiera è appesa; le bandiere dello stesso colore sono uguali. Ci sono %1 colori, con tante bandiere di ciascuno: %2. Quante file diverse ci sono?</numerusform>
            <numerusform>%n bandiere sono appese in fila; le bandiere dello stesso colore sono uguali. Ci sono %1 colori, con tante bandiere di ciascuno: %2. Quante file diverse ci sono?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>How many different numbers of %n digits can be written with all the digits %1, each used as often as it is listed?</source>
        <translation>
            <numerusform>Quanti numeri diversi di %n cifra si possono scrivere con tutte le cifre %1, ognuna usata tante volte quante è elencata?</numerusform>
            <numerusform>Quanti numeri diversi di %n cifre si possono scrivere con tutte le cifre %1, ognuna usata tante volte quante è elencata?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n identical sweet(s) are shared among %1 children; a child may get none. In how many ways can they be shared?</source>
        <translation>
            <numerusform>%n caramella è data a uno di %1 bambini. In quanti modi si può dare?</numerusform>
            <numerusform>%n caramelle uguali sono divise fra %1 bambini; un bambino può non averne. In quanti modi si possono dividere?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n identical ball(s) are put into %1 numbered boxes; a box may stay empty. In how many ways can they be put?</source>
        <translation>
            <numerusform>%n pallina è messa in una di %1 scatole numerate. In quanti modi si può mettere?</numerusform>
            <numerusform>%n palline uguali sono messe in %1 scatole numerate; una scatola può restare vuota. In quanti modi si possono mettere?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n voter(s) each give one secret vote to one of %1 candidates. How many different tallies can the count of the votes give?</source>
        <translation>
            <numerusform>%n elettore dà un voto segreto a uno di %1 candidati. Quanti risultati diversi può dare lo spoglio?</numerusform>
            <numerusform>%n elettori danno ciascuno un voto segreto a uno di %1 candidati. Quanti risultati diversi può dare lo spoglio dei voti?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n different letter(s) are posted, each into one of %1 mailboxes. In how many ways can they be posted?</source>
        <translation>
            <numerusform>%n lettera è imbucata in una di %1 cassette. In quanti modi si può imbucare?</numerusform>
            <numerusform>%n lettere diverse sono imbucate, ciascuna in una di %1 cassette. In quanti modi si possono imbucare?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guest(s) are given rooms in a hotel with %1 rooms, any number of guests to a room. In how many ways can the rooms be given?</source>
        <translation>
            <numerusform>%n ospite riceve una camera in un albergo di %1 camere. In quanti modi si può assegnare?</numerusform>
            <numerusform>%n ospiti ricevono le camere in un albergo di %1 camere, con quanti ospiti si vuole per camera. In quanti modi si possono assegnare le camere?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n different task(s) are each given to one of %1 workers; a worker may get several. In how many ways can the tasks be given?</source>
        <translation>
            <numerusform>%n compito è dato a uno di %1 lavoratori. In quanti modi si può dare?</numerusform>
            <numerusform>%n compiti diversi sono dati ciascuno a uno di %1 lavoratori; un lavoratore può averne più di uno. In quanti modi si possono dare i compiti?</numerusform>
        </translation>
    </message>
    <message>
        <source>Error of order</source>
        <translation>Errore d&apos;ordine</translation>
    </message>
    <message>
        <source>Error of repetition</source>
        <translation>Errore di ripetizione</translation>
    </message>
    <message>
        <source>Errors of order and repetition</source>
        <translation>Errori d&apos;ordine e di ripetizione</translation>
    </message>
    <message>
        <source>Alike objects taken as different</source>
        <translation>Oggetti uguali presi come diversi</translation>
    </message>
    <message>
        <source>n and k swapped</source>
        <translation>n e k scambiati</translation>
    </message>
    <message>
        <source>Formula incomplete</source>
        <translation>Formula incompleta</translation>
    </message>
    <message>
        <source>One too many or too few</source>
        <translation>Uno in più o in meno</translation>
    </message>
    <message>
        <source>No counting model</source>
        <translation>Nessun modello di conteggio</translation>
    </message>
    <message>
        <source>Right formula, wrong arithmetic</source>
        <translation>Formula giusta, calcolo sbagliato</translation>
    </message>
    <message>
        <source>Not recognised</source>
        <translation>Non riconosciuto</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Giusto!</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oppure </translation>
    </message>
    <message>
        <source>Your formula is right: work it out again, one factor at a time.</source>
        <translation>La tua formula è giusta: rifai il calcolo, un fattore alla volta.</translation>
    </message>
    <message>
        <source>Ask yourself the guide&apos;s questions: does the order matter? May an element come more than once?</source>
        <translation>Fatti le domande della guida: l&apos;ordine conta? Un elemento può comparire più volte?</translation>
    </message>
    <message>
        <source>Swap two of the elements in one answer: is it the same answer, or another one?</source>
        <translation>Scambia due elementi di una risposta: è la stessa risposta o un&apos;altra?</translation>
    </message>
    <message>
        <source>Swap two of the elements you chose: is it another choice, or the same one?</source>
        <translation>Scambia due degli elementi che hai scelto: è un&apos;altra scelta o la stessa?</translation>
    </message>
    <message>
        <source>May the same element come more than once? Did you count the answers where it does?</source>
        <translation>Lo stesso elemento può comparire più volte? Hai contato le risposte in cui compare?</translation>
    </message>
    <message>
        <source>Can the same element come twice here? Did you count answers where it does?</source>
        <translation>Qui lo stesso elemento può comparire due volte? Hai contato risposte in cui compare?</translation>
    </message>
    <message>
        <source>Answer two questions for this problem: does the order matter, and may an element come more than once?</source>
        <translation>Rispondi a due domande su questo problema: l&apos;ordine conta? Un elemento può comparire più volte?</translation>
    </message>
    <message>
        <source>Swap two alike objects: does anything change? Each different arrangement counts once.</source>
        <translation>Scambia due oggetti uguali: cambia qualcosa? Ogni disposizione diversa conta una volta.</translation>
    </message>
    <message>
        <source>Which number tells how many there are to choose from, and which how many places or objects? The base of a power is the number of choices at each place.</source>
        <translation>Quale numero dice fra quanti scegliere, e quale quanti posti o oggetti? La base di una potenza è il numero di scelte per ogni posto.</translation>
    </message>
    <message>
        <source>Which factorials belong under the fraction line? Divide by the order of every group that does not count.</source>
        <translation>Quali fattoriali vanno sotto la linea di frazione? Dividi per l&apos;ordine di ogni gruppo che non conta.</translation>
    </message>
    <message>
        <source>Read the numbers of the problem again: how many elements are there, and how many places?</source>
        <translation>Rileggi i numeri del problema: quanti elementi ci sono, e quanti posti?</translation>
    </message>
    <message>
        <source>Counting multiplies the choices of each step: how many choices are there at the first step, and how many at the next?</source>
        <translation>Contare moltiplica le scelte di ogni passo: quante scelte ci sono al primo passo, e quante al successivo?</translation>
    </message>
    <message>
        <source>Type a number, or an expression such as C(10, 3).</source>
        <translation>Scrivi un numero, o un&apos;espressione come C(10, 3).</translation>
    </message>
    <message>
        <source>This is neither a whole number nor an expression.</source>
        <translation>Non è né un numero intero né un&apos;espressione.</translation>
    </message>
    <message>
        <source>A division leaves a remainder: a count is a whole number.</source>
        <translation>Una divisione lascia un resto: un conteggio è un numero intero.</translation>
    </message>
    <message>
        <source>There is no factorial of a negative number.</source>
        <translation>Non esiste il fattoriale di un numero negativo.</translation>
    </message>
    <message>
        <source>The answer is too long or too large to work out.</source>
        <translation>La risposta è troppo lunga o troppo grande da calcolare.</translation>
    </message>
    <message>
        <source>See character %1.</source>
        <translation>Vedi il carattere %1.</translation>
    </message>
    <message>
        <source>It costs no attempt.</source>
        <translation>Non conta come tentativo.</translation>
    </message>
    <message>
        <source>not a symbol of the elements</source>
        <translation>non è un simbolo degli elementi</translation>
    </message>
    <message>
        <source>an element beyond the first n</source>
        <translation>un elemento oltre i primi n</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>lunghezza sbagliata</translation>
    </message>
    <message>
        <source>an element repeated where none may repeat</source>
        <translation>un elemento ripetuto dove nessuno può ripetersi</translation>
    </message>
    <message>
        <source>the same elements in another order, where order does not count</source>
        <translation>gli stessi elementi in un altro ordine, dove l&apos;ordine non conta</translation>
    </message>
    <message>
        <source>D(%1, %2) = %3</source>
        <extracomment>The simple arrangements&apos; count D(n, k), written A(n, k) in French.</extracomment>
        <translation>D(%1, %2) = %3</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>A session of exercises</source>
        <translation>Una serie di esercizi</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Small numbers, lists shown whole</source>
        <translation>Numeri piccoli, elenchi mostrati interi</translation>
    </message>
    <message>
        <source>Larger numbers</source>
        <translation>Numeri più grandi</translation>
    </message>
    <message>
        <source>Exercises:</source>
        <translation>Esercizi:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Class code:</source>
        <translation>Codice della classe:</translation>
    </message>
    <message>
        <source>six letters or digits</source>
        <translation>sei lettere o cifre</translation>
    </message>
    <message>
        <source>Start from the code</source>
        <translation>Inizia dal codice</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Un tuo problema</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>n:</source>
        <translation>n:</translation>
    </message>
    <message>
        <source>k:</source>
        <translation>k:</translation>
    </message>
    <message>
        <source>Word or counts:</source>
        <translation>Parola o conteggi:</translation>
    </message>
    <message>
        <source>BANANA or 3 2 1</source>
        <translation>BANANA o 3 2 1</translation>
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
        <translation>Controlla una mia risposta</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>La tua risposta:</translation>
    </message>
    <message>
        <source>a number, or an expression such as C(10, 3)</source>
        <translation>un numero, o un&apos;espressione come C(10, 3)</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Why? Next step</source>
        <translation>Perché? Passo successivo</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Mostramelo</translation>
    </message>
    <message>
        <source>Next exercise</source>
        <translation>Esercizio successivo</translation>
    </message>
    <message>
        <source>Type the whole list:</source>
        <translation>Scrivi tutto l&apos;elenco:</translation>
    </message>
    <message>
        <source>AB AC BC …</source>
        <translation>AB AC BC …</translation>
    </message>
    <message>
        <source>Check the list</source>
        <translation>Controlla l&apos;elenco</translation>
    </message>
    <message>
        <source>Save the session as CSV…</source>
        <translation>Salva la serie in CSV…</translation>
    </message>
    <message>
        <source>Print the sheet…</source>
        <translation>Stampa la scheda…</translation>
    </message>
    <message>
        <source>Save the sheet as PDF…</source>
        <translation>Salva la scheda in PDF…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Type the class code your teacher gave you.</source>
        <translation>Scrivi il codice della classe che ti ha dato l&apos;insegnante.</translation>
    </message>
    <message>
        <source>A class code has six letters or digits.</source>
        <translation>Un codice della classe ha sei lettere o cifre.</translation>
    </message>
    <message>
        <source>Character %1 is not in class codes, which have the digits 2 to 9 and the letters but I and O.</source>
        <translation>Il carattere %1 non compare nei codici della classe, che hanno le cifre da 2 a 9 e le lettere tranne I e O.</translation>
    </message>
    <message>
        <source>This is not a class code.</source>
        <translation>Questo non è un codice della classe.</translation>
    </message>
    <message>
        <source>Type a word of 2 to %1 letters A to Z, or how many times each letter comes.</source>
        <translation>Scrivi una parola da 2 a %1 lettere dalla A alla Z, o quante volte compare ogni lettera.</translation>
    </message>
    <message>
        <source>These numbers make no problem of this kind: n from 1 to %1, and k no larger than n where nothing repeats.</source>
        <translation>Questi numeri non danno un problema di questo tipo: n da 1 a %1, e k non più grande di n dove niente si ripete.</translation>
    </message>
    <message>
        <source>Start a session, type a class code, or give a problem of your own.</source>
        <translation>Inizia una serie, scrivi un codice della classe, o proponi un tuo problema.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2 · class code %3</source>
        <translation>Esercizio %1 di %2 · codice della classe %3</translation>
    </message>
    <message>
        <source>Not an answer</source>
        <translation>Non è una risposta</translation>
    </message>
    <message>
        <source>Right! %1 is the count.</source>
        <translation>Giusto! %1 è il conteggio.</translation>
    </message>
    <message>
        <source>%1 is not the count (attempt %2).</source>
        <translation>%1 non è il conteggio (tentativo %2).</translation>
    </message>
    <message>
        <source>Try again, or ask why, one step at a time.</source>
        <translation>Riprova, o chiedi perché, un passo alla volta.</translation>
    </message>
    <message>
        <source>The count: %1</source>
        <translation>Il conteggio: %1</translation>
    </message>
    <message>
        <source>You counted: %1</source>
        <translation>Hai contato: %1</translation>
    </message>
    <message>
        <source>own problem</source>
        <translation>problema proprio</translation>
    </message>
    <message>
        <source>Save the session</source>
        <translation>Salva la serie</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The session could not be saved as %1: %2. An earlier file of that name is left as it was.</source>
        <translation>Non è stato possibile salvare la serie come %1: %2. Un file precedente con quel nome è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>Save the sheet</source>
        <translation>Salva la scheda</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca il valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
</context>
<context>
    <name>RankWording</name>
    <message>
        <source>%1: %2 before it</source>
        <translation>%1: %2 prima di esso</translation>
    </message>
    <message>
        <source>%1 to %2: %3 = %4 before it</source>
        <translation>da %1 a %2: %3 = %4 prima di esso</translation>
    </message>
    <message>
        <source>nothing comes before %1: it is number 1 of %2</source>
        <translation>nessun raggruppamento precede %1: è il numero 1 di %2</translation>
    </message>
    <message>
        <source>so %1 is number %2 of %3</source>
        <translation>quindi %1 è il numero %2 di %3</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altre %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands for %2! = %3 arrangements, one for each order of its elements:</source>
        <translation>
            <numerusform>%1 rappresenta %2! = %3 disposizione, una per ogni ordine dei suoi elementi:</numerusform>
            <numerusform>%1 rappresenta %2! = %3 disposizioni, una per ogni ordine dei suoi elementi:</numerusform>
        </translation>
    </message>
    <message>
        <source>so there are %1 times as many arrangements as combinations</source>
        <translation>quindi le disposizioni sono %1 volte le combinazioni</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands for %2 arrangements with repetition, one for each distinct order of its elements:</source>
        <translation>
            <numerusform>%1 rappresenta %2 disposizione con ripetizione, una per ogni ordine diverso dei suoi elementi:</numerusform>
            <numerusform>%1 rappresenta %2 disposizioni con ripetizione, una per ogni ordine diverso dei suoi elementi:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>è un collegamento che appartiene a un altro utente</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>una cartella ha quel nome</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>è un dispositivo o una pipe, non un file normale</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; is not written over: it holds %2 bytes, and a settings record %3, so it may be another file.
The settings of this session are not saved.</source>
        <translation>Il file delle impostazioni &quot;%1&quot; non viene sovrascritto: contiene %2 byte, e un record delle impostazioni %3, quindi potrebbe essere un altro file.
Le impostazioni di questa sessione non vengono salvate.</translation>
    </message>
</context>
<context>
    <name>StarsAndBarsSource</name>
    <message>
        <source>%1 reads %2: its stars stand in places %3 of the %4.</source>
        <translation>%1 si legge %2: le sue stelle stanno ai posti %3 dei %4.</translation>
    </message>
    <message>
        <source>%1-stars-and-bars</source>
        <translation>%1-stelle-e-barre</translation>
    </message>
    <message numerus="yes">
        <source>C(%1 + %2 − 1, %2) = C(%3, %2) = %4: %n star(s) among %3 places</source>
        <translation>
            <numerusform>C(%1 + %2 − 1, %2) = C(%3, %2) = %4: %n stella fra %3 posti</numerusform>
            <numerusform>C(%1 + %2 − 1, %2) = C(%3, %2) = %4: %n stelle fra %3 posti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreeDrawing</name>
    <message>
        <source>position %1</source>
        <translation>posizione %1</translation>
    </message>
    <message>
        <source>positions %1–%2</source>
        <translation>posizioni %1–%2</translation>
    </message>
    <message>
        <source>+ %1 orders</source>
        <translation>+ altri %1 ordini</translation>
    </message>
    <message>
        <source>%1 ÷ %2! = %3</source>
        <translation>%1 ÷ %2! = %3</translation>
    </message>
    <message numerus="yes">
        <source>%n choice(s)</source>
        <translation>
            <numerusform>%n scelta</numerusform>
            <numerusform>%n scelte</numerusform>
        </translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>posto %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) to place</source>
        <translation>
            <numerusform>%n lettera da collocare</numerusform>
            <numerusform>%n lettere da collocare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s) to place</source>
        <translation>
            <numerusform>%n simbolo da collocare</numerusform>
            <numerusform>%n simboli da collocare</numerusform>
        </translation>
    </message>
    <message>
        <source>already used</source>
        <translation>già usati</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>l&apos;elenco intero</translation>
    </message>
    <message>
        <source>level %1 of %2, %3</source>
        <translation>livello %1 di %2, %3</translation>
    </message>
    <message>
        <source>path %1</source>
        <translation>cammino %1</translation>
    </message>
    <message>
        <source>already used: %1</source>
        <translation>già usati: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
            <numerusform>Invio elenca le combinazioni semplici di %n elemento di classe %1.</numerusform>
            <numerusform>Invio elenca le combinazioni semplici di %n elementi di classe %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A click lists the simple combinations of %n element(s) in class %1.</source>
        <translation>
            <numerusform>Un clic elenca le combinazioni semplici di %n elemento di classe %1.</numerusform>
            <numerusform>Un clic elenca le combinazioni semplici di %n elementi di classe %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>C(%1, 0) = 1 counts one grouping, the empty one, which the combinatorics window does not list: its classes start at %2.</source>
        <translation>C(%1, 0) = 1 conta un solo raggruppamento, quello vuoto, che la finestra del calcolo combinatorio non elenca: le sue classi partono da %2.</translation>
    </message>
    <message>
        <source>The combinatorics window lists at most %1 elements, and row %2 has %2.</source>
        <translation>La finestra del calcolo combinatorio elenca al più %1 elementi, e la riga %2 ne ha %2.</translation>
    </message>
    <message>
        <source>With %1 elements the combinatorics window lists classes up to %2, not %3.</source>
        <translation>Con %1 elementi la finestra del calcolo combinatorio elenca classi fino a %2, non %3.</translation>
    </message>
    <message>
        <source>C(%1, %1) = 1 counts the one grouping that takes all %1 elements.</source>
        <translation>C(%1, %1) = 1 conta il solo raggruppamento che prende tutti i %1 elementi.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 adds up to 2^%1 = %2, all the subsets of %n element(s).</source>
        <translation>
            <numerusform>La riga %1 ha per somma 2^%1 = %2, tutti i sottoinsiemi di %n elemento.</numerusform>
            <numerusform>La riga %1 ha per somma 2^%1 = %2, tutti i sottoinsiemi di %n elementi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserPreferences</name>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than preferences take</source>
        <translation>contiene %1 byte, molto più di quanto occupino le preferenze</translation>
    </message>
    <message>
        <source>The preferences file &quot;%1&quot; is not read: %2.
The program starts with the default zoom and marks, and does not write over it.</source>
        <translation>Il file delle preferenze &quot;%1&quot; non viene letto: %2.
Il programma parte con lo zoom e i segni predefiniti, e non lo sovrascrive.</translation>
    </message>
    <message>
        <source>The preferences file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Il file delle preferenze &quot;%1&quot; non può essere scritto: %2.</translation>
    </message>
</context>
</TS>
