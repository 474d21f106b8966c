// The documents row and the frame that moves a whole document between its
// property store and the database: the writer (one row, then the child tables
// in a fixed order, inside the caller's transaction), the reader (the row, its
// template's row and the child tables, read together as one saved version) and
// the field writers the child-table steps share.
#include "document/DocumentClass.h"

#include "document/ChildRows.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/WindowPlacement.h"
#include "common/diagnostics/WER.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "datasources/Server.h"
#include "session/DBClass.h"
#include "session/ProgramSchema.h"

#include <QDateTime>
#include <optional>

namespace {

// Passed as the error source of the CxError that boundSession raises.
const QString kSource = QStringLiteral("Cibolux.Document");

// Short name for the column lookup, called as field(row, name) and dereferenced by its callers.
// The Write...Field methods below have a parameter of the same name that hides it, so inside them
// field is the column already looked up.
const auto field = &DocumentRows::Field;

// Boolean counts as a whole number here because WriteBooleanField takes flags as well as integer
// codes. Single, Double and text fall to the default and are rejected, even when they hold a value
// such as 1.
bool isWholeNumberKind(const Variant &v)
{
    switch (v.Type()) {
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

// Null and a number, or a text that reads as one, pass; the conversion that
// follows raises for Null.
bool isNumberOrNull(const Variant &v)
{
    return v.IsNull() || v.IsEmpty() || (v.IsNumeric() && !v.IsArray() && !v.IsObject());
}

bool isScalar(const Variant &v)
{
    return !v.IsArray() && !v.IsObject();
}

// Zero means no override is set. The value is shared by the whole process, not held per document,
// so setting it changes what UserCountryCode returns for every later caller.
int16_t gCountryCodeOverride = 0;

} // namespace

// ---- Field writers

void DocumentClass::WriteTextField(MyField &field, const Variant &value)
{
    WER::ReportAssert(isScalar(value), QStringLiteral("DC3910"));
    GlobalDBFunctions::SetFieldString(field, GlobalX::NullToText(value));
}

// Unlike the numeric writers, this one accepts Null and Empty and stores Null, so an unknown flag
// stays distinct from false. The Null case has to leave early, because isWholeNumberKind would
// reject it and ToBool would be asked to convert it.
void DocumentClass::WriteBooleanField(MyField &field, const Variant &value)
{
    if (value.IsNull() || value.IsEmpty()) {
        WER::ReportAssert(!field.Required(), QStringLiteral("DC3911"));
        field.setValue(Variant::Null());
        return;
    }
    WER::ReportAssert(isWholeNumberKind(value), QStringLiteral("DC3912"));
    GlobalDBFunctions::SetFieldBoolean(field, value.ToBool());
}

void DocumentClass::WriteSingleField(MyField &field, const Variant &value)
{
    WER::ReportAssert(isNumberOrNull(value), QStringLiteral("DC3913"));
    GlobalDBFunctions::SetFieldNutValue(field, value.ToSingle());
}

// Hands the converted value straight to setValue, where the single, long and boolean writers go
// through a GlobalDBFunctions helper. The value is narrowed to 16 bits first, so this suits
// columns with small codes.
void DocumentClass::WriteIntegerField(MyField &field, const Variant &value)
{
    WER::ReportAssert(isNumberOrNull(value), QStringLiteral("DC3914"));
    field.setValue(Variant(value.ToInt16()));
}

void DocumentClass::WriteLongField(MyField &field, const Variant &value)
{
    WER::ReportAssert(isNumberOrNull(value), QStringLiteral("DC3915"));
    GlobalDBFunctions::SetFieldLong(field, value.ToInt32());
}

// Blank text and missing text are treated alike: "  abc " gives "abc", while "" and "   " both
// give Null. The result is trimmed, so outer spaces are not kept.
Variant DocumentClass::TextOrNull(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? Variant::Null() : Variant(trimmed);
}

// Zero stands both for "no server" and for any failure while asking it. A caller therefore cannot
// tell these apart from a real revision of 0, and need not handle exceptions from this call.
int32_t DocumentClass::DataSourceRevision(int32_t dataSourceId)
{
    try {
        Server *server = SharedServer();
        return server ? server->DSRevision(dataSourceId) : 0;
    } catch (...) {
        return 0;
    }
}

// Codes without an entry give Null rather than 0, so the caller has to allow for Null before
// converting. The range includes both ends: 670 and 690 give 3, while 669 and 691 give Null.
Variant DocumentClass::CountryDataSourceID(int16_t countryCode)
{
    if (countryCode == 61)
        return int32_t(1);
    if (countryCode == 64)
        return int32_t(2);
    if (countryCode >= 670 && countryCode <= 690)
        return int32_t(3);
    if (countryCode == 60)
        return int32_t(4);
    return Variant::Null();
}

// Passing 0 removes the override, after which UserCountryCode asks Windows again.
void DocumentClass::SetCountryCodeOverride(int16_t countryCode)
{
    gCountryCodeOverride = countryCode;
}

int16_t DocumentClass::UserCountryCode()
{
    return gCountryCodeOverride != 0 ? gCountryCodeOverride : Win32API::GetCountryCode();
}

// The common entry to the session for the methods that touch the database. It throws before either
// pointer is used, so callers can dereference DB() without a check of their own. The reference is
// borrowed; the caller must not delete it.
DBClass &DocumentClass::boundSession() const
{
    if (!mDb2 || !mDb2->DB())
        throw CxError(CxErr::ObjectNotSet, QStringLiteral("The document is not bound to an open database."), kSource);
    return *mDb2;
}

// ---- Writer

void DocumentClass::DeleteChildRows(int32_t docId)
{
    MyDatabase &db = *boundSession().DB();
    // The owner column is passed with each table because the child tables do not have to share one
    // column name. The id is an integer and the names come from the program's own schema, so no
    // quoting is needed.
    auto deleteRows = [&](const char *table, const char *ownerColumn) {
        db.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table) + QStringLiteral(" WHERE ") +
                   QLatin1String(ownerColumn) + QLatin1Char('=') + QString::number(docId) + QLatin1Char(';'));
    };
    for (const ProgramSchema::DocumentChildTable &child : ProgramSchema::DocumentChildTables)
        deleteRows(child.table, child.ownerColumn);
    // Cell formats go with the rest, so that a rewrite never meets its own old rows.
    deleteRows("DocCellFormats", "DocID");
}

