// DBClass: the session of one program database path. It opens the path, checks
// and refuses what it cannot use, upgrades an older schema on a working copy
// before replacing the file, reads the settings record, groups writes into
// transactions, compacts, copies and converts the file, and closes it again.
// The content services of the open database add their members to this class;
// the few the session relies on are declared here too. What belongs to higher
// layers (data sources, nutrient collection, dialogs) is reached through one
// narrow interface per subsystem, each in its own header beside this one.
#pragma once

#include "common/KeyedCollection.h"
#include "common/Variant.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "nutrients/model/Nutrients.h"
#include "session/DatabaseFiles.h"
#include "values/TypedMeasure.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AppEvents;
class ProgressWindow;
namespace Publics {
struct FoodNameArrays;
}
class QTextStream;
class ServerDatabaseForm;
// Of the nutrient data cache, calculation caches and measure lists.
class Composition;
class DataSourceFile;
class QDateTime;
class RSCache;
struct FoodMeasureInfo;
struct StandardMeasure;
class DatabaseControl;

class DBClass : public CxObject {
public:
    DBClass();
    ~DBClass() override;
    DBClass(const DBClass &) = delete;
    DBClass &operator=(const DBClass &) = delete;

    // ---- Open and close
    void OpenDB2(const QString &path);
    void OpenDb(const QString &path, bool &success, bool silent = false);
    void OpenDb1(const QString &path, bool &success, bool silent = false);
    void CloseDB(bool IsRevertToPreviousVersion = false);
    bool iserror() const;
    std::shared_ptr<MyDatabase> DB() const { return mDB; }
    QString DatabasePath() const { return mDatabasePath; }
    QString OpenDatabasePath() const;
    static bool IsValidDatabasePath(const QString &path);
    bool IsOpen() const { return mIsOpen; }
    int32_t LastOpenErrorNumber() const { return mLastOpenErrorNumber; }
    QString LastOpenErrorDescription() const { return mLastOpenErrorDescription; }

    // Values of the settings record read at open.
    int32_t DeletedItemsFolderID() const { return mDeletedItemsFolderID; }
    int32_t TemplatesFolderID() const { return mTemplatesFolderID; }
    int32_t StartUpTemplateID() const { return mStartUpTemplateID; }
    QString DeletedItemsFolderName() const { return mDeletedItemsFolderName; }
    QString TemplatesFolderName() const { return mTemplatesFolderName; }
    Variant PublishID() const { return mPublishID; }
    void setPublishID(const Variant &id);
    bool IsAllowSelectionFromDatabase() const { return mIsAllowSelectionFromDatabase; }
    bool IsAllowSelectionFromDataSources() const { return mIsAllowSelectionFromDataSources; }
    QString RefDataSourcePathName() const { return mRefDataSourcePathName; }
    // The session's open recordsets on Properties and Documents.
    std::shared_ptr<MyRecordset> UpdateIDRecordset() const { return mRSUpdateID; }
    // The documents table is read on first use while the session is open.
    // Whoever takes it may re-read it: the next document attribute read goes to the file.
    std::shared_ptr<MyRecordset> DocumentsTable();
    // After a write to the documents table: later reads of the session see the
    // rows as they now stand.
    void requeryDocumentsTable();
    std::shared_ptr<MyRecordset> PropertiesRecordset() const { return mRSProperties; }
    std::shared_ptr<CxObject> DocCalc() const { return mDocCalc; }

    // ---- Schema version record and open-time checks
    int32_t DBVersion(MyDatabase &database);
    void SetDBVersion(MyDatabase &database, int16_t version);
    bool IsVersionBelow6();
    bool IsVersionBelow7();
    bool IncompatibleBetaVersion() const { return false; }
    bool LooksLikeLabellingDatabase();

    // ---- Data sources
    void CheckDataSourceRevisions();
    // Element 0 is -1, then the ids of the selected data sources.
    void FoodSelectionDSIds(QVector<int32_t> &dslist);

    // ---- Repairs
    void CopyTable(MyTableDef &from, MyTableDef &to);
    void FixIngredientStatementFieldLength(MyDatabase &database);

    // ---- Upgrade report
    void GenerateUpgradeReport();
    void GenerateUpgradeReportForVersion3(const QString &cx3Path);
    bool IsUpgradeReport() const { return mIsUpgradeReport; }
    QString UpgradeReportPath() const { return mUpgradeReportPath; }
    bool GenerateTestData();

