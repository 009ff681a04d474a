<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AnagramSource</name>
    <message numerus="yes">
        <source>%1 anagrams</source>
        <translation>
            <numerusform>%1 anagram</numerusform>
            <numerusform>%1 anagrams</numerusform>
        </translation>
    </message>
    <message>
        <source>Position or anagram:</source>
        <translation>Position or anagram:</translation>
    </message>
    <message>
        <source>Anagram, in %1</source>
        <translation>Anagram, in %1</translation>
    </message>
    <message>
        <source>Type a position or an anagram.</source>
        <translation>Type a position or an anagram.</translation>
    </message>
    <message>
        <source>the letters %1</source>
        <translation>the letters %1</translation>
    </message>
    <message>
        <source>the digits %1</source>
        <translation>the digits %1</translation>
    </message>
    <message>
        <source>the initials %1 or the numbers %2</source>
        <translation>the initials %1 or the numbers %2</translation>
    </message>
    <message>
        <source>“%1” is not one of the symbols: use %2.</source>
        <translation>“%1” is not one of the symbols: use %2.</translation>
    </message>
    <message numerus="yes">
        <source>An anagram holds %n letter(s), not %1.</source>
        <translation>
            <numerusform>An anagram holds %n letter, not %1.</numerusform>
            <numerusform>An anagram holds %n letters, not %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An anagram holds %n symbol(s), not %1.</source>
        <translation>
            <numerusform>An anagram holds %n symbol, not %1.</numerusform>
            <numerusform>An anagram holds %n symbols, not %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” comes at most %n time(s) in an anagram.</source>
        <translation>
            <numerusform>“%1” comes at most %n time in an anagram.</numerusform>
            <numerusform>“%1” comes at most %n times in an anagram.</numerusform>
        </translation>
    </message>
    <message>
        <source>anagrams</source>
        <translation>anagrams</translation>
    </message>
    <message>
        <source>anagram %1 of %2</source>
        <translation>anagram %1 of %2</translation>
    </message>
    <message>
        <source>anagrams %1–%2 of %3</source>
        <translation>anagrams %1–%2 of %3</translation>
    </message>
</context>
<context>
    <name>AnagramWindow</name>
    <message>
        <source>What to arrange</source>
        <translation>What to arrange</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Element set</source>
        <translation>Element set</translation>
    </message>
    <message>
        <source>List the anagrams</source>
        <translation>List the anagrams</translation>
    </message>
    <message>
        <source>Anagrams listed</source>
        <translation>Anagrams listed</translation>
    </message>
    <message>
        <source>Where the marked anagram stands</source>
        <translation>Where the marked anagram stands</translation>
    </message>
    <message>
        <source>Anagrams</source>
        <translation>Anagrams</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>a word</translation>
    </message>
    <message>
        <source>counted symbols</source>
        <translation>counted symbols</translation>
    </message>
    <message>
        <source>e.g. MISSISSIPPI</source>
        <translation>e.g. MISSISSIPPI</translation>
    </message>
    <message>
        <source>a word, or symbols each counted</source>
        <translation>a word, or symbols each counted</translation>
    </message>
    <message>
        <source>a word of 2 to 12 letters</source>
        <translation>a word of 2 to 12 letters</translation>
    </message>
    <message>
        <source>how many times the symbol occurs</source>
        <translation>how many times the symbol occurs</translation>
    </message>
    <message>
        <source>The arrangements of a word with repeated letters</source>
        <translation>The arrangements of a word with repeated letters</translation>
    </message>
    <message>
        <source>anagrams</source>
        <translation>anagrams</translation>
    </message>
    <message>
        <source>How many times %1 occurs</source>
        <translation>How many times %1 occurs</translation>
    </message>
    <message>
        <source>Change how many times %1 occurs</source>
        <translation>Change how many times %1 occurs</translation>
    </message>
    <message>
        <source>Type a word of 2 to 12 letters.</source>
        <translation>Type a word of 2 to 12 letters.</translation>
    </message>
    <message>
        <source>“%1” is a digit: a word has letters only.</source>
        <translation>“%1” is a digit: a word has letters only.</translation>
    </message>
    <message>
        <source>A word has no blanks in it.</source>
        <translation>A word has no blanks in it.</translation>
    </message>
    <message>
        <source>“%1” is not a letter.</source>
        <translation>“%1” is not a letter.</translation>
    </message>
    <message>
        <source>A word has 2 to 12 letters, not %1.</source>
        <translation>A word has 2 to 12 letters, not %1.</translation>
    </message>
    <message>
        <source>The counts add up to %1: they must add up to 2 to 12.</source>
        <translation>The counts add up to %1: they must add up to 2 to 12.</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <translation>Word: %1</translation>
    </message>
    <message>
        <source>Symbols: %1</source>
        <translation>Symbols: %1</translation>
    </message>
    <message numerus="yes">
        <source>the first %n anagram(s)</source>
        <translation>
            <numerusform>the first anagram</numerusform>
            <numerusform>the first %n anagrams</numerusform>
        </translation>
    </message>
    <message>
        <source>Rub out the labels</source>
        <translation>Rub out the labels</translation>
    </message>
</context>
<context>
    <name>BinomialWindow</name>
    <message>
        <source>Pascal&apos;s triangle</source>
        <translation>Pascal&apos;s triangle</translation>
    </message>
    <message>
        <source>Drawing mode</source>
        <translation>Drawing mode</translation>
    </message>
    <message>
        <source>Exponent n</source>
        <translation>Exponent n</translation>
    </message>
    <message>
        <source>Change n</source>
        <translation>Change n</translation>
    </message>
    <message>
        <source>Term k</source>
        <translation>Term k</translation>
    </message>
    <message>
        <source>Change k</source>
        <translation>Change k</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>binomial</source>
        <translation>binomial</translation>
    </message>
</context>
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Delete the last character</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarithm</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natural logarithm</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arc sine</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arc cosine</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arc tangent</translation>
    </message>
    <message>
        <source>Open bracket</source>
        <translation>Open bracket</translation>
    </message>
    <message>
        <source>Close bracket</source>
        <translation>Close bracket</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Divided by</translation>
    </message>
    <message>
        <source>Add to memory</source>
        <translation>Add to memory</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Subtract from memory</source>
        <translation>Subtract from memory</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Clear memory</source>
        <translation>Clear memory</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Equals</translation>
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
        <translation>Result</translation>
    </message>
    <message>
        <source>Memory: %1</source>
        <translation>Memory: %1</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation>white</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>aqua</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
