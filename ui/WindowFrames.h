#pragma once

class QWidget;

// Fixed-size frames of the game's windows.
namespace WindowFrames {
void fixedDialog(QWidget* window);   // title bar with a close box only
void toolWindow(QWidget* window);    // small caption with a close box
void centerOnScreen(QWidget* window);
}
