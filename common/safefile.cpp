#include "safefile.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

namespace {

// As many links as the kernel follows before it gives up.
constexpr int MostLinks = 40;
// A long name keeps room for the temporary file's marks within NAME_MAX.
constexpr qsizetype LongestTemporaryStem = 200;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Where the bytes of `path` end up: the file itself, or where the user's
// own links lead.
struct Target
{
    QByteArray path;
    std::optional<struct stat> status;
    std::optional<QString> refusal;
};

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

Target resolve(const QString &path)
{
    if (path.isEmpty())
        return {{}, std::nullopt, systemReason(ENOENT)};
    QByteArray current = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    for (int hops = 0; hops <= MostLinks; ++hops) {
        struct stat status {};
        if (::lstat(current.constData(), &status) != 0) {
            if (errno == ENOENT)
                return {current, std::nullopt, std::nullopt};
            return {current, std::nullopt, systemReason(errno)};
        }
        if (!S_ISLNK(status.st_mode))
            return {current, status, std::nullopt};
        // A link in a shared folder may have been put there by someone else
        // to make the program write over a file of theirs choosing.
        if (status.st_uid != ::geteuid())
            return {current, status, SafeFile::tr("it is a link that belongs to another user")};
        char destination[PATH_MAX];
        const ssize_t length = ::readlink(current.constData(), destination, sizeof destination);
        if (length < 0 || length == ssize_t(sizeof destination))
            return {current, status, systemReason(length < 0 ? errno : ENAMETOOLONG)};
        const QByteArray next(destination, qsizetype(length));
        current = next.startsWith('/') ? next : folderOf(current) + '/' + next;
    }
    return {current, std::nullopt, systemReason(ELOOP)};
}

bool isDevice(mode_t mode)
{
    return S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode);
}

// What a new file gets: what any other program would make, 0666 less the
// user's mask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int descriptor, const char *bytes, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, std::size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

std::optional<QString> refusalOf(const Target &target, SafeFile::Devices devices)
{
    if (target.refusal || !target.status)
        return target.refusal;
    if (S_ISDIR(target.status->st_mode))
        return SafeFile::tr("a folder has that name");
    if (isDevice(target.status->st_mode) && devices == SafeFile::Devices::Refused)
        return SafeFile::tr("it is a device or a pipe, not a regular file");
    return std::nullopt;
}

bool isStandardOutput(const QString &path, SafeFile::Devices devices)
{
    return devices == SafeFile::Devices::WrittenDirectly && path == QLatin1String("-");
}

} // namespace

SafeFile::SafeFile(const QString &path, Devices devices)
    : m_path(path)
    , m_devices(devices)
{
}

SafeFile::~SafeFile()
{
    cancel();
}

std::optional<QString> SafeFile::refusal(const QString &path, Devices devices)
{
    if (isStandardOutput(path, devices))
        return std::nullopt;
    return refusalOf(resolve(path), devices);
}

bool SafeFile::open()
{
    if (isStandardOutput(m_path, m_devices)) {
        m_direct = true;
        m_descriptor = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        return m_descriptor >= 0 || failWithSystemError();
    }
    const Target target = resolve(m_path);
    if (const std::optional<QString> refused = refusalOf(target, m_devices))
        return fail(*refused);
    m_target = target.path;
    if (target.status && isDevice(target.status->st_mode)) {
        m_direct = true;
        m_descriptor = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        return m_descriptor >= 0 || failWithSystemError();
    }
    // A file the user may not write is not replaced either, though its
    // folder would allow it.
    if (target.status && ::access(m_target.constData(), W_OK) != 0)
        return failWithSystemError();

    const QByteArray name = m_target.mid(m_target.lastIndexOf('/') + 1).left(LongestTemporaryStem);
    m_temporary = folderOf(m_target) + "/." + name + ".XXXXXX";
    m_descriptor = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_descriptor < 0) {
        m_temporary.clear();
        return failWithSystemError();
    }
    if (target.status) {
        // The replacement is the old file's in all but its content; only
        // root may give it to another owner, and anyone else owns it already.
        if (::geteuid() == 0 && ::fchown(m_descriptor, target.status->st_uid, target.status->st_gid) != 0)
            return failWithSystemError();
        if (::fchmod(m_descriptor, target.status->st_mode & 07777) != 0)
            return failWithSystemError();
    } else if (::fchmod(m_descriptor, newFileMode()) != 0) {
        return failWithSystemError();
    }
    return true;
}

bool SafeFile::write(QByteArrayView bytes)
{
    if (!m_error.isEmpty() || m_descriptor < 0)
        return false;
    return writeAll(m_descriptor, bytes.data(), bytes.size()) || failWithSystemError();
}

bool SafeFile::commit()
{
    if (!m_error.isEmpty() || m_descriptor < 0)
        return false;
    // Some file systems (network ones, those that allocate late) report a
    // full disk or a write error only when the data reaches the disk.
    if (!m_direct && ::fsync(m_descriptor) != 0 && errno != EINVAL)
        return failWithSystemError();
    const int descriptor = std::exchange(m_descriptor, -1);
    if (::close(descriptor) != 0 && errno != EINTR)
        return failWithSystemError();
    if (m_direct)
        return true;
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        return failWithSystemError();
    m_temporary.clear();
    return true;
}

void SafeFile::cancel()
{
    closeAndRemoveTemporary();
}

std::optional<QString> SafeFile::replace(const QString &path, QByteArrayView bytes, Devices devices)
{
    SafeFile file(path, devices);
    if (file.open() && file.write(bytes) && file.commit())
        return std::nullopt;
    return file.errorString();
}

bool SafeFile::fail(const QString &reason)
{
    m_error = reason;
    closeAndRemoveTemporary();
    return false;
}

bool SafeFile::failWithSystemError()
{
    return fail(systemReason(errno));
}

void SafeFile::closeAndRemoveTemporary()
{
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
    if (!m_temporary.isEmpty())
        ::unlink(std::exchange(m_temporary, {}).constData());
}
