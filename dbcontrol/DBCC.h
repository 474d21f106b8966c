// The database control: the widget through which a window reaches one program
// database. It owns the session of the path it was last given (shared with any
// other control given the same database), tells the controls bound to it by
// name to update after every successful open, forwards the session's services
// with safe answers while no database is open, and starts the database-wide
// commands (imports, exports, publishing, links).
#pragma once

#include "common/KeyedCollection.h"
#include "common/Variant.h"
#include "nutrients/composition/Composition.h"
#include "session/DatabaseControls.h"
#include "values/TypedMeasure.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

class CxObject;
class DBClass;
class MyDatabase;
class MyRecordset;
class Nutrients;
class ProgressWindow;
class QLabel;

// Compositions that calculate themselves (Composition::SetCompCalc2) reach the
// open database's calculator through the control.
class DBCC : public QWidget, public DatabaseControl, public CompositionCalculator {
    Q_OBJECT

public:
    // The host names it ("DB" on the main window).
    explicit DBCC(QWidget *parent = nullptr);
    ~DBCC() override;

    // ---- Session ownership and opening
    ::DBClass *DBClass() const override { return session_.get(); }
    std::shared_ptr<::DBClass> SharedSession() const override { return session_; }
    QObject *ControlObject() override { return this; }
    // True when no session is held, else the session's own flag.
    bool iserror() const;
    // The session's database; null when no session is held.
    std::shared_ptr<MyDatabase> DB() const;
    // The path last switched to, exactly as written; "" while none is open.
    QString DatabasePath() const override { return path_; }
    // Opens, switches or (with "") closes the database.
    void SetDatabasePath(const QString &New_DatabasePath);
    QString path() const { return path_; }
    void setPath(const QString &New_DatabasePath) { SetDatabasePath(New_DatabasePath); }
    // Disables this control and every child, through a child's own DisableUI where it has one.
    void DisableUI();
    void RefreshBoundControls();
    // The slot this control took in the registry.
    int RegistryIndex() const { return index_; }
    // What the host form stores for the control: only the path's default, "".
    static QString StoredPropertyDefault() { return QString(); }

    // ---- Forwarded services: settings record and attributes
    int32_t DeletedItemsFolderID() const;
    int32_t TemplatesFolderID() const;
    int32_t StartUpTemplateID() const;
    // The data-source id the database is published under (may be Null); "" without a session.
    Variant PublishID() const;
    bool IsAllowSelectionFromDatabase() const;
    bool IsAllowSelectionFromDataSources() const;
    bool IsReadOnly() const;
    // Reloads the data sources and reopens the database, then updates the bound
    // controls of every control on the same database (of every control when the
    // server was refreshed).
    void Refresh(bool IsRefreshServer = false);
    void LoadFoodNames(bool force, bool &reloaded);
    QString DocName(int32_t id);
    QString FolderName(int32_t id);
    // Does nothing, with or without a session: server databases are not made here.
    void CreateCXZDatabase() {}
    void ExecuteSQL(const QString &statement);
    // Values for the statement's "?" marks are bound, never spliced in.
    void ExecuteSQL(const QString &statement, const QVector<Variant> &values);
    // Calculation: a composition of unknown values, -32 weights and values
    // while no database is open.
    void CalcAmount(std::shared_ptr<Composition> &c, const QString &FoodName, const QString &foodid,
                    const Variant &Amount, const QString &measure, float MeasureG, const QString &Freq,
                    QString &newfoodname, QString &newiid, float &newmeasureg, int32_t &mapstatus,
                    int32_t &errorcode, const std::shared_ptr<CxObject> &rf = nullptr, bool IsBackground = false);
    void CalcWeight(float &wt, const QString &foodid, const QString &Qty, const QString &Freq);
    // The same calculation with no retention factors, in the foreground.
    void CalcAmount(Composition &composition, const QString &foodName, const QString &foodKey,
                    const QString &amountText, const QString &measureText, float measureGrams, const QString &frequency,
                    QString &newFoodName, QString &newFoodId, float &newMeasureGrams, int32_t &mapStatus,
                    int32_t &errorCode) override;
    // A nutrient id below 0 never reaches the session.
    void NutVal(const QString &foodid, int32_t NutId, float &n100, float &nmj, float &n100dw, const QString &NUnits,
                float &nwtperunit, float &nkjperunit, QString &Qty);
    void GetMeasureList(const QString &foodid, QStringList &names, QVector<float> &weights,
                        bool IsIncludeCommonMeasures = true, bool IsAllowPercents = false,
                        bool IsShowCommonMeasuresFirst = true);
    // The same list with what a typed measure is resolved against (DBClass::TypedMeasures).
    CalcFunctions::FoodMeasures TypedMeasures(const QString &foodid, bool IsIncludeCommonMeasures = true,
                                              bool IsAllowPercents = false, bool IsShowCommonMeasuresFirst = true);
    // Null without a session.
    std::shared_ptr<::Nutrients> Nutrients();
    std::shared_ptr<CxObject> ReferenceSource();
    // The named reference-values file missing from the Data folder; "" without a session.
    QString MissingReferenceFile();
    QString DSFoodID(const QString &FoodName, const QString &dsid);
    // Template id to name; no collection at all (rather than an empty one) without a session.
    std::optional<KeyedCollection<QString>> GetTemplates(int32_t doctype);