// Fills the row that SaveToDatabase has already put into add or edit mode, and does not update it.
// It also changes the property store: BasedOnTemplateID for a template, and IsReadOnly, so that
// the document in memory agrees with the row.
void DocumentClass::writeDocumentColumns(MyRecordset &row, int32_t docId)
{
    DBClass &db = boundSession();
    const bool isInTemplatesFolder = mFolderID == db.TemplatesFolderID();
    // These small writers take the column name first and the property key second. The two often
    // differ, as with sourceid and UserID, so swapping the arguments would still compile but look
    // up the wrong names.
    auto text = [&](const char *column, const char *key) {
        WriteTextField(*field(row, QLatin1String(column)), GlobalX::NullToText(DataProperty(QLatin1String(key))));
    };
    auto single = [&](const char *column, const char *key) {
        WriteSingleField(*field(row, QLatin1String(column)), DataProperty(QLatin1String(key)));
    };
    auto integer = [&](const char *column, const char *key) {
        WriteIntegerField(*field(row, QLatin1String(column)), DataProperty(QLatin1String(key)));
    };
    auto boolean = [&](const char *column, const char *key) {
        WriteBooleanField(*field(row, QLatin1String(column)), DataProperty(QLatin1String(key)));
    };
    // The column holds the inverse of the document's flag; Null stays Null.
    auto inverted = [&](const char *column, const char *key) {
        const Variant flag = DataProperty(QLatin1String(key));
        WriteBooleanField(*field(row, QLatin1String(column)),
                          flag.IsNull() ? Variant::Null() : Variant(!flag.ToBool()));
    };
    // A number kept in a text form: "-32" stays "-32", an empty value is Null.
    auto numberAsText = [&](const char *column, const char *key) {
        GlobalDBFunctions::SetFieldString(*field(row, QLatin1String(column)),
                                          GlobalX::NullToText(DataProperty(QLatin1String(key))));
    };
    auto exists = [&](const char *column) { return GlobalDBFunctions::RecordsetFieldExists(row, QLatin1String(column)); };
    // The handlers are given by position, so their order must match the struct: text, single,
    // integer, boolean, inverted. readOwnRow builds the same struct from its own reading handlers
    // and runs it over the same column lists, so a column added to a list is handled in both
    // directions.
    const DocumentRows::ColumnHandlers<decltype(text), decltype(single), decltype(integer), decltype(boolean),
                                       decltype(inverted)>
        columns{text, single, integer, boolean, inverted};

    WriteTextField(*field(row, QStringLiteral("Name")), mDocName);
    GlobalDBFunctions::SetFieldLong(*field(row, QStringLiteral("folderid")), mFolderID);
    text("MapTo", "MapToId");
    integer("CalcMethod", "CalcMethod");
    // cobj, FoodGroup and ShowSummary are tested first because a database may lack these columns,
    // and looking up a missing one raises an error.
    if (exists("cobj"))
        field(row, QStringLiteral("cobj"))->setValue(Variant::Null());
    if (exists("FoodGroup"))
        text("FoodGroup", "FoodGroup");
    columns.Map(DocumentRows::kIngredientColumns);
    numberAsText("IListCalculationMethod", "IListCalculationMethod");
    text("sourceid", "UserID");
    text("SourceID2", "UserID2");
    text("SourceID3", "UserID3");
    text("SourceID4", "UserID4");
    // Stored for templates alone. Other documents get UserIDConfig from their template's row in
    // readTemplateRow, so writing it here would make a copy that the reader does not use.
    if (isInTemplatesFolder)
        text("SourceIDConfig", "UserIDConfig");
    text("notes", "Notes");
    text("IngredientList", "IngredientList");
    text("TemplateDescription", "TemplateDescription");
    text("ServeType", "ServeType");
    single("ServeValue", "ServeValue");
    single("ServesPerPack", "ServesPerPack");
    text("YieldType", "YieldType");
    text("MoistureType", "MoistureType");
    integer("RecallPass", "RecallPass");
    numberAsText("moisturepercent", "Moisture");
    single("yieldvalue", "YieldValue");
    columns.Map(DocumentRows::kVolumeAndLabelColumns);
    if (exists("ShowSummary"))
        boolean("ShowSummary", "ShowSummary");
    integer("doctype", "DocType");
    WriteIntegerField(*field(row, QStringLiteral("Icon")), DataProperty(QStringLiteral("Icon")));

    // A template is based on itself.
    if (isInTemplatesFolder)
        setDataProperty(QStringLiteral("BasedOnTemplateID"), docId);
    const Variant basedOn = DataProperty(QStringLiteral("BasedOnTemplateID"));
    WER::ReportAssert(basedOn.IsNumeric() && isScalar(basedOn), QStringLiteral("DC3920"));
    GlobalDBFunctions::SetFieldLong(*field(row, QStringLiteral("BasedOnTemplateID")), basedOn.ToInt32());

    // Slots 1 to 10 must keep the meaning that readOwnRow gives them when it builds the array, for
    // example 2 for Age and 10 for DOB. Slot 0 is not stored. The property has to hold an array by
    // now, since it is indexed without a test.
    const Variant person = DataProperty(QStringLiteral("PersonInfo"));
    const VariantArray &info = person.Array();
    WriteTextField(*field(row, QStringLiteral("Gender")), GlobalX::NullToText(info.At(1)));
    WriteSingleField(*field(row, QStringLiteral("Age")), info.At(2));
    WriteSingleField(*field(row, QStringLiteral("Weight")), info.At(3));
    WriteSingleField(*field(row, QStringLiteral("Height")), info.At(4));
    WriteTextField(*field(row, QStringLiteral("Pregnancy")), GlobalX::NullToText(info.At(5)));
    WriteBooleanField(*field(row, QStringLiteral("Lactation")), info.At(6));
    WriteTextField(*field(row, QStringLiteral("activity")), GlobalX::NullToText(info.At(7)));
    WriteSingleField(*field(row, QStringLiteral("rmrmeasured")), info.At(8));
    WriteIntegerField(*field(row, QStringLiteral("EnergyCalculationMethod")), info.At(9));
    field(row, QStringLiteral("DOB"))->setValue(info.At(10).IsEmpty() ? Variant::Null() : info.At(10));

    integer("InterviewScript", "InterviewScript");
    integer("InterviewType", "InterviewType");
    text("FirstName", "FirstName");
    // Taken from the row's own stored IsPublished column, not from the property store, so it
    // reflects what the database held before this save. A Null there counts as false.
    GlobalDBFunctions::SetFieldBoolean(*field(row, QStringLiteral("IsIncrementalPublish")),
                                       GlobalX::ToBoolean(row.FValue(QStringLiteral("IsPublished")), false));
    GlobalDBFunctions::SetFieldBoolean(*field(row, QStringLiteral("IsSuperceded")), false);
    // IsSuperceded is the column that readOwnRow loads into IsReadOnly. Both are cleared together,
    // so the saved document is writable in memory as well as in the row.
    setDataProperty(QStringLiteral("IsReadOnly"), false);
    // With the property true, the column gets false, and the other way round. Null is stored as
    // Null here but comes back as true on the next load, so an unset flag does not survive a round
    // trip.
    inverted("DoNotAllowFoodSelectionsFromDatasources", "AllowFoodSelectionsFromDataSources");
    boolean("IsShowTIVEN", "IsShowTIVEN");
}