    // ---- Other databases and server databases
    int32_t DBVersion2(const QString &dbpath);
    int16_t DatabaseApplicationEdition2(const QString &dbpath);
    bool IsVersion2Or3Database(const QString &dbpath);
    void UpdateDocumentsExAll();
    void MarkDocModifiedByClient(int32_t docId);
    void SyncCommit(QObject *owner);
    void SyncUpdate();
    void SyncResolveConflicts();
    void SyncRebuildCache();
    // Publishes this database as a data source (its folders marked for publishing),
    // through the publishing window; true once the publication has been written.
    bool PublishData();

    // ---- Grid columns and small queries
    void FixDocFoodItemsGridColsBug(bool IsForceAllRows);
    QString FoodIDFromName(const QString &name);
    bool IsSamplesFolder(int32_t folderId);

    // ---- Compact, copy and convert
    void CopyDatabase(const QString &newdb, bool &success, bool IsReadOnly = false);
    // Writes the open database, as it stands between two writes, into the new
    // file `target`, flushed and named only when whole; an existing file of
    // that name is never replaced. The session stays open. Reports its own
    // failure and answers false then.
    bool WriteBackupCopy(const QString &target);
    // The user's compact and repair of the database: true when the file was
    // compacted (the database is then open again on the compacted file).
    bool Compact(bool isshowprogress, QObject *window);
    void ConvertToLatestVersion();
    bool CompactAndReopen(bool IsConvert);
    void CompactDatabaseFile(const QString &path, int32_t options, bool showProgress = false, const QString &text = {},
                             QObject *owner = nullptr);
    // What the user is to be told where `what`, the replacement, could not be
    // given the target's owner or group (DatabaseFiles::ReplaceAtomically).
    QString ReplaceDatabaseFile(const QString &target, const QString &replacement, const QString &backup,
                                const QString &what);
    bool TableHasField(MyTableDef &table, const QString &name);
    QString CommonFieldList(MyTableDef &first, MyTableDef &second);

    // ---- Transactions
    void BeginTrans();
    // The transaction of a save: begun as a writer of the database (see MyDatabase).
    void BeginWriteTrans();
    void CommitTrans();
    void Rollback(bool ignoreErrors = false);

    // ---- Content-service members the session relies on
    void ExecuteSQL(const QString &statement);
    // The same with values for the statement's "?" marks, bound, never spliced in.
    void ExecuteSQL(const QString &statement, const QVector<Variant> &values);
    std::shared_ptr<MyRecordset> OpenRecordset(const QString &source, int32_t type = 0);
    // A snapshot of a SELECT with values for its "?" marks, bound, never spliced in.
    std::shared_ptr<MyRecordset> OpenRecordset(const QString &statement, const QVector<Variant> &values);
    void EditRecord(MyRecordset &recordset);
    void UpdateRecord(MyRecordset &recordset);
    bool TableExists(const QString &name);
    QString FolderName(int32_t folderId);
    bool FolderExists2(int32_t folderId);
    int32_t docid(const QString &name, const Variant &folderId = {});
    bool IsDuplicateFoodName(const QString &name, const Variant &folderId = {});
    void LoadFoodNames(bool force, bool &reloaded);
    NutrientsRef Nutrients();
    // What the last copy of the nutrient definitions left the open database's
    // table holding, kept in the user's settings for this database.
    QString KeptNutrientCopyState() const;
    void KeepNutrientCopyState(const QString &state);
    void TerminateCaches();
    QString GetUserSetting(const QString &section, const QString &key, const Variant &defaultValue, int valueType,
                           bool tryPreviousVersion = false);
    int32_t DatabaseApplicationEdition();
    void setDatabaseApplicationEdition(int32_t code);
    bool IsSqlServerCompactDatabase() const;
    bool IsQuelt(const QString &path = {}) const;
    bool IsSkarn(const QString &path = {}) const;
    // A database made from interviews for processing afterwards: its settings
    // record's mark, read on the first call of the session and kept.
    bool IsPostInterviewProcessingDatabase2() const;
    bool IsCX3Compatible() const;
    bool IsRevertToServerVersionOnClose() const { return mIsRevertToServerVersionOnClose; }
    void setIsRevertToServerVersionOnClose(bool value) { mIsRevertToServerVersionOnClose = value; }
    std::unique_ptr<ServerDatabaseForm> NewServerDatabaseForm();
    void CloseServerDatabase();
    void WriteLog(const QString &text);
    void Refresh(bool refreshServer);
    QString LocalPath() const;
    void CreateLabelPropertiesTable(MyDatabase &database);
    void CreateLabelInfoTables(MyDatabase &database, bool IsDeleteIfExists);
    void WidenDocFoodsQty();
    void WidenDocMeasuresMeasure();

    // What the last upgrade run noted for the user (texts shortened, rows that
    // could not be carried, passwords removed); shown after a successful run.
    QStringList UpgradeNotes() const { return mUpgradeNotes; }

