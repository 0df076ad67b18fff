#pragma once
// Checks of a main window's layout after it was restored from a file or switched between docks:
// the window stays on its screen, and the docks beside the central view never take its room.
class QMainWindow;

namespace CDockLayoutCheck {

// Shrinks the window to the available area of its screen when it is larger, and moves it back
// onto that area when its centre lies outside it.
void FitToScreen(QMainWindow* window);

// The visible docks left and right of the central view (floating ones aside) keep their widths
// between their minimum and maximum; when together they leave the central view less than
// centralShare of the window's width, they shrink in proportion, never below their minimum.
// Returns true when it changed a width.
bool KeepCentralRoom(QMainWindow* window, double centralShare = 0.5);

// Gives the docks beside the central view the widths they ask for (their size hints), as a
// newly built layout does, then keeps the central view's room.
void ResetSideWidths(QMainWindow* window);

}  // namespace CDockLayoutCheck
