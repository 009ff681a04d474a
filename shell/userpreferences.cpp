/*
 * Loads the preferences file into the inherited values once, from the constructor, and writes each
 * later change back from keep(). read() sets m_problem to a message for the user when the path
 * exists but cannot be used as the file; keep() then never writes, so a refused file stays as it
 * is. A missing file is not a problem: defaults stay, and the first keep() makes its folder.
 * m_writeFailure reflects only the latest keep().
 */
#include "userpreferences.h"

#include "common/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

QString systemReason(int error)
{
    // strerror gives text in the C library's locale encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

UserPreferences::UserPreferences(const QString &path)
    : m_path(path)
{
    // m_path is already set by the initializer list, which read() needs.
    read();
}

QString UserPreferences::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/orvantis/orvantis.conf");
}

// Opened without waiting, so that a FIFO answers at once, and looked at
// once open, so that nothing can be put in its place in between.
void UserPreferences::read()
{
    const QByteArray name = QFile::encodeName(m_path);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        // A missing file is the usual first run: no problem is recorded, so keep() may write it
        // later.
        if (errno != ENOENT)
            m_problem = systemReason(errno);
        return;
    }
    struct stat status {};
    QByteArray text;
    if (::fstat(descriptor, &status) != 0) {
        m_problem = systemReason(errno);
    } else if (S_ISDIR(status.st_mode)) {
        m_problem = tr("it is a folder");
    } else if (!S_ISREG(status.st_mode)) {
        m_problem = tr("it is not a regular file");
    } else if (status.st_size > LargestFile) {
        m_problem = tr("it holds %1 bytes, far more than preferences take").arg(qint64(status.st_size));
    } else {
        text.resize(qsizetype(status.st_size));
        qsizetype done = 0;
        // read may return fewer bytes than asked, so it loops; 0 means the file shrank since
        // fstat, and the truncate below keeps only what arrived.
        while (done < text.size()) {
            const ssize_t count = ::read(descriptor, text.data() + done, std::size_t(text.size() - done));
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                m_problem = systemReason(errno);
                break;
            }
            if (count == 0)
                break;
            done += count;
        }
        text.truncate(done);
    }
    ::close(descriptor);
    if (m_problem) {
        // Every refusal reaches this point, so the short reason becomes the full sentence, and
        // m_problem stays set.
        m_problem = tr("The preferences file \"%1\" is not read: %2.\n"
                       "The program starts with the default zoom and marks, and does not write over it.")
                        .arg(QDir::toNativeSeparators(m_path), *m_problem);
        return;
    }
    // Reached only when nothing failed, an empty file included.
    replaceValues(PreferenceValues::fromText(text));
}

void UserPreferences::keep(const PreferenceValues &values)
{
    // What could not be read is not written over: it may be something else.
    if (m_problem)
        return;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // An engaged result is the error text; an empty one clears any earlier failure.
    if (const std::optional<QString> error = SafeFile::replace(m_path, values.toText()))
        m_writeFailure = tr("The preferences file \"%1\" cannot be written: %2.")
                             .arg(QDir::toNativeSeparators(m_path), *error);
    else
        m_writeFailure.reset();
}
