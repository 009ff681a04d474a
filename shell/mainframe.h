#pragma once

#include "binomial/binomialhost.h"
#include "calculator/calcsession.h"
#include "combinatorics/generation.h"
#include "common/childhost.h"
#include "common/help.h"
#include "common/imagelist.h"
#include "commandline.h"
#include "guide/guidehost.h"
#include "practice/practicehost.h"
#include "userpreferences.h"

#include <QCursor>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTranslator>

#include <cstdint>
#include <vector>

class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;

// The main window. It opens as a small borderless title, plays its title
// sequence and then becomes the maximised frame that holds the child windows
// and carries the menus.
class MainFrame : public QMainWindow, public ChildHost, public GuideHost, public BinomialHost, public PracticeHost
{
    Q_OBJECT

public:
    explicit MainFrame(const StartOptions &options = {}, QWidget *parent = nullptr);
    ~MainFrame() override;

    // ChildHost
    void hideBackground() override;
    void showBackgroundIfNoChildren() override;
    void childOpened(QWidget *form) override;
    void childClosed(QWidget *form) override;
    void placeChild(QWidget *form, ChildFrame frame) override;
    const ChildMetrics &metrics() const override;
    LanguageTexts texts() const override;
    bool showsHints() const override;
    const QCursor &handCursor() const override { return m_handCursor; }
    const ImageList &imageList() const override { return m_imageList; }
    Help &help() override { return m_help; }
    Preferences &preferences() override { return m_preferences; }

    // GuideHost; texts() and help() serve it too. The anagrams are opened
    // set to a word or to counted symbols as the user would set them; the
    // counts are per element of the set, in the order of its controls.
    void listGroupings(const Guide::KindCase &listed) override;
    void listAnagramsOfWord(const QString &word) override;
    void listAnagramsOfCounts(ElementSet elements, const std::vector<int> &counts) override;
    // The guide's case handed to the practice window as the student's own
    // problem. PracticeHost's listings are the guide's, above.
    void checkAnswerOf(const Guide::KindCase &problem) override;
    void checkAnswerOfLetters(const QString &word, const std::vector<int> &counts) override;

    // BinomialHost: the numbers of Pascal's triangle list in the
    // combinatorics window.
    Binomial::CombinationLimits combinationLimits(int n) const override;
    void listCombinations(int n, int k) override;

    void applyLanguage();

    // Opens the window of that type from the frame's list of windows, or
    // brings the open one to the front, as its menu command does.
    template <typename Window>
    Window *openWindow()
    {
        return qobject_cast<Window *>(openWindow(Window::staticMetaObject));
    }
    // The child windows open in the frame, in the order they opened.
    const QList<QWidget *> &openChildren() const { return m_openChildren; }

    // True once the title has ended and the frame is laid out.
    bool isFrameReady() const { return m_frameReady; }
    std::uint8_t titleTicks() const { return m_titleTicks; }

public slots:
    void onFirstPhaseTick();
    void onSecondPhaseTick();

    void openCalculator();
    void showAbout();
    void toggleHints();
    void chooseItalian();
    void chooseEnglish();
    void chooseFrench();
    void chooseLoadedLanguage();
    void loadLanguage();
    void exitProgram();
    void activatePreviousWindow();
    void activateNextWindow();
    void closeAllWindows();
    void showHelpContents();
    void writeEmail();
    void openHomePage();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A window the frame opens from its menu command, at most one at a time:
    // a second request brings the open one to the front.
    struct WindowEntry
    {
        // Where its command goes: the menu bar, or the counting menu.
        enum Place { MenuBar, CountingMenu };

        const QMetaObject *type;
        const char *command; // the command's object name
        Place place;
        int helpTopic;
        QKeySequence shortcut;
        QString (*caption)(const LanguageTexts &texts);
        QWidget *(*create)(MainFrame &frame);
        QAction *action = nullptr;
        QPointer<QWidget> window {};
    };
    static std::vector<WindowEntry> windowList();
    QWidget *openWindow(const QMetaObject &type);
    QWidget *openWindow(WindowEntry &entry);

    void startUp(const StartOptions &options);
    void createMenus();
    void createTitle();
    void placeTitleLines();
    void becomeFrame();
    void finishFrameOnceMaximised();
    void finishFrame();
    void switchLanguage(std::uint8_t language, int flagIcon);
    void setLanguageIcon(int iconIndex);
    void rebuildWindowList();
    void bringToFront(QWidget *window);

    QAction *menuItem(QMenu *menu, const char *name, int helpTopic = 0);
    QMenu *subMenu(QMenu *parent, const char *name, int helpTopic = 0);
    QAction *separator(QMenu *menu, const char *name);

    std::uint8_t m_titleTicks = 0;
    bool m_frameReady = false;
    bool m_frameLayoutPending = false;

    ImageList m_imageList;
    QCursor m_handCursor;
    Help m_help;
    UserPreferences m_preferences;
    // The translation of the texts beyond the tables, for the current language.
    QTranslator m_translator;
    // The calculator's evaluator and memory outlive each opening of it.
    CalcSession m_calcSession;
    int m_loadedLanguageIcon = -1;

    QMdiArea *m_area = nullptr;
    QLabel *m_background = nullptr;
    QWidget *m_titleCover = nullptr;
    QLabel *m_titleLine1 = nullptr;
    QLabel *m_authorLine = nullptr;
    QLabel *m_schoolLine = nullptr;
    QLabel *m_titleLine2 = nullptr;
    QTimer *m_secondPhaseTimer = nullptr;
    QTimer *m_firstPhaseTimer = nullptr;
    QTimer *m_frameFallback = nullptr;

    QMenu *m_programMenu = nullptr;
    QAction *m_calculatorCommand = nullptr;
    QAction *m_showHintsCommand = nullptr;
    QMenu *m_languageMenu = nullptr;
    QAction *m_frenchCommand = nullptr;
    QAction *m_englishCommand = nullptr;
    QAction *m_italianCommand = nullptr;
    QAction *m_loadedLanguageCommand = nullptr;
    QAction *m_loadLanguageCommand = nullptr;
    QAction *m_defaultLanguageCommand = nullptr;
    QAction *m_exitCommand = nullptr;
    QMenu *m_windowMenu = nullptr;
    QAction *m_previousWindowCommand = nullptr;
    QAction *m_nextWindowCommand = nullptr;
    QAction *m_closeAllCommand = nullptr;
    QAction *m_windowListSeparator = nullptr;
    QList<QAction *> m_windowListItems;
    QMenu *m_helpMenu = nullptr;
    QAction *m_helpContentsCommand = nullptr;
    QAction *m_emailCommand = nullptr;
    QAction *m_homePageCommand = nullptr;
    QAction *m_aboutCommand = nullptr;
    QMenu *m_countingMenu = nullptr;

    std::vector<WindowEntry> m_windows;
    QList<QWidget *> m_openChildren;
};
