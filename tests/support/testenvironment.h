#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Gives a test its own empty working directory and a fixed locale, whatever
// folder and environment it is started from, so that a settings, help or
// language file lying in the build folder, or the caller's LANG, cannot
// change what it sees. Everything is put back when it goes.
class TestEnvironment
{
public:
    explicit TestEnvironment(const QByteArray &locale = "en_US.UTF-8")
        : m_previousDir(QDir::currentPath())
    {
        for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
            m_previousLocale.append(qgetenv(variable));
        qputenv("LC_ALL", QByteArray());
        qputenv("LC_MESSAGES", QByteArray());
        qputenv("LANG", locale);
        QDir::setCurrent(m_dir.path());
    }

    ~TestEnvironment()
    {
        QDir::setCurrent(m_previousDir);
        const char *variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (int i = 0; i < 3; ++i)
            qputenv(variables[i], m_previousLocale.at(i));
    }

    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    QList<QByteArray> m_previousLocale;
};
