/*
 * Help keeps the current help file name and language, and makes its viewer lazily on first use.
 */
#include "help.h"

#include "datafiles.h"
#include "helpviewer.h"
#include "localisation/texttables.h"

Help::Help()
    : m_file(QStringLiteral("Calcolo orvantis.HLP"))
    , m_language(Language::English)
{
}

Help::~Help()
{
    delete m_viewer;
}

void Help::setFile(const QString &fileName, std::uint8_t language)
{
    m_file = fileName;
    m_language = language;
}

HelpViewer &Help::viewer()
{
    if (!m_viewer)
        m_viewer = new HelpViewer;
    // The language is set on each request, so a change made through setFile reaches an existing
    // viewer.
    m_viewer->setLanguage(m_language);
    return *m_viewer;
}

void Help::showContents()
{
    // The file is located again at each request, so one placed after startup is found.
    viewer().openContents(DataFiles::locate(m_file));
}

void Help::showTopic(int contextNumber)
{
    viewer().openTopic(DataFiles::locate(m_file), contextNumber);
}
