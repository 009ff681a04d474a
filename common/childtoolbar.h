#pragma once

#include <QPalette>

class QFrame;
class QIcon;
class QLineEdit;
class QToolButton;
class QWidget;
class UpDown;

// Parts of the child windows' tool bars, which place their controls at fixed
// pixel positions in a 22-pixel-high row.
namespace ChildToolBar {

constexpr int Height = 22;

// Colours for a control; disabled, it keeps its background and greys its text.
QPalette colouredPalette(QPalette palette, const QColor &background, const QColor &text);

QFrame *addSeparator(QWidget *toolBar, const char *name, int left, int width);
// A flat 23-pixel button showing one of the frame's icons.
QToolButton *addToolButton(QWidget *toolBar, const char *name, int left, const QIcon &icon);

// A 24-pixel box, white on black, that shows a number, and on its right the
// 15-pixel arrows that set it. Only the arrows change the number, so that
// what the box says is always the value the window works with.
struct NumberBox
{
    QLineEdit *box;
    UpDown *arrows;
};
NumberBox addNumberBox(QWidget *toolBar, const char *boxName, const char *arrowsName, int left);

} // namespace ChildToolBar
