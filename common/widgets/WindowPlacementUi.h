// Restoring and saving a window's placement in its settings section, and the
// window utilities that go with it: on-top windows and finding a window by its
// class and title among the program's own windows.
#pragma once

#include <QString>

class QWidget;

namespace Win32API {

// Twips of the primary screen (15 a pixel at 96 dpi).
int TwipsPerPixelX();
int TwipsPerPixelY();

// Reads the placement of the section and applies it: with move and size in one
// step, with move only the position, with size only the size. Defaults of -1 take
// the window's current size and a centred position.
void RestoreWindowPlacement(QWidget *form, const QString &sectionPath, bool move = true, int defaultLeft = -1,
                            int defaultTop = -1, int defaultWidth = -1, int defaultHeight = -1, bool size = true);
// Stores the window's outer width, height, left and top in twips.
void SaveWindowPlacement(QWidget *form, const QString &sectionPath);
// Sizes the window so that its outer size (client area and frame) is `outer`:
// with the frame it has, else with the frame last seen on a window of the
// program, and again once a window not yet framed has its own frame (a window
// manager adds it some moments after the window shows, not at the showing).
void ResizeToOuterSize(QWidget *form, const QSize &outer);

// Shows the window above all others without activating, moving or sizing it.
// While a modal window of the program is up (a box, a dialog, whoever owns
// it) the window is not kept on top, so the modal one stands above it.
void ShowTopmost(QWidget *form);
void MakeTopmost(QWidget *form);
// Shows the window above the program's own windows, as ShowTopmost does, but
// only while the program is the one in use: once another program is active
// the window stands among the others, so that program's windows (the word
// processor a document was just handed to) can come over it, and it is on top
// again when the user comes back to the program.
void ShowOverProgramWindows(QWidget *form);

// A top-level window of this program whose class name and title match (any
// case for the class); nullptr when there is none. Other programs' windows are
// out of reach on Linux desktops.
QWidget *FindWindowByName(const QString &className, const QString &title);
void HideWindowByName(const QString &className, const QString &title);

} // namespace Win32API
