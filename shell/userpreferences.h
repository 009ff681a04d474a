#pragma once

#include "common/preferences.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// The preferences file of the user, "orvantis/orvantis.conf" in the user's
// configuration folder (XDG_CONFIG_HOME, ~/.config). It is read once, when
// the frame makes this object, and only when it is a regular file of a
// sensible size: a FIFO would stop the program for good, a device could
// give anything. Anything else in its place means the default values, a
// message (problem()), and no writing over it. Each change is written back
// whole through SafeFile.
class UserPreferences : public Preferences
{
    Q_DECLARE_TR_FUNCTIONS(UserPreferences)

public:
    // Reads the file at `path`, by default the user's.
    explicit UserPreferences(const QString &path = defaultPath());

    // Why the file was not read, for the user; nothing when it was read or
    // there was none.
    std::optional<QString> problem() const { return m_problem; }
    // Why the last change could not be kept; nothing when it was.
    std::optional<QString> writeFailure() const { return m_writeFailure; }

    QString path() const { return m_path; }
    static QString defaultPath();

    // Larger than any file this program writes, by far.
    static constexpr qsizetype LargestFile = 64 * 1024;

protected:
    void keep(const PreferenceValues &values) override;

private:
    void read();

    QString m_path;
    std::optional<QString> m_problem;
    std::optional<QString> m_writeFailure;
};
