#pragma once

#include "chunkedlist.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <optional>
#include <utility>

struct Picture;

class ChildForm;
class ListingBrowser;
class PictureCommands;
class QAction;
class QMenu;

// The commands a listing window offers for a class, on the page shown and on
// the whole list, from the keys anywhere in the window and from the listing
// area's context menu:
//
//   copy                   Ctrl+C          the entries shown, as text
//   export the whole list  Ctrl+Shift+S    every entry, into a text or CSV file
//   save picture           Ctrl+S          the page as PNG, SVG or PDF
//   print                  Ctrl+P          the page, with a preview
//   zoom in, out, 100 %    Ctrl++, Ctrl+-, Ctrl+0, Ctrl+wheel
//
// They wait for a listing to be drawn. The zoom is PictureCommands', one
// value for every child window, kept in the user's settings; the browser
// lays the pages out for it. The export writes through ListFile with a
// progress dialog that answers between slices of a few milliseconds, so
// that Cancel stops it at once and leaves no file.
class ListingCommands : public QObject
{
    Q_OBJECT

public:
    ListingCommands(ChildForm &window, ListingBrowser &browser);

    PictureCommands *pictureCommands() const { return m_commands; }
    void setListingShown(bool shown);
    // The commands, after a separator, at the end of the listing's menu.
    void addTo(QMenu *menu) const;
    // While `view` holds the focus, copy, save and print take its text and
    // its picture, named after the list's file name with `suffix`, rather
    // than the page's.
    void setSecondView(QWidget *view, std::function<QString()> text, std::function<Picture()> picture,
                       QString suffix);

public slots:
    void copy();
    void exportList();
    void savePicture();
    void print();

private:
    // The file confirmed in the dialog and the form of its type; nothing
    // when cancelled.
    std::optional<std::pair<QString, ExportForm>> askForExportFile(const QString &suggestedName) const;
    void warn(const QString &message) const;
    bool secondViewHasFocus() const;

    ChildForm &m_window;
    ListingBrowser &m_browser;
    PictureCommands *m_commands = nullptr;
    QAction *m_export = nullptr;
    QWidget *m_secondView = nullptr;
    std::function<QString()> m_secondText;
    std::function<Picture()> m_secondPicture;
    QString m_secondSuffix;
};
