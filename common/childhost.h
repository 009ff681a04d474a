#pragma once

#include "localisation/languagetexts.h"

class Help;
class ImageList;
class Preferences;
class QCursor;
class QWidget;

// The title bar a child window asks the frame for: a sizeable window's
// three buttons, or the close button alone.
enum class ChildFrame { Sizeable, CloseButtonOnly };

// The sizes the frame gives its child windows, in pixels. The frame takes
// them once, when it is maximised at the end of its title sequence.
struct ChildMetrics
{
    int ChildWidth = 0;
    int ChildHeight = 0;
    int StatusBarHeight = 0;
    int StatusPanelHeight = 0;
    int StatusPanelTop = 0;

    // The heights of the bottom bars and of the panels in them, from the
    // text height of "I" in the frame's font.
    void setBarMetrics(int textHeight)
    {
        StatusBarHeight = 2 * textHeight;
        StatusPanelHeight = textHeight + 4;
        StatusPanelTop = (StatusBarHeight - StatusPanelHeight) / 2;
    }
};

// What the frame offers the child windows it holds: everything a child
// window needs from outside reaches it through here. A child window is
// created only after the title sequence, when the metrics hold their final
// values, and lives no longer than the language it was created in.
class ChildHost
{
public:
    // The background picture of the empty frame.
    virtual void hideBackground() = 0;
    virtual void showBackgroundIfNoChildren() = 0;
    // A child window tells of its opening when it is created, and of its
    // closing when it has accepted to close: the frame counts it as open in
    // between, and opens no second window in its place.
    virtual void childOpened(QWidget *form) = 0;
    virtual void childClosed(QWidget *form) = 0;

    // Puts a new child window into the frame at its top-left corner,
    // ChildWidth x ChildHeight, with the title bar it asks for, and gives it
    // its client size at once.
    virtual void placeChild(QWidget *form, ChildFrame frame) = 0;
    virtual const ChildMetrics &metrics() const = 0;

    // The texts of the current language.
    virtual LanguageTexts texts() const = 0;
    // The frame's tool-tip switch, which a new child window starts from.
    virtual bool showsHints() const = 0;

    // The pointing hand that several controls show.
    virtual const QCursor &handCursor() const = 0;
    virtual const ImageList &imageList() const = 0;
    virtual Help &help() = 0;
    // The user's preferences (zoom, shaped marks), read once by the frame.
    virtual Preferences &preferences() = 0;

protected:
    ~ChildHost() = default;
};
