// One document of the program database: a recipe or food product, or a diet
// record. Everything it holds sits in its property store, read and written
// through DataProperty; the typed members are views over named entries, beside a
// few plain members (name, id, folder, flags, binding). It loads itself from its
// documents row and child tables, saves itself back in one transaction, reads
// the older binary document files and writes the autosave snapshot. Its host
// (the document host control, or none) answers its four requests.
#pragma once

#include "common/KeyedCollection.h"
#include "common/Variant.h"
#include "document/store/PropertyStore.h"
#include "session/DocumentStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class Composition;
class DatabaseControl;
class DBClass;
class FoodItemsPane;
class IList;
class MyField;
class MyRecordset;
class maxgoals;
class mingoals;
class RDIS;

class DocumentClass : public QObject, public StoredDocument {
    Q_OBJECT
public:
    DocumentClass();
    ~DocumentClass() override;

    // ---- The property store and the document's analysis

    // The value under the key: Null for a key never written (which is then
    // added) and for an empty value.
    Variant DataProperty(const QString &key) override;
    // Marks the document modified, then stores the value (an object by reference).
    void setDataProperty(const QString &key, const Variant &value);
    // The store was written since the document was opened or read from a file.
    bool IsModified() const { return mModified; }
    // The store itself, for the readers and writers of whole documents.
    PropertyStore &Store() { return mStore; }
    static QString PropertyKeyName(int32_t id) { return DocumentKeys::PropertyKeyName(id); }

    // Makes sure Analysis holds the document's analysis; a calculation error
    // code goes to errorCode (left as passed when nothing was calculated).
    void Recalc(int16_t &errorCode);
    std::shared_ptr<Composition> Analysis();
    std::shared_ptr<::IList> IList();
    int16_t LastCalcError() const { return mLastCalcError; }

    // ---- Identity, folder, database binding and interview fields

    bool IsFile() const { return mIsFile; }
    bool isnew() const { return mIsNew; }
    void setisnew(bool value) { mIsNew = value; }
    QString FilePath() const { return mFilePath; }
    QString DocName() const { return mDocName; }
    void setDocName(const QString &name) override { mDocName = name; }
    int32_t docid() const { return mDocId; }
    int32_t FolderID() const { return mFolderID; }
    void setFolderID(int32_t folderId) override { mFolderID = folderId; }
    QString UserID();
    void setUserID(const QString &value);
    QString userid2();
    void setuserid2(const QString &value);
    QString Description();
    void setDescription(const QString &value);
    QString FirstName();
    void setFirstName(const QString &value);
    // 0 when the store holds no number.
    int32_t InterviewType();
    void setInterviewType(int32_t value);
    int32_t InterviewScript();
    void setInterviewScript(int32_t value);
    bool istemplate();
    DatabaseControl *DB() const;
    DBClass *db2() const { return mDb2.get(); }
    std::shared_ptr<DBClass> SharedDb2() const { return mDb2; }
    // Binds to a database control and its session (none for both when null).
    void SetDB(DatabaseControl *control);
    // Binds to a session without a control; the document then shares its ownership.
    void SetDB2(std::shared_ptr<DBClass> session);
    // Binds to a session that the caller keeps alive while the document is bound.
    void SetDB2(DBClass *session);
    bool IsReadOnly();
    int16_t doctype();

    // ---- Rows in the database: the documents row and the child tables

    // Writes the documents row and every child row from the store, inside the
    // caller's transaction; docId comes back as read from the row. Failures
    // are raised to the caller.
    void SaveToDatabase(int32_t &docId);
    // Fills the store, DocName and FolderID from the row and its child rows;
    // success is False when the row is missing or its template is invalid. The
    // food rows are read only with readFoodRows.
    void LoadFromDatabase(int32_t docId, bool IsFullRead, bool &success, bool readFoodRows);
    // Adds the document's row of one nutrient group's calculation method (none
    // for method 0); the mapped food is kept only for method 1.
    void SetDocOverrideMapping(int32_t docid, int16_t overridetype, int32_t method, const QString &maptofoodid);

    // Field writers of the documents row and the child rows. Each checks the kind
    // of value it is given by assertion; a conversion that fails is raised.
    static void WriteTextField(MyField &field, const Variant &value);
    static void WriteBooleanField(MyField &field, const Variant &value);
    static void WriteSingleField(MyField &field, const Variant &value);
    static void WriteIntegerField(MyField &field, const Variant &value);
    static void WriteLongField(MyField &field, const Variant &value);
    static Variant TextOrNull(const QString &text);
    // The installed revision of a data source; 0 when it cannot be had.
    static int32_t DataSourceRevision(int32_t dataSourceId);
    // The default data source of a telephone country code; Null for none.
    static Variant CountryDataSourceID(int16_t countryCode);
    // The telephone country code the food-row writer takes as the user's; a
    // test sets one (0 goes back to the user's own).
    static void SetCountryCodeOverride(int16_t countryCode);