</context>
<context>
    <name>CombinatoricsWindow</name>
    <message>
        <source>Kind of grouping</source>
        <translation>Kind of grouping</translation>
    </message>
    <message>
        <source>Element set</source>
        <translation>Element set</translation>
    </message>
    <message>
        <source>Number of elements n</source>
        <translation>Number of elements n</translation>
    </message>
    <message>
        <source>Change n</source>
        <translation>Change n</translation>
    </message>
    <message>
        <source>Class k</source>
        <translation>Class k</translation>
    </message>
    <message>
        <source>Change k</source>
        <translation>Change k</translation>
    </message>
    <message>
        <source>List the groupings</source>
        <translation>List the groupings</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orvantis analysis: counting and listing groupings, Pascal&apos;s triangle and a calculator.</source>
        <translation>Orvantis analysis: counting and listing groupings, Pascal&apos;s triangle and a calculator.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Shows this help and ends.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Shows the program&apos;s version and ends.</translation>
    </message>
    <message>
        <source>Starts in LANGUAGE, whatever the locale and the settings say: it (Italian), en (English) or fr (French).</source>
        <translation>Starts in LANGUAGE, whatever the locale and the settings say: it (Italian), en (English) or fr (French).</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>The program takes no argument &quot;%1&quot;.</source>
        <translation>The program takes no argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: the languages are it, en and fr.</source>
        <translation>Unknown language &quot;%1&quot;: the languages are it, en and fr.</translation>
    </message>
    <message>
        <source>&quot;%1 --help&quot; lists the options.</source>
        <translation>&quot;%1 --help&quot; lists the options.</translation>
    </message>
    <message>
        <source>Followed by KIND N K FILE: writes every grouping of kind KIND with N elements (1 to 6) in class K to FILE, one a line, and ends; a FILE ending in .csv gets their positions too. The kinds: 0 simple arrangements, 1 arrangements with repetition, 2 permutations (K = N), 3 permutations with repetition (K = N), 4 simple combinations, 5 combinations with repetition.</source>
        <translation>Followed by KIND N K FILE: writes every grouping of kind KIND with N elements (1 to 6) in class K to FILE, one a line, and ends; a FILE ending in .csv gets their positions too. The kinds: 0 simple arrangements, 1 arrangements with repetition, 2 permutations (K = N), 3 permutations with repetition (K = N), 4 simple combinations, 5 combinations with repetition.</translation>
    </message>
    <message>
        <source>--export takes four arguments: KIND N K FILE.</source>
        <translation>--export takes four arguments: KIND N K FILE.</translation>
    </message>
    <message>
        <source>KIND is the number of a kind, from 0 to 5, not &quot;%1&quot;.</source>
        <translation>KIND is the number of a kind, from 0 to 5, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>N is the number of elements, from 1 to 6, not &quot;%1&quot;.</source>
        <translation>N is the number of elements, from 1 to 6, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A permutation takes all N elements: K is %1, not &quot;%2&quot;.</source>
        <translation>A permutation takes all N elements: K is %1, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>K is the class, from 1 to %1 for this kind and N = %2, not &quot;%3&quot;.</source>
        <translation>K is the class, from 1 to %1 for this kind and N = %2, not &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>FILE is empty: name the file to write.</source>
        <translation>FILE is empty: name the file to write.</translation>
    </message>
    <message>
        <source>Writing %1 bytes to %2.</source>
        <translation>Writing %1 bytes to %2.</translation>
    </message>
</context>
<context>
    <name>CountingTreeView</name>
    <message>
        <source>Counting tree</source>
        <translation>Counting tree</translation>
    </message>
    <message>
        <source>Open the branch</source>
        <translation>Open the branch</translation>
    </message>
    <message>
        <source>Show the elements already used</source>
        <translation>Show the elements already used</translation>
    </message>
    <message>
        <source>Combinations through arrangements</source>
        <translation>Combinations through arrangements</translation>
    </message>
    <message>
        <source>Close the branch</source>
        <translation>Close the branch</translation>
    </message>
</context>
<context>
    <name>ExplanationPanel</name>
    <message>
        <source>Where the marked grouping stands</source>
        <translation>Where the marked grouping stands</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>Position, from 1 to %1</source>
        <translation>Position, from 1 to %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A position is written in digits only.</source>
        <translation>A position is written in digits only.</translation>
    </message>
    <message>
        <source>The positions run from 1 to %1.</source>
        <translation>The positions run from 1 to %1.</translation>
    </message>
</context>
<context>
    <name>GroupingSource</name>
    <message numerus="yes">
        <source>%1 groupings</source>
        <translation>
            <numerusform>%1 grouping</numerusform>
            <numerusform>%1 groupings</numerusform>
        </translation>
    </message>
    <message>
        <source>Position or grouping:</source>
        <translation>Position or grouping:</translation>
    </message>
    <message>
        <source>Grouping, in %1</source>
        <translation>Grouping, in %1</translation>
    </message>
    <message>
        <source>Type a position or a grouping.</source>
        <translation>Type a position or a grouping.</translation>
    </message>
    <message>
        <source>the letters A to %1</source>
        <translation>the letters A to %1</translation>
    </message>
    <message>
        <source>the digits 1 to %1</source>
        <translation>the digits 1 to %1</translation>
    </message>
    <message>
        <source>the initials %1 or the numbers 1 to %2</source>
        <translation>the initials %1 or the numbers 1 to %2</translation>
    </message>
    <message>
        <source>“%1” is not one of the symbols: use %2.</source>
        <translation>“%1” is not one of the symbols: use %2.</translation>
    </message>
    <message>
        <source>“%1” lies beyond the %2 elements: use %3.</source>
        <translation>“%1” lies beyond the %2 elements: use %3.</translation>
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
        <translation>“%1” comes twice, and this kind takes each element at most once.</translation>
    </message>
    <message>
        <source>A combination is written with its elements in order: %1.</source>
        <translation>A combination is written with its elements in order: %1.</translation>
    </message>
    <message>
        <source>groupings-%1-%2-%3</source>
        <translation>groupings-%1-%2-%3</translation>
    </message>
