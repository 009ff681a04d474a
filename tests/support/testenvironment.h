#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <utility>

// The user's and the system's data and configuration folders (XDG) in a
// folder of the test's own, empty at start, so that neither the files
// installed on the machine nor its user's settings reach a test, and no test
// writes the user's. Put back when it goes.
class XdgFolders
{
public:
    XdgFolders()
    {
        for (const auto &[variable, folder] : Variables) {
            m_previous.append(qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt);
            qputenv(variable, QFile::encodeName(m_root.filePath(QString::fromLatin1(folder))));
        }
    }

    ~XdgFolders()
    {
        for (int i = 0; i < m_previous.size(); ++i) {
            const char *variable = Variables[i].first;
            if (m_previous.at(i))
                qputenv(variable, *m_previous.at(i));
            else
                qunsetenv(variable);
        }
    }

    XdgFolders(const XdgFolders &) = delete;
    XdgFolders &operator=(const XdgFolders &) = delete;

    // XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_DATA_DIRS; none exists at start.
    QString userConfig() const { return m_root.filePath(QStringLiteral("config")); }
    QString userData() const { return m_root.filePath(QStringLiteral("data")); }
    QString systemData() const { return m_root.filePath(QStringLiteral("system-data")); }

private:
    static constexpr std::pair<const char *, const char *> Variables[] = {
        {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
        {"XDG_DATA_DIRS", "system-data"}, {"XDG_CONFIG_DIRS", "system-config"}};

    QTemporaryDir m_root;
    QList<std::optional<QByteArray>> m_previous;
};

// Gives a test its own empty working directory, empty configuration and
// data folders (the user's preferences among them) and a fixed locale,
// whatever folder and environment it is started from, so that a settings,
// help or language file lying in the build folder, a zoom kept by the
// program in the user's configuration, or the caller's LANG, cannot change
// what it sees. The working directory and the locale are put back when it
// goes.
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
    const XdgFolders &xdg() const { return m_xdg; }

    // Makes the working directory one the program runs from the portable
    // way, as from the folder of its files: it holds a help file (an empty
    // one will do), and so the settings file lies there too.
    bool makePortable() const
    {
        QFile help(filePath(QStringLiteral("Orvantis analysis.hlp")));
        return help.open(QIODevice::WriteOnly);
    }

private:
    QTemporaryDir m_dir;
    XdgFolders m_xdg;
    QString m_previousDir;
    QList<QByteArray> m_previousLocale;
};
