#pragma once

#include "common/help.h"
#include "guide/guidehost.h"
#include "guide/guidetexts.h"
#include "guide/guidewindow.h"
#include "localisation/texttables.h"
#include "support/shownwindow.h"

#include <QCommandLinkButton>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QStackedWidget>
#include <QTest>

// Holds the guide as the frame would, with the built-in texts of one
// language, and keeps the listings the guide asks for.
class RecordingGuideHost : public GuideHost
{
public:
    explicit RecordingGuideHost(std::uint8_t language = Language::English)
        : language(language)
    {
    }

    LanguageTexts texts() const override { return LanguageTexts(tables, language); }
    Help &help() override { return m_help; }
    void listGroupings(const Guide::KindCase &listed) override { listings.append(listed); }
    void listAnagramsOfWord(const QString &word) override { anagramListings.append(QStringLiteral("word ") + word); }
    void listAnagramsOfCounts(ElementSet elements, const std::vector<int> &counts) override
    {
        QStringList numbers;
        for (const int count : counts)
            numbers << QString::number(count);
        const char *set = elements == ElementSet::Letters ? "letters" : "other";
        anagramListings.append(QStringLiteral("%1 counted ").arg(QLatin1String(set)) + numbers.join(QLatin1Char(' ')));
    }

    void checkAnswerOf(const Guide::KindCase &problem) override { answerChecks.append(problem); }
    void checkAnswerOfLetters(const QString &word, const std::vector<int> &counts) override
    {
        QStringList numbers;
        for (const int count : counts)
            numbers << QString::number(count);
        letterChecks.append(word + QLatin1Char(' ') + numbers.join(QLatin1Char(' ')));
    }

    std::uint8_t language;
    TextTables tables = TextTables::builtIn();
    QList<Guide::KindCase> listings;
    // The cases handed to the practice window: a kind's, and "WORD 3 2 1"
    // (the word empty for counts).
    QList<Guide::KindCase> answerChecks;
    QStringList letterChecks;
    // "word MISSISSIPPI" or "letters counted 3 2".
    QStringList anagramListings;

private:
    Help m_help;
};

// The guide shown and active, in the translation of its host's language,
// and the moves the tests make on it.
class GuideUnderTest
{
public:
    explicit GuideUnderTest(RecordingGuideHost &host)
        : m_shown(host.language, host, nullptr)
    {
    }

    GuideWindow *window() const { return m_shown.window(); }

    template <typename T = QWidget>
    T *part(const char *name) const
    {
        return m_shown.template part<T>(name);
    }

    QString text(const char *label) const { return part<QLabel>(label)->text(); }

    // "questionPage" or "outcomePage".
    QString page() const { return part<QStackedWidget>("pages")->currentWidget()->objectName(); }

    // The count as it reads, without the breaks that let it wrap.
    QString countText() const { return GuideTexts::plainCount(text("count")); }

    // Clicks the answer button that offers `answer`; false when neither does.
    bool click(Guide::Answer answer) const
    {
        for (const char *name : {"firstAnswer", "secondAnswer"}) {
            auto *button = part<QCommandLinkButton>(name);
            if (button->isVisible() && button->property("answer").toInt() == int(answer)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }

    bool answer(const QList<Guide::Answer> &answers) const
    {
        for (const Guide::Answer given : answers) {
            if (!click(given))
                return false;
        }
        return true;
    }

private:
    ShownWindow<GuideWindow> m_shown;
};
