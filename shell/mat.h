#pragma once

#include "calculator/calcsession.h"
#include "combinatorics/generation.h"
#include "common/childhost.h"
#include "common/help.h"
#include "common/imagelist.h"
#include "commandline.h"
#include "guide/guidehost.h"
#include "userpreferences.h"

#include <QCursor>
#include <QMainWindow>
#include <QPointer>
#include <QTranslator>

#include <cstdint>
#include <vector>

class QAction;
class GuideWindow;
class QDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;

// The main window. It opens as a small borderless title, plays its title
// sequence and then becomes the maximised frame that holds the child windows
// and carries the menus.
class Tmatematica : public QMainWindow, public ChildHost, public GuideHost
{
    Q_OBJECT

public:
    explicit Tmatematica(const StartOptions &options = {}, QWidget *parent = nullptr);
    ~Tmatematica() override;

    // ChildHost
    void HideBackground() override;
    void ShowBackgroundIfNoChildren() override;
    void setChildClosed(ChildKind kind, bool closed) override;
    void placeChild(QWidget *form) override;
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

    void ApplyLanguage();

    // True once the title has ended and the frame is laid out.
    bool isFrameReady() const { return m_frameReady; }
    std::uint8_t titleTicks() const { return TitleTicks; }

public slots:
    void Timer3Timer();
    void Timer1Timer();

    void Esempi1Click();
    void Binomio1Click();
    void openAnagrams();
    void Calcolatrice1Click();
    void Informazioni1Click();
    void Mostrasuggerimenti1Click();
    void Linguapredefinita1Click();
    void Italiano1Click();
    void Inglese1Click();
    void Francese1Click();
    void altraClick();
    void N2Click();
    void Uscita1Click();
    void Precedente1Click();
    void Successiva1Click();
    void Chiudetutte1Click();
    void Guida1Click();
    void email1Click();
    void Sito1Click();
    // "Which kind is it?": opens the guide, or brings it forward.
    void openGuide();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(const StartOptions &options);
    void createMenus();
    void createTitle();
    void placeTitleLines();
    void becomeFrame();
    void finishFrameOnceMaximised();
    void finishFrame();
    void switchLanguage(std::uint8_t language, int flagIcon);
    void setLanguageIcon(int iconIndex);
    void rebuildWindowList();
    void bringToFront(QWidget *form);
    template <typename Window>
    void openChild(ChildKind kind, QPointer<QWidget> &window);

    QAction *menuItem(QMenu *menu, const char *name, int helpTopic = 0);
    QMenu *subMenu(QMenu *parent, const char *name, int helpTopic = 0);
    QAction *separator(QMenu *menu, const char *name);

    std::uint8_t TitleTicks = 0;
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
    QLabel *Immatem = nullptr;
    QWidget *Imatem = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer3 = nullptr;
    QTimer *m_frameFallback = nullptr;

    QMenu *Ambiente1 = nullptr;
    QAction *Calcolatrice1 = nullptr;
    QAction *Mostrasuggerimenti1 = nullptr;
    QMenu *Lingua1 = nullptr;
    QAction *Francese1 = nullptr;
    QAction *Inglese1 = nullptr;
    QAction *Italiano1 = nullptr;
    QAction *altra = nullptr;
    QAction *N2 = nullptr;
    QAction *Linguapredefinita1 = nullptr;
    QAction *Uscita1 = nullptr;
    QAction *Esempi1 = nullptr;
    QAction *Binomio1 = nullptr;
    QMenu *Finestre1 = nullptr;
    QAction *Precedente1 = nullptr;
    QAction *Successiva1 = nullptr;
    QAction *Chiudetutte1 = nullptr;
    QAction *m_windowListSeparator = nullptr;
    QList<QAction *> m_windowListItems;
    QMenu *N1 = nullptr;
    QAction *Guida1 = nullptr;
    QAction *email1 = nullptr;
    QAction *Sito1 = nullptr;
    QAction *Informazioni1 = nullptr;
    QMenu *m_countingMenu = nullptr;
    QAction *m_anagramsCommand = nullptr;
    QAction *m_whichKind = nullptr;

    QPointer<QWidget> m_combina;
    QPointer<QWidget> m_binomio;
    QPointer<QWidget> m_anagrams;
    QPointer<GuideWindow> m_guide;
};