    // ---- Open, save and save as

    void OpenDoc(int32_t docid, bool isnew, bool IsFullRead, bool &success) override;
    void SaveAs(const QString &name, int32_t folderId, bool &success) override;
    // Writes the document; PreferredDocId, when not 0, is the id wished for a
    // new document. AllowDuplicates is not used.
    void Save(bool &success, bool AllowDuplicates, bool IsUpdateDocHistory, int32_t PreferredDocId);
    // A random candidate id, 1 to 2147483641.
    static int32_t NewDocumentId();

    // ---- Ingredient statement, characterising ingredients and label nutrient lists

    using NutListPtr = std::shared_ptr<class NutList>;
    // Name collections map a name to itself, keys compared without regard to
    // case; each call hands out a new one, which changes nothing until given back.
    KeyedCollection<QString> BaseCharacterisingIngredients(bool IsAllForms);
    KeyedCollection<QString> CharacterisingIngredientsWithAutoNames(bool IsAllForms);
    void SetBaseCharacterisingIngredients(const KeyedCollection<QString> &names);
    KeyedCollection<QString> IngredientGroups();
    void setIngredientGroups(const KeyedCollection<QString> &groups);
    // The stored list, or a new empty one that is not stored.
    NutListPtr CharacterisingComponentsDefs();
    void setCharacterisingComponentsDefs(NutListPtr list);
    // The stored list itself; null when none is stored.
    NutListPtr NutLabelDefs();
    void setNutLabelDefs(NutListPtr list);
    // The nutrition panel's rows: the chosen and mandatory label nutrients in the
    // database's label order, each followed by its own rows. Built once, then kept
    // until setNutLabelDefs or the next opening of a document by id.
    NutListPtr NutLabelDefs2();

    // ---- Serves, volume, label texts and nutrition panel flags

    // Numbers are encoded values: -32 when unknown, absent or not a number.
    bool IsNumberOfServes();
    float NumberOfServes();
    float ServeWt();
    float ServeVolume();
    float VolumeG();
    float VolumeML();
    float Density();
    float ServesPerPack();
    bool IsLiquid();
    QString ServingSizeDescription();
    void setServingSizeDescription(const QString &value);
    QString LabelName();
    void setLabelName(const QString &value);
    QString StorageInstructions();
    void setStorageInstructions(const QString &value);
    QString PreparationInstructions();
    void setPreparationInstructions(const QString &value);
    QString LabelFootnotes();
    void setLabelFootnotes(const QString &value);
    QString LabelDescription();
    void setLabelDescription(const QString &value);
    // Not kept in the documents row: it lasts as long as the object.
    QString IngredientStatementOverride();
    void setIngredientStatementOverride(const QString &value);
    bool IsShowServeSizeInNIP();
    void setIsShowServeSizeInNIP(bool value);
    bool IsShowServesPerPackInNIP();
    void setIsShowServesPerPackInNIP(bool value);
    bool IsShowPerServeInNIP();
    void setIsShowPerServeInNIP(bool value);
    bool IsShowDIInNIP();
    void setIsShowDIInNIP(bool value);
    bool IsShowPer100gInNIP();
    void setIsShowPer100gInNIP(bool value);
    bool IsShowPer100mlInNIP();
    void setIsShowPer100mlInNIP(bool value);
    bool IsAutoUseDocNameInCI();
    void setIsAutoUseDocNameInCI(bool value);
    bool IsShowTIVEN();
    void setIsShowTIVEN(bool value);
    // True when the store holds no switch, as the documents row reads its Null.
    bool AllowFoodSelectionsFromDatasources();
    void setAllowFoodSelectionsFromDatasources(bool value);
    bool IsShowInIngredientStatement();
    void setIsShowInIngredientStatement(bool value);
    // Asks the host to set ingredient row IngredRowNum's quantity so that the
    // nutrient reaches NutVal per 100 g; success says whether it could.
    void FindQty(int32_t NutId, float NutVal, int32_t IngredRowNum, bool &success);

    // ---- Template, calculation mapping, dates, approval status and measure usage