</context>
<context>
    <name>GuideTexts</name>
    <message>
        <source>Does each answer fill one place for each of the n elements, or some other number p of places?</source>
        <translation>Does each answer fill one place for each of the n elements, or some other number p of places?</translation>
    </message>
    <message>
        <source>Does the order matter?</source>
        <translation>Does the order matter?</translation>
    </message>
    <message>
        <source>May an element be used more than once in the same answer?</source>
        <translation>May an element be used more than once in the same answer?</translation>
    </message>
    <message>
        <source>Are some of the elements alike, so that swapping them changes nothing?</source>
        <translation>Are some of the elements alike, so that swapping them changes nothing?</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>Repetition</translation>
    </message>
    <message>
        <source>Alike elements</source>
        <translation>Alike elements</translation>
    </message>
    <message>
        <source>The swap test: swap two elements of one answer. AB and BA: the same answer or two?</source>
        <translation>The swap test: swap two elements of one answer. AB and BA: the same answer or two?</translation>
    </message>
    <message>
        <source>n places, one for each element</source>
        <translation>n places, one for each element</translation>
    </message>
    <message>
        <source>p places, another number</source>
        <translation>p places, another number</translation>
    </message>
    <message>
        <source>Two answers: the order matters</source>
        <translation>Two answers: the order matters</translation>
    </message>
    <message>
        <source>The same answer: the order does not matter</source>
        <translation>The same answer: the order does not matter</translation>
    </message>
    <message>
        <source>Yes, an element may come back</source>
        <translation>Yes, an element may come back</translation>
    </message>
    <message>
        <source>No, each element at most once</source>
        <translation>No, each element at most once</translation>
    </message>
    <message>
        <source>Yes, some are alike</source>
        <translation>Yes, some are alike</translation>
    </message>
    <message>
        <source>No, each can be told apart</source>
        <translation>No, each can be told apart</translation>
    </message>
    <message>
        <source>For example: 5 people on 5 seats in a row; a die rolled 6 times.</source>
        <translation>For example: 5 people on 5 seats in a row; a die rolled 6 times.</translation>
    </message>
    <message>
        <source>For example: a podium of 3 steps for 8 runners; a PIN of 4 digits, each from 10.</source>
        <translation>For example: a podium of 3 steps for 8 runners; a PIN of 4 digits, each from 10.</translation>
    </message>
    <message>
        <source>For example: gold for Ann and silver for Ben is not silver for Ann and gold for Ben.</source>
        <translation>For example: gold for Ann and silver for Ben is not silver for Ann and gold for Ben.</translation>
    </message>
    <message>
        <source>For example: Ann shaking hands with Ben is Ben shaking hands with Ann.</source>
        <translation>For example: Ann shaking hands with Ben is Ben shaking hands with Ann.</translation>
    </message>
    <message>
        <source>For example: the digits of a PIN, 7 0 7 7.</source>
        <translation>For example: the digits of a PIN, 7 0 7 7.</translation>
    </message>
    <message>
        <source>For example: a runner stands on one step of the podium only.</source>
        <translation>For example: a runner stands on one step of the podium only.</translation>
    </message>
    <message>
        <source>For example: the four S of MISSISSIPPI; 3 red flags that look the same.</source>
        <translation>For example: the four S of MISSISSIPPI; 3 red flags that look the same.</translation>
    </message>
    <message>
        <source>For example: 8 different books on a shelf.</source>
        <translation>For example: 8 different books on a shelf.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Simple arrangements</source>
        <translation>Simple arrangements</translation>
    </message>
    <message>
        <source>Arrangements with repetition</source>
        <translation>Arrangements with repetition</translation>
    </message>
    <message>
        <source>Permutations</source>
        <translation>Permutations</translation>
    </message>
    <message>
        <source>Permutations with repetition</source>
        <translation>Permutations with repetition</translation>
    </message>
    <message>
        <source>Simple combinations</source>
        <translation>Simple combinations</translation>
    </message>
    <message>
        <source>Combinations with repetition</source>
        <translation>Combinations with repetition</translation>
    </message>
    <message>
        <source>Combinations with repetition of class n</source>
        <translation>Combinations with repetition of class n</translation>
    </message>
    <message>
        <source>Anagrams: the orders of a word with alike letters</source>
        <translation>Anagrams: the orders of a word with alike letters</translation>
    </message>
    <message>
        <source>One way only</source>
        <translation>One way only</translation>
    </message>
    <message>
        <source>Outside these kinds: rows of alike elements</source>
        <translation>Outside these kinds: rows of alike elements</translation>
    </message>
    <message>
        <source>Outside these kinds: choices among alike elements</source>
        <translation>Outside these kinds: choices among alike elements</translation>
    </message>
    <message>
        <source>The first place can take any of the n elements, the second any of the n − 1 left, and so on for p places: n · (n − 1) · … · (n − p + 1), which is n!/(n − p)!.</source>
        <translation>The first place can take any of the n elements, the second any of the n − 1 left, and so on for p places: n · (n − 1) · … · (n − p + 1), which is n!/(n − p)!.</translation>
    </message>
    <message>
        <source>Each of the p places can take any of the n elements, whatever the other places hold: n multiplied by itself p times.</source>
        <translation>Each of the p places can take any of the n elements, whatever the other places hold: n multiplied by itself p times.</translation>
    </message>
    <message>
        <source>The first place can take any of the n elements, the next any of the n − 1 left, down to the last place, which takes the one element left: n!.</source>
        <translation>The first place can take any of the n elements, the next any of the n − 1 left, down to the last place, which takes the one element left: n!.</translation>
    </message>
    <message>
        <source>Each of the n places can take any of the n elements: n multiplied by itself n times.</source>
        <translation>Each of the n places can take any of the n elements: n multiplied by itself n times.</translation>
    </message>
    <message>
        <source>The n!/(n − p)! arrangements of p elements hold each choice once in each of its p! orders; dividing by p! leaves each choice once.</source>
        <translation>The n!/(n − p)! arrangements of p elements hold each choice once in each of its p! orders; dividing by p! leaves each choice once.</translation>
    </message>
    <message>
        <source>A choice says how many times each element is taken, p in all: write p marks and n − 1 bars between the elements in a row of n + p − 1 places, and choose the p places of the marks.</source>
        <translation>A choice says how many times each element is taken, p in all: write p marks and n − 1 bars between the elements in a row of n + p − 1 places, and choose the p places of the marks.</translation>
    </message>
    <message>
        <source>These are the combinations with repetition with p = n: n marks and n − 1 bars in a row of 2n − 1 places, and the n places of the marks chosen.</source>
        <translation>These are the combinations with repetition with p = n: n marks and n − 1 bars in a row of 2n − 1 places, and the n places of the marks chosen.</translation>
    </message>
    <message>
        <source>The n! orders of the letters hold each word n₁!·n₂!·…·nᵣ! times, once for each way of swapping alike letters among themselves; dividing leaves each word once.</source>
        <translation>The n! orders of the letters hold each word n₁!·n₂!·…·nᵣ! times, once for each way of swapping alike letters among themselves; dividing leaves each word once.</translation>
    </message>
    <message>
        <source>Every element is taken and the order does not matter, so there is one answer only: the whole set.</source>
        <translation>Every element is taken and the order does not matter, so there is one answer only: the whole set.</translation>
    </message>
    <message>
        <source>The formulas count elements that can all be told apart. With alike elements, go case by case over how many of each kind are taken, and add up the orders of each case.</source>
        <translation>The formulas count elements that can all be told apart. With alike elements, go case by case over how many of each kind are taken, and add up the orders of each case.</translation>
    </message>
    <message>
        <source>The formulas count elements that can all be told apart. With alike elements a choice only says how many of each kind are taken: count those choices case by case.</source>
        <translation>The formulas count elements that can all be told apart. With alike elements a choice only says how many of each kind are taken: count those choices case by case.</translation>
    </message>
    <message>
        <source>Medals of a race</source>
        <translation>Medals of a race</translation>
    </message>
    <message>
        <source>President and secretary</source>
        <translation>President and secretary</translation>
    </message>
    <message>
        <source>PIN codes</source>
        <translation>PIN codes</translation>
    </message>
    <message>
        <source>Coin tosses</source>
        <translation>Coin tosses</translation>
    </message>
    <message>
        <source>Seats in a row</source>
        <translation>Seats in a row</translation>
    </message>
    <message>
        <source>Books on a shelf</source>
        <translation>Books on a shelf</translation>
    </message>
    <message>
        <source>Rolls of a die</source>
        <translation>Rolls of a die</translation>
    </message>
    <message>
        <source>Answers to a quiz</source>
        <translation>Answers to a quiz</translation>
    </message>
    <message>
        <source>Handshakes</source>
        <translation>Handshakes</translation>
    </message>
    <message>
        <source>A team from a squad</source>
        <translation>A team from a squad</translation>
    </message>
    <message>
        <source>Scoops of ice cream</source>
        <translation>Scoops of ice cream</translation>
    </message>
    <message>
        <source>Three dice together</source>
        <translation>Three dice together</translation>
    </message>
    <message>
        <source>The letters of MISSISSIPPI</source>
        <translation>The letters of MISSISSIPPI</translation>
    </message>
    <message>
        <source>Flags in a row</source>
        <translation>Flags in a row</translation>
    </message>
    <message>
        <source>8 runners run a race. In how many ways can the gold, silver and bronze medals go?</source>
        <translation>8 runners run a race. In how many ways can the gold, silver and bronze medals go?</translation>
    </message>
    <message>
        <source>A club of 5 members elects a president and a secretary, two different people. How many outcomes can the vote have?</source>
        <translation>A club of 5 members elects a president and a secretary, two different people. How many outcomes can the vote have?</translation>
    </message>
    <message>
        <source>How many PIN codes of 4 digits are there, each digit from 0 to 9?</source>
        <translation>How many PIN codes of 4 digits are there, each digit from 0 to 9?</translation>
    </message>
    <message>
        <source>A coin is tossed 5 times. How many sequences of heads and tails can come up?</source>
        <translation>A coin is tossed 5 times. How many sequences of heads and tails can come up?</translation>
    </message>
    <message>
        <source>In how many ways can 5 people sit on 5 seats in a row?</source>
        <translation>In how many ways can 5 people sit on 5 seats in a row?</translation>
    </message>
    <message>
        <source>In how many orders can 8 different books stand on a shelf?</source>
        <translation>In how many orders can 8 different books stand on a shelf?</translation>
    </message>
    <message>
        <source>A die is rolled 6 times. How many sequences of results can come up?</source>
        <translation>A die is rolled 6 times. How many sequences of results can come up?</translation>
    </message>
    <message>
        <source>A quiz has 4 questions, each answered with one of the 4 letters A to D. In how many ways can the answer sheet be filled in?</source>
        <translation>A quiz has 4 questions, each answered with one of the 4 letters A to D. In how many ways can the answer sheet be filled in?</translation>
    </message>
    <message>
        <source>6 people meet and each shakes hands once with each of the others. How many handshakes are there?</source>
        <translation>6 people meet and each shakes hands once with each of the others. How many handshakes are there?</translation>
    </message>
    <message>
        <source>A coach picks a team of 5 players from a squad of 12. How many different teams can she pick?</source>
        <translation>A coach picks a team of 5 players from a squad of 12. How many different teams can she pick?</translation>
    </message>
    <message>
        <source>A cup holds 3 scoops of ice cream from 4 flavours, and a flavour may come more than once. How many different cups are there?</source>
        <translation>A cup holds 3 scoops of ice cream from 4 flavours, and a flavour may come more than once. How many different cups are there?</translation>
    </message>
    <message>
        <source>Three dice are thrown together. How many results are there if only the numbers shown count, not which die shows which?</source>
        <translation>Three dice are thrown together. How many results are there if only the numbers shown count, not which die shows which?</translation>
    </message>
    <message>
        <source>How many different words can be written with all the letters of MISSISSIPPI?</source>
        <translation>How many different words can be written with all the letters of MISSISSIPPI?</translation>
    </message>
    <message>
        <source>5 flags hang in a row: 3 red ones, all alike, and 2 white ones, also alike. How many different rows are there?</source>
        <translation>5 flags hang in a row: 3 red ones, all alike, and 2 white ones, also alike. How many different rows are there?</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Which kind is it?</source>
        <translation>Which kind is it?</translation>
    </message>
    <message>
        <source>&amp;Worked problem:</source>
        <translation>&amp;Worked problem:</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Your own problem</translation>
    </message>
    <message>
        <source>Worked problem</source>
        <translation>Worked problem</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <translation>&amp;Start again</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Your answers so far:</source>
        <translation>Your answers so far:</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Some pictures of this page are not shown: there are too many of them, or they are too large.</source>
        <translation>Some pictures of this page are not shown: there are too many of them, or they are too large.</translation>
    </message>