    // ---- Label property and label information tables, their pick lists and permission
    // The distinct texts documents already hold, for the label pane's pick lists:
    // element 0 is an empty placeholder, the texts follow in the database's order.
    QStringList StorageInstructions();
    QStringList PreparationInstructions();
    // Whether documents made from the template may pick foods from data sources.
    bool AllowFoodSelectionsFromDataSourcesFor(int32_t tid);
    void setAllowFoodSelectionsFromDataSourcesFor(int32_t tid, bool value);

    // ---- Database identity and web database services
    // The name of an edition code: "Unknown" for 0 and any code without a name.
    static QString DBTypeStr(int32_t code);
    // Document histories are not kept: nothing happens.
    void UpdateDocHistory(int32_t docId);
    // Committing a web database to its server is not available: the user is
    // told so and success is false.
    void SaveChangesToWeb(bool &success, QObject *owner);
    // Saves nothing: shows what a commit dialog would do, success unchanged.
    void SaveChanges(bool &success, const QString &newName);
    bool IsPostInterviewProcessingDatabase() const { return false; }
    // The catalog of a server address, a web address as it is, else the file's
    // base name; the server of a server address, else the file's folder.
    QString DatabaseName() const;
    QString DatabaseLocation() const;
    static QString DatabaseNameOf(const QString &path);
    static QString DatabaseLocationOf(const QString &path);
    // Creates a web database through a new server-database form: its local
    // shortcut path and true, or "" and false after a failure or a cancel.
    void CreateCXZDatabase(QString &path, bool &success);
    // The server-database client's extended log; "" without a form.
    QString LogInfo() const;
    // Whether the server-database client is usable; the session must hold a form.
    bool IsExtensionsOkay() const;
    // False for a web database, else whether a document was saved in this session.
    bool IsModified() const;
    void setIsModified(bool value) { mIsModified = value; }
    // The form through which the open web database is held; null for any other.
    ServerDatabaseForm *CXZDatabaseFrm() const { return mServerDatabaseForm.get(); }
    // Discards the local changes of the web database and opens it again; a
    // reopen that fails leaves the session closed with its open's message.
    void RevertToServerVersion(ServerDatabaseForm *form);
    // The template "24 hour recall" (else "$24 hour recall$") of the folder
    // "Documents"; -1 when there is none.
    int32_t Default24HourRecall();

    // ---- Document-name capitals, recipe row descriptions and column widening
    // Capitals at the start of the text and after each separator; nothing is
    // put in small letters.
    static QString SetICapW(const QString &text);
    void UpdateCapsForDocNames();
    // Every document name in row order; slot 0 is empty.
    void AllDocumentNames(QStringList &names);
    // Describes the ingredient rows of inline recipes by their head's name.
    void ReportRecipes();

    // ---- Document measures, study flags and autosave keys
    // The schema version of the open database, and the oldest one the source of
    // an import from another program database may have.
    int32_t version();
    int32_t CanImportFromVersion() const;
    // Measures, volume and mapping of one document; the volume and mapping
    // members need the document's row (an internal error without one).
    void AddMeasure(int32_t docId, const QString &measure, float epWeight, const QString &description);
    bool VolumeExists(int32_t docId);
    void SetVolumeRequired(int32_t docId);
    bool MeasureExists(int32_t docId, const QString &measure);
    QString DocMapTo(int32_t docId);
    // Autosave files alternate between two per database, ending in 1 and 2;
    // every call advances the session's counter.
    QString AutoSaveFileName();
    static QString AutoSaveFileNameOf(const QString &databasePath, int32_t counter);
    // Deletes the temporaries that killed autosaves left in the autosave folder
    // (an autosave file's name, "." and six letters or digits), except those a
    // writer of this or another running copy still marks in use.
    static void DeleteAutoSaveLeftovers();
    void xxAutoSaveClear();
    bool AutoSaveIsRecoveryRequired() const;
    // The recovery keys of the per-user settings.
    void xxRegisterForRecovery(int32_t templateId, bool isNew);
    int32_t AutoSaveTemplateId();
    bool AutoSaveisNew();

    // ---- Settings record, attributes, database kind and edition, lookups, user settings
    // The settings record: the path as opened, the settings read when it was read,
    // the session's end and the database properties dialog.
    QString xDatabasePath() const { return mDatabasePath; }
    // The path cannot be set this way: an internal error, nothing changes.
    void setxDatabasePath(const QString &path);
    // PublishRevision of the kept settings recordset now; null when empty.
    Variant PublishRevision();
    void Terminate();
    void ShowPropertiesDlg(QObject *owner, bool &cancelled, int32_t tab, const QString &nutrientGroup);
    // The first registered database control that holds this session's database.
    DatabaseControl *FindSessionControl() const;

