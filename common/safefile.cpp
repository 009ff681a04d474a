#include "safefile.h"

#include <QByteArrayView>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

SafeFile::SafeFile(const QString &path)
    : m_file(path)
{
}

SafeFile::~SafeFile()
{
    cancel();
}

bool SafeFile::open()
{
    // QSaveFile's own words for a folder in the way come late and vague.
    if (QFileInfo(m_file.fileName()).isDir())
        return fail(QStringLiteral("a folder has that name"));
    if (!m_file.open(QIODevice::WriteOnly))
        return fail(m_file.errorString());
    return true;
}

bool SafeFile::write(QByteArrayView bytes)
{
    if (!m_error.isEmpty() || !m_file.isOpen())
        return false;
    if (m_file.write(bytes.data(), bytes.size()) != bytes.size())
        return fail(m_file.errorString());
    return true;
}

bool SafeFile::commit()
{
    if (!m_error.isEmpty() || !m_file.isOpen())
        return false;
    // The last buffered bytes are written here, where a failure can still
    // keep the old file.
    if (!m_file.flush())
        return fail(m_file.errorString());
    if (!syncToDisk())
        return false;
    if (!m_file.commit())
        return fail(m_file.errorString());
    return true;
}

void SafeFile::cancel()
{
    if (!m_file.isOpen())
        return;
    m_file.cancelWriting();
    // With writing cancelled, commit() only removes the temporary file.
    m_file.commit();
}

QString SafeFile::fileName() const
{
    return m_file.fileName();
}

QString SafeFile::errorString() const
{
    return m_error;
}

std::optional<QString> SafeFile::replace(const QString &path, QByteArrayView bytes)
{
    SafeFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return std::nullopt;
    return file.errorString();
}

bool SafeFile::fail(const QString &reason)
{
    m_error = reason;
    cancel();
    return false;
}

// Some file systems (network ones, those that allocate late) report a full
// disk or a write error only when the data reaches the disk.
bool SafeFile::syncToDisk()
{
#ifdef Q_OS_UNIX
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    return true;
}