</context>
<context>
    <name>LabelledSource</name>
    <message>
        <source>Told apart by labels, %1 is order %2 of the %3 that read %4, number %5 of %6.</source>
        <translation>Told apart by labels, %1 is order %2 of the %3 that read %4, number %5 of %6.</translation>
    </message>
    <message>
        <source>labelled-anagrams</source>
        <translation>labelled-anagrams</translation>
    </message>
    <message>
        <source>labelled order %1 of %2</source>
        <translation>labelled order %1 of %2</translation>
    </message>
    <message>
        <source>labelled orders %1–%2 of %3</source>
        <translation>labelled orders %1–%2 of %3</translation>
    </message>
    <message numerus="yes">
        <source>%n labelled order(s) of %1</source>
        <translation>
            <numerusform>%n labelled order of %1</numerusform>
            <numerusform>%n labelled orders of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1! = %2 labelled orders in %3 blocks of %4 = %5</source>
        <translation>%1! = %2 labelled orders in %3 blocks of %4 = %5</translation>
    </message>
    <message numerus="yes">
        <source>the first %n labelled order(s)</source>
        <translation>
            <numerusform>the first labelled order</numerusform>
            <numerusform>the first %n labelled orders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>This computer has no e-mail program set up to write to %1.</source>
        <translation>This computer has no e-mail program set up to write to %1.</translation>
    </message>
    <message>
        <source>This computer has no web browser set up to open %1.</source>
        <translation>This computer has no web browser set up to open %1.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>The folder %1 cannot be written, so the list was not exported. Choose another folder.</source>
        <translation>The folder %1 cannot be written, so the list was not exported. Choose another folder.</translation>
    </message>
    <message>
        <source>The list could not be written to %1: %2. An earlier file of that name is left as it was.</source>
        <translation>The list could not be written to %1: %2. An earlier file of that name is left as it was.</translation>
    </message>
    <message>
        <source>The list takes %1 bytes, and the disk of %2 has %3 bytes free.</source>
        <translation>The list takes %1 bytes, and the disk of %2 has %3 bytes free.</translation>
    </message>
    <message>
        <source>The list could not be written to %1: %2.</source>
        <translation>The list could not be written to %1: %2.</translation>
    </message>
</context>
<context>
    <name>ListingBrowser</name>
    <message>
        <source>Where is it?</source>
        <translation>Where is it?</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>Go to…</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Hide the explanation</source>
        <translation>Hide the explanation</translation>
    </message>
    <message>
        <source>entry %1 of %2</source>
        <translation>entry %1 of %2</translation>
    </message>
    <message>
        <source>entries %1–%2 of %3</source>
        <translation>entries %1–%2 of %3</translation>
    </message>
    <message>
        <source>Shapes in the colour marks</source>
        <translation>Shapes in the colour marks</translation>
    </message>
</context>
<context>
    <name>ListingCommands</name>
    <message>
        <source>&amp;Export the whole list...</source>
        <translation>&amp;Export the whole list...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export the whole list</source>
        <translation>Export the whole list</translation>
    </message>
    <message>
        <source>Text, one entry a line (*.txt)</source>
        <translation>Text, one entry a line (*.txt)</translation>
    </message>
    <message>
        <source>CSV, with the positions (*.csv)</source>
        <translation>CSV, with the positions (*.csv)</translation>
    </message>
    <message>
        <source>%1 Export all the same?</source>
        <translation>%1 Export all the same?</translation>
    </message>
    <message>
        <source>Writing %1 entries, %2 bytes, to %3</source>
        <translation>Writing %1 entries, %2 bytes, to %3</translation>
    </message>
</context>
<context>
    <name>ListingSource</name>
    <message numerus="yes">
        <source>%1 entries</source>
        <translation>
            <numerusform>%1 entry</numerusform>
            <numerusform>%1 entries</numerusform>
        </translation>
    </message>
    <message>
        <source>list</source>
        <translation>list</translation>
    </message>
    <message>
        <source>block %1 of %2: %3</source>
        <translation>block %1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>ListingView</name>
    <message>
        <source>Groupings listed</source>
        <translation>Groupings listed</translation>
    </message>
</context>
<context>
    <name>ListingWindow</name>
    <message>
        <source>Counting tree</source>
        <translation>Counting tree</translation>
    </message>
    <message>
        <source>-tree</source>
        <translation>-tree</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Why the formula divides</source>
        <translation>Why the formula divides</translation>
    </message>
    <message>
        <source>Forget the order</source>
        <translation>Forget the order</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;Which kind is it?</source>
        <translation>&amp;Which kind is it?</translation>
    </message>
    <message>
        <source>&amp;Anagrams</source>
        <translation>&amp;Anagrams</translation>
    </message>
    <message>
        <source>&amp;Counting</source>
        <translation>&amp;Counting</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Practice</translation>
    </message>