// Works for new and existing documents alike: the id chosen by the caller decides which. The
// parent row is updated and closed before the child writers run, so they add to a document that is
// already there. The statements do not undo themselves, which is why the caller's transaction must
// surround the call.
void DocumentClass::SaveToDatabase(int32_t &docId)
{
    DBClass &db = boundSession();
    DocumentRows::RowReader row(db, QStringLiteral("SELECT * FROM Documents WHERE Id=") + QString::number(docId) +
                                        QLatin1Char(';'));
    // In DAO this selects optimistic locking: the record is locked when it is updated, not for the
    // whole time it is being edited.
    row->setLockEdits(false);
    // No row with this id means a new document. The id is then set by hand, because the child rows
    // will refer to the same number.
    if (row->EOF_()) {
        row->AddNew();
        GlobalDBFunctions::SetFieldLong(*field(*row, QStringLiteral("id")), docId);
    } else {
        db.EditRecord(*row);
    }

    GlobalDBFunctions::SetFieldDate(*field(*row, QStringLiteral("DateLastModified")),
                                    DateValue::FromDateTime(QDateTime::currentDateTime()));
    try {
        WriteTextField(*field(*row, QStringLiteral("UserName")), Win32API::CurrentUserName());
    } catch (const CxError &e) {
        WER::ReportAssert(e.Number() == DaoErr::ItemNotFound, QStringLiteral("DC3921-") + QString::number(e.Number()));
    }
    // The properties are read back from the fields instead of reusing the values just written, so
    // memory holds what the columns hold after conversion.
    setDataProperty(QStringLiteral("DateLastModified"),
                    GlobalDBFunctions::FieldDate(*field(*row, QStringLiteral("DateLastModified")), DateValue{}));
    setDataProperty(QStringLiteral("DateCreated"),
                    GlobalDBFunctions::FieldDate(*field(*row, QStringLiteral("DateCreated")), DateValue{}));
    setDataProperty(QStringLiteral("UserName"),
                    GlobalDBFunctions::FieldString(*field(*row, QStringLiteral("UserName")), QString()));

    // Handed back to the caller through the reference and used for all the child rows below. If
    // the field gives no value, the id passed in stays.
    docId = GlobalDBFunctions::FieldLong(*field(*row, QStringLiteral("id")), docId);
    stampNewVersion(*row, docId);
    // Must come before the child writers at the end of this method, which would otherwise add to
    // the rows of the previous save.
    DeleteChildRows(docId);
    writeDocumentColumns(*row, docId);

    // Read after writeDocumentColumns, which may have just set it, and before CloseRS, after which
    // the row is gone. The layout belongs to a document based on itself, such as row 12 with
    // BasedOnTemplateID 12, to one with no template id, and to anything in the templates folder.
    const Variant basedOn = row->FValue(QStringLiteral("BasedOnTemplateID"));
    const bool ownsLayout = basedOn.IsNull() || basedOn.ToInt32() == docId || mFolderID == db.TemplatesFolderID();

    db.UpdateRecord(*row);
    row->CloseRS();
    db.requeryDocumentsTable();

    const Variant foods = DataProperty(QStringLiteral("Foods"));
    // A document whose food rows were never read (an unreadable section of an
    // older file) has no rows to store.
    if (foods.IsArray() && foods.Array().UBound() > 1)
        WriteFoodRows(docId);
    // Measures and Overrides must already be arrays whose element 1 is itself an array; unlike
    // Foods, they are not tested for it. An upper bound of 0 in that inner array means there is
    // nothing to store.
    if (DataProperty(QStringLiteral("Measures")).Array().At(1).Array().UBound() > 0)
        WriteMeasures(docId);
    if (DataProperty(QStringLiteral("Overrides")).Array().At(1).Array().UBound() > 0)
        WriteOverrides(docId);
    WriteLabelNutrients(docId, QStringLiteral("NutLabelDefs"));
    WriteLabelNutrients(docId, QStringLiteral("CharacterisingComponentsDefs"));
    WriteOverrideMappings(docId);
    WriteCharacterisingIngredients(docId);
    WriteGoals(docId);
    // A document that follows another template does not store tabs, because LoadFromDatabase reads
    // them by the template's id. Storing them here would leave rows that the loader does not look
    // at.
    if (ownsLayout)
        WriteTabs(docId);
    WriteGridColumns(docId);
    if (ownsLayout)
        WriteCellFormats(docId);
    WriteTemplateColumnWidths(docId, ownsLayout);
    db.MarkDocModifiedByClient(docId);
    db.TouchUpdateID();
}