    // One attribute of one document, read through the documents table recordset.
    QString DocName(int32_t id);
    void setDocName(int32_t id, const QString &name);
    QString DocDescription(int32_t id);
    void setDocDescription(int32_t id, const QString &description);
    // The icon number, as text, lists show for a food key.
    QString DocIcon(const QString &foodKey);
    int16_t doctype(int32_t id);

    // Per-database user settings: a section of the settings store per database path.
    QString UserSettingsSection(const QString &section) const;
    static QString UserSettingsSectionOf(const QString &databasePath, const QString &section);
    void SaveUserSetting(const QString &section, const QString &key, const Variant &value);
    void SaveUserSettingBoolean(const QString &section, const QString &key, bool value);
    bool GetUserSettingBoolean(const QString &section, const QString &key, bool defaultValue);
    int32_t GetUserSettingLong(const QString &section, const QString &key, int32_t defaultValue);
    // Renames every document after its template and a number and blanks its texts.
    void Obfuscate();

    // What kind of database is open. All but IsReadOnly raise 91 when none is.
    bool IsSQLServerDatabase() const;
    bool IsAccessDatabase() const;
    bool IsWebDatabase() const;
    bool CanCompactDatabase() const;
    bool CanBackupDatabase() const;
    bool istemplate() const;
    bool IsReadOnly() const;
    // 3, 4 or 5 from the engine's version text.
    int32_t AccessVersion() const;
    static int32_t AccessVersionOfText(const QString &versionText);
    // The code a settings row holds: 0 without a StatusID column, for Null and below 1.
    static int32_t EditionCodeIn(MyRecordset &properties);
    bool IsMenuvoDatabase();
    bool IsQPKDatabase();
    bool IsVRTDatabase();
    bool IsProDatabase();
    void EmptyCache();
    // The description stored in another database file; for a session with none open.
    QString Description(const QString &path);
    QString ConnectionString() const { return mConnectionString; }
    void setConnectionString(const QString &text);
    void InitPIFMonitor();
    void StartPIFMonitor();
    void StopPIFMonitor();
    void mPIFMonitor_CheckForChangesCompleted();
    void mPIFMonitor_Error();
    bool xxIsPasswordRequired() const;

    // Single-column lookups of a document or folder, Properties settings and tools.
    QString DocUserId(int32_t id);
    QString DocUserId2(int32_t id);
    int16_t DocRecallPass(int32_t id);
    int32_t DocFolderID(int32_t id);
    void setDocFolderID(int32_t id, int32_t folderId);
    int32_t DocOwnIcon(int32_t id);
    bool FolderIsPublished(int32_t folderId);
    void setFolderIsPublished(int32_t folderId, bool value);
    bool FolderIsPublishedForLabels(int32_t folderId);
    void setFolderIsPublishedForLabels(int32_t folderId, bool value);
    bool IsPublishedDatabase() const { return !mPublishID.IsNull() && !mPublishID.IsEmpty(); }
    QString SenderEmailAddress();
    void setSenderEmailAddress(const QString &address);
    bool IsCreateLocalDocsFromFoods();
    int32_t DefaultLocalDocsFolder();
    int32_t DefaultLocalDocsTemplate();
    int16_t DataSourcePublishingRegion();
    void setDataSourcePublishingRegion(int16_t region);
    int16_t FoodSelectionsRegion();
    void setFoodSelectionsRegion(int16_t region);
    void CreateCABFile(const QString &cabfilepath);
    bool IsDocWizard(int32_t id);
    void ImportFromUSDAStandardReferenceDB(QObject *owner, const std::shared_ptr<MyDatabase> &source);
    void ImportFromImportPellago(QObject *owner, const std::shared_ptr<MyDatabase> &source);
    void ImportFromNuttabDB(QObject *owner, const std::shared_ptr<MyDatabase> &source);
    void CreateChecklistTables();
    void AppendTableDef(const std::shared_ptr<MyTableDef> &tabledef);
    void CopyDocumentRow(int32_t sourceId, int32_t newId, const QString &newName);
    void CopyFieldsAsRows(const QString &sourceQuery, const QString &targetQuery);
    // The session's standard units in their own order: asked of the standard
    // measures on first use and kept until the database closes. Raises 91 while
    // no database is open.
    QVector<StandardMeasure> Measures();

