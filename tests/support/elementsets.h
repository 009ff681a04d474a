#pragma once

#include <QTest>

// A table's rows for the three element sets, in the column "elements": each
// set's place in the windows' list of them.
inline void addElementSetRows()
{
    QTest::addColumn<int>("elements");
    QTest::newRow("letters") << 0;
    QTest::newRow("numbers") << 1;
    QTest::newRow("colours") << 2;
}