    // ---- Forwarded services: folders, documents, deletion (need an open database)
    void TouchUpdateID();
    bool FolderExists(const QString &name);
    int32_t FolderIdFromName(const QString &FolderName);
    // -1 when none.
    int32_t docid(const QString &DocName, const Variant &FolderID = {});
    void DeleteFolderContents(int32_t folderId, bool &IsDeleted);
    void DeleteDocument(int32_t docId, bool &IsDeleted, bool IsShowMessages);
    void CanDeleteDocument(int32_t docId, bool &IsOkayToDelete, bool IsShowMessages);
    // Always announces the new folder.
    void FolderAddNew(QString &NewFolderName, int32_t &newfolderid, const QString &BaseName);
    void DeleteFolder(int32_t folderId, bool &IsDeleted);
    void RenameFolder(int32_t folderId, const QString &newName);
    bool DocExists(int32_t docid);
    bool FolderExists2(int32_t FolderID);
    void SetDocFolder(int32_t docId, int32_t folderId);
    void RenameDocument(int32_t docId, const QString &newName, bool &done);
    void MoveDocument(int32_t docId, int32_t folderId);
    std::shared_ptr<MyRecordset> DocumentsTable();
    int32_t DSIDFromName(const QString &name);
    QString DSName(int32_t dsid);
    void CreatePlaceHolderDocuments(const Variant &FolderID, const QString &PlaceholderFolderName,
                                    ProgressWindow *progress = nullptr);
    QString DSFoodName(int32_t dsid, int32_t foodid);
    void CopyDatabase(const QString &newdb, bool &success, bool IsReadOnly = false);
    // The document Save As and Open dialogs: the proposed name and folder, or
    // the document id, change only when the user chose.
    void ShowSaveAsDlg(QWidget *f, QString &DocName, int32_t &FolderID, bool &IsCancelled);
    void ShowOpenDlg(QWidget *f, int32_t &docid, bool &IsCancelled);
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    // A food key with a colon names a data-source food; no session is needed.
    static bool IsDataSourceFoodKey(const QString &foodid) { return foodid.contains(QLatin1Char(':')); }
    bool FoodExists(const QString &foodid);
    void UpdateRecord(MyRecordset &recordset);
    void EditRecord(MyRecordset &recordset);
    std::shared_ptr<MyRecordset> OpenRecordset(const QString &source, int32_t type = 0);
    bool IsUsedAsTemplate(int32_t docId);
    bool IsUsedAsIngredient(int32_t docId);
    int32_t DocFolderID(int32_t docId);
    bool IsPublishedDatabase() const;
    // "" without a session; the address can only be stored with one.
    QString SenderEmailAddress();
    void setSenderEmailAddress(const QString &a);
    void EmptyCache();

    // ---- Forwarded services: per-database user settings. Without a session nothing
    // is saved and the reads give "", false and 0, never the caller's default.
    void SaveUserSetting(const QString &Section, const QString &key, const Variant &value);
    void SaveUserSettingBoolean(const QString &Section, const QString &key, bool value);
    bool GetUserSettingBoolean(const QString &Section, const QString &key, bool Default);
    int32_t GetUserSettingLong(const QString &Section, const QString &key, int32_t Default);
    QString GetUserSetting(const QString &Section, const QString &key, const Variant &Default, int vt,
                           bool TryPreviousVersion = false);

    // ---- Import, export, publishing and link commands (need an open database)
    // The data-source publishing wizard for the session.
    void xPublishData();
    // The XML publisher wizard page inside the wizard window.
    void PublishXMLDocumentsWizard();
    // False when the settings switch is off; with it on, a trial creation of the
    // XML documentor, whose failure is shown and gives false.
    bool IsXMLPublisherInstalled();
    void PublishLabellingInfo();
    void ImportFromCiboluxDatabase(QWidget *f, const QString &fromdb);
    void ImportFromtCXSFile(QWidget *f, const QString &cxs);
    void ExportDataAsMDBWizard(QWidget *ownerfrm);
    void ExportData(QWidget *ownerfrm) { ExportDataAsMDBWizard(ownerfrm); }
    void ImportRovani1Data();
    // Refreshes the database unless the wizard was cancelled.
    void ImportCXVersion1Data(QWidget *ownerfrm);
    Variant IsLinked();
    Variant LinkName();
    void Synchronise(bool IsUpdateAll, bool isnewingredient, qintptr hWnd);
    void MapIngredients();
    bool CanAutoSynchronise();
    // False when the automatic synchronisation would only find a template missing.
    bool ReadyToSynchroniseUnasked();
    // Packs the database into a cabinet file through the session.
    void CreateCABFile(const QString &cabfilepath);

signals:
    // Declared for hosts that handle it; nothing raises it.
    void Error(int32_t ErrNum, const QString &ErrDescription, bool IsCritical, bool showdialog);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void FindDBClass(const QString &newPath);
    std::shared_ptr<::DBClass> FindOpenSession(const QString &newPath) const;
    QString SessionPath() const;
    void UpdateBoundControls();
    bool IsBoundControl(QObject *control) const;
    // Another registered control holds the same session object.
    bool IsSessionSharedWithAnother(const ::DBClass *session) const;
    // Every session member that needs an open database asks for it here.
    ::DBClass &RequireSession() const;
    // Asserts an open database (the lookups whose callers must have one), then needs it.
    ::DBClass &AssertSession() const;

    std::shared_ptr<::DBClass> session_;
    QString path_;
    int index_ = -1;
    QLabel *label_ = nullptr;
};
