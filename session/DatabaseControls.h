// The program-wide registry of database controls, and what the session and the
// document store see of one control: the path it was given and the session it
// holds. Each control takes the slot after the last when it is made; slots are
// never reused or moved, and a control that goes leaves its slot empty.
#pragma once

#include <QString>
#include <memory>

class DBClass;
class QObject;

// A database control as seen from below: the controls themselves are widgets of
// a higher library.
class DatabaseControl {
public:
    virtual ~DatabaseControl() = default;
    // The path last given, exactly as written; empty while no database is open.
    virtual QString DatabasePath() const = 0;
    // The session held; null while no database is open.
    virtual ::DBClass *DBClass() const = 0;
    virtual std::shared_ptr<::DBClass> SharedSession() const = 0;
    // The control itself, for dialogs and panes that bind to it.
    virtual QObject *ControlObject() = 0;
};

namespace DatabaseControls {

// Takes the slot after the last one for the control and returns its index.
int Register(DatabaseControl *control);
// Empties the control's slot (its lifetime's end); the slot stays taken.
void Unregister(int index);
// The last index ever taken; -1 before the first control.
int LastControlIndex();
// The control in a slot; null for an emptied slot or an index never taken.
DatabaseControl *At(int index);
// The first control, in slot order, whose path names the same database as
// `path`; null for an empty path or when none does.
DatabaseControl *FirstHolding(const QString &path);

// Two paths name one database when their canonical paths are equal (the
// absolute paths for files that do not exist); server and web addresses are
// the same only as the same text. An empty path names no database.
bool SameDatabase(const QString &first, const QString &second);

// Tests: the registry as it was before the first control.
void ForgetAllForTests();

} // namespace DatabaseControls
