#pragma once

#include <QWidget>

// Stands over an area that its window paints, so that screen readers find
// the area and read what is drawn there as text. It draws nothing and lets
// the mouse through, so the window's pixels and clicks stay as they are.
// Screen readers see a picture whose name says what it is and whose
// description is the text.
class AccessiblePicture : public QWidget
{
    Q_OBJECT

public:
    explicit AccessiblePicture(QWidget *parent);

    QString text() const { return accessibleDescription(); }
    // Screen readers are told of the change.
    void setText(const QString &text) { setAccessibleDescription(text); }
};
