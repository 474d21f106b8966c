// Small helpers on single controls: select-all, check boxes, alternating row
// colours of grids, padding a text to a printed column width, placing and
// scrolling the lists that pop up over a grid, and the disabling every form and
// user control shares.
#pragma once

#include <QString>
#include <QList>
#include <cstdint>

class QAbstractItemView;
class QCheckBox;
class QFont;
class QListWidget;
class QRect;
class QWidget;

namespace GlobalX {
// Selects the whole text of a text-editing control; other controls are left alone.
void SelectAllText(QWidget *control);
void SelectAllTextOf(QWidget *control);
// Checked means fully checked; the grey state is not.
bool IsChecked(const QCheckBox *box);
// Sets the box and, when its own handler changed it again, sets it once more.
void SetChecked(QCheckBox *box, bool checked);
// The grid's back colour for an even row, its alternate colour for an odd one,
// as 0x00BBGGRR.
int32_t RowBackColour(const QAbstractItemView *grid, int row);
// Blanks in front of the text until, with one more blank, it is as wide in the
// given printer font as that many digits.
QString PadToPrintWidth(const QString &text, int16_t digits, const QFont &printerFont);
// A rectangle in twips as pixels at the control's own resolution, each edge
// rounded on its own so that neighbouring rectangles still meet.
QRect TwipsRectInPixels(const QWidget *control, const QRect &twips);
// Makes the row the list's current one and scrolls it into view; -1 leaves none current.
void ShowListRow(QListWidget *list, int row);
// The controls placed on a form's or user control's surface, in creation
// order: the widgets under it, looking inside plain containers (QWidget, QFrame,
// QGroupBox) but not inside a control that has a DisableUI of its own, nor into
// the inner parts of Qt's own widgets.
QList<QWidget *> ControlsOnSurface(QWidget *control);
// The DisableUI of forms and user controls: the control itself, then every
// control on its surface, each first asked for its own invokable DisableUI and
// then switched off through its "Enabled" property where it declares one (a
// read-only one leaves it on) or else as a widget; its timers stop and its
// actions and menus are disabled. A control that refuses is passed over, so one
// never stops the rest.
void DisableControlAndChildren(QWidget *control);
// The same without the control itself.
void DisableChildren(QWidget *control);
// Gives the control and the controls on its surface explicit fonts (the ones
// they show, every attribute), so that Qt no longer hands a container's font
// down to them: the program's rules decide which font follows the container.
void PinFonts(QWidget *control);
} // namespace GlobalX