    // -1 unless the store holds the id as a 32-bit integer.
    int32_t BasedOnTemplateID();
    int32_t CalcMethod();
    QString MappedToID();
    int16_t GICalcMethod();
    QString MappedGIToID();
    // The group's method (0 when not set) and mapped food, by group code 2, 4, 8,
    // 16 or 32; any other code is a fatal report.
    int16_t CalcMethod2(int32_t groupCode);
    void setCalcMethod2(int32_t groupCode, int32_t method);
    QString MappedToID2(int32_t groupCode);
    void setMappedToID2(int32_t groupCode, const QString &foodKey);
    // The grid bound to the document; null once that grid has gone.
    FoodItemsPane *FoodItems() const;
    void setFoodItems(FoodItemsPane *grid);
    DateValue DateLastModified();
    DateValue DateCreated();
    QString UserName();
    // The approval status is not kept: it reads 0 ("Unknown"), and choosing one
    // re-saves the row unchanged and announces the document as changed.
    DateValue StatusDateLastModified() const;
    QString StatusLastModifiedUserName() const;
    int32_t CurrentStatus() const;
    void setCurrentStatus(int32_t status);
    QString CurrentStatusStr() const;
    QString CurrentStatusInfoMsg() const;
    // The documents that use this one with the measure, keyed by their id as
    // text: "<name> in <folder> [<quantity>]", once per document.
    KeyedCollection<QString> MeasureUsage(const QString &measure);

    // ---- Goals, analyses, measure copying and ingredient-list information

    bool IsInterviewMode() const { return mIsInterviewMode; }

    int32_t Style() const { return 1; }
    void setStyle(int32_t New_Style) { (void)New_Style; }
    // Made empty on first use; their owners fill them.
    std::shared_ptr<::RDIS> RDIS();
    std::shared_ptr<::mingoals> mingoals();
    std::shared_ptr<::maxgoals> maxgoals();
    float MinGoal(int32_t nutId);
    float MaxGoal(int32_t nutId);
    bool IsForceBackgroundCalc() const { return false; }
    void setIsForceBackgroundCalc(bool value) { (void)value; }
    // Drops the document's stored analyses.
    void UpdateDocAnalysis(int32_t docId);
    // True when the store says nothing about the food-items pane.
    bool IsFoodItemsGridTabVisible();
    // Copies a data-source food's measures, volume, edible portion and liquid
    // flag into the store; unknown values and an empty measure list leave the
    // document's own.
    void SetMeasuresTo(const QString &foodKey, const QString &Source);
    void SetIListInfo(const QString &foodKey);
    // The running total a food-items grid keeps while it recalculates.
    std::shared_ptr<Composition> LiveAnalysis() const { return mLiveAnalysis; }
    void setLiveAnalysis(std::shared_ptr<Composition> analysis) { mLiveAnalysis = std::move(analysis); }
    std::shared_ptr<Composition> Analysis2() const { return mLiveAnalysis; }
    void AdviseAnalysisChanged() { emit AnalysisChanged(); }
    // Empty text when the store holds no person details.
    QString Gender();
    QString DeclarationName();
    QString CompoundIngredientStatementGE5();
    void ResetInterviewMode() { mIsInterviewMode = false; }
    // Only an editor that opens a document for a recall interview sets it,
    // after the open (which clears it) and before the panes load.
    void SetInterviewMode(bool on) { mIsInterviewMode = on; }
    // Marks the row of the server's documents extension table, where there is one.
    void MarkModifiedByClient(int32_t docId, const Variant &unused = {});
    // 0 when the store holds none.
    int32_t IngredientType();

    // ---- Legacy document files

    // Opens an older program's document file (".CXD", ".CXR", ".CXF") as a new,
    // unsaved document based on the database's matching template. An unknown
    // extension or a missing template is shown to the user; the file's own
    // errors are raised. IsSuccess is True only for a document read whole.
    void OpenFile(const QString &path, bool isnew, bool &IsSuccess);

    // ---- The autosave file

    // Writes the store into the session's next autosave file, replacing it whole;
    // astype is not used. Errors are raised; the other file keeps its snapshot.
    void xxAutoSaveWriteToFile(int32_t astype);
    // Reads the session's next autosave file back: only a whole snapshot replaces
    // the store and docid and gives success True.
    bool xxAutoSaveReadFromFile(bool &success);

signals:
    // Store the pending edits of the panes; set IsUpdated when the store holds every edit.
    void RequestUpdate(DocumentClass &Doc, bool &IsUpdated);
    // Offer the live total of a food-items grid, or leave Analysis null.
    void RequestAnalysis(DocumentClass &Doc, std::shared_ptr<Composition> &Analysis);
    // Solve for the quantity of an ingredient row that brings a nutrient to a value.
    void RequestFindQty(int32_t NutId, float NutVal, int32_t IngredRowNum, bool &success, bool &IsProcessed);
    void AnalysisChanged();

private:
    // ---- The property store and the document's analysis
    PropertyStore mStore;
    bool mModified = false;
    std::shared_ptr<Composition> mAnalysis;
    int16_t mLastCalcError = 0;
    // The two lists the autosave reader fills.
    QStringList mAutoSaveKeys;
    std::vector<Variant> mAutoSaveValues;
    // Empties the store and the autosave lists (opening a document).
    void ResetStore();

