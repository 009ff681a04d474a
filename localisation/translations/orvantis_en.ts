<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orvantis analysis: counting and listing groupings, Pascal&apos;s triangle and a calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts in LANGUAGE, whatever the locale and the settings say: it (Italian), en (English) or fr (French).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program takes no argument &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: the languages are it, en and fr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1 --help&quot; lists the options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExplanationPanel</name>
    <message>
        <source>Where the marked grouping stands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position, from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A position is written in digits only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positions run from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupingSource</name>
    <message>
        <source>Position or grouping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping, in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a position or a grouping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the letters A to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the digits 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the initials %1 or the numbers 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not one of the symbols: use %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” lies beyond the %2 elements: use %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A grouping of this kind holds %n element(s), not %1.</source>
        <translation>
            <numerusform>A grouping of this kind holds %n element, not %1.</numerusform>
            <numerusform>A grouping of this kind holds %n elements, not %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” comes twice, and this kind takes each element at most once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A combination is written with its elements in order: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>This computer has no e-mail program set up to write to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer has no web browser set up to open %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListingBrowser</name>
    <message>
        <source>Where is it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries %1–%2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes in the colour marks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListingView</name>
    <message>
        <source>Groupings listed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicturePrinter</name>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSaver</name>
    <message>
        <source>The folder %1 cannot be written, so the picture was not saved. Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2. An earlier file of that name is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RankWording</name>
    <message>
        <source>%1: %2 before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2: %3 = %4 before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing comes before %1: it is number 1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>so %1 is number %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 stands for %2! = %3 arrangements, one for each order of its elements:</source>
        <translation>
            <numerusform>%1 stands for %2! = %3 arrangement, one for each order of its elements:</numerusform>
            <numerusform>%1 stands for %2! = %3 arrangements, one for each order of its elements:</numerusform>
        </translation>
    </message>
    <message>
        <source>so there are %1 times as many arrangements as combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 stands for %2 arrangements with repetition, one for each distinct order of its elements:</source>
        <translation>
            <numerusform>%1 stands for %2 arrangement with repetition, one for each distinct order of its elements:</numerusform>
            <numerusform>%1 stands for %2 arrangements with repetition, one for each distinct order of its elements:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCalcola</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tbinomio</name>
    <message>
        <source>Drawing mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponent n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>binomial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tcombina</name>
    <message>
        <source>Kind of grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of elements n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the groupings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
