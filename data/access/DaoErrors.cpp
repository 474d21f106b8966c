// The one table of engine error texts. The texts follow the wording callers and
// users know from Access files; "%1" and "%2" are filled from the arguments.
#include "data/access/DaoErrors.h"

#include <QHash>

namespace DaoErrors {

namespace {

// The text points at a string literal, which lasts as long as the process, so the hash below can
// hold the bare pointer.
struct Entry {
    int32_t number;
    const char *text;
};

// clang-format off
constexpr Entry kTexts[] = {
    {3003, "Could not start transaction; too many transactions already nested."},
    {3010, "Table '%1' already exists."},
    {3011, "The database engine could not find the object '%1'. Make sure the object exists and that you spell its name and the path name correctly."},
    {3019, "Operation invalid without a current index."},
    {3020, "Update or CancelUpdate without AddNew or Edit."},
    {3021, "No current record."},
    {3022, "The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship. Change the data in the field or fields that contain duplicate data, remove the index, or redefine the index to permit duplicate entries and try again."},
    {3024, "Could not find file '%1'."},
    {3026, "Not enough space on disk."},
    {3027, "Cannot update. Database or object is read-only."},
    {3031, "Not a valid password."},
    {3034, "You tried to commit or rollback a transaction without first beginning a transaction."},
    {3043, "Disk or network error."},
    {3044, "'%1' is not a valid path. Make sure that the path name is spelled correctly and that you are connected to the server on which the file resides."},
    {3035, "System resource exceeded."},
    {3048, "Cannot open any more databases."},
    {3049, "Cannot open database '%1'. It may not be a database that your application recognizes, or the file may be corrupt."},
    {3051, "The database engine cannot open the file '%1'. It is already opened exclusively by another user, or you need permission to view its data."},
    {3058, "Index or primary key cannot contain a Null value."},
    {3061, "Too few parameters. Expected %1."},
    {3065, "Cannot execute a select query."},
    {3070, "The database engine does not recognize '%1' as a valid field name or expression."},
    {3073, "Operation must use an updatable query."},
    {3075, "Syntax error in query expression '%1'."},
    {3077, "Syntax error (missing operator) in expression."},
    {3078, "The database engine cannot find the input table or query '%1'. Make sure it exists and that its name is spelled correctly."},
    {3085, "Undefined function '%1' in expression."},
    {3129, "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."},
    {3142, "Characters found after end of SQL statement."},
    {3146, "The database server reported an error."},
    {3151, "The connection to the database server '%1' failed."},
    {3159, "Not a valid bookmark."},
    {3163, "The field is too small to accept the amount of data you attempted to add. Try inserting or pasting less data."},
    {3164, "Field cannot be updated."},
    {3167, "Record is deleted."},
    {3191, "Cannot define field more than once."},
    {3197, "The database engine stopped the process because you and another user are attempting to change the same data at the same time."},
    {3204, "Database already exists."},
    {3211, "The database engine could not lock table '%1' because it is already in use by another person or process."},
    {3218, "Could not update; currently locked."},
    {3219, "Invalid operation."},
    {3234, "The database server stopped the statement: it ran longer than the time allowed."},
    {3251, "Operation is not supported for this type of object."},
    {3259, "Invalid field data type."},
    {3262, "Could not lock table '%1'; currently in use by another user."},
    {3264, "No field defined--cannot append TableDef or Index."},
    {3265, "Item not found in this collection."},
    {3270, "Property not found."},
    {3280, "Cannot delete a field that is part of an index or is needed by the system."},
    {3283, "Primary key already exists."},
    {3290, "Syntax error in CREATE TABLE statement."},
    {3291, "Syntax error in CREATE INDEX statement."},
    {3292, "Syntax error in field definition."},
    {3293, "Syntax error in ALTER TABLE statement."},
    {3295, "Syntax error in DROP TABLE or DROP INDEX statement."},
    {3314, "The field '%1' cannot contain a Null value because the Required property for this field is set to True. Enter a value in this field."},
    {3315, "Field '%1' cannot be a zero-length string."},
    {3317, "One or more values are prohibited by the validation rule '%1' set for '%2'. Enter a value that the expression for this field can accept."},
    {3326, "This Recordset is not updateable."},
    {3343, "Unrecognized database format '%1'."},
    {3349, "Numeric field overflow."},
    {3367, "Cannot append. An object with that name already exists in the collection."},
    {3375, "Table '%1' already has an index named '%2'."},
    {3376, "Table '%1' doesn't exist."},
    {3409, "Invalid field definition '%1' in definition of index or relationship."},
    {3420, "Object invalid or no longer set."},
    {3421, "Data type conversion error."},
    {3464, "Data type mismatch in criteria expression."},
};
// clang-format on

const QHash<int32_t, const char *> &table()
{
    // Built at the first call and only read afterwards; the language makes the initialisation of a
    // local static happen once even when threads meet here. The order of kTexts does not matter,
    // but a number listed twice would keep its later text.
    static const QHash<int32_t, const char *> t = [] {
        QHash<int32_t, const char *> h;
        for (const Entry &e : kTexts)
            h.insert(e.number, e.text);
        return h;
    }();
    return t;
}

} // namespace

// IsAnotherUsersLock compares against this value, so errors made here and the test for them must
// go on sharing it.
QString Source()
{
    return QStringLiteral("DAO");
}

QString Text(int32_t number, const QStringList &arguments)
{
    // The null default marks a number without an entry. DaoErr::Reserved is one: 3000 gives
    // "Reserved error (3000); there is no message for this error.", and its arguments are dropped.
    const char *text = table().value(number, nullptr);
    if (!text)
        return QStringLiteral("Reserved error (%1); there is no message for this error.").arg(number);
    QString s = QString::fromUtf8(text);
    // Filled by hand so that a "%" inside an argument is never read as a marker.
    for (int i = 0; i < 9; ++i) {
        // Markers count from 1 and arguments from 0, so argument 0 fills "%1". For 3375, the
        // arguments Orders and ByDate give "Table 'Orders' already has an index named 'ByDate'."
        const QString marker = QLatin1Char('%') + QString::number(i + 1);
        const int at = s.indexOf(marker);
        // Only the first place of a marker is filled, so a text in kTexts should use each marker
        // once. A marker without an argument becomes empty: 3024 raised with none reads "Could not
        // find file ''." An argument without a marker is ignored, as with 3027, which has none.
        if (at >= 0)
            s.replace(at, marker.size(), i < arguments.size() ? arguments.at(i) : QString());
    }
    return s;
}

namespace {
// Only ever counted up, and shared by the whole process, not kept per file.
uint64_t damageMet = 0;
} // namespace

// The number means little by itself. A caller reads it before and after a stretch of work, and a
// difference tells that damage was reported in between, in whichever file that was.
uint64_t DamageMet()
{
    return damageMet;
}

// Builds the error without throwing it, for callers that hand it on or throw it later; Raise goes
// through here too, so both give the same text and the same count.
CxError Make(int32_t number, const QStringList &arguments, const QString &detail)
{
    // Counted when the error is made, so one that is caught further up, or never thrown, counts as
    // well. Code that reports damage has to come through Make or Raise for DamageMet to notice it.
    if (number == DaoErr::Corrupt || number == DaoErr::UnrecognisedFormat)
        ++damageMet;
    QString text = Text(number, arguments);
    // The detail is added after the markers are filled, so a "%1" in a server's own message stays
    // as it is. Make(3146, {}, "out of memory") reads "The database server reported an error. out
    // of memory".
    if (!detail.isEmpty())
        text += QLatin1Char(' ') + detail;
    return CxError(number, text, Source());
}

// Declared as not returning, which lets callers go on after a failed check without a return or
// break of their own.
void Raise(int32_t number, const QStringList &arguments, const QString &detail)
{
    throw Make(number, arguments, detail);
}

// Answers by number alone, whoever raised the error. A caller that wants to know whether another
// user is the cause should ask IsAnotherUsersLock, which is narrower.
bool IsTransient(int32_t number)
{
    // Some of these numbers, such as 3008 and 3260, have no entry in kTexts: they are recognised
    // here, but Text gives the reserved wording for them.
    switch (number) {
    case 3008: // table exclusively opened
    case 3009:
    // This is DaoErr::DiskError. It counts as passing here, while IsAnotherUsersLock leaves it
    // out.
    case 3043:
    case 3045:
    case 3050:
    case DaoErr::CannotOpenFile:
    case DaoErr::TableInUse:
    case DaoErr::Locked:
    case 3260:
    case 3261:
    case DaoErr::TableLocked:
        return true;
    // Numbers not listed count as lasting. Among them are 3197, where another user changed the
    // same data, and 3234, a statement stopped for running too long.
    default:
        return false;
    }
}

bool IsAnotherUsersLock(const CxError &e)
{
    // The source is compared because an error from elsewhere in the program may carry the same
    // number with another meaning.
    return e.Source() == Source() && IsTransient(e.Number()) && e.Number() != DaoErr::DiskError;
}

} // namespace DaoErrors
