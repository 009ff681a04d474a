#pragma once

#include <QHash>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

// A help page for Qt's rich-text engine. Pages are written by whoever wrote
// the help file, so the pictures and style sheets they name are read only
// from the help file's folder (or below it) and from the program's own
// resources, only when they are regular files, and only up to a size;
// everything else shows nothing. No device, pipe or folder is ever opened.
class HelpPageDocument : public QTextDocument
{
public:
    static constexpr qint64 MaxResourceSize = 2 * 1024 * 1024;
    static constexpr int MaxImageSide = 4096;
    // The decoded pixels of one page's pictures together, 64 MB at four
    // bytes a pixel: one picture of the largest size. A picture named
    // twice, even with another query, is decoded once.
    static constexpr qint64 MaxPagePixels = qint64(MaxImageSide) * MaxImageSide;

    explicit HelpPageDocument(QObject *parent = nullptr);

    // The help file's folder; empty, the pages may show only the program's
    // own resources.
    void setResourceFolder(const QString &folder);
    QString resourceFolder() const { return m_folder; }

    // Forgets the pictures of the page shown before and starts the budget
    // afresh; called before each page.
    void startPage();
    // The pixels decoded for this page, and whether a picture was left out
    // because the budget was spent.
    qint64 decodedPixels() const { return m_decodedPixels; }
    bool picturesLeftOut() const { return m_picturesLeftOut; }

    // The file a resource named by a page may be read from: a regular file
    // of at most MaxResourceSize in the folder or below it, or one of the
    // program's resources; empty when the name leads anywhere else.
    static QString allowedFile(const QUrl &name, const QString &folder);

    // The text a reader sees of a page: entities decoded, pictures and
    // white space as single blanks. The page's main headings (<h1>) are left
    // out when asked.
    static QString readableText(const QString &html, bool withoutMainHeadings = false);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QVariant readResource(int type, const QString &file);

    QString m_folder;
    // By the file read, not by the name: a query string makes a new name.
    QHash<std::pair<int, QString>, QVariant> m_loaded;
    qint64 m_decodedPixels = 0;
    bool m_picturesLeftOut = false;
};