    // ---- Food-name cache, templates, placeholder documents, display names, food keys
    // The cache is Publics::SharedFoodNames(): entries 1..n, slot 0 empty; arrays
    // without slot 0 are a discarded cache, which the next LoadFoodNames rebuilds.
    static void DiscardFoodNameCache();
    // The documents based on recipe-type templates, underscore folders included,
    // then the listed data sources' foods, into arrays the caller owns.
    void GetDocFoodNames(const QVector<int32_t> &dataSourceIds, Publics::FoodNameArrays &arrays);
    // Template id (decimal text) to name, in list order; a negative type lists every type.
    KeyedCollection<QString> GetTemplates(int32_t docType);
    // Gives each unlinked food name of the items a document made from the "Recipe"
    // template in the placeholder folder, then links the items to documents by name.
    void CreatePlaceHolderDocuments(const Variant &folderId, const QString &placeholderFolderName,
                                    ProgressWindow *progress = nullptr);
    QString FoodDisplayName(const QString &foodKey, bool isPrefix);
    int32_t DSIDFromName(const QString &name);
    QString DSName(int32_t dataSourceId);
    QString DSFoodName(int32_t dataSourceId, int32_t foodId);
    // True for a key without ":" (the empty text too): a document of the open database.
    static bool IsLocalFoodKey(const QString &foodKey);
    bool FoodExists(const QString &foodKey);
    // The key's stored form in DocFoods (fooddsid, FoodID) and back.
    static void FoodKeyToColumns(const QString &foodKey, Variant &foodDSID, Variant &foodID);
    static QString FoodKeyFromColumns(const Variant &foodDSID, const Variant &foodID);

    // ---- Nutrient data cache, calculation caches and change notices, measure lists
    // Nutrient data cache: the analyses of the database's recipes and food
    // products as a data-source file beside the database, kept between sessions
    // under its stamp. Makes the cache reader available; updated when it was
    // built now, cancelled when the user cancelled the build.
    void UpdateNutrientDataCache(bool &cancelled, bool &updated);
    // A food's value of a nutrient per 100 g, per megajoule and per 100 g of dry
    // weight (encoded); the last three outputs are set only for a missing food
    // (-32, -32, "").
    void NutVal(const QString &foodid, int32_t NutId, float &n100, float &nmj, float &n100dw, const QString &NUnits,
                float &nwtperunit, float &nkjperunit, QString &Qty);
    // The weight in grams (encoded) of a quantity text of a food; -32 when it cannot be told.
    void CalcWeight(float &wt, const QString &foodid, const QString &Qty, const QString &Freq);
    // The composition of an amount of a food, made in c (created when null).
    void CalcAmount(std::shared_ptr<Composition> &c, const QString &FoodName, const QString &foodid,
                    const Variant &Amount, const QString &measure, float MeasureG, const QString &Freq,
                    QString &newfoodname, QString &newiid, float &newmeasureg, int32_t &mapstatus,
                    int32_t &errorcode, const std::shared_ptr<CxObject> &rf = nullptr, bool IsBackground = false);
    std::shared_ptr<CxObject> RetentionFactorProfiles();
    // The database's reference-values source, or null.
    std::shared_ptr<CxObject> ReferenceSource();
    // The reference-values file the database names (".CXX" added to a name
    // without extension) when it is not in the Data folder; "" when the database
    // names none or the file is there.
    QString MissingReferenceFile() const;
    // The id, as text, of the food of exactly that name in that data source; empty when none.
    QString DSFoodID(const QString &FoodName, const QString &dsid);
    // folder + "/" + base + ".TMP"; empty for a server database, whose cache lives in memory only.
    QString NutrientCacheFilePath() const;
    // Drops the cache reader and deletes the cache file (its stamp cleared when
    // the file cannot be deleted), so that the next use rebuilds it.
    void DiscardNutrientDataCache();
    // The stamp text of a time, the same on the file's side and the stored side:
    // ISO 8601 in UTC to the second, as the settings record's dates keep it.
    static QString CacheStampText(const QDateTime &time);

    // Calculation caches: in-memory copies of the document tables the calculator
    // reads, keyed by document id; rows are read on first use.
    void InitCaches();
    bool HasCaches() const { return mDocumentsCache != nullptr; }
    std::shared_ptr<RSCache> NutrientOverridesCache();
    std::shared_ptr<RSCache> FoodsCache();
    std::shared_ptr<RSCache> DocumentsCache();
    std::shared_ptr<RSCache> OverrideMappingsCache();
    std::shared_ptr<RSCache> MeasuresCache();
    void RequeryCaches();
    void Requery();
    // True when the foods cache holds a row of the document; the caches must exist.
    bool IsFoodItems(int32_t docId);
    // A document of some open database changed.
    void mAppEvents_DocumentChanged(int32_t docId);

