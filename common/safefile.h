#pragma once

#include <QSaveFile>
#include <QString>

#include <optional>

class QByteArrayView;

// Replaces a file whole or not at all. What is written goes to a temporary
// file beside the target, which takes the target's place only when every
// write, the last flush and the sync to the disk have succeeded. A full disk
// or a failing device leaves the old file as it was, and errorString() says
// why.
//
// QSaveFile alone does not do this: its commit() flushes the last buffered
// bytes itself and, when that flush fails, still renames the short file over
// the old one.
class SafeFile
{
public:
    explicit SafeFile(const QString &path);
    // Drops whatever was not committed.
    ~SafeFile();

    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;

    bool open();
    // After a failure every further write fails too, and so does commit().
    bool write(QByteArrayView bytes);
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancel();

    QString fileName() const;
    QString errorString() const;

    // Writes `bytes` as the new content of `path`: nothing when it
    // succeeded, otherwise why the old file was kept.
    static std::optional<QString> replace(const QString &path, QByteArrayView bytes);

private:
    bool fail(const QString &reason);
    bool syncToDisk();

    QSaveFile m_file;
    QString m_error;
};
