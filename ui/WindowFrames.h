#pragma once

class QWidget;

#include <Qt>

// The frames and places of the game's windows.
namespace WindowFrames {
// A frame of fixed size with a title and a close box, and no other buttons.
constexpr Qt::WindowFlags FixedFrameHints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                            | Qt::MSWindowsFixedSizeDialogHint;

void fixedDialog(QWidget* window);  // title bar with a close box only
void toolWindow(QWidget* window);   // small caption with a close box

// Puts the window, frame and all, in the middle of its screen. The window manager frames a
// window only when it first shows it; until then the frame of another window of ours stands
// in for it, and once the real frame is known a wrong guess is put right.
void centerOnScreen(QWidget* window);
}  // namespace WindowFrames