// ---- Reader

void DocumentClass::readOwnRow(MyRecordset &row, bool IsFullRead)
{
    auto fieldOf = [&](const char *column) { return field(row, QLatin1String(column)); };
    auto text = [&](const char *column, const char *key) {
        setDataProperty(QLatin1String(key), GlobalDBFunctions::FieldString(*fieldOf(column), QString()));
    };
    auto single = [&](const char *column, const char *key) {
        setDataProperty(QLatin1String(key), GlobalDBFunctions::FieldNutValue(*fieldOf(column)));
    };
    auto integer = [&](const char *column, const char *key) {
        setDataProperty(QLatin1String(key), GlobalDBFunctions::FieldInteger(*fieldOf(column), 0));
    };
    auto boolean = [&](const char *column, const char *key) {
        setDataProperty(QLatin1String(key), GlobalDBFunctions::FieldBoolean(*fieldOf(column), false));
    };
    // Null in an inverted column reads as the flag being set.
    auto inverted = [&](const char *column, const char *key) {
        setDataProperty(QLatin1String(key), !GlobalDBFunctions::FieldBoolean(*fieldOf(column), false));
    };
    const DocumentRows::ColumnHandlers<decltype(text), decltype(single), decltype(integer), decltype(boolean),
                                       decltype(inverted)>
        columns{text, single, integer, boolean, inverted};

    mDocName = GlobalDBFunctions::FieldString(*fieldOf("Name"), QString());
    mFolderID = GlobalDBFunctions::FieldLong(*fieldOf("folderid"), 0);
    setDataProperty(QStringLiteral("DateCreated"), GlobalDBFunctions::FieldDate(*fieldOf("DateCreated"), DateValue{}));
    setDataProperty(QStringLiteral("DateLastModified"),
                    GlobalDBFunctions::FieldDate(*fieldOf("DateLastModified"), DateValue{}));
    text("UserName", "UserName");
    boolean("IsSuperceded", "IsReadOnly");

    if (IsFullRead) {
        // Tested because the column may be absent. The property is then set to Null explicitly, so
        // a value from an earlier load into the same object does not linger.
        if (GlobalDBFunctions::RecordsetFieldExists(row, QStringLiteral("FoodGroup")))
            text("FoodGroup", "FoodGroup");
        else
            setDataProperty(QStringLiteral("FoodGroup"), Variant::Null());
        columns.Map(DocumentRows::kIngredientColumns);

        // Rows written before the ingredient type existed: derive it.
        if (GlobalX::IntegerOrDefault(DataProperty(QStringLiteral("IngredientType")), 0) == 0) {
            // The tests run from strongest to weakest, and the first that holds decides. A hidden
            // ingredient is 2 even if it has an additive code, and a Null visibility flag counts
            // as shown. With no additive code, "-" in the LT5 statement, an empty full statement
            // and a list name of "Salt", the result is 4, since "-" counts as no statement. With
            // no list name either, it stays 5.
            auto keyText = [&](const char *key) { return GlobalX::NullToText(DataProperty(QLatin1String(key))); };
            int16_t type = 5;
            if (!GlobalX::ToBoolean(DataProperty(QStringLiteral("IsShowInIngredientStatement")), true)) {
                type = 2;
            } else if (!keyText("IListAdditiveCodeNumber").isEmpty()) {
                type = 1;
                // The order matters: the name is copied to AdditiveClassName before it is cleared,
                // or it would be lost.
                setDataProperty(QStringLiteral("AdditiveClassName"), keyText("IlistName"));
                setDataProperty(QStringLiteral("IlistName"), QString());
            } else if ((!keyText("IListSubIngredientStatementLT5").isEmpty() &&
                        keyText("IListSubIngredientStatementLT5") != QLatin1String("-")) ||
                       !keyText("IListSubIngredientStatement").isEmpty()) {
                type = 7;
            } else if (!keyText("IListName").isEmpty()) {
                type = 4;
            }
            setDataProperty(QStringLiteral("IngredientType"), type);
        }

        // Read as a number although the writer stores it through its text form. A Null column
        // becomes 0, so the next save writes "0" where there was nothing.
        setDataProperty(QStringLiteral("IListCalculationMethod"),
                        GlobalDBFunctions::FieldLong(*fieldOf("IListCalculationMethod"), 0));
        text("sourceid", "UserID");
        text("SourceID2", "UserID2");
        text("SourceID3", "UserID3");
        text("SourceID4", "UserID4");
        text("IngredientList", "IngredientList");
        text("notes", "Notes");
        text("TemplateDescription", "TemplateDescription");
        setDataProperty(QStringLiteral("Icon"), GlobalDBFunctions::FieldLong(*fieldOf("Icon"), 0));

        // Built with bounds 0 to 10, the layout that writeDocumentColumns unpacks. A change to a
        // slot has to be made in both places.
        VariantArray person(VarType::Variant, 0, 10);
        person.Set(0, int16_t(1));
        person.Set(1, GlobalDBFunctions::FieldString(*fieldOf("Gender"), QString()));
        person.Set(2, GlobalDBFunctions::FieldNutValue(*fieldOf("Age")));
        person.Set(3, GlobalDBFunctions::FieldNutValue(*fieldOf("Weight")));
        person.Set(4, GlobalDBFunctions::FieldNutValue(*fieldOf("Height")));
        person.Set(5, GlobalDBFunctions::FieldString(*fieldOf("Pregnancy"), QString()));
        person.Set(6, GlobalDBFunctions::FieldBoolean(*fieldOf("Lactation"), false));
        person.Set(7, GlobalDBFunctions::FieldString(*fieldOf("activity"), QString()));
        person.Set(8, GlobalDBFunctions::FieldNutValue(*fieldOf("rmrmeasured")));
        person.Set(9, GlobalDBFunctions::FieldInteger(*fieldOf("EnergyCalculationMethod"), 0));
        person.Set(10, GlobalDBFunctions::FieldDate(*fieldOf("DOB"), DateValue{}));
        setDataProperty(QStringLiteral("PersonInfo"), Variant(std::move(person)));
    }

    integer("InterviewScript", "InterviewScript");
    integer("InterviewType", "InterviewType");
    text("FirstName", "FirstName");
    text("MapTo", "MapToId");
    integer("CalcMethod", "CalcMethod");
    columns.Map(DocumentRows::kVolumeAndLabelColumns);
    // An error while reading the column, such as its absence from the database, gives a default of
    // true instead of stopping the load. RecallPass below is treated the same way, with 1 as its
    // default.
    try {
        boolean("ShowSummary", "ShowSummary");
    } catch (const CxError &) {
        setDataProperty(QStringLiteral("ShowSummary"), true);
    }
    // One column feeds two properties, and only DocType is written back. readTemplateRow sets both
    // again from the template.
    integer("doctype", "Style");
    integer("doctype", "DocType");
    text("ServeType", "ServeType");
    single("ServeValue", "ServeValue");
    single("ServesPerPack", "ServesPerPack");
    text("YieldType", "YieldType");
    text("MoistureType", "MoistureType");

    // Older rows kept the final moisture in yieldvalue, marked by MoistureType
    // "TRUE" in weight mode; in any other mode that column held a yield
    // percentage, and the moisture column is the moisture. Either way the next
    // save keeps each value in its own column.
    const float yieldValue = GlobalDBFunctions::FieldNutValue(*fieldOf("yieldvalue"));
    const bool moistureInYield =
        GlobalX::NullToText(DataProperty(QStringLiteral("MoistureType"))).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 &&
        GlobalX::NullToText(DataProperty(QStringLiteral("YieldType"))).compare(QLatin1String("Weight"), Qt::CaseInsensitive) == 0;
    // Depends on MoistureType and YieldType having been read above. With "TRUE", "Weight" and 12.5
    // in yieldvalue, Moisture becomes 12.5 and YieldValue -32. With "FALSE" and the same 12.5,
    // YieldValue is 12.5 and Moisture comes from moisturepercent.
    if (moistureInYield) {
        setDataProperty(QStringLiteral("YieldValue"), -32.0f);
        setDataProperty(QStringLiteral("Moisture"), yieldValue);
    } else {
        setDataProperty(QStringLiteral("YieldValue"), yieldValue);
        setDataProperty(QStringLiteral("Moisture"), GlobalDBFunctions::FieldNutValue(*fieldOf("moisturepercent")));
    }
    // Marks the values as sorted out. If "TRUE" were kept and saved, the next load would take the
    // -32 in yieldvalue for the moisture.
    setDataProperty(QStringLiteral("MoistureType"), QStringLiteral("FALSE"));

    try {
        integer("RecallPass", "RecallPass");
    } catch (const CxError &) {
        setDataProperty(QStringLiteral("RecallPass"), int16_t(1));
    }
    // Kept as the raw value so that Null survives. LoadFromDatabase turns Null into -1, its sign
    // for "no template"; a default of 0 would send it looking for row 0.
    setDataProperty(QStringLiteral("BasedOnTemplateID"), row.FValue(QStringLiteral("BasedOnTemplateID")));
    boolean("IsShowTIVEN", "IsShowTIVEN");
}

