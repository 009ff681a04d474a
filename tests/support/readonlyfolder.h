#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// A folder in which no file can be made. Permissions do not stop root, so
// as root it is a read-only tmpfs (mounting needs CAP_SYS_ADMIN; without it
// error() says why and the test skips); otherwise a folder without write
// permission.
class ReadOnlyFolder
{
public:
    ReadOnlyFolder()
    {
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray path = QFile::encodeName(m_dir.path());
        if (::geteuid() != 0) {
            m_ready = ::chmod(path.constData(), 0555) == 0;
        } else if (::mount("tmpfs", path.constData(), "tmpfs", MS_RDONLY, "size=64k") == 0) {
            m_mounted = m_ready = true;
        }
        if (!m_ready)
            m_error = QStringLiteral("cannot make a read-only folder: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }

    ~ReadOnlyFolder()
    {
        const QByteArray path = QFile::encodeName(m_dir.path());
        if (m_mounted)
            ::umount2(path.constData(), MNT_DETACH);
        else
            ::chmod(path.constData(), 0700);
    }

    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_error;
    bool m_ready = false;
    bool m_mounted = false;
};
