// Finding the control a pane is bound to among its parent window's controls (by
// name and type name), the shared food-name arrays that the database session
// empties on refresh, and the test routines' random pause.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace Publics {

// True when the object's name equals the text, letter case ignored.
bool IsNamed(const QObject *object, const QString &name);
// The controls of a window in their collection order: every descendant object,
// depth first, in creation order.
QObjectList ControlsOf(const QObject *window);
// True when the controls cannot be had (no window).
bool ControlsCountFails(const QObject *window);
// A control's type name: its class name without namespace qualifiers.
QString TypeNameOf(const QObject *object);

// The first control of the name (and type name, when not empty), or nullptr.
QObject *FindControl(const QObject *window, const QString &name, const QString &typeName);
// The database control ("DBCC") and document control ("DocumentControl") of a name.
QObject *FindDBControl(const QObject *window, const QString &name);
QObject *FindDocumentControl(const QObject *window, const QString &name);

// The food-name cache of the open database: parallel arrays, all indexed alike.
// One element (an empty text or 0) means no foods.
struct FoodNameArrays {
    QStringList names;
    QStringList keys;
    QStringList folders;
    QStringList dataSources;
    std::vector<int32_t> status;
    std::vector<int32_t> icons;
};
FoodNameArrays &SharedFoodNames();
void ResetGlobalArrays();
// Called each time the database session has loaded the shared arrays afresh,
// so that what the searches keep of the names is made at the load and not on
// the next keystroke. One handler; none by default.
void SetFoodNamesLoadedHandler(std::function<void(const FoodNameArrays &)> handler);
void SharedFoodNamesLoaded();

// Pumps events, sleeps (0: 10 to 1010 ms at random), pumps events again.
void TestPause(int32_t milliseconds);

} // namespace Publics
