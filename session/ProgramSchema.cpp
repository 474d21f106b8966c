// The declaration of the program database schema, table by table, and what is
// derived from it: a table's form at a version, the creation of a database's
// tables, and the shape comparison the upgrade is checked with. Where the oldest
// databases' field types are not recorded anywhere, the types chosen here are
// the ones the program reads and writes those fields with.
#include "session/ProgramSchema.h"

#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyTableDef.h"

#include <algorithm>

namespace ProgramSchema {

using namespace DaoType;

namespace {

// A fluent builder, so that each table reads as the list it is.
class T {
public:
    // Collects one table's declaration through chained calls. A field or index given no version of
    // its own takes the table's `since`, so a table that came at version 6, such as
    // LabelProperties, states it once here and its later additions state theirs alone.
    explicit T(const char *name, int since = 1, TableKind kind = TableKind::Program)
    {
        t_.name = QString::fromLatin1(name);
        t_.since = since;
        t_.kind = kind;
    }
    // Adds a field and makes it the one that the modifiers after it act on. The size counts for
    // Text alone, where 0 stands for 255, as for UserName. The version comes after the size, so a
    // field of another type still passes a 0 there: f("DBVersion", Integer, 0, 6) is a field from
    // version 6, not one of size 6.
    T &f(const char *name, int32_t type, int32_t size = 0, int since = 0)
    {
        SchemaField s;
        s.field.name = QString::fromLatin1(name);
        s.field.type = type;
        s.field.size = type == Text ? (size > 0 ? size : 255) : 0;
        s.since = since > 0 ? since : t_.since;
        t_.fields << s;
        return *this;
    }
    // The value is kept as the text of an expression, so "False", "0" and "Now()" are all given
    // the same way. An empty text means no default, since CreateTable sets only a default that is
    // not empty.
    T &def(const char *value)
    {
        last().field.defaultValue = QString::fromLatin1(value);
        return *this;
    }
    T &req()
    {
        last().field.required = true;
        return *this;
    }
    // Adds its bit to the attributes the field has already, whereas was() sets the attributes of
    // an earlier form afresh.
    T &autoInc()
    {
        last().field.attributes |= DaoAttr::AutoIncrField;
        return *this;
    }
    // Ends the field before the given version while keeping it declared for the older ones.
    // Properties shows the pairing: ID is dropped at 6, where DBVersion begins, so a version's
    // form has one or the other as its version record.
    T &dropped(int version)
    {
        last().droppedAt = version;
        return *this;
    }
    // The last field's form in the versions below `before`.
    T &was(int before, int32_t type, int32_t size = 0, bool autoIncrement = false)
    {
        // The earlier form starts as a copy of the field as built so far, so its name and a req()
        // called before this are carried over, while type, size and attributes are replaced and
        // the default is cleared. For MapTo, declared from version 3 as Text(30) with was(5, Text,
        // 20), versions 3 and 4 have Text(20) and version 5 on has Text(30).
        EarlierForm e;
        e.before = before;
        e.field = last().field;
        e.field.type = type;
        e.field.size = type == Text ? (size > 0 ? size : 255) : 0;
        e.field.attributes = autoIncrement ? DaoAttr::AutoIncrField : 0;
        e.field.defaultValue.clear();
        // Earlier forms keep the order of the calls, and FormAt takes the first whose limit lies
        // above the version. A field with several of them must therefore state the lowest `before`
        // first, or a later form would hide an older one.
        last().earlier << e;
        return *this;
    }
    // Adds an index under its own span of versions; 0 for `since` means the table's version and 0
    // for `droppedAt` means that no end is stated. The same name may be declared twice with
    // different spans, as PrimaryKey is in Properties, but the spans must not overlap, or one
    // version of the table would get two indexes of one name.
    T &idx(const char *name, const char *fields, bool primary = false, bool unique = false, int since = 0,
           int droppedAt = 0, bool required = false)
    {
        SchemaIndex s;
        s.index.name = QString::fromLatin1(name);
        // The columns are given as one text in key order, separated by semicolons, with a plus
        // sign for ascending: "+DocID;+RowNo;+ColNo" is a key of three columns.
        s.index.columns = IndexSchema::ParseFieldsText(QString::fromLatin1(fields));
        s.index.primary = primary;
        // A primary index is unique and required whatever the caller passes for those two, so
        // idx("PrimaryKey", "+ID", true) is enough for a full key.
        s.index.unique = unique || primary;
        s.index.required = required || primary;
        s.since = since > 0 ? since : t_.since;
        s.droppedAt = droppedAt;
        t_.indexes << s;
        return *this;
    }
    // Lets a finished chain be streamed straight into the list of tables. It hands out a copy, so
    // nothing refers to the temporary builder once the statement ends.
    operator SchemaTable() const { return t_; }

private:
    // The field that def(), req(), autoInc(), dropped() and was() change. The list must not be
    // empty, so each of those calls has to come after an f().
    SchemaField &last() { return t_.fields.last(); }
    SchemaTable t_;
};

// Builds the whole declaration. The order here is kept throughout: tables are created and listed
// in it, and fields become columns in it. A field that was dropped or changed stays in its table
// with its versions, because the forms of older files are derived from the same entries as the
// current one.
QList<SchemaTable> declare()
{
    QList<SchemaTable> all;

    // The version record changes its field at version 6: ID and its two indexes end there and
    // DBVersion begins with an index of its own. That later index bears the name PrimaryKey but is
    // declared neither primary nor unique.
    all << T("Properties")
               .f("ID", Long).dropped(6)
               .f("DBVersion", Integer, 0, 6)
               .f("DeletedItemsfolder", Long)
               .f("TemplatesFolder", Long)
               .f("StartUpTemplateID", Long)
               .f("PublishID", Long)
               .f("PublishRevision", Long)
               .f("IsPublished", Boolean)
               .f("FirstPublished", Date)
               .f("LastPublished", Date)
               .f("LastPublishFileName", Text, 255)
               .f("LastPublishSourcePath", Text, 255)
               .f("IsAllowSelectionFromDatabase", Boolean)
               .f("IsAllowSelectionFromDataSources", Boolean)
               .f("RefDataSourcePathName", Text, 255)
               .f("UpdateID", Long)
               .f("Comment", Text, 255)
               .f("SenderEmailAddress", Text, 50, 3)
               .f("IsCreateLocalDocsFromFoods", Boolean, 0, 5)
               .f("DefaultLocalDocFolder", Long, 0, 5)
               .f("DefaultLocalDocTemplate", Long, 0, 5)
               .f("LicenseAgreement", Memo, 0, 5)
               .f("AllowAnalysesOnlyOnPublish", Boolean, 0, 5)
               .f("Description", Memo, 0, 5)
               .f("CXSCacheTimeStamp", Date, 0, 6)
               .f("StatusID", Integer, 0, 6)
               .f("DatasourcePublishingRegion", Integer, 0, 6)
               .f("DatabaseType", Integer, 0, 6)
               .f("FoodSelectionsRegion", Integer, 0, 6)
               .f("DBGuid", GUID, 0, 9)
               .f("ServerURL", Text, 255, 9)
               .f("IsPIPDatabase", Boolean, 0, AddedAtOpen).def("False")
               .idx("PrimaryKey", "+ID", true, true, 1, 6)
               .idx("ID1", "+ID", false, false, 1, 6)
               .idx("PrimaryKey", "+DBVersion", false, false, 6);

    // Below version 7 the engine numbers the folders itself; from 7 on ID is a plain Long, so
    // whoever adds a folder has to supply an id that is free. The Name index was never unique, and
    // from 7 on it is gone, so the schema does not stop two folders from sharing a name.
    all << T("Folders")
               .f("ID", Long).was(7, Long, 0, true)
               .f("Name", Text, 100)
               .f("FolderType", Long)
               .f("IsPublished", Boolean)
               .f("IsPublishedForLabels", Boolean, 0, 6).def("False")
               .idx("PrimaryKey", "+ID", true)
               .idx("Name", "+Name", false, false, 1, 7);

    // Some fields begin in one form and go on in another. IListSubIngredientStatement is Text(255)
    // at version 5 and Memo from 6; MapTo is narrower below 5. An upgrade step that changes such a
    // field has to arrive at the form declared here, or CompareShapes will report the difference.
    all << T("Documents")
               .f("ID", Long)
               .f("FolderId", Long)
               .f("BasedOnTemplateID", Long)
               .f("Icon", Long)
               .f("Name", Text, 100)
               .f("Description", Text, 255)
               .f("notes", Memo)
               .f("SourceID", Text, 20)
               .f("method", Memo)
               .f("IngredientList", Memo)
               .f("TemplateDescription", Text, 255)
               .f("DefaultMeasure", Text, 50)
               .f("ServeType", Text, 20)
               .f("YieldType", Text, 20)
               .f("MoistureType", Text, 20)
               .f("ServeValue", Single)
               .f("yieldvalue", Single)
               .f("VolumeML", Single)
               .f("VolumeG", Single)
               .f("EdiblePortion", Single)
               .f("IsLiquid", Boolean)
               .f("DocType", Integer)
               .f("Version", Integer)
               .f("TemplateRanking", Integer)
               .f("ShowSummary", Boolean)
               .f("IsPublished", Boolean)
               .f("IsIncrementalPublish", Boolean)
               .f("IsSuperceded", Boolean)
               .f("Gender", Text, 10)
               .f("Age", Single)
               .f("Weight", Single)
               .f("Height", Single)
               .f("Pregnancy", Text, 10)
               .f("Lactation", Boolean)
               .f("activity", Text, 20)
               .f("MapTo", Text, 30, 3).was(5, Text, 20)
               .f("CalcMethod", Integer, 0, 3)
               .f("CObj", Memo, 0, 3)
               .f("IListName", Text, 255, 5)
               .f("ServesPerPack", Single, 0, 5)
               .f("MoisturePercent", Single, 0, 5)
               .f("CostPerUnit", Single, 0, 5)
               .f("CostUnit", Single, 0, 5)
               .f("IsShowDIInNIP", Boolean, 0, 5)
               .f("IsHidePerServeInNIP", Boolean, 0, 5)
               .f("IsHidePer100gInNIP", Boolean, 0, 5)
               .f("IsShowPer100mlInNIP", Boolean, 0, 5)
               .f("IsAutoUseDocNameInCI", Boolean, 0, 5)
               .f("IListAdditiveCodeNumber", Text, 0, 5)
               .f("IListSubIngredientStatement", Memo, 0, 5).was(6, Text)
               .f("IListCalculationMethod", Long, 0, 5)
               .f("IListSubIngredientStatementLT5", Memo, 0, 6)
               .f("LabelName", Text, 50, 6)
               .f("ServingSizeDescription", Text, 20, 6)
               .f("StorageInstructions", Text, 50, 6)
               .f("DoNotAllowFoodSelectionsFromDataSources", Boolean, 0, 6).def("False")
               .f("DoNotShowInIngredientStatement", Boolean, 0, 6).def("False")
               .f("SourceID2", Text, 20, 6)
               .f("PreparationInstructions", Text, 255, 6)
               .f("LabelDescription", Memo, 0, 6)
               .f("LabelFootNotes", Memo, 0, 6)
               .f("IsHideServeSizeInNIP", Boolean, 0, 6).def("False")
               .f("IsHideServesPerPackInNIP", Boolean, 0, 6).def("False")
               .f("IsShowTIVEN", Boolean, 0, 6).def("False")
               .f("DateCreated", Date, 0, 6)
               .f("DateLastModified", Date, 0, 6)
               .f("UserName", Text, 0, 6)
               .f("AsConsumed", Boolean, 0, 6).def("False")
               .f("IsApprovedName", Boolean, 0, 6).def("False")
               .f("OriginalName", Text, 100, 6)
               .f("EnergyCalculationMethod", Integer, 0, 6).def("0")
               .f("RMRMeasured", Single, 0, 6)
               .f("VersionGUID", GUID, 0, 7).def("GenGUID()")
               .f("IngredientType", Integer, 0, 8)
               .f("AdditiveClassName", Text, 99, 10)
               .f("ReconstitutionRatio", Single, 0, 10)
               .f("DeclarationGroup", Text, 99, 10)
               .f("IngredientGroups", Text, 99, 10)
               .f("RecallPass", Integer, 0, 10)
               .f("DOB", Date, 0, 10)
               .f("InterviewType", Integer, 0, 11)
               .f("InterviewScript", Integer, 0, 11)
               .f("FirstName", Text, 50, 11)
               .f("FoodGroup", Text, 15, 17)
               .f("SourceIdConfig", Text, 30, 17)
               .f("SourceId3", Text, 10, 17)
               .f("SourceId4", Text, 10, 17)
               .idx("PrimaryKey", "+ID", true)
               .idx("FolderId", "+FolderId")
               .idx("MapToIdx", "+MapTo", false, false, 3)
               .idx("CalcMethodIdx", "+CalcMethod", false, false, 3);

    // Many rows share one Id, so its index is not unique. FoodID stands for a document of this
    // database only where fooddsid is Null; idsNamed, which gathers the ids that are taken, reads
    // it under that condition. Qty holds 50 characters up to version 9 and 255 from version 10.
    all << T("DocFoods")
               .f("Id", Long)
               .f("SeqNo", Integer)
               .f("Day", Text, 20)
               .f("Meal", Text, 20)
               .f("time", Text, 20)
               .f("FoodID", Long)
               .f("fooddsid", Long)
               .f("FoodDSRevision", Long)
               .f("FoodName", Text, 255)
               .f("Qty", Text, 255).was(10, Text, 50)
               .f("Freq", Text, 20)
               .f("Weight", Single)
               .f("Note", Text, 255)
               .f("Reserved1", Text, 50)
               .f("Reserved2", Text, 50)
               .f("Reserved4", Text, 50)
               .f("Reserved5", Text, 255)
               .f("Reserved6", Text, 50)
               .f("RetentionFactorID", Long, 0, 6)
               .f("NodeID", Long, 0, 7)
               .f("Level", Integer, 0, 7).def("True")
               .f("Description", Text, 50, 7)
               .idx("Id", "+Id");

    // The index on Id serves lookup alone. Nothing in the schema keeps a document from having two
    // rows for the same nutrient.
    all << T("DocNutrients")
               .f("Id", Long)
               .f("Nutrient", Long)
               .f("Value", Single)
               .f("Note", Text, 255)
               .f("Status", Byte, 0, 6)
               .idx("Id", "+Id");

    // The key of Id and Measure lets a document hold a measure once. At version 19 the field grows
    // from 50 to 255 characters and the second index changes its name from Measure to Measures,
    // which is why that index is declared twice, the first ending where the second begins.
    all << T("DocMeasures")
               .f("Id", Long)
               .f("Measure", Text, 255).was(19, Text, 50)
               .f("EPWeight", Single)
               .f("Description", Text, 255)
               .idx("PrimaryKey", "+Id;+Measure", true)
               .idx("Measure", "+Measure", false, false, 1, 19)
               .idx("Measures", "+Measure", false, false, 19);

    // The two column numbers differ in type, Integer and Long, yet RepairSchema states the same
    // written range for both, 1 to 32767. Widening what the program writes to colid means changing
    // that range as well.
    all << T("DocFoodItemsGridCols")
               .f("Id", Long)
               .f("ColNo", Integer)
               .f("colid", Long)
               .f("Caption", Text, 50)
               .f("Width", Long)
               .idx("Id", "+Id");

    all << T("DocGoals")
               .f("ID", Long)
               .f("Nutrient", Long)
               .f("MinGoal", Single)
               .f("MaxGoal", Single)
               .idx("ID", "+ID");

    all << T("DocTabs")
               .f("ID", Long)
               .f("SeqNo", Integer)
               .f("TabID", Long)
               .f("Caption", Text, 50)
               .f("isvisible", Boolean)
               .idx("ID", "+ID");

    all << T("DocAnalyses")
               .f("DocID", Long)
               .idx("DocID", "+DocID");

    all << T("Nutrients")
               .f("id", Long)
               .f("Name", Text, 100)
               .f("ShortName", Text, 50)
               .f("Units", Text, 20)
               .f("DisplayOrder", Single)
               .f("DecimalPlaces", Integer)
               .f("AltDisplayName", Text, 100)
               .f("INFOODSTagName", Text, 20)
               .f("CanBeEnabled", Boolean)
               .f("CanSetAsGoal", Boolean)
               .f("IsEnabledForView", Boolean)
               .f("IsEnabledForEdit", Boolean)
               .f("IsEnergy", Integer)
               .f("IsEnergyRatio", Integer)
               .f("IsPMSFatRatio", Integer)
               .f("IsRDI", Integer)
               .f("ShowInSummaryView", Integer)
               .f("IsPublished", Boolean)
               .idx("PrimaryKey", "+id", true);

    all << T("SelectFromDataSources")
               .f("dsid", Long)
               .f("dsname", Text, 255)
               .f("IsSelected", Boolean)
               .idx("PrimaryKey", "+dsid", true);

    // The three key columns together allow one row for each cell of a document.
    all << T("DocCellFormats", 3)
               .f("DocID", Long)
               .f("RowNo", Integer)
               .f("ColNo", Integer)
               .f("Status", Long)
               .f("ForeColor", Long)
               .f("BackColor", Long)
               .f("RowID", Long)
               .idx("PrimaryKey", "+DocID;+RowNo;+ColNo", true);

    // Here, in Nutrients3 and in DocCharacterisingIngredients the index is named PrimaryKey
    // without being primary: the flag is left out, so a document may have several rows. The name
    // decides nothing. Adding the flag would change the declared shape, and files made without it
    // would no longer match.
    all << T("DocNutLabelDefs", 5)
               .f("DocID", Long)
               .f("NutID", Long)
               .idx("PrimaryKey", "+DocID");

    all << T("Nutrients3", 5)
               .f("NutID", Long)
               .f("Name", Text, 255)
               .f("Enabled", Boolean)
               .idx("PrimaryKey", "+NutID");

    all << T("DocCharacterisingIngredients", 5)
               .f("DocID", Long)
               .f("CharacterisingIngredient", Text)
               .idx("PrimaryKey", "+DocID");

    // Created by the label services at version 6; its first block of fields is
    // the table as those services create it, the rest the step's completion.
    all << T("LabelProperties", 6)
               .f("Name", Text, 255)
               .f("ShowTitle", Boolean).def("True")
               .f("ShowIngredientStatement", Boolean).def("True")
               .f("ShowStorageInstructions", Boolean).def("True")
               .f("ShowNIP", Boolean).def("True")
               .f("ShowUserInfo", Boolean).def("True")
               .f("IsV338Label", Boolean).def("False")
               .f("IsShowLessThan", Boolean).def("True")
               .f("IsShowCalories", Boolean).def("True")
               .f("IsShowMMOLS", Boolean).def("True")
               .f("IsUseRoundingRules", Boolean).def("True")
               .f("IsShowNIPGridlines", Boolean).def("True")
               .f("FontName", Text, 50)
               .f("FontBold", Boolean).def("False")
               .f("FontItalic", Boolean).def("False")
               .f("FontSize", Single)
               .f("IngredientStatementCase", Integer)
               .f("NutrientCase", Integer)
               .f("StorageInstructionsCase", Integer)
               .f("NameCase", Integer)
               .f("AdvisoryCase", Integer)
               .f("AllergenCase", Integer)
               .f("InfoCase", Integer)
               .f("IsShowContaminantsStatement", Boolean).def("True")
               .f("IsShowContainsStatement", Boolean).def("True")
               .f("IsAppendContainsToIS", Boolean).def("True")
               .f("IsAppendContaminantsToIS", Boolean).def("True")
               .f("CharacterisingComponentsCase", Integer)
               .f("IsShowCharacterisingComponents", Boolean).def("True")
               .f("IsAppendCCToIS", Boolean).def("True")
               .f("IsShowMissingAllergens", Boolean).def("True")
               .f("IsEmphasizeAllergens", Boolean).def("True")
               .f("ContaminantsStatement", Memo)
               .f("ShowAdvisories", Boolean).def("False")
               .f("ShowAllergens", Boolean).def("False")
               .f("PreparationInstructionsCase", Integer)
               .f("LabelFootnotesCase", Integer)
               .f("LabelDescriptionCase", Integer)
               .f("IsShowLabelDescription", Boolean).def("True")
               .f("IsShowPreparationInstructions", Boolean).def("True")
               .f("IsShowLabelFootnotes", Boolean).def("True")
               .f("IsUseFSANZLessThanValues", Boolean).def("False")
               .f("IsRoundVerySmallValuesToZero", Boolean).def("False")
               .f("IgnoreMissingValuesForVitamins", Boolean, 0, 15).def("True")
               .f("IsExcludeAllergenProductStatements", Boolean, 0, 16).def("False")
               .idx("PrimaryKey", "+Name", true);

    // Type is part of the key, so a document can have one mapping of each type.
    all << T("DocOverrideMappings", 6)
               .f("DocID", Long)
               .f("Type", Integer)
               .f("CalculationMethod", Integer)
               .f("MapFoodID", Text, 20)
               .idx("PrimaryKey", "+DocID;+Type", true);

    // The key is the GUID of a version, not the document, so one document can have many rows here.
    // RevNum is numbered by the engine and unique across the whole table, which means that the
    // revisions of a single document need not be consecutive. The zeros passed to the indexes give
    // them the table's own version, 7.
    all << T("DocHistory", 7)
               .f("DocID", Long).req()
               .f("VersionGUID", GUID).req()
               .f("RevNum", Long).req().autoInc()
               .f("ModifiedAt", Date).req().def("Now()")
               .idx("PrimaryKey", "+VersionGUID", true, true, 0, 0, true)
               .idx("DocIDIdx", "+DocID", false, false, 0, 0, true)
               .idx("RevNumIdx", "+RevNum", false, true, 0, 0, true);

    // The published label tables: their fixed columns as the label services
    // create them; the per-nutrient columns are added by those services.
    all << T("cx_labels", 10)
               .f("DocID", Long)
               .f("RefID", Text, 255)
               .f("RefID2", Text, 255)
               .f("DatePublished", Date)
               .f("DocName", Text, 255)
               .f("LabelName", Text, 255)
               .f("Folder", Text, 255)
               .f("ServeSize", Text, 255)
               .f("ServesPerPack", Text, 255)
               .f("IsPer100ML", Boolean).def("False")
               .f("IngredientStatement", Memo)
               .f("StorageInstructions", Memo)
               .f("AdvisoryStatements", Memo)
               .f("ContainsAllergensStatement", Memo)
               .f("ContaminantsStatement", Memo)
               .f("Description", Memo)
               .f("Footer", Memo)
               .f("PreparationInstructions", Memo)
               .f("RefID3", Text, 255)
               .f("RefID4", Text, 255);

    // No index is declared here, so the schema neither orders the rows nor prevents duplicates.
    all << T("cx_labelnutrients", 10)
               .f("DocID", Long)
               .f("RefID", Text, 255)
               .f("RefID2", Text, 255)
               .f("SeqNo", Integer)
               .f("NutrientName", Text, 50)
               .f("PerServe", Text, 50)
               .f("Per100g", Text, 50)
               .f("Per100ml", Text, 50)
               .f("DailyIntakePercent", Text, 50)
               .f("PerServeValue", Single)
               .f("Per100gValue", Single)
               .f("Per100mlValue", Single)
               .f("DailyIntakePercentValue", Single)
               .f("RefID3", Text, 255)
               .f("RefID4", Text, 255);

    // One row for each document, since DocID alone is the key; NewPIFDocuments, whose rows name no
    // DocID, is keyed by library address and id instead.
    all << T("DocPIFInfo", 13)
               .f("DocID", Long)
               .f("IsActiveSPPIFDocument", Boolean)
               .f("SPDocLibURL", Text, 255)
               .f("SPDocID", Long)
               .f("SPDocName", Text, 255)
               .f("LastModifiedBySoftwareAgent", Long)
               .f("SPDocVersion", Text, 20)
               .f("LocalDocVersion", Text, 20)
               .f("DeletedFromDocLib", Boolean)
               .f("SynchAction", Long)
               .f("Ignore", Boolean)
               .idx("PrimaryKey", "+DocID", true);

    all << T("NewPIFDocuments", 13)
               .f("SPDocLibURL", Text, 255)
               .f("SPDocId", Long)
               .f("SPDocName", Text, 255)
               .f("SPDocVersion", Text, 20)
               .f("SynchAddNew", Boolean)
               .f("Ignore", Boolean)
               .idx("PrimaryKey", "+SPDocLibURL;+SPDocId", true);

    // The site password column stays for the shape's sake; nothing stores a
    // password in it (an upgrade empties it).
    all << T("PIFConfigurations", 13)
               .f("ConfigID", Long)
               .f("ConfigName", Text, 255)
               .f("SPDocLibURL", Text, 255)
               .f("SPAuthenticationType", Long)
               .f("SPSiteUserName", Text, 50)
               .f("SPSitePassword", Text, 50)
               .f("Active", Boolean)
               .f("AutoCheckForChanges", Boolean)
               .f("AutoCheckForChangesInterval", Long)
               .idx("PrimaryKey", "+ConfigID", true);

    // Measure is a number in this table, while DocMeasures holds the measure as text.
    all << T("EnabledMeasures", 14)
               .f("Measure", Long)
               .f("Enabled", Boolean);

    // This is the one table declared with a kind other than the builder's default. The functions
    // below do not look at the kind themselves; they ask PresentAt whether a table belongs to a
    // version.
    all << T("DocumentsEx", 19, TableKind::ServerOnly)
               .f("DocId", Long)
               .f("IsModifiedByClient", Integer)
               .f("IsRequestCommit", Boolean)
               .idx("PrimaryKey", "+DocId", true);

    return all;
}

} // namespace

// Gives the first earlier form whose limit lies above the version, else the current form. For Qty
// of DocFoods, version 9 is below 10 and yields Text(50), while version 10 yields Text(255).
// Presence is not tested: asked for MapTo at version 2, it would still answer Text(20), so a
// caller must test PresentAt first.
FieldSchema SchemaField::FormAt(int version) const
{
    for (const EarlierForm &e : earlier)
        if (version < e.before)
            return e.field;
    return field;
}

// Derives the table as a database of that version holds it, with fields and indexes in declared
// order. It does not ask whether the table itself exists at that version; callers such as
// CreateTables test that before they call.
TableSchema SchemaTable::At(int version) const
{
    TableSchema t;
    t.name = name;
    for (const SchemaField &f : fields) {
        if (!f.PresentAt(version))
            continue;
        // A copy, so the rule added below stays out of the shared declaration. At version 5 the ID
        // of Properties gets the rule "=5", and at version 6 DBVersion gets "=6", which ties the
        // settings record to the version the table was made for.
        FieldSchema form = f.FormAt(version);
        // The version record carries its own value as its rule.
        if ((version < 6 && name == QLatin1String("Properties") && form.name == QLatin1String("ID")) ||
            form.name == QLatin1String("DBVersion"))
            form.validationRule = QStringLiteral("=") + QString::number(version);
        t.fields << form;
    }
    // Indexes are chosen by their own versions and not checked against the fields chosen above.
    // When a field is dropped, each index on it must be dropped at the same version, as with ID in
    // Properties, or the result would have an index on a column the table lacks.
    for (const SchemaIndex &i : indexes)
        if (i.PresentAt(version))
            t.indexes << i.index;
    return t;
}

// Finds a field whatever its case, at whatever version it exists: a dropped field is found too, so
// callers that care about a version test PresentAt on the result, as held() does. The pointer
// leads into this table's list and is null for an unknown name.
const SchemaField *SchemaTable::Field(const QString &fieldName) const
{
    for (const SchemaField &f : fields)
        if (f.field.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const QList<SchemaTable> &Tables()
{
    // Built at the first call and kept until the program ends. The pointers that Table() and
    // Field() hand out lead into this list and rely on its never being changed or rebuilt.
    static const QList<SchemaTable> all = declare();
    return all;
}

// Knows the name in any case and pays no heed to versions, so a table that came later than the
// file's version is found as well. Null means that the schema does not declare the name at all.
const SchemaTable *Table(const QString &name)
{
    for (const SchemaTable &t : Tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStringList TableNamesAt(int version)
{
    QStringList names;
    for (const SchemaTable &t : Tables())
        if (t.PresentAt(version))
            names << t.name;
    return names;
}

// Turns a derived table into a definition for the data layer. It expects the form At() gives for
// one version, with earlier forms and dropped fields already resolved, and does not look for a
// table of the same name first.
void CreateTable(MyDatabase &database, const TableSchema &table)
{
    auto td = database.CreateTableDef(table.name);
    for (const FieldSchema &f : table.fields) {
        // The size is passed for Text alone; the other types get an empty Variant, since their
        // declared size of 0 is no real width.
        auto field = td->CreateField(f.name, Variant(f.type), f.type == Text ? Variant(f.size) : Variant());
        // This and the next four settings are made only where the schema states something, so that
        // otherwise the field keeps what CreateField gave it.
        if (f.attributes)
            field->setAttributes(static_cast<int16_t>(f.attributes));
        if (f.required)
            field->setRequired(true);
        if (f.allowZeroLength)
            field->setAllowZeroLength(true);
        if (!f.defaultValue.isEmpty())
            field->setDefaultvalue(Variant(f.defaultValue));
        if (!f.validationRule.isEmpty())
            field->setValidationRule(f.validationRule);
        // Appended after its properties are set, so that the field enters the definition complete.
        td->Fields()->Append(field);
    }
    // The columns go in one by one in declared order, which matters for a key of several columns:
    // DocID has to lead the key of DocCellFormats for lookups by document to use it.
    for (const IndexSchema &i : table.indexes) {
        auto index = td->CreateIndex(i.name);
        for (const IndexColumn &c : i.columns)
            index->AppendField(index->CreateField(c.name, c.descending));
        // Unlike the settings of a field, the four flags are written even when false, so the index
        // does not depend on the defaults of CreateIndex.
        index->setPrimary(i.primary);
        index->setUnique(i.unique);
        index->setRequired(i.required);
        index->setIgnoreNulls(i.ignoreNulls);
        td->Indexes()->Append(index);
    }
    // The definition is handed over last, with its fields and indexes in place, so the table is
    // added as a whole rather than built up in the database.
    database.TableDefs()->Append(td);
}

// Creates the tables in declared order. It opens no transaction, so a caller that needs all of
// them or none has to open one around the call. Nor does it refuse a version outside the known
// range, as RepairSchema::TablesAt does.
void CreateTables(MyDatabase &database, int version)
{
    for (const SchemaTable &t : Tables())
        if (t.PresentAt(version))
            CreateTable(database, t.At(version));
}

// The pointer leads into this shape's own list, so it must not be kept after the shape is changed
// or destroyed.
const Shape::Table *Shape::Find(const QString &name) const
{
    for (const Table &t : tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

namespace {

// Reduces a table to what is compared: names, types, text sizes, and the columns and main flags of
// indexes. Defaults, validation rules, attributes and required settings are left out, so a
// difference in one of those is not reported. Declared and actual tables both pass through here,
// which gives them the same normal form.
Shape::Table shapeOfSchema(const TableSchema &t)
{
    Shape::Table s;
    s.name = t.name;
    for (const FieldSchema &f : t.fields)
        s.fields << Shape::Field{f.name, f.type, f.type == Text ? f.EffectiveSize() : 0};
    // A primary index counts as unique even if its unique flag is not set, so the two ways of
    // stating the same key compare as equal.
    for (const IndexSchema &i : t.indexes)
        s.indexes << Shape::Index{i.name, i.FieldsText(), i.primary, i.unique || i.primary};
    return s;
}

// Names that Access (MSys) and SQLite (sqlite_) keep for their own tables. The schema declares
// none of them, so without this test each one found would be reported as not declared.
bool isBookkeeping(const QString &name)
{
    return name.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

} // namespace

// Reads the shape from the engine's own statement of each table. Linked tables are not passed over
// here, unlike in Lacks.
Shape ShapeOf(MyDatabase &database)
{
    Shape shape;
    EngineDriver &engine = database.Engine();
    for (const QString &name : engine.TableNames()) {
        if (isBookkeeping(name))
            continue;
        // A table that the engine lists but cannot describe is left out, and CompareShapes then
        // reports it as missing if it is declared.
        if (const auto t = engine.Table(name))
            shape.tables << shapeOfSchema(*t);
    }
    return shape;
}

// The shape a database of that version should have, derived through At() just as CreateTables
// derives the tables it makes, so that creation and check rest on one declaration.
Shape DeclaredShape(int version)
{
    Shape shape;
    for (const SchemaTable &t : Tables())
        if (t.PresentAt(version))
            shape.tables << shapeOfSchema(t.At(version));
    return shape;
}

namespace {

QString typeText(int32_t type, int32_t size)
{
    return type == Text ? QStringLiteral("Text(%1)").arg(size) : QStringLiteral("type %1").arg(type);
}

} // namespace

// Compares in both directions: first what is expected but absent or different, then what is there
// but not declared. Names match in any case and the order of tables, columns and indexes is
// ignored. An empty list means that the shapes agree.
QStringList CompareShapes(const Shape &expected, const Shape &actual)
{
    QStringList out;
    for (const Shape::Table &e : expected.tables) {
        const Shape::Table *a = actual.Find(e.name);
        if (!a) {
            out << QStringLiteral("table %1 is missing").arg(e.name);
            // Without a counterpart there is nothing to compare field by field, and the code below
            // would follow a null pointer. One line stands for the whole missing table.
            continue;
        }
        // With version 19 expected, a DocMeasures still at the older width gives
        // "DocMeasures.Measure is Text(50), not Text(255)". Sizes of other types are 0 on both
        // sides, so they cannot differ.
        for (const Shape::Field &ef : e.fields) {
            auto it = std::find_if(a->fields.begin(), a->fields.end(), [&](const Shape::Field &f) {
                return f.name.compare(ef.name, Qt::CaseInsensitive) == 0;
            });
            if (it == a->fields.end())
                out << QStringLiteral("%1.%2 is missing").arg(e.name, ef.name);
            else if (it->type != ef.type || it->size != ef.size)
                out << QStringLiteral("%1.%2 is %3, not %4")
                           .arg(e.name, ef.name, typeText(it->type, it->size), typeText(ef.type, ef.size));
        }
        // Fields added outside the declaration are reported here, and that includes the columns
        // for single nutrients that the label services add to cx_labels. A caller has to expect
        // such lines for a database that has them.
        for (const Shape::Field &af : a->fields) {
            auto it = std::find_if(e.fields.begin(), e.fields.end(), [&](const Shape::Field &f) {
                return f.name.compare(af.name, Qt::CaseInsensitive) == 0;
            });
            if (it == e.fields.end())
                out << QStringLiteral("%1.%2 is not declared").arg(e.name, af.name);
        }
        // Indexes are paired by name, not by columns. An index that was merely renamed therefore
        // gives two lines: at version 19 a DocMeasures with its old index is told that Measures is
        // missing here and that Measure is not declared below.
        for (const Shape::Index &ei : e.indexes) {
            auto it = std::find_if(a->indexes.begin(), a->indexes.end(), [&](const Shape::Index &i) {
                return i.name.compare(ei.name, Qt::CaseInsensitive) == 0;
            });
            if (it == a->indexes.end())
                out << QStringLiteral("index %1.%2 is missing").arg(e.name, ei.name);
            else if (it->fields.compare(ei.fields, Qt::CaseInsensitive) != 0 || it->primary != ei.primary ||
                     it->unique != ei.unique)
                out << QStringLiteral("index %1.%2 is %3%4, not %5%6")
                           .arg(e.name, ei.name, it->fields, it->primary ? QStringLiteral(" primary") : QString(),
                                ei.fields, ei.primary ? QStringLiteral(" primary") : QString());
        }
        for (const Shape::Index &ai : a->indexes) {
            auto it = std::find_if(e.indexes.begin(), e.indexes.end(), [&](const Shape::Index &i) {
                return i.name.compare(ai.name, Qt::CaseInsensitive) == 0;
            });
            if (it == e.indexes.end())
                out << QStringLiteral("index %1.%2 is not declared").arg(e.name, ai.name);
        }
    }
    // Tables known to both shapes were compared above, so only those that the expected shape lacks
    // are left to name.
    for (const Shape::Table &a : actual.tables)
        if (!expected.Find(a.name))
            out << QStringLiteral("table %1 is not declared").arg(a.name);
    return out;
}

} // namespace ProgramSchema