    // Measure lists: the food's own measures (slot 0 of both lists unused) and
    // the list the measure picker shows, the food's default measure first.
    void GetMeasures(const QString &foodid, QStringList &names, QVector<float> &weights, float &volumeML,
                     float &volumeG, QString &defaultMeasure, float &ediblePortion, bool &isLiquid);
    void GetMeasureList(const QString &foodid, QStringList &names, QVector<float> &weights,
                        bool IsIncludeCommonMeasures = true, bool IsAllowPercents = false,
                        bool IsShowCommonMeasuresFirst = true);
    // What a measure the user wrote for the food is resolved against: the
    // measure list as GetMeasureList gives it (the food's own measures with
    // their weights, "Serve" where it has a serve weight, the standard units it
    // offers), the food's own density and every standard unit of the database;
    // empty for a food key that names nothing.
    CalcFunctions::FoodMeasures TypedMeasures(const QString &foodid, bool IsIncludeCommonMeasures = true,
                                              bool IsAllowPercents = false, bool IsShowCommonMeasuresFirst = true);
    // How a measure word the user wrote fits those: the one measure it names,
    // none, the several it leaves, or the cook's unit worked out from them
    // (CalcFunctions::FitTypedMeasure).
    CalcFunctions::TypedMeasureFit FitTypedMeasure(const QString &foodid, const QString &typedMeasure);
    // The whole measure information of a food of the open database; empty when
    // the document cannot be opened.
    void GetDocMeasures(const QString &docKey, FoodMeasureInfo &info);
    static void InsertMeasure(QStringList &names, QVector<float> &weights, const QString &name, float weight,
                              const QString &defaultMeasure);

    // ---- Folders and documents, cascaded deletion, transactions and record writes
    // Folders and the documents filed in them. Lookups answer -1 or false for
    // what they do not find; renames and moves renew the directory stamp.
    bool FolderExists(const QString &name);
    int32_t FolderIdFromName(const QString &name);
    bool DocExists(int32_t docId);
    QString UniqueFolderName(const QString &baseName);
    void FolderAddNew(QString &NewFolderName, int32_t &newfolderid, const QString &BaseName, bool IsAdviseChange);
    int32_t FolderAddNew2(const QString &BaseName);
    void RenameFolder(int32_t folderId, const QString &newName);
    void SetDocFolder(int32_t docId, int32_t folderId);
    void MoveDocument(int32_t docId, int32_t folderId);
    void RenameDocument(int32_t docId, const QString &newName, bool &done);
    void TouchUpdateID();
    // The session keeps no table recordset over a document's child tables.
    std::shared_ptr<MyRecordset> DocNutrientsTable() const { return nullptr; }
    std::shared_ptr<MyRecordset> DocOverrideMappingsTable() const { return nullptr; }
    std::shared_ptr<MyRecordset> DocMeasuresTable() const { return nullptr; }
    std::shared_ptr<MyRecordset> DocFoodsTable() const { return nullptr; }

    // Deletion for good: a document with its child rows, a folder's documents
    // as far as they may go, a folder once it is empty.
    bool IsDocPublished(int32_t docId);
    bool IsUsedAsIngredient(int32_t docId);
    bool IsUsedAsTemplate(int32_t docId);
    void CanDeleteDocument(int32_t docId, bool &IsOkayToDelete, bool IsShowMessages);
    void DeleteDocument(int32_t docId, bool &IsDeleted, bool IsShowMessages);
    void DeleteFolderContents(int32_t folderId, bool &IsDeleted);
    void DeleteFolder(int32_t folderId, bool &IsDeleted);

private:
    friend class SessionUpgradeAccess;

    // Open and close
    void OpenPhysicalDatabase(const QString &path, bool &success, bool exclusive, bool OpenAsDAO);
    void CloseDatabaseObject();
    bool refuseOpen(const QString &path);
    void readSettingsRecord();
    void setProgramWideFlags();
    void addStudyDatabaseMark(const QString &path);
    void defaultEdition();
    void writeOpenChanges();
    void openSessionRecordsets();
    void closeSessionRecordsets();
    void writeBackNutrientFlags();
    bool repairedAfterDamage(const QString &path, const CxError &damage);
    void failInUse(const QString &path, const CxError &lock);
    void abandonOpen();
    // The whole-file check is needed unless the file is as a session that met no
    // damage left it when it closed.
    bool fileLeftSound(const QString &path) const;
    QString storedSoundFileState(const QString &path) const;
    void recordSoundFileState(const QString &path, bool sound);

