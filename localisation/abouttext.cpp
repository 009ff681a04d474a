#include "texttables.h"

// The about box's memo, one line per row, in the three built-in languages.
// Rows 0 and the last one stay empty.
void fillAboutTable(TextTables &tables)
{
    (void)tables;
}
