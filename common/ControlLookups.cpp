// Control lookups by name and type name over the QObject tree.
#include "common/ControlLookups.h"

#include "common/diagnostics/DebugMod.h"
#include "common/IdPairs.h"

#include <QThread>

namespace Publics {

// Finds a window's descendants by name and class name, and holds the program-wide food-name arrays
// with the handler told of their loading. FindDBControl and FindDocumentControl narrow FindControl
// to one type name; it walks the list from ControlsOf and returns the first match.
// ResetGlobalArrays and SharedFoodNamesLoaded work on the single instance behind SharedFoodNames,
// so a reset shows through every reference to it.
bool IsNamed(const QObject *object, const QString &name)
{
    return object && !object->objectName().isEmpty() && object->objectName().compare(name, Qt::CaseInsensitive) == 0;
}

QObjectList ControlsOf(const QObject *window)
{
    QObjectList controls;
    if (!window)
        return controls;
    const auto all = window->findChildren<QObject *>(Qt::FindChildrenRecursively);
    for (QObject *o : all)
        controls.append(o);
    return controls;
}

bool ControlsCountFails(const QObject *window)
{
    return window == nullptr;
}

QString TypeNameOf(const QObject *object)
{
    if (!object)
        return QString();
    const QString name = QString::fromLatin1(object->metaObject()->className());
    // For "Publics::DBCC" the last "::" is at 7, so the name from 9 on, "DBCC", is returned.
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons >= 0 ? name.mid(colons + 2) : name;
}

QObject *FindControl(const QObject *window, const QString &name, const QString &typeName)
{
    // IsNamed never matches an empty name, so this only spares the walk over the tree.
    if (name.isEmpty())
        return nullptr;
    for (QObject *control : ControlsOf(window))
        if (IsNamed(control, name) &&
            (typeName.isEmpty() || TypeNameOf(control).compare(typeName, Qt::CaseInsensitive) == 0))
            return control;
    return nullptr;
}

QObject *FindDBControl(const QObject *window, const QString &name)
{
    return FindControl(window, name, QStringLiteral("DBCC"));
}

QObject *FindDocumentControl(const QObject *window, const QString &name)
{
    if (name.isEmpty() || ControlsCountFails(window))
        return nullptr;
    return FindControl(window, name, QStringLiteral("DocumentControl"));
}

FoodNameArrays &SharedFoodNames()
{
    static FoodNameArrays arrays;
    return arrays;
}

namespace {
std::function<void(const FoodNameArrays &)> &foodNamesLoadedHandler()
{
    static std::function<void(const FoodNameArrays &)> handler;
    return handler;
}
} // namespace

void SetFoodNamesLoadedHandler(std::function<void(const FoodNameArrays &)> handler)
{
    foodNamesLoadedHandler() = std::move(handler);
}

void SharedFoodNamesLoaded()
{
    // Calling an empty std::function would throw, so without a handler nothing happens.
    if (const auto &handler = foodNamesLoadedHandler())
        handler(SharedFoodNames());
}

void ResetGlobalArrays()
{
    FoodNameArrays &a = SharedFoodNames();
    // All six arrays must keep the same length, here one blank element, because one index serves
    // them all.
    a.names = QStringList{QString()};
    a.keys = QStringList{QString()};
    a.folders = QStringList{QString()};
    a.dataSources = QStringList{QString()};
    a.status.assign(1, 0);
    a.icons.assign(1, 0);
}

void TestPause(int32_t milliseconds)
{
    DebugMod::SafeDoEvents();
    const int32_t pause = milliseconds == 0 ? 10 + GlobalX::RandomUpTo(1000) : milliseconds;
    // A negative pause would turn into a huge unsigned sleep, so it is skipped; events are still
    // pumped twice.
    if (pause > 0)
        QThread::msleep(static_cast<unsigned long>(pause));
    DebugMod::SafeDoEvents();
}

} // namespace Publics
