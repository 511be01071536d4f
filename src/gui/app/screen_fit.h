#pragma once
// Windows on screens of any size: no window opens larger than the available area of its
// screen (at a scale factor of 1.75 a 1600x1000 screen offers about 914x571 pixels), and none
// opens with a part outside it.

class QWidget;

namespace torva::gui {

// Shrinks a top-level window to the available area of its screen (its minimum size too, so
// that its layout gives way) and moves it inside that area.
void fitToScreen(QWidget* window);

// Fits every top-level window of the application when it is first shown: dialogs, message
// boxes, viewers. Installed once, by the main window.
void installScreenFit();

} // namespace torva::gui
