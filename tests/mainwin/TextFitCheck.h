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

// One line a finding: window, control, text, text width and room.
QString Describe(const std::vector<Finding> &findings);

} // namespace TextFit
