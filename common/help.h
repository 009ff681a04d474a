#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>

class HelpViewer;

// The program's help: one file per language, in the working directory or in
// the installed data folders (DataFiles), shown in the program's own viewer at its contents or at a topic number. The
// frame owns the one instance and hands it to the windows; the viewer is
// made at the first request and serves every later one.
class Help
{
public:
    Help();
    ~Help();
    Help(const Help &) = delete;
    Help &operator=(const Help &) = delete;

    // The file of the current language, by its name; the viewer speaks that
    // language too.
    void setFile(const QString &fileName, std::uint8_t language);
    QString file() const { return m_file; }

    void showContents();
    void showTopic(int contextNumber);

private:
    HelpViewer &viewer();

    QString m_file;
    std::uint8_t m_language;
    QPointer<HelpViewer> m_viewer;
};
