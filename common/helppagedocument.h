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

    explicit HelpPageDocument(QObject *parent = nullptr);

    // The help file's folder; empty, the pages may show only the program's
    // own resources.
    void setResourceFolder(const QString &folder);
    QString resourceFolder() const { return m_folder; }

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
    QVariant readResource(int type, const QUrl &name) const;

    QString m_folder;
    QHash<QUrl, QVariant> m_loaded;
};
