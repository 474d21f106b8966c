// The database control: the widget through which a window reaches one program
// database. It owns the session of the path it was last given (shared with any
// other control given the same database), tells the controls bound to it by
// name to update after every successful open, forwards the session's services
// with safe answers while no database is open, and starts the database-wide
// commands (imports, exports, publishing, links).
#pragma once

#include "common/Variant.h"
#include "session/DatabaseControls.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class Composition;
class DBClass;
class MyDatabase;
class MyRecordset;
class Nutrients;
class QLabel;

class DBCC : public QWidget, public DatabaseControl {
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
    // Reloads the data sources and reopens the database, then updates the bound
    // controls of every control on the same database (of every control when the
    // server was refreshed).
    void Refresh(bool IsRefreshServer = false);
    void LoadFoodNames(bool force, bool &reloaded);
    QString FolderName(int32_t id);
    // Does nothing, with or without a session: server databases are not made here.
    void CreateCXZDatabase() {}
    void ExecuteSQL(const QString &statement);
    // Null without a session.
    std::shared_ptr<::Nutrients> Nutrients();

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

    std::shared_ptr<::DBClass> session_;
    QString path_;
    int index_ = -1;
    QLabel *label_ = nullptr;
};
