// The registry of database controls: guarded slots, so that a control destroyed
// without saying so leaves an empty slot rather than a dangling one.
#include "session/DatabaseControls.h"

#include "common/CommandLine.h"
#include "common/ServerAddress.h"
#include "session/DatabaseFiles.h"

#include <QObject>
#include <QPointer>
#include <vector>

namespace {

// object turns null by itself when the control's QObject is destroyed, while control would keep
// the stale address, so control may be used only while object is set.
struct Slot {
    QPointer<QObject> object;
    DatabaseControl *control = nullptr;
};

std::vector<Slot> &registrySlots()
{
    static std::vector<Slot> registry;
    return registry;
}

bool isAddress(const QString &path)
{
    return GlobalX::IsServerPath(path) || MainModule::IsUrl(path);
}

} // namespace

namespace DatabaseControls {

int Register(DatabaseControl *control)
{
    // ControlObject() is asked only here, so it must already work at this point; if it gives null,
    // the slot is taken but reads as empty.
    registrySlots().push_back(Slot{control ? control->ControlObject() : nullptr, control});
    return static_cast<int>(registrySlots().size()) - 1;
}

void Unregister(int index)
{
    // The slot is overwritten, not erased, because erasing would shift later controls down and
    // make their indexes wrong.
    if (index >= 0 && index < static_cast<int>(registrySlots().size()))
        registrySlots()[static_cast<size_t>(index)] = Slot{};
}

int LastControlIndex()
{
    return static_cast<int>(registrySlots().size()) - 1;
}

DatabaseControl *At(int index)
{
    if (index < 0 || index >= static_cast<int>(registrySlots().size()))
        return nullptr;
    const Slot &slot = registrySlots()[static_cast<size_t>(index)];
    return slot.object ? slot.control : nullptr;
}

DatabaseControl *FirstHolding(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    // Emptied slots still count towards the last index, so At() may give null in mid-walk.
    for (int i = 0; i <= LastControlIndex(); ++i) {
        DatabaseControl *control = At(i);
        if (control && SameDatabase(control->DatabasePath(), path))
            return control;
    }
    return nullptr;
}

bool SameDatabase(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    // One address is enough to compare as text, since resolving it would treat it as a local file
    // path.
    if (isAddress(first) || isAddress(second))
        return first == second;
    return DatabaseFiles::ResolvedPath(first) == DatabaseFiles::ResolvedPath(second);
}

void ForgetAllForTests()
{
    // Indexes handed out earlier become stale, as the next Register() returns 0 again.
    registrySlots().clear();
}

} // namespace DatabaseControls