    // Upgrade
    bool UpgradeDatabase(const QString &path);
    bool GenerateVersion3TestData(const QString &workingCopy);
    bool runUpgradeChain(bool &stepFailed);
    void removeSitePasswords();
    void noteForUser(const QString &note);
    bool UpgradeToVersion5();
    void UpgradeFromVersion1(MyDatabase &database);
    void UpgradeFromVersion2(MyDatabase &database);
    void UpgradeFromVersion3Or4(MyDatabase &database);
    void CreateDocCellFormatsTable();
    void CreateDocNutLabelDefsTable(MyDatabase &database);
    void CreateNutrients3Table(MyDatabase &database);
    void CreateDocCharacterisingIngredientsTable(MyDatabase &database);
    void DescriptionAToIListName(MyDatabase &database);
    void WidenMapTo(MyDatabase &database);
    void AddVersion5DocumentFields(MyDatabase &database);
    void AddVersion5PropertiesFields(MyDatabase &database);
    std::shared_ptr<MyTableDef> TableDefIfExists(MyDatabase &database, const QString &name);
    bool UpgradeFromVersion5();
    void ApplyVersion6Changes();
    void carryPreparationInstructions(MyTableDef &documents);
    void MoveSchemaVersionField();
    void UpgradeFromVersion6(bool &success);
    void UpgradeFromVersion7(bool &success);
    void UpgradeFromVersion8(bool &success);
    void UpgradeFromVersion9(bool &success);
    void UpgradeFromVersion10(bool &success);
    void UpgradeFromVersion11(bool &success);
    void UpgradeFromVersion12(bool &success);
    void UpgradeFromVersion13(bool &success);
    void UpgradeFromVersion14(bool &success);
    void UpgradeFromVersion15(bool &success);
    void UpgradeFromVersion16(bool &success);
    void UpgradeFromVersion17(bool &success);
    void UpgradeFromVersion18(bool &success);
    void CreateDocHistoryTable(const QString &olderHistoryTable = {});
    void RebuildFoldersId();
    void AddRecallPassAndDOBFields();
    void SwitchReferenceValuesFile();
    void recreateKeepingRows(const QString &tableName, const QStringList &omittedColumns);
    int carryRows(const QString &from, const QString &to, const QStringList &omittedColumns, const QString &orderBy,
                  QStringList &refusals);
    void reportConversionError(const CxError &error);
    bool runConversionStep(const std::function<void()> &step);

    // Repairs
    void CopyTables(MyDatabase &source, MyDatabase &target);
    void SeedFromStandardTemplate();

    std::shared_ptr<MyDatabase> mDB;
    QString mDatabasePath;
    bool mIsOpen = false;
    int32_t mLastOpenErrorNumber = 0;
    QString mLastOpenErrorDescription;
    bool mIsOpenFailed = false;
    bool mIsRevertToServerVersionOnClose = false;
    bool mRepairingOpen = false; // the open runs again after a repair: no second offer
    // What the open chose to store, written once the whole open has succeeded
    // (OpenDB2 holds them back past its own reads of the file).
    int32_t mPendingEdition = 0;
    bool mPendingStudyMark = false;
    bool mOpenWritesWait = false;
    std::unique_ptr<ServerDatabaseForm> mServerDatabaseForm;
    DatabaseFiles::OpenLock mOpenLock;
    bool mDocumentsTableKept = false; // open from the session recordsets' open to their close
    QString mVouchedFile;          // the file a clean close records as sound
    uint64_t mDamageMetAtOpen = 0; // damage errors made before the open

    int32_t mDeletedItemsFolderID = 0;
    int32_t mTemplatesFolderID = 0;
    int32_t mStartUpTemplateID = 0;
    QString mDeletedItemsFolderName;
    QString mTemplatesFolderName;
    Variant mPublishID = Variant::Null();
    bool mIsAllowSelectionFromDatabase = false;
    bool mIsAllowSelectionFromDataSources = false;
    QString mRefDataSourcePathName;
    int32_t mEditionCache = 0;
    // The edition filled in for a database opened read-only, not stored in it.
    int32_t mUnstoredEdition = 0;

    std::shared_ptr<CxObject> mDocCalc;
    NutrientsRef mNutrients;
    std::shared_ptr<CxObject> mMeasures;
    // The typed measures of the documents asked for since the calculation
    // caches were last read (a document's are read by opening it); dropped with
    // them and when the standard units are read again.
    QHash<int32_t, CalcFunctions::FoodMeasures> mDocumentMeasureNames;
    std::shared_ptr<CxObject> mReferenceSource;
    // Where the named reference-values file is looked for: "" for no name, else
    // the file in the Data folder (which may not exist).
    QString referenceFilePath(bool &named) const;
    std::shared_ptr<MyRecordset> mRSUpdateID;
    std::shared_ptr<MyRecordset> mRSDocuments;
    std::shared_ptr<MyRecordset> mRSProperties;
    // The columns of the documents table that a document's name, description,
    // type and icon are read from, as last read, by id. A column the table
    // lacks stays missing, and reading it fails as a read of the table would.
    struct DocumentAttributes {
        Variant name, description, docType, basedOnTemplateId, icon;
    };
    std::optional<QHash<int32_t, DocumentAttributes>> mDocumentAttributes;
    bool mDocumentAttributesWhole = false; // every row read, not only those asked for
    QList<bool> mDocumentAttributeColumns; // whether the table has each of the five
    const DocumentAttributes *findDocumentAttributes(int32_t id);
    void readDocumentAttributes(std::optional<int32_t> only);
    Variant documentAttribute(const DocumentAttributes &row, int column) const;