// Has to run after readOwnRow, because it overwrites values taken from the document's own row: a
// document shows the description, type and icon of its template. For a template, or a document
// without a usable one, the row passed in is the document's own. The columns used here must all be
// in the short SELECT in LoadFromDatabase.
void DocumentClass::readTemplateRow(MyRecordset &row)
{
    setDataProperty(QStringLiteral("TemplateDescription"), GlobalX::NullToText(row.FValue(QStringLiteral("TemplateDescription"))));
    const int16_t type = GlobalDBFunctions::FieldInteger(*field(row, QStringLiteral("doctype")), 0);
    setDataProperty(QStringLiteral("Style"), type);
    setDataProperty(QStringLiteral("DocType"), type);
    setDataProperty(QStringLiteral("Icon"), GlobalDBFunctions::FieldLong(*field(row, QStringLiteral("Icon")), 0));
    setDataProperty(QStringLiteral("AllowFoodSelectionsFromDataSources"),
                    !GlobalDBFunctions::FieldBoolean(*field(row, QStringLiteral("DoNotAllowFoodSelectionsFromDatasources")), false));
    setDataProperty(QStringLiteral("UserIDConfig"),
                    GlobalDBFunctions::FieldString(*field(row, QStringLiteral("SourceIDConfig")), QString()));
}

