#include "listfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace {

// Large enough that the writes cost little each, small enough to stay in
// the processor's cache and to keep a slice short even for a list whose
// entries are worked out one by one (about 20,000 of them, a few
// milliseconds).
constexpr std::size_t ChunkBytes = std::size_t(1) << 18;

QString nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

ListFile::ListFile(std::unique_ptr<ChunkedList> list, const QString &fileName, SafeFile::Devices devices)
    : m_list(std::move(list))
    , m_fileName(fileName == QLatin1String("-") && devices == SafeFile::Devices::WrittenDirectly
                     ? fileName
                     : QFileInfo(fileName).absoluteFilePath())
    , m_file(m_fileName, devices)
{
}

std::optional<QString> ListFile::open()
{
    if (!m_file.open()) {
        // When the folder is what stops the file, the message names it,
        // since that is what the user has to change.
        const QFileInfo folder(QFileInfo(m_fileName).absolutePath());
        if (!m_file.writesDirectly() && !SafeFile::refusal(m_fileName) && (!folder.isDir() || !folder.isWritable()))
            return tr("The folder %1 cannot be written, so the list was not exported. Choose another folder.")
                .arg(nativeName(folder.absoluteFilePath()));
        return writeFailure();
    }
    m_buffer.resize(ChunkBytes);
    return std::nullopt;
}

std::optional<QString> ListFile::writeFor(std::chrono::milliseconds slice)
{
    QElapsedTimer clock;
    clock.start();
    do {
        const std::size_t used = m_list->writeChunk(m_buffer);
        if (used == 0) {
            m_finished = true;
            break;
        }
        if (!m_file.write(QByteArrayView(m_buffer.data(), qsizetype(used))))
            return writeFailure();
    } while (clock.elapsed() < slice.count());
    return std::nullopt;
}

std::optional<QString> ListFile::commit()
{
    if (!m_file.commit())
        return writeFailure();
    return std::nullopt;
}

void ListFile::cancel()
{
    m_file.cancel();
}

std::optional<QString> ListFile::spaceProblem() const
{
    const QFileInfo target(m_fileName);
    // A device or a pipe takes what it takes; a file being replaced frees
    // its own space only once the new one is whole.
    if (target.exists() && !target.isFile())
        return std::nullopt;
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(target.absolutePath()).constData(), &disk) != 0)
        return std::nullopt;
    const std::int64_t free = std::int64_t(disk.f_bavail) * std::int64_t(disk.f_frsize);
    if (fileBytes() <= free)
        return std::nullopt;
    return tr("The list takes %1 bytes, and the disk of %2 has %3 bytes free.")
        .arg(fileBytes())
        .arg(nativeName(target.absolutePath()))
        .arg(free);
}

std::optional<QString> ListFile::write(std::unique_ptr<ChunkedList> list, const QString &fileName,
                                       SafeFile::Devices devices)
{
    ListFile file(std::move(list), fileName, devices);
    if (!(devices == SafeFile::Devices::WrittenDirectly && fileName == QLatin1String("-"))) {
        if (std::optional<QString> problem = file.spaceProblem())
            return problem;
    }
    if (std::optional<QString> error = file.open())
        return error;
    while (!file.finished()) {
        if (std::optional<QString> error = file.writeFor(std::chrono::milliseconds::max()))
            return error;
    }
    return file.commit();
}

QString ListFile::writeFailure() const
{
    // What went into a device or a pipe cannot be taken back.
    if (m_file.writesDirectly())
        return tr("The list could not be written to %1: %2.").arg(nativeName(m_fileName), m_file.errorString());
    return tr("The list could not be written to %1: %2. An earlier file of that name is left as it was.")
        .arg(nativeName(m_fileName), m_file.errorString());
}