</context>
<context>
    <name>OrderForgottenSource</name>
    <message>
        <source>In the arrangements grouped by their elements, %1 is order %2 of the %3 orders of %4, in block %5 of %6, number %7 of %8.</source>
        <translation>In the arrangements grouped by their elements, %1 is order %2 of the %3 orders of %4, in block %5 of %6, number %7 of %8.</translation>
    </message>
    <message>
        <source>%1-by-elements</source>
        <translation>%1-by-elements</translation>
    </message>
    <message numerus="yes">
        <source>%n order(s) of %1</source>
        <translation>
            <numerusform>%n order of %1</numerusform>
            <numerusform>%n orders of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n order(s) each</source>
        <translation>
            <numerusform>%1, %n order each</numerusform>
            <numerusform>%1, %n orders each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n order(s)</source>
        <translation>
            <numerusform>%1 has %n order</numerusform>
            <numerusform>%1 has %n orders</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in blocks of different sizes: %2, %3</source>
        <translation>%1, in blocks of different sizes: %2, %3</translation>
    </message>
    <message>
        <source>%1 arrangements fold into %2 sets of different sizes: no one division gives their count</source>
        <translation>%1 arrangements fold into %2 sets of different sizes: no one division gives their count</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n element(s)</source>
        <translation>
            <numerusform>%1 of %n element</numerusform>
            <numerusform>%1 of %n elements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n set(s)</source>
        <translation>
            <numerusform>%n set</numerusform>
            <numerusform>%n sets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutcomePanel</name>
    <message>
        <source>Your answers:</source>
        <translation>Your answers:</translation>
    </message>
    <message>
        <source>Word, or how many of each alike letter:</source>
        <translation>Word, or how many of each alike letter:</translation>
    </message>
    <message>
        <source>MISSISSIPPI or 3 2</source>
        <translation>MISSISSIPPI or 3 2</translation>
    </message>
    <message>
        <source>Number of elements n</source>
        <translation>Number of elements n</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Word, or how many of each alike letter</source>
        <translation>Word, or how many of each alike letter</translation>
    </message>
    <message>
        <source>The anagrams window lists them.</source>
        <translation>The anagrams window lists them.</translation>
    </message>
    <message>
        <source>No window of the program lists these.</source>
        <translation>No window of the program lists these.</translation>
    </message>
    <message>
        <source>In the combinatorics window: kind %1, “%2”, with the class equal to n.</source>
        <translation>In the combinatorics window: kind %1, “%2”, with the class equal to n.</translation>
    </message>
    <message>
        <source>In the combinatorics window: kind %1, “%2”.</source>
        <translation>In the combinatorics window: kind %1, “%2”.</translation>
    </message>
    <message>
        <source>Type a word, or how many times each letter comes.</source>
        <translation>Type a word, or how many times each letter comes.</translation>
    </message>
    <message>
        <source>Type letters only, or whole numbers only.</source>
        <translation>Type letters only, or whole numbers only.</translation>
    </message>
    <message>
        <source>Each letter comes at least once.</source>
        <translation>Each letter comes at least once.</translation>
    </message>
    <message>
        <source>The guide counts up to %1 letters.</source>
        <translation>The guide counts up to %1 letters.</translation>
    </message>
    <message>
        <source>The combinatorics window lists the simple arrangements of all n elements as its permutations: the same list.</source>
        <translation>The combinatorics window lists the simple arrangements of all n elements as its permutations: the same list.</translation>
    </message>
    <message>
        <source>The combinatorics window lists at most %1 elements.</source>
        <translation>The combinatorics window lists at most %1 elements.</translation>
    </message>
    <message>
        <source>With %1 elements it lists classes up to %2.</source>
        <translation>With %1 elements it lists classes up to %2.</translation>
    </message>
    <message>
        <source>The largest case it can list has %1 elements and class %2.</source>
        <translation>The largest case it can list has %1 elements and class %2.</translation>
    </message>
    <message>
        <source>The largest case it can list has %1 elements.</source>
        <translation>The largest case it can list has %1 elements.</translation>
    </message>
    <message>
        <source>Show &amp;me the list</source>
        <translation>Show &amp;me the list</translation>
    </message>
    <message>
        <source>Show &amp;me the largest case</source>
        <translation>Show &amp;me the largest case</translation>
    </message>
    <message>
        <source>The anagrams window lists words of %1 to %2 letters.</source>
        <translation>The anagrams window lists words of %1 to %2 letters.</translation>
    </message>
    <message>
        <source>The largest case it can list has the counts %1.</source>
        <translation>The largest case it can list has the counts %1.</translation>
    </message>
    <message>
        <source>The largest case it can list is %1.</source>
        <translation>The largest case it can list is %1.</translation>
    </message>
    <message>
        <source>Check an &amp;answer of mine</source>
        <translation>Check an &amp;answer of mine</translation>
    </message>
</context>
<context>
    <name>PascalSplitSource</name>
    <message>
        <source>In the split by the last element, %1 is number %2 of the %3 that hold %4, number %5 of %6.</source>
        <translation>In the split by the last element, %1 is number %2 of the %3 that hold %4, number %5 of %6.</translation>
    </message>
    <message>
        <source>In the split by the last element, %1 is number %2 of the %3 that leave %4 out, number %5 of %6.</source>
        <translation>In the split by the last element, %1 is number %2 of the %3 that leave %4 out, number %5 of %6.</translation>
    </message>
    <message>
        <source>%1-split</source>
        <translation>%1-split</translation>
    </message>
    <message numerus="yes">
        <source>%n that hold %1</source>
        <translation>
            <numerusform>%n that holds %1</numerusform>
            <numerusform>%n that hold %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that leave %1 out</source>
        <translation>
            <numerusform>%n that leaves %1 out</numerusform>
            <numerusform>%n that leave %1 out</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; row %2 adds up to 2^%2 = %3 subsets</source>
        <translation>%1; row %2 adds up to 2^%2 = %3 subsets</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Save picture...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Actual size</translation>
    </message>
</context>
<context>
    <name>PicturePrinter</name>
    <message>
        <source>Print preview</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>The page could not be printed to %1: %2. An earlier file of that name is left as it was.</source>
        <translation>The page could not be printed to %1: %2. An earlier file of that name is left as it was.</translation>
    </message>
</context>
<context>
    <name>PictureSaver</name>
    <message>
        <source>The folder %1 cannot be written, so the picture was not saved. Choose another folder.</source>
        <translation>The folder %1 cannot be written, so the picture was not saved. Choose another folder.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2. An earlier file of that name is left as it was.</source>
        <translation>The picture could not be saved as %1: %2. An earlier file of that name is left as it was.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PracticeFeedback</name>
    <message>
        <source>A small case: %1</source>
        <translation>A small case: %1</translation>
    </message>
    <message>
        <source>Its count: %1</source>
        <translation>Its count: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your way of counting finds %n grouping(s); here they are beside the right ones:</source>
        <translation>
            <numerusform>Your way of counting finds %n grouping; here it is beside the right ones:</numerusform>
            <numerusform>Your way of counting finds %n groupings; here they are beside the right ones:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: missed</source>
        <translation>%1: missed</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n groupings counted as one, %2</source>
        <translation>
            <numerusform>%1: %n grouping counted as one, %2</numerusform>
            <numerusform>%1: %n groupings counted as one, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: counted once, as %2</source>
        <translation>%1: counted once, as %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: counted %n times, as %2</source>
        <translation>
            <numerusform>%1: counted %n time, as %2</numerusform>
            <numerusform>%1: counted %n times, as %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Not allowed here, yet counted (%1): %2</source>
        <translation>Not allowed here, yet counted (%1): %2</translation>
    </message>
    <message>
        <source>Type the groupings apart by spaces or commas.</source>
        <translation>Type the groupings apart by spaces or commas.</translation>
    </message>
    <message>
        <source>The list is too long to check.</source>
        <translation>The list is too long to check.</translation>
    </message>
    <message>
        <source>You typed %1 of the %2 groupings.</source>
        <translation>You typed %1 of the %2 groupings.</translation>
    </message>
    <message>
        <source>The list is whole: nothing missing, nothing twice.</source>
        <translation>The list is whole: nothing missing, nothing twice.</translation>
    </message>
    <message>
        <source>Missing (%1): %2</source>
        <translation>Missing (%1): %2</translation>
    </message>
    <message>
        <source>Typed twice (%1): %2</source>
        <translation>Typed twice (%1): %2</translation>
    </message>
    <message>
        <source>Not groupings of this kind (%1): %2</source>
        <translation>Not groupings of this kind (%1): %2</translation>
    </message>
    <message numerus="yes">
        <source>The session is over: %n exercise(s).</source>
        <translation>
            <numerusform>The session is over: %n exercise.</numerusform>
            <numerusform>The session is over: %n exercises.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right answers: %1</source>
        <translation>Right answers: %1</translation>
    </message>
