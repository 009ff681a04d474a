#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// One <section> of a help file: the attributes the program reads, as they
// are written (entities not decoded), and where the page's HTML lies in the
// file's text.
struct HelpSection
{
    QString id;
    QString context;
    QString title;
    qsizetype htmlStart = 0;
    qsizetype htmlLength = 0;
};

// Splits a help file into its sections in one pass over the text, so that
// its time grows with the file's length and no file is too large for it.
//
// A section starts at "<section" followed by a blank, "/" or ">" (letters in
// any case), its start tag ends at the first ">", and its page ends at the
// first "</section" that is followed by blanks and ">". Comments
// (<!-- ... -->) are skipped, inside and outside the sections; text
// outside the sections is ignored. A section that is never closed ends the
// file's pages.
class HelpSections
{
public:
    static QList<HelpSection> split(QStringView text);
};
