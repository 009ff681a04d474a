#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class QByteArrayView;

// The one way the program writes a file: the settings, an export, a saved
// picture, a printed PDF, the command line's output.
//
// - The name written is the name given: no extension is added here, and a
//   symbolic link is followed only when it belongs to the user running the
//   program (the kernel's protected-links rule), so that a link planted in
//   a shared folder cannot send the file elsewhere.
// - A regular file is replaced whole or not at all. What is written goes to
//   a temporary file beside the target, which takes the target's place, with
//   the old file's permissions, only when every write, the close and the
//   sync to the disk have succeeded. A full disk, a failing device or a
//   cancel leave the old file as it was, and errorString() gives the
//   system's reason.
// - A folder, a device, a FIFO or a socket in the place is refused, unless
//   `Devices::WrittenDirectly` is asked for (the command line, which may
//   write into a pipe or a terminal): then the bytes go straight to it and
//   its write errors are reported. It is never replaced by a regular file.
class SafeFile
{
    Q_DECLARE_TR_FUNCTIONS(SafeFile)

public:
    enum class Devices { Refused, WrittenDirectly };

    explicit SafeFile(const QString &path, Devices devices = Devices::Refused);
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

    QString fileName() const { return m_path; }
    QString errorString() const { return m_error; }
    // Whether the bytes go straight into a device or a pipe; then a cancel
    // cannot take back what was written.
    bool writesDirectly() const { return m_direct; }

    // Writes `bytes` as the new content of `path`: nothing when it
    // succeeded, otherwise why the old file was kept.
    static std::optional<QString> replace(const QString &path, QByteArrayView bytes,
                                          Devices devices = Devices::Refused);

    // Why `path` cannot be written by this rule, found without writing: a
    // link of another user, a folder, or a device or a pipe when they are
    // refused; nothing when it can be tried.
    static std::optional<QString> refusal(const QString &path, Devices devices = Devices::Refused);

private:
    bool fail(const QString &reason);
    bool failWithSystemError();
    void closeAndRemoveTemporary();

    QString m_path;
    Devices m_devices;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_descriptor = -1;
    bool m_direct = false;
    QString m_error;
};