    // ---- Identity, folder, database binding and interview fields
    QString mDocName;
    int32_t mDocId = 0;
    bool mIsFile = false;
    bool mIsNew = false;
    QString mFilePath;
    int32_t mFolderID = 0;
    QPointer<QObject> mDBObject;
    DatabaseControl *mDB = nullptr;
    std::shared_ptr<DBClass> mDb2;

    // ---- Rows in the database: the documents row and the child tables
    DBClass &boundSession() const;
    static int16_t UserCountryCode();
    void DeleteChildRows(int32_t docId);
    void writeDocumentColumns(MyRecordset &row, int32_t docId);
    void readOwnRow(MyRecordset &row, bool IsFullRead);
    void readTemplateRow(MyRecordset &row);
    void WriteFoodRows(int32_t docId);
    void ReadFoodRows(int32_t docId, bool readFoodRows);
    void WriteMeasures(int32_t docId);
    void ReadMeasures(int32_t docId);
    void WriteOverrides(int32_t docId);
    void ReadOverrides(int32_t docId);
    void WriteOverrideMappings(int32_t docId);
    void ReadOverrideMappings(int32_t docId);
    void WriteLabelNutrients(int32_t docId, const QString &key);
    void ReadLabelNutrients(int32_t docId);
    void WriteCharacterisingIngredients(int32_t docId);
    void ReadCharacterisingIngredients(int32_t docId);
    void WriteGoals(int32_t docId);
    void ReadGoals(int32_t docId);
    void WriteTabs(int32_t docId);
    void ReadTabs(int32_t templateId);
    void WriteGridColumns(int32_t docId);
    void ReadGridColumns(int32_t docId, int32_t templateId);
    void WriteCellFormats(int32_t docId);
    void WriteTemplateColumnWidths(int32_t docId, bool ownsLayout);

    // ---- Versions of the documents row
    // Every save stamps the row with a new version; a save over a version that
    // another session wrote after this object read the row asks first.
    // The versions this object read or wrote for its row: any of them in the
    // row means nobody else has saved it since.
    QStringList mOwnVersions;
    // The version the writes of the row expect to replace, set by the question
    // before each Save; writes of another row expect none.
    int32_t mVersionCheckId = 0;
    QString mVersionToReplace;
    bool mVersionCheckArmed = false;
    // False when the row holds another session's version and the user chose to
    // keep it; nothing has been written then.
    bool ConfirmSaveOverOtherVersion();
    void rememberReadVersion(MyRecordset &row);
    // Inside the save's transaction: refuses a row that changed since the
    // question, then writes a new version into it.
    void stampNewVersion(MyRecordset &row, int32_t docId);

    // ---- Open, save and save as

    // ---- Ingredient statement, characterising ingredients and label nutrient lists
    // The resolved panel; opening a document by id drops it (reset it there).
    NutListPtr mNutLabelDefs2;

    // ---- Serves, volume, label texts and nutrition panel flags
    float StoredNumber(const QString &key);
    bool StoredSwitch(const QString &key, bool defaultValue);
    void setStoredSwitch(const QString &key, bool value);

    // ---- Template, calculation mapping, dates, approval status and measure usage
    QPointer<QObject> mFoodItemsObject;
    FoodItemsPane *mFoodItems = nullptr;
    // The group's store key: the method's or the mapped food's; empty for a code
    // outside the table (after the fatal report).
    static QString groupKey(int32_t groupCode, bool methodKey, const char *member);

    // ---- Goals, analyses, measure copying and ingredient-list information
    bool mIsInterviewMode = false;
    std::shared_ptr<::RDIS> mRDIS;
    std::shared_ptr<::mingoals> mMinGoals;
    std::shared_ptr<::maxgoals> mMaxGoals;
    std::shared_ptr<Composition> mLiveAnalysis;

    // ---- Legacy document files
    void ReadLegacyFile(const QString &path);

    // ---- The autosave file
};