</context>
<context>
    <name>PracticeSheet</name>
    <message>
        <source>Name: ______________________   Class code: %1</source>
        <translation>Name: ______________________   Class code: %1</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Answer key, class code %1</source>
        <translation>Answer key, class code %1</translation>
    </message>
    <message>
        <source>Counting exercises, class code %1</source>
        <translation>Counting exercises, class code %1</translation>
    </message>
    <message>
        <source>The sheet could not be written to %1: %2. An earlier file of that name is left as it was.</source>
        <translation>The sheet could not be written to %1: %2. An earlier file of that name is left as it was.</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>simple arrangements D(n, k) = n!/(n − k)!</source>
        <translation>simple arrangements D(n, k) = n!/(n − k)!</translation>
    </message>
    <message>
        <source>arrangements with repetition n^k</source>
        <translation>arrangements with repetition n^k</translation>
    </message>
    <message>
        <source>permutations n!</source>
        <translation>permutations n!</translation>
    </message>
    <message>
        <source>permutations with repetition n^n</source>
        <translation>permutations with repetition n^n</translation>
    </message>
    <message>
        <source>combinations C(n, k) = n!/(k!·(n − k)!)</source>
        <translation>combinations C(n, k) = n!/(k!·(n − k)!)</translation>
    </message>
    <message>
        <source>combinations with repetition C(n + k − 1, k)</source>
        <translation>combinations with repetition C(n + k − 1, k)</translation>
    </message>
    <message>
        <source>anagrams, permutations of alike objects n!/(n₁!·n₂!·…·nᵣ!)</source>
        <translation>anagrams, permutations of alike objects n!/(n₁!·n₂!·…·nᵣ!)</translation>
    </message>
    <message>
        <source>identical objects into boxes C(n + k − 1, k)</source>
        <translation>identical objects into boxes C(n + k − 1, k)</translation>
    </message>
    <message>
        <source>distinct objects into boxes n^k</source>
        <translation>distinct objects into boxes n^k</translation>
    </message>
    <message>
        <source>Your problem: %1, the word %2.</source>
        <translation>Your problem: %1, the word %2.</translation>
    </message>
    <message>
        <source>Your problem: %1, letters counted %2.</source>
        <translation>Your problem: %1, letters counted %2.</translation>
    </message>
    <message>
        <source>Your problem: %1, with n = %2 and k = %3.</source>
        <translation>Your problem: %1, with n = %2 and k = %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 runners take part in a race. In how many ways can the first %n place(s) be taken?</source>
        <translation>
            <numerusform>%1 runners take part in a race. In how many ways can the first place be taken?</numerusform>
            <numerusform>%1 runners take part in a race. In how many ways can the first %n places be taken?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A club of %1 members elects %n different officer(s) (a president, a secretary, …); nobody holds two offices. In how many ways can the offices be filled?</source>
        <translation>
            <numerusform>A club of %1 members elects %n officer (a president); nobody holds two offices. In how many ways can the office be filled?</numerusform>
            <numerusform>A club of %1 members elects %n different officers (a president, a secretary, …); nobody holds two offices. In how many ways can the offices be filled?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A playlist plays %n different song(s) one after the other, chosen from %1 songs. How many playlists are there?</source>
        <translation>
            <numerusform>A playlist plays %n song, chosen from %1 songs. How many playlists are there?</numerusform>
            <numerusform>A playlist plays %n different songs one after the other, chosen from %1 songs. How many playlists are there?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A code has %n digit(s), each one of the %1 digits 0 to 9, and digits may repeat. How many codes are there?</source>
        <translation>
            <numerusform>A code has %n digit, one of the %1 digits 0 to 9. How many codes are there?</numerusform>
            <numerusform>A code has %n digits, each one of the %1 digits 0 to 9, and digits may repeat. How many codes are there?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A coin is tossed %n time(s) and each result, heads or tails, is written down in order. How many sequences can come out?</source>
        <translation>
            <numerusform>A coin is tossed %n time and the result, heads or tails, is written down. How many results can come out?</numerusform>
            <numerusform>A coin is tossed %n times and each result, heads or tails, is written down in order. How many sequences can come out?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A die with faces 1 to %1 is rolled %n time(s) and the results are written down in order. How many sequences can come out?</source>
        <translation>
            <numerusform>A die with faces 1 to %1 is rolled %n time and the result is written down. How many results can come out?</numerusform>
            <numerusform>A die with faces 1 to %1 is rolled %n times and the results are written down in order. How many sequences can come out?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A lock has %n dial(s), each showing one of %1 symbols. How many settings does it have?</source>
        <translation>
            <numerusform>A lock has %n dial, showing one of %1 symbols. How many settings does it have?</numerusform>
            <numerusform>A lock has %n dials, each showing one of %1 symbols. How many settings does it have?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In how many ways can %n different books stand in a row on a shelf?</source>
        <translation>
            <numerusform>In how many ways can %n book stand on a shelf?</numerusform>
            <numerusform>In how many ways can %n different books stand in a row on a shelf?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people stand in a queue at a counter. In how many orders can they stand?</source>
        <translation>
            <numerusform>%n person stands in a queue at a counter. In how many orders can they stand?</numerusform>
            <numerusform>%n people stand in a queue at a counter. In how many orders can they stand?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n friends sit in a row of %n seats, one on each seat. In how many ways can they sit?</source>
        <translation>
            <numerusform>%n friend sits in a row of %n seat. In how many ways can they sit?</numerusform>
            <numerusform>%n friends sit in a row of %n seats, one on each seat. In how many ways can they sit?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A quiz has %n questions, each answered with one of %n letters; a letter may answer several questions. In how many ways can the whole quiz be answered?</source>
        <translation>
            <numerusform>A quiz has %n question, answered with %n letter. In how many ways can it be answered?</numerusform>
            <numerusform>A quiz has %n questions, each answered with one of %n letters; a letter may answer several questions. In how many ways can the whole quiz be answered?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>How many words of %n letters, meaningful or not, can be written with an alphabet of %n letters, if a letter may come more than once?</source>
        <translation>
            <numerusform>How many words of %n letter can be written with an alphabet of %n letter?</numerusform>
            <numerusform>How many words of %n letters, meaningful or not, can be written with an alphabet of %n letters, if a letter may come more than once?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n children each choose one of %n games; several may choose the same game. In how many ways can they choose?</source>
        <translation>
            <numerusform>%n child chooses %n game. In how many ways can they choose?</numerusform>
            <numerusform>%n children each choose one of %n games; several may choose the same game. In how many ways can they choose?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A committee of %n person(s) is chosen from %1 people. How many different committees are there?</source>
        <translation>
            <numerusform>A committee of %n person is chosen from %1 people. How many different committees are there?</numerusform>
            <numerusform>A committee of %n people is chosen from %1 people. How many different committees are there?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points lie on a circle. How many triangles have %1 of these points as their corners?</source>
        <translation>
            <numerusform>%n point lies on a circle. How many triangles have %1 of these points as their corners?</numerusform>
            <numerusform>%n points lie on a circle. How many triangles have %1 of these points as their corners?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A pizza gets %n different topping(s) chosen from %1. How many different pizzas can be made?</source>
        <translation>
            <numerusform>A pizza gets %n topping chosen from %1. How many different pizzas can be made?</numerusform>
            <numerusform>A pizza gets %n different toppings chosen from %1. How many different pizzas can be made?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cup holds %n scoop(s) of ice cream from %1 flavours, and a flavour may come more than once. How many different cups are there?</source>
        <translation>
            <numerusform>A cup holds %n scoop of ice cream from %1 flavours. How many different cups are there?</numerusform>
            <numerusform>A cup holds %n scoops of ice cream from %1 flavours, and a flavour may come more than once. How many different cups are there?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice with faces 1 to %1 are thrown together; only which numbers come out counts, not which die shows them. How many different results are there?</source>
        <translation>
            <numerusform>%n die with faces 1 to %1 is thrown. How many different results are there?</numerusform>
            <numerusform>%n dice with faces 1 to %1 are thrown together; only which numbers come out counts, not which die shows them. How many different results are there?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A basket of %n piece(s) of fruit is made from %1 kinds of fruit, as many of a kind as you like. How many different baskets are there?</source>
        <translation>
            <numerusform>A basket of %n piece of fruit is made from %1 kinds of fruit. How many different baskets are there?</numerusform>
            <numerusform>A basket of %n pieces of fruit is made from %1 kinds of fruit, as many of a kind as you like. How many different baskets are there?</numerusform>
        </translation>
    </message>
    <message>
        <source>How many different words, meaningful or not, can be written with all the letters of %1?</source>
        <translation>How many different words, meaningful or not, can be written with all the letters of %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n flags hang in a row; flags of the same colour are alike. There are %1 colours, with this many flags of each: %2. How many different rows are there?</source>
        <translation>
            <numerusform>%n flag hangs; flags of the same colour are alike. There are %1 colours, with this many flags of each: %2. How many different rows are there?</numerusform>
            <numerusform>%n flags hang in a row; flags of the same colour are alike. There are %1 colours, with this many flags of each: %2. How many different rows are there?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>How many different numbers of %n digits can be written with all the digits %1, each used as often as it is listed?</source>
        <translation>
            <numerusform>How many different numbers of %n digit can be written with all the digits %1, each used as often as it is listed?</numerusform>
            <numerusform>How many different numbers of %n digits can be written with all the digits %1, each used as often as it is listed?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n identical sweet(s) are shared among %1 children; a child may get none. In how many ways can they be shared?</source>
        <translation>
            <numerusform>%n sweet is given to one of %1 children. In how many ways can it be given?</numerusform>
            <numerusform>%n identical sweets are shared among %1 children; a child may get none. In how many ways can they be shared?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n identical ball(s) are put into %1 numbered boxes; a box may stay empty. In how many ways can they be put?</source>
        <translation>
            <numerusform>%n ball is put into one of %1 numbered boxes. In how many ways can it be put?</numerusform>
            <numerusform>%n identical balls are put into %1 numbered boxes; a box may stay empty. In how many ways can they be put?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n voter(s) each give one secret vote to one of %1 candidates. How many different tallies can the count of the votes give?</source>
        <translation>
            <numerusform>%n voter gives one secret vote to one of %1 candidates. How many different tallies can the count give?</numerusform>
            <numerusform>%n voters each give one secret vote to one of %1 candidates. How many different tallies can the count of the votes give?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n different letter(s) are posted, each into one of %1 mailboxes. In how many ways can they be posted?</source>
        <translation>
            <numerusform>%n letter is posted into one of %1 mailboxes. In how many ways can it be posted?</numerusform>
            <numerusform>%n different letters are posted, each into one of %1 mailboxes. In how many ways can they be posted?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guest(s) are given rooms in a hotel with %1 rooms, any number of guests to a room. In how many ways can the rooms be given?</source>
        <translation>
            <numerusform>%n guest is given a room in a hotel with %1 rooms. In how many ways can the room be given?</numerusform>
            <numerusform>%n guests are given rooms in a hotel with %1 rooms, any number of guests to a room. In how many ways can the rooms be given?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n different task(s) are each given to one of %1 workers; a worker may get several. In how many ways can the tasks be given?</source>
        <translation>
            <numerusform>%n task is given to one of %1 workers. In how many ways can it be given?</numerusform>
            <numerusform>%n different tasks are each given to one of %1 workers; a worker may get several. In how many ways can the tasks be given?</numerusform>
        </translation>
    </message>
    <message>
        <source>Error of order</source>
        <translation>Error of order</translation>
    </message>
    <message>
        <source>Error of repetition</source>
        <translation>Error of repetition</translation>
    </message>
    <message>
        <source>Errors of order and repetition</source>
        <translation>Errors of order and repetition</translation>
    </message>
    <message>
        <source>Alike objects taken as different</source>
        <translation>Alike objects taken as different</translation>
    </message>
    <message>
        <source>n and k swapped</source>
        <translation>n and k swapped</translation>
    </message>
    <message>
        <source>Formula incomplete</source>
        <translation>Formula incomplete</translation>
    </message>
    <message>
        <source>One too many or too few</source>
        <translation>One too many or too few</translation>
    </message>
    <message>
        <source>No counting model</source>
        <translation>No counting model</translation>
    </message>
    <message>
        <source>Right formula, wrong arithmetic</source>
        <translation>Right formula, wrong arithmetic</translation>
    </message>
    <message>
        <source>Not recognised</source>
        <translation>Not recognised</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Your formula is right: work it out again, one factor at a time.</source>
        <translation>Your formula is right: work it out again, one factor at a time.</translation>
    </message>
    <message>
        <source>Ask yourself the guide&apos;s questions: does the order matter? May an element come more than once?</source>
        <translation>Ask yourself the guide&apos;s questions: does the order matter? May an element come more than once?</translation>
    </message>
    <message>
        <source>Swap two of the elements in one answer: is it the same answer, or another one?</source>
        <translation>Swap two of the elements in one answer: is it the same answer, or another one?</translation>
    </message>
    <message>
        <source>Swap two of the elements you chose: is it another choice, or the same one?</source>
        <translation>Swap two of the elements you chose: is it another choice, or the same one?</translation>
    </message>
    <message>
        <source>May the same element come more than once? Did you count the answers where it does?</source>
        <translation>May the same element come more than once? Did you count the answers where it does?</translation>
    </message>
    <message>
        <source>Can the same element come twice here? Did you count answers where it does?</source>
        <translation>Can the same element come twice here? Did you count answers where it does?</translation>
    </message>
    <message>
        <source>Answer two questions for this problem: does the order matter, and may an element come more than once?</source>
        <translation>Answer two questions for this problem: does the order matter, and may an element come more than once?</translation>
    </message>
    <message>
        <source>Swap two alike objects: does anything change? Each different arrangement counts once.</source>
        <translation>Swap two alike objects: does anything change? Each different arrangement counts once.</translation>
    </message>
    <message>
        <source>Which number tells how many there are to choose from, and which how many places or objects? The base of a power is the number of choices at each place.</source>
        <translation>Which number tells how many there are to choose from, and which how many places or objects? The base of a power is the number of choices at each place.</translation>
    </message>
    <message>
        <source>Which factorials belong under the fraction line? Divide by the order of every group that does not count.</source>
        <translation>Which factorials belong under the fraction line? Divide by the order of every group that does not count.</translation>
    </message>
    <message>
        <source>Read the numbers of the problem again: how many elements are there, and how many places?</source>
        <translation>Read the numbers of the problem again: how many elements are there, and how many places?</translation>
    </message>
    <message>
        <source>Counting multiplies the choices of each step: how many choices are there at the first step, and how many at the next?</source>
        <translation>Counting multiplies the choices of each step: how many choices are there at the first step, and how many at the next?</translation>
    </message>
    <message>
        <source>Type a number, or an expression such as C(10, 3).</source>
        <translation>Type a number, or an expression such as C(10, 3).</translation>
    </message>
    <message>
        <source>This is neither a whole number nor an expression.</source>
        <translation>This is neither a whole number nor an expression.</translation>
    </message>
    <message>
        <source>A division leaves a remainder: a count is a whole number.</source>
        <translation>A division leaves a remainder: a count is a whole number.</translation>
    </message>
    <message>
        <source>There is no factorial of a negative number.</source>
        <translation>There is no factorial of a negative number.</translation>
    </message>
    <message>
        <source>The answer is too long or too large to work out.</source>
        <translation>The answer is too long or too large to work out.</translation>
    </message>
    <message>
        <source>See character %1.</source>
        <translation>See character %1.</translation>
    </message>
    <message>
        <source>It costs no attempt.</source>
        <translation>It costs no attempt.</translation>
    </message>
    <message>
        <source>not a symbol of the elements</source>
        <translation>not a symbol of the elements</translation>
    </message>
    <message>
        <source>an element beyond the first n</source>
        <translation>an element beyond the first n</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>wrong length</translation>
    </message>
    <message>
        <source>an element repeated where none may repeat</source>
        <translation>an element repeated where none may repeat</translation>
    </message>
    <message>
        <source>the same elements in another order, where order does not count</source>
        <translation>the same elements in another order, where order does not count</translation>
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
        <translation>Practice</translation>
    </message>
    <message>
        <source>A session of exercises</source>
        <translation>A session of exercises</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Small numbers, lists shown whole</source>
        <translation>Small numbers, lists shown whole</translation>
    </message>
    <message>
        <source>Larger numbers</source>
        <translation>Larger numbers</translation>
    </message>
    <message>
        <source>Exercises:</source>
        <translation>Exercises:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Class code:</source>
        <translation>Class code:</translation>
    </message>
    <message>
        <source>six letters or digits</source>
        <translation>six letters or digits</translation>
    </message>
    <message>
        <source>Start from the code</source>
        <translation>Start from the code</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Your own problem</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Kind:</translation>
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
        <translation>Word or counts:</translation>
    </message>
    <message>
        <source>BANANA or 3 2 1</source>
        <translation>BANANA or 3 2 1</translation>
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
        <translation>Check an answer of mine</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Your answer:</translation>
    </message>
    <message>
        <source>a number, or an expression such as C(10, 3)</source>
        <translation>a number, or an expression such as C(10, 3)</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Why? Next step</source>
        <translation>Why? Next step</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Show me</translation>
    </message>
    <message>
        <source>Next exercise</source>
        <translation>Next exercise</translation>
    </message>
    <message>
        <source>Type the whole list:</source>
        <translation>Type the whole list:</translation>
    </message>
    <message>
        <source>AB AC BC …</source>
        <translation>AB AC BC …</translation>
    </message>
    <message>
        <source>Check the list</source>
        <translation>Check the list</translation>
    </message>
    <message>
        <source>Save the session as CSV…</source>
        <translation>Save the session as CSV…</translation>
    </message>
    <message>
        <source>Print the sheet…</source>
        <translation>Print the sheet…</translation>
    </message>
    <message>
        <source>Save the sheet as PDF…</source>
        <translation>Save the sheet as PDF…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Type the class code your teacher gave you.</source>
        <translation>Type the class code your teacher gave you.</translation>
    </message>
    <message>
        <source>A class code has six letters or digits.</source>
        <translation>A class code has six letters or digits.</translation>
    </message>
    <message>
        <source>Character %1 is not in class codes, which have the digits 2 to 9 and the letters but I and O.</source>
        <translation>Character %1 is not in class codes, which have the digits 2 to 9 and the letters but I and O.</translation>
    </message>
    <message>
        <source>This is not a class code.</source>
        <translation>This is not a class code.</translation>
    </message>
    <message>
        <source>Type a word of 2 to %1 letters A to Z, or how many times each letter comes.</source>
        <translation>Type a word of 2 to %1 letters A to Z, or how many times each letter comes.</translation>
    </message>
    <message>
        <source>These numbers make no problem of this kind: n from 1 to %1, and k no larger than n where nothing repeats.</source>
        <translation>These numbers make no problem of this kind: n from 1 to %1, and k no larger than n where nothing repeats.</translation>
    </message>
    <message>
        <source>Start a session, type a class code, or give a problem of your own.</source>
        <translation>Start a session, type a class code, or give a problem of your own.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2 · class code %3</source>
        <translation>Exercise %1 of %2 · class code %3</translation>
    </message>
    <message>
        <source>Not an answer</source>
        <translation>Not an answer</translation>
    </message>
    <message>
        <source>Right! %1 is the count.</source>
        <translation>Right! %1 is the count.</translation>
    </message>
    <message>
        <source>%1 is not the count (attempt %2).</source>
        <translation>%1 is not the count (attempt %2).</translation>
    </message>
    <message>
        <source>Try again, or ask why, one step at a time.</source>
        <translation>Try again, or ask why, one step at a time.</translation>
    </message>
    <message>
        <source>The count: %1</source>
        <translation>The count: %1</translation>
    </message>
    <message>
        <source>You counted: %1</source>
        <translation>You counted: %1</translation>
    </message>
    <message>
        <source>own problem</source>
        <translation>own problem</translation>
    </message>
    <message>
        <source>Save the session</source>
        <translation>Save the session</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>The session could not be saved as %1: %2. An earlier file of that name is left as it was.</source>
        <translation>The session could not be saved as %1: %2. An earlier file of that name is left as it was.</translation>
    </message>
    <message>
        <source>Save the sheet</source>
        <translation>Save the sheet</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>RankWording</name>
    <message>
        <source>%1: %2 before it</source>
        <translation>%1: %2 before it</translation>
    </message>
    <message>
        <source>%1 to %2: %3 = %4 before it</source>
        <translation>%1 to %2: %3 = %4 before it</translation>
    </message>
    <message>
        <source>nothing comes before %1: it is number 1 of %2</source>
        <translation>nothing comes before %1: it is number 1 of %2</translation>
    </message>
    <message>
        <source>so %1 is number %2 of %3</source>
        <translation>so %1 is number %2 of %3</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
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
        <translation>so there are %1 times as many arrangements as combinations</translation>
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
    <name>SafeFile</name>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>it is a link that belongs to another user</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>a folder has that name</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>it is a device or a pipe, not a regular file</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; is not written over: it holds %2 bytes, and a settings record %3, so it may be another file.
