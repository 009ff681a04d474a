#pragma once

class ImageList;
class QCursor;
class QWidget;

// What the frame offers the child windows it holds. A child window is
// created only after the title sequence, when the layout metrics of the
// shared state hold their final values.
class ChildHost
{
public:
    // The background picture of the empty frame.
    virtual void HideBackground() = 0;
    virtual void ShowBackgroundIfNoChildren() = 0;

    // Puts a new child window into the frame at its top-left corner,
    // ChildWidth x ChildHeight, and gives it its client size at once.
    virtual void placeChild(QWidget *form) = 0;

    // The pointing hand that several controls show.
    virtual const QCursor &handCursor() const = 0;
    virtual const ImageList &imageList() const = 0;

protected:
    ~ChildHost() = default;
};
