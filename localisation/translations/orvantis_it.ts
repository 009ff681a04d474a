<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
    <name>ListingView</name>
    <message>
        <source>Groupings listed</source>
        <translation>Raggruppamenti elencati</translation>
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
    <name>TCalcola</name>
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
    <name>Tbinomio</name>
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
    <name>Tcombina</name>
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
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
</TS>
