// Whether the texts of a window fit their places, measured as the user sees them:
// each visible label, check box, radio button and button against the room its
// own style and font metrics give the text, and each text a grid paints against
// the clip it is painted under (a text cut short by its cell shows clipped).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class GridView;
class QWidget;

namespace TextFit {

// One text that does not fit: where it is, what it says and by how much.
struct Finding {
    QString window;
    QString control; // the object name (or, for a grid's text, the grid and cell)
    QString text;
    int textWidth = 0;
    int roomWidth = 0;
    // A grid's text: its cell (-1 outside the cells or for a control).
    int32_t row = -1;
    int32_t col = -1;
};

// Every visible QLabel, QCheckBox, QRadioButton, QPushButton and QToolButton
// under root (root included) with a text wider than the room it has.
std::vector<Finding> CaptionsThatDoNotFit(QWidget *root, const QString &window);

// The texts the grid paints shorter than they are: painted on a recording
// surface, a text counts as cut where the clips it is painted under, taken
// together (a text that runs on over empty cells is painted twice), leave part
// of its width out, or where it runs past the grid's viewport.
std::vector<Finding> GridTextsCut(GridView *grid, const QString &window);

// The column and row headings of every visible header under root (root
// included) whose text is wider than its section.
std::vector<Finding> HeadingsCut(QWidget *root, const QString &window);

// Every visible list, tree and table under root (the program's grids among
// them) with an item shown cut short that does not give its whole text as a
// tooltip when the mouse rests on it, and every grid heading (a fixed cell)
// shown cut short.
std::vector<Finding> CutItemsWithoutToolTip(QWidget *root, const QString &window);

// Every command of a visible toolbar under root that the user cannot reach:
// its button hidden or cut by the toolbar's edge while the toolbar offers no
// overflow button for it.
std::vector<Finding> ToolbarCommandsOutOfReach(QWidget *root, const QString &window);

// Texts a custom-painted widget under root (one that is no label, button or
// list, such as a chart) draws shortened with "..." or cut by the widget's
// own edge.
std::vector<Finding> PaintedTextsShortened(QWidget *root, const QString &window);

// The window's frame reaching outside a screen of the given size.
std::vector<Finding> OutsideTheScreen(QWidget *window, const QString &name, const QSize &screen);

// All of the above for one window as a user meets it: captions, headings,
// cut items without their tooltip, toolbars, painted texts, and the window
// inside a 1600 x 1000 screen.
std::vector<Finding> EverythingThatDoesNotFit(QWidget *window, const QString &name);

// One line a finding: window, control, text, text width and room.
QString Describe(const std::vector<Finding> &findings);

} // namespace TextFit
