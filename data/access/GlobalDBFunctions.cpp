// The typed field helpers and the schema-change helpers.
#include "data/access/GlobalDBFunctions.h"

#include "common/diagnostics/CxErrObj.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/MessageBoxes.h"
#include "data/access/DaoErrors.h"
#include "data/access/JetSql.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "values/NutVal.h"

#include <cstdlib>

namespace GlobalDBFunctions {

namespace {

// Compares the field's type with the types its reader accepts. The function returns nothing, so a
// reader goes on to convert the value once a report returns. FieldLong on a field of type 10 is
// reported under the tag DBF-FieldLong-10.
void checkType(MyField &field, std::initializer_list<int32_t> accepted, const char *reader)
{
    const int32_t type = field.FType();
    bool ok = false;
    for (int32_t t : accepted)
        ok = ok || t == type;
    // The tag is composed only for a report: composing it costs more than the read.
    if (!ok)
        WER::ReportAssert(false, QStringLiteral("DBF-%1-%2").arg(QLatin1String(reader)).arg(type));
}

// Drops the plain space character from the end; tabs, line breaks and leading blanks stay. Text
// made of blanks alone comes back empty, which SetFieldString then stores as Null.
QString trimTrailingBlanks(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

} // namespace

QString FieldString(MyField &field, const QString &defaultValue)
{
    checkType(field, {DaoType::Text, DaoType::Memo}, "FieldString");
    const Variant v = field.value();
    // The default stands in for Null alone: an empty text in the field is returned as it is.
    return v.IsNull() ? defaultValue : v.ToString();
}

float FieldSingle(MyField &field, float defaultValue)
{
    // A Double field is accepted too, and its value is narrowed to single precision on the way
    // out.
    checkType(field, {DaoType::Single, DaoType::Double}, "FieldSingle");
    const Variant v = field.value();
    return v.IsNull() ? defaultValue : v.ToSingle();
}

// The counterpart of SetFieldNutValue, which stores Null for an unknown amount: that Null is read
// back as NV::Unknown, so it stays distinct from a real 0.
float FieldNutValue(MyField &field)
{
    return FieldSingle(field, NV::Unknown);
}

int16_t FieldInteger(MyField &field, int16_t defaultValue)
{
    checkType(field, {DaoType::Integer}, "FieldInteger");
    const Variant v = field.value();
    return v.IsNull() ? defaultValue : v.ToInt16();
}

int32_t FieldLong(MyField &field, int32_t defaultValue)
{
    checkType(field, {DaoType::Long}, "FieldLong");
    const Variant v = field.value();
    return v.IsNull() ? defaultValue : v.ToInt32();
}

DateValue FieldDate(MyField &field, DateValue defaultValue)
{
    checkType(field, {DaoType::Date}, "FieldDate");
    const Variant v = field.value();
    return v.IsNull() ? defaultValue : v.ToDate();
}

bool FieldBoolean(MyField &field, bool defaultValue)
{
    checkType(field, {DaoType::Boolean}, "FieldBoolean");
    const Variant v = field.value();
    return v.IsNull() ? defaultValue : v.ToBool();
}

void SetFieldLong(MyField &field, int32_t value)
{
    field.setValue(Variant(value));
}

void SetFieldDate(MyField &field, DateValue value)
{
    field.setValue(Variant(value));
}

void SetFieldBoolean(MyField &field, bool value)
{
    field.setValue(Variant(value));
}

void SetFieldNutValue(MyField &field, float value)
{
    // Zero is a known amount and is stored as 0. A value below 0 is not an amount, so it becomes
    // Null just as an unknown one does.
    if (CalcFunctions::IsUnknownNutVal(value) || value < 0)
        field.setValue(Variant::Null());
    else
        field.setValue(Variant(value));
}

void SetFieldString(MyField &field, const QString &text, bool unused)
{
    (void)unused;
    // Blanks go before the length is measured, so trailing blanks alone never push a text over the
    // field's size.
    QString t = trimTrailingBlanks(text);
    if (t.isEmpty()) {
        field.setValue(Variant::Null());
        return;
    }
    const bool isText = field.FType() == DaoType::Text;
    // The size counts for Text fields only; text for a field of another type, such as Memo, is
    // passed on whole.
    const int32_t size = isText ? field.Size() : 0;
    // With a size of 10, a text of 14 characters keeps its first 10.
    if (isText && size < t.size())
        t = t.left(size);
    try {
        field.setValue(Variant(t));
    } catch (const CxError &e) {
        // Only a too-small field is handled by cutting the text. Another error is raised again
        // with the field's name in its tag, so that the report shows which field failed.
        if (e.Number() != DaoErr::FieldTooSmall) {
            CxErrObj captured(e);
            captured.Raise(QStringLiteral("DC61-") + field.name());
        }
        // The warning is for developers; the text is cut and stored whether or not it is shown.
        if (DebugMod::DeveloperMode)
            GlobalX::WarningBox(QStringLiteral("Warning: String too long to be saved, and will be trimmed.\n\nField=") +
                                field.name() + QStringLiteral("  String=") + text +
                                QStringLiteral("\n\n Max.Length=") + QString::number(field.Size()));
        const QString cut = text.left(field.Size());
        field.setValue(cut.isEmpty() ? Variant::Null() : Variant(cut));
    }
}

bool RecordsetFieldExists(MyRecordset &recordset, const QString &name)
{
    return recordset.Fields()->Exists(name);
}

bool TableFieldExists(MyTableDef &table, const QString &name)
{
    return table.Fields()->Exists(name);
}

// Looks the field up by name, so the callers here test TableFieldExists first.
int32_t TableFieldType(MyTableDef &table, const QString &name)
{
    return table.Fields()->Item(Variant(name))->FType();
}

bool TableExists(MyDatabase &database, const QString &name)
{
    return database.TableDefs()->Exists(name);
}

int32_t FullRecordCount(MyRecordset &recordset)
{
    // A recordset at its end, which an empty one also is, is not moved; its count is returned as
    // it stands.
    if (!recordset.EOF_()) {
        recordset.MoveLAst();
        recordset.MoveFirst();
    }
    return recordset.RecordCount();
}

QHash<int32_t, Variant> BookmarksById(MyRecordset &recordset, const QString &idColumn)
{
    QHash<int32_t, Variant> rows;
    // Both ends at once means no rows, and the function returns before it tries to move to a first
    // row.
    if (recordset.EOF_() && recordset.BOF())
        return rows;
    // The walk starts at the first row wherever the recordset stood, and leaves it past the last
    // one. The caller has to move to a bookmark before it reads a row again.
    for (recordset.MoveFirst(); !recordset.EOF_(); recordset.MoveNext()) {
        const Variant id = recordset.FValue(idColumn);
        // The contains test keeps the first row of a repeated id, since QHash::insert would
        // replace it with the later one.
        if (!id.IsNull() && !id.IsEmpty() && !rows.contains(id.ToInt32()))
            rows.insert(id.ToInt32(), recordset.Bookmark());
    }
    return rows;
}

QString SQLQuote(const QString &text)
{
    return JetSql::Quote(text);
}

// For text that is put between quotes by the caller: it's becomes it''s. Use SQLQuote where the
// quotes are wanted as well.
QString SQLEscape(const Variant &value)
{
    if (value.IsNull())
        return QString();
    return value.ToString().replace(QLatin1Char('\''), QLatin1String("''"));
}

namespace {

// Step 1 of every helper: true when the work is done (the field is there and may stay).
bool existingFieldSettles(MyTableDef &table, const QString &name, int32_t type, bool tolerate, const char *helper)
{
    // Without tolerate this returns false even when the field exists, and the helper goes on to
    // its append.
    if (!tolerate || !TableFieldExists(table, name))
        return false;
    if (TableFieldType(table, name) == type)
        return true;
    // A field of the same name but another type is reported and left as it is. Returning true
    // keeps the helper from appending a second field under that name.
    WER::ReportFatal(QStringLiteral("DBF-%1-").arg(QLatin1String(helper)) + name);
    return true;
}

void append(MyTableDef &table, const std::shared_ptr<MyField> &field)
{
    table.Fields()->Append(field);
}

// The program ends at once when the user gives up waiting for a locked table.
[[noreturn]] void endProgram()
{
    // std::exit does not unwind the stack, so destructors of local objects in the calling
    // functions do not run.
    std::exit(EXIT_SUCCESS);
}

} // namespace

void AddBooleanField(MyTableDef &table, const QString &name, bool defaultValue, bool tolerate, bool required)
{
    if (TableFieldExists(table, name)) {
        // Here an existing field without tolerate is reported at once, where the other helpers go
        // on to append.
        if (!tolerate) {
            WER::ReportFatal(QStringLiteral("DBF-AddBooleanField-") + name);
            return;
        }
        if (existingFieldSettles(table, name, DaoType::Boolean, tolerate, "AddBooleanField"))
            return;
    }
    auto f = table.CreateField(name, Variant(DaoType::Boolean));
    // The default and Required are set on the new field before it is appended, so the table
    // receives it complete.
    f->setDefaultvalue(Variant(defaultValue));
    f->setRequired(required);
    // With tolerate, or in developer mode, a failed append is passed over and the function returns
    // normally. Otherwise the error reaches the caller.
    if (tolerate || DebugMod::DeveloperMode) {
        try {
            append(table, f);
        } catch (const CxError &) {
        }
        return;
    }
    append(table, f);
}

void AddDateField(MyTableDef &table, const QString &name, bool tolerate)
{
    if (existingFieldSettles(table, name, DaoType::Date, tolerate, "AddDateField"))
        return;
    append(table, table.CreateField(name, Variant(DaoType::Date)));
}

void AddIntegerField(MyTableDef &table, const QString &name, const Variant &defaultValue, bool tolerate, bool required)
{
    if (existingFieldSettles(table, name, DaoType::Integer, tolerate, "AddIntegerField"))
        return;
    auto f = table.CreateField(name, Variant(DaoType::Integer));
    // A Null default means that the field gets no default at all.
    if (!defaultValue.IsNull())
        f->setDefaultvalue(defaultValue);
    f->setRequired(required);
    append(table, f);
}

void AddField(MyTableDef &table, const QString &name, const Variant &defaultValue, int32_t type, bool tolerate)
{
    if (existingFieldSettles(table, name, type, tolerate, "AddField"))
        return;
    auto f = table.CreateField(name, Variant(type));
    if (!defaultValue.IsNull())
        f->setDefaultvalue(defaultValue);
    // The flag is added to the attributes the new field already has, so those are kept.
    if (type == DaoType::GUID)
        f->setAttributes(static_cast<int16_t>(f->Attributes() | DaoAttr::SystemField));
    try {
        append(table, f);
    } catch (const CxError &first) {
        // Only a locked table is worth waiting for; a first failure of another kind goes straight
        // to the caller.
        if (first.Number() != DaoErr::TableLocked)
            throw;
        CxError e = first;
        while (e.Number() == DaoErr::TableLocked) {
            const bool retry = GlobalX::AskRetry(
                QStringLiteral("This database is currently in use by another user. They will need to close this "
                               "database before it can be opened by you.\r\r") +
                QStringLiteral("Error: ") + e.Description() +
                QStringLiteral("\r\rClick Retry to try again, or Cancel to close Cibolux."));
            // Retry appends the same field object again, and Cancel ends the program instead of
            // returning to the upgrade.
            if (!retry)
                endProgram();
            try {
                append(table, f);
                return;
            } catch (const CxError &again) {
                e = again;
            }
        }
    }
}

// Returns the new field so that the caller can go on working with it, or nullptr when a field
// already in the table settles the matter. A caller that passes tolerate must test for that.
std::shared_ptr<MyField> AddLongField(MyTableDef &table, const QString &name, bool tolerate, bool autoIncrement,
                                      const Variant &required)
{
    if (existingFieldSettles(table, name, DaoType::Long, tolerate, "AddLongField"))
        return nullptr;
    auto f = table.CreateField(name, Variant(DaoType::Long));
    if (autoIncrement)
        f->setAttributes(DaoAttr::AutoIncrField);
    // Null and Empty both count as not required, so a caller can leave the choice open.
    f->setRequired(!required.IsNull() && !required.IsEmpty() && required.ToBool());
    append(table, f);
    return f;
}

void AddSingleField(MyTableDef &table, const QString &name, bool tolerate, const Variant &required)
{
    if (existingFieldSettles(table, name, DaoType::Single, tolerate, "AddSingleField"))
        return;
    auto f = table.CreateField(name, Variant(DaoType::Single));
    const bool lenient = tolerate || DebugMod::DeveloperMode;
    try {
        // Both the conversion of required and the append stand inside the try, so a lenient call
        // passes over a failure of either.
        f->setRequired(!required.IsNull() && !required.IsEmpty() && required.ToBool());
        append(table, f);
    } catch (const CxError &) {
        if (!lenient)
            throw;
    }
}

void AddTextField(MyTableDef &table, const QString &name, const QString &defaultValue, int16_t size, bool tolerate,
                  bool required)
{
    // Only the type is compared: an existing Text field of another size is kept with its size.
    if (existingFieldSettles(table, name, DaoType::Text, tolerate, "AddTextField"))
        return;
    auto f = table.CreateField(name, Variant(DaoType::Text), Variant(size));
    // Empty text is refused by the field, which fits SetFieldString storing Null for it.
    f->setAllowZeroLength(false);
    if (!defaultValue.isEmpty())
        f->setDefaultvalue(Variant(defaultValue));
    f->setRequired(required);
    append(table, f);
}

void AddMemoField(MyTableDef &table, const QString &name, bool tolerate)
{
    // The test is written out here because this helper treats a wrong type differently. In
    // developer mode the old field is deleted, with what it held, and a Memo field takes its
    // place; otherwise the mismatch is reported and the field stays.
    if (tolerate && TableFieldExists(table, name)) {
        if (TableFieldType(table, name) == DaoType::Memo)
            return;
        if (!DebugMod::DeveloperMode) {
            WER::ReportFatal(QStringLiteral("DBF-AddMemoField-") + name);
            return;
        }
        table.Fields()->Delete(name);
    }
    append(table, table.CreateField(name, Variant(DaoType::Memo)));
}

} // namespace GlobalDBFunctions
