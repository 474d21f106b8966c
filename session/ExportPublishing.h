// What the session asks of export and data-source publishing, which installs its
// own at start-up: the open database's published analyses written as a
// data-source file, the database published as a data source, and the commit
// dialog of a server database, and the wizard that exports the database into a
// new Access file. The least default writes and publishes nothing (publishing
// answers false), shows no commit dialog, which counts as cancelled, and says
// that exporting is not available.
#pragma once

#include <QString>
#include <memory>

class DBClass;
class DataSourceFile;
class DatabaseControl;
class QObject;

class ExportPublishing {
public:
    virtual ~ExportPublishing() = default;
    // Writes the analyses of the database's published documents as a data-source
    // file at the path; true only when the whole file was written. A failure
    // leaves an earlier file at the path as it was.
    virtual bool WriteAnalysesAsDataSource(DBClass &session, const QString &path)
    {
        (void)session, (void)path;
        return false;
    }
    // Whether publishing is built; the publish command is offered only then.
    virtual bool PublishDataAvailable() const { return false; }
    // Publishes the database as a data source; true once the publication is written.
    virtual bool PublishData(DBClass &session)
    {
        (void)session;
        return false;
    }
    // The data-source file a publication of the database writes; "" when
    // publishing is not built.
    virtual QString PublishedFile(DBClass &session)
    {
        (void)session;
        return {};
    }
    // True when the user cancelled.
    virtual bool ShowCommitDialog(DBClass &session, QObject *owner)
    {
        (void)session, (void)owner;
        return true;
    }
    // For the nutrient data cache
    // The analyses of the database's recipes and food products compiled into a
    // new data source in memory, with the publishing window's progress and
    // Cancel; null when the user cancelled (cancelled is then true) or the
    // build failed.
    virtual std::shared_ptr<DataSourceFile> BuildCXS(DBClass &session, bool &cancelled)
    {
        (void)session;
        cancelled = false;
        return nullptr;
    }
    // The "Export" wizard over the control's database, shown modally. Without
    // the exchange area the user is told that exporting is not available.
    virtual void StartExportWizard(DatabaseControl &control, QObject *owner);
};

// Export and publishing once installed, else the least default.
ExportPublishing &InstalledExportPublishing();
// Null goes back to the least default.
void SetExportPublishing(std::shared_ptr<ExportPublishing> publishing);
