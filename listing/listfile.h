#pragma once

#include "common/safefile.h"
#include "chunkedlist.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

// Writes a whole list into a file, as the export dialog and the command line
// do, through SafeFile: the file appears only once every line is on the
// disk, so a cancelled or failed export leaves no file and no part of one,
// and an earlier file of that name stays as it was.
//
// The lines are produced a quarter of a megabyte at a time into one buffer,
// so the memory stays the same whatever the size of the list. A caller with a window to
// keep answering writes a slice at a time (writeFor) between its events.
class ListFile
{
    Q_DECLARE_TR_FUNCTIONS(ListFile)

public:
    // With `SafeFile::Devices::WrittenDirectly` a pipe, a device or `-`
    // (standard output) is written into as it is; otherwise it is refused.
    ListFile(std::unique_ptr<ChunkedList> list, const QString &fileName,
             SafeFile::Devices devices = SafeFile::Devices::Refused);

    // Nothing when the file could be opened; otherwise a message for the
    // user that names the folder that cannot be written, or the file and
    // the reason.
    std::optional<QString> open();
    // Writes chunks until the list is finished or the slice has passed,
    // at least one chunk; nothing while all went well.
    std::optional<QString> writeFor(std::chrono::milliseconds slice);
    bool finished() const { return m_finished; }
    // Puts the finished file in its place.
    std::optional<QString> commit();
    // Drops what was written.
    void cancel();

    // Why the file would not fit, named before anything is written: the
    // size of the list and the free space of the target's file system;
    // nothing when it fits, or when the target is no regular file.
    std::optional<QString> spaceProblem() const;

    std::int64_t count() const { return m_list->count(); }
    std::int64_t fileBytes() const { return m_list->fileBytes(); }
    std::int64_t entriesWritten() const { return m_list->entriesWritten(); }
    QString fileName() const { return m_fileName; }

    // Opens, writes every line and commits: nothing when the file is
    // written, otherwise why not, and no file. A list larger than the free
    // space is refused before it starts.
    static std::optional<QString> write(std::unique_ptr<ChunkedList> list, const QString &fileName,
                                        SafeFile::Devices devices = SafeFile::Devices::Refused);

private:
    QString writeFailure() const;

    std::unique_ptr<ChunkedList> m_list;
    QString m_fileName;
    SafeFile m_file;
    std::vector<char> m_buffer;
    bool m_finished = false;
};