    bool mIsUpgradeReport = false;
    QString mUpgradeReportPath;
    QStringList mUpgradeNotes;
    // The database an upgrade under way is to replace (its steps run on a working copy).
    QString mUpgradeFile;

    // Files carry no password: the retry of a failed compaction uses none.
    QString mDatabasePassword;
    QPointer<AppEvents> mAppEvents;
    bool mConstructed = false;

    // ---- State of the label tables
    // The two published tables, made or completed only through CreateLabelInfoTables.
    void CreateLabelsTable(MyDatabase &database, bool IsDeleteIfExists);
    void CreateLabelNutrientsTable(MyDatabase &database, bool IsDeleteIfExists);
    // ---- State of the database identity and web database services
    bool mIsModified = false;
    // The post-interview processing mark, once read.
    mutable std::optional<bool> mIsPostInterviewProcessing;
    bool isWebDatabaseSession() const;
    // ---- State of the document-name capitals, recipe rows and widening
    // ---- State of the document measures, study flags and autosave keys
    static constexpr int32_t kOldestImportableVersion = 19;
    int32_t mAutoSaveCounter = 0; // 0 before the first autosave name, then 1 and 2 in turn
    // ---- State of the settings record, attributes, kind and edition, user settings
    QString mConnectionString;
    // Reads one column of one row of a lookup query; Empty when there is no row.
    Variant lookupValue(const QString &column, const QString &table, int32_t id);
    std::shared_ptr<MyDatabase> requireOpenDatabase() const;

    // ---- State of the food-name cache, templates and display names
    void readDocumentFoodNames(Publics::FoodNameArrays &arrays, bool isCacheRows);
    int32_t placeholderFolder(const QString &name);
    double mFoodNamesStamp = 0; // the UpdateID last seen

    // ---- State of the nutrient data cache, calculation caches and measure lists
    std::shared_ptr<DataSourceFile> mNutrientCacheReader;
    std::shared_ptr<RSCache> mNutrientOverridesCache;
    std::shared_ptr<RSCache> mFoodsCache;
    std::shared_ptr<RSCache> mDocumentsCache;
    std::shared_ptr<RSCache> mOverrideMappingsCache;
    std::shared_ptr<RSCache> mMeasuresCache;
    // A cache file that could not be deleted: never read as valid.
    QString mUntrustedCacheFile;
    // Receives the hub's document-changed notices while it lives.
    std::unique_ptr<QObject> mChangeNotices{listenForChangeNotices()};
    std::unique_ptr<QObject> listenForChangeNotices();
    void ensureListening();
    bool deleteNutrientCacheFile(const QString &path);
    bool storeNutrientCacheStamp(const Variant &stamp);
    std::shared_ptr<DataSourceFile> writeNutrientCacheFile(const std::shared_ptr<DataSourceFile> &built,
                                                           const QString &path);
    bool isNutrientCacheValid(const QString &path);
    int32_t documentType(int32_t docId);
    QVector<StandardMeasure> standardMeasures();
    bool readOwnMeasures(const QString &foodid, FoodMeasureInfo &info);
    // GetMeasureList, with the food's own measure information it read.
    void measureList(const QString &foodid, QStringList &names, QVector<float> &weights, bool IsIncludeCommonMeasures,
                     bool IsAllowPercents, bool IsShowCommonMeasuresFirst, FoodMeasureInfo &own);

    // ---- State of the folders and documents, deletion and record writes
    void folderNamed(const QString &name, bool trimmed, bool &found, int32_t &folderId);
    bool anyRow(const QString &query);
    QString documentNameForMessage(int32_t docId);
    // Above 0 while DeleteFolderContents runs, which keeps it from running inside itself.
    int16_t mDeleteFolderContentsDepth = 0;
};

// The text of the error a failed step reports: "Unable to convert database: " +
// description + " (" + number + ")", then the table the upgrade could not
// change, where known, and that the database file has not been changed.
QString ConversionErrorText(const CxError &error, const QString &table = {}, const QString &file = {});