// success is false in two different cases. If the row does not exist, nothing is loaded and the
// properties stay as they were. If the template is missing, the document is still read in full as
// its own template and the user is told, so false does not mean that the object is empty.
void DocumentClass::LoadFromDatabase(int32_t docId, bool IsFullRead, bool &success, bool readFoodRows)
{
    success = true;
    DBClass &db = boundSession();
    bool invalidTemplate = false;
    {
        // One saved version: the row, its template's row and the child rows are
        // read where no other session's commit can fall between them. The row is
        // read afresh, not from the session's kept table, which another session's
        // save leaves behind.
        WorkspaceReadTransactions workspace;
        TransactionScope<WorkspaceReadTransactions> snapshot(workspace);
        const auto rowQuery = [](int32_t id) {
            return QStringLiteral("SELECT * FROM Documents WHERE Id=") + QString::number(id) + QLatin1Char(';');
        };
        // Declared after the transaction scope, so C++ destroys it first: on the early return
        // below, the recordset goes before the scope does.
        DocumentRows::RowReader own(db, rowQuery(docId), RecordsetType::Snapshot);
        if (own->EOF_()) {
            success = false;
            return;
        }
        readOwnRow(*own, IsFullRead);
        rememberReadVersion(*own);
        // Null becomes -1, which the steps below treat as having no template.
        int32_t templateId = GlobalX::LongOrDefault(DataProperty(QStringLiteral("BasedOnTemplateID")), -1);

        std::optional<DocumentRows::RowReader> templateRow;
        // Relies on readOwnRow having just set mFolderID. A template serves as its own template,
        // whatever its BasedOnTemplateID column says, and needs no second query.
        if (mFolderID == db.TemplatesFolderID()) {
            templateId = docId;
        } else if (templateId != -1 && templateId != docId) {
            // Only the columns taken from it: a quick read in a loop stays cheap.
            templateRow.emplace(db,
                                QStringLiteral("SELECT TemplateDescription, doctype, Icon, "
                                               "DoNotAllowFoodSelectionsFromDatasources, SourceIDConfig "
                                               "FROM Documents WHERE Id=") +
                                    QString::number(templateId) + QLatin1Char(';'),
                                RecordsetType::Snapshot);
            // A template that is gone is no template: the document is read as one
            // without any.
            if ((*templateRow)->EOF_()) {
                templateRow.reset();
                templateId = -1;
            }
        }
        // Take document 12 based on template 40, whose row is gone: templateId went from 40 to -1
        // and now becomes 12, as does the property. If it is then saved, SaveToDatabase finds it
        // based on itself and stores tabs and cell formats under its own id.
        if (templateId == -1) {
            templateId = docId;
            success = false;
            invalidTemplate = true;
            setDataProperty(QStringLiteral("BasedOnTemplateID"), docId);
        }
        // An empty templateRow at this point means that the document stands in for its template,
        // so its own row, still open, is used.
        readTemplateRow(templateRow ? **templateRow : *own);

        // From here on templateId is a real document id and no longer -1, which ReadGridColumns
        // and ReadTabs rely on. Food rows, measures and overrides belong to the document and are
        // read by docId in quick reads too.
        if (IsFullRead)
            ReadGridColumns(docId, templateId);
        ReadFoodRows(docId, readFoodRows);
        ReadMeasures(docId);
        ReadOverrides(docId);
        ReadOverrideMappings(docId);
        if (IsFullRead) {
            ReadGoals(docId);
            ReadTabs(templateId);
            ReadLabelNutrients(docId);
            ReadCharacterisingIngredients(docId);
        }
        snapshot.Commit();
    }
    // Told once the read has ended: no box stays open over another session's save.
    if (invalidTemplate)
        GlobalX::ErrorBox(QStringLiteral("Unable to open document: invalid template"), QString(), QString());
}