The settings of this session are not saved.</source>
        <translation>The settings file &quot;%1&quot; is not written over: it holds %2 bytes, and a settings record %3, so it may be another file.
The settings of this session are not saved.</translation>
    </message>
</context>
<context>
    <name>StarsAndBarsSource</name>
    <message>
        <source>%1 reads %2: its stars stand in places %3 of the %4.</source>
        <translation>%1 reads %2: its stars stand in places %3 of the %4.</translation>
    </message>
    <message>
        <source>%1-stars-and-bars</source>
        <translation>%1-stars-and-bars</translation>
    </message>
    <message numerus="yes">
        <source>C(%1 + %2 − 1, %2) = C(%3, %2) = %4: %n star(s) among %3 places</source>
        <translation>
            <numerusform>C(%1 + %2 − 1, %2) = C(%3, %2) = %4: %n star among %3 places</numerusform>
            <numerusform>C(%1 + %2 − 1, %2) = C(%3, %2) = %4: %n stars among %3 places</numerusform>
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
        <translation>+ %1 orders</translation>
    </message>
    <message>
        <source>%1 ÷ %2! = %3</source>
        <translation>%1 ÷ %2! = %3</translation>
    </message>
    <message numerus="yes">
        <source>%n choice(s)</source>
        <translation>
            <numerusform>%n choice</numerusform>
            <numerusform>%n choices</numerusform>
        </translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>place %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) to place</source>
        <translation>
            <numerusform>%n letter to place</numerusform>
            <numerusform>%n letters to place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s) to place</source>
        <translation>
            <numerusform>%n symbol to place</numerusform>
            <numerusform>%n symbols to place</numerusform>
        </translation>
    </message>
    <message>
        <source>already used</source>
        <translation>already used</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>the whole list</translation>
    </message>
    <message>
        <source>level %1 of %2, %3</source>
        <translation>level %1 of %2, %3</translation>
    </message>
    <message>
        <source>path %1</source>
        <translation>path %1</translation>
    </message>
    <message>
        <source>already used: %1</source>
        <translation>already used: %1</translation>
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
            <numerusform>Enter lists the simple combinations of %n element in class %1.</numerusform>
            <numerusform>Enter lists the simple combinations of %n elements in class %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A click lists the simple combinations of %n element(s) in class %1.</source>
        <translation>
            <numerusform>A click lists the simple combinations of %n element in class %1.</numerusform>
            <numerusform>A click lists the simple combinations of %n elements in class %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>C(%1, 0) = 1 counts one grouping, the empty one, which the combinatorics window does not list: its classes start at %2.</source>
        <translation>C(%1, 0) = 1 counts one grouping, the empty one, which the combinatorics window does not list: its classes start at %2.</translation>
    </message>
    <message>
        <source>The combinatorics window lists at most %1 elements, and row %2 has %2.</source>
        <translation>The combinatorics window lists at most %1 elements, and row %2 has %2.</translation>
    </message>
    <message>
        <source>With %1 elements the combinatorics window lists classes up to %2, not %3.</source>
        <translation>With %1 elements the combinatorics window lists classes up to %2, not %3.</translation>
    </message>
    <message>
        <source>C(%1, %1) = 1 counts the one grouping that takes all %1 elements.</source>
        <translation>C(%1, %1) = 1 counts the one grouping that takes all %1 elements.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 adds up to 2^%1 = %2, all the subsets of %n element(s).</source>
        <translation>
            <numerusform>Row %1 adds up to 2^%1 = %2, all the subsets of %n element.</numerusform>
            <numerusform>Row %1 adds up to 2^%1 = %2, all the subsets of %n elements.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserPreferences</name>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than preferences take</source>
        <translation>it holds %1 bytes, far more than preferences take</translation>
    </message>
    <message>
        <source>The preferences file &quot;%1&quot; is not read: %2.
The program starts with the default zoom and marks, and does not write over it.</source>
        <translation>The preferences file &quot;%1&quot; is not read: %2.
The program starts with the default zoom and marks, and does not write over it.</translation>
    </message>
    <message>
        <source>The preferences file &quot;%1&quot; cannot be written: %2.</source>
        <translation>The preferences file &quot;%1&quot; cannot be written: %2.</translation>
    </message>
</context>
</TS>
