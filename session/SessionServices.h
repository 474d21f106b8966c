// What the database session needs of the layers above it: the splash window and
// program-wide switches of the start-up, the food-name cache and nutrient
// collection of the content services, the shared data-source server, the
// document calculator, the progress window, the server-database window and the
// compact-and-repair dialog, the commit dialog, and the parts of the upgrade
// report that compare analyses and labels. The program installs its own at
// start-up; until then every member has its least form, named at each member.
#pragma once

#include "common/Variant.h"
#include "data/access/MyDatabase.h"
#include "nutrients/model/Nutrients.h"

#include <QString>
#include <QVector>
#include <memory>
#include <optional>

class DBClass;
class QObject;
class QTextStream;

// The shared server over the installed data sources.
class DataSourceServer {
public:
    virtual ~DataSourceServer() = default;
    // Reloads the installed data sources for a database in that folder ("" for none).
    virtual void RefreshDataSources(const QString &databaseFolder) = 0;
    // The data source's name; empty when it is not installed.
    virtual QString dsname(int32_t id) = 0;
    // The installed revision; 0 when it is not installed.
    virtual int32_t DSRevision(int32_t id) = 0;
    // The food key of the first food of that name in the listed data sources; empty when none.
    virtual QString FindFoodID(const QString &name, const QVector<int32_t> &dataSourceIds) = 0;
};

// The window that holds the client of a server (web) database.
class ServerDatabaseForm {
public:
    virtual ~ServerDatabaseForm() = default;
    virtual void OpenDb(const QString &path) = 0;
    virtual int errorcode() const = 0;
    virtual QString ErrorMessage() const = 0;
    virtual bool Cancelled() const = 0;
    virtual bool IsExtensionsOkay() const = 0;
    virtual QString LocalPath() const = 0;
    virtual QString LogInfo() const = 0;
    virtual bool RevertToServerVersion() = 0;
    virtual void CloseDB() = 0;
};

class SessionServices {
public:
    virtual ~SessionServices() = default;

    // Start-up. Least form: no splash window; the switches off.
    virtual void HideWelcome() {}
    virtual void ShowWelcome(bool pumpEvents) { (void)pumpEvents; }
    virtual bool ExtendedFeaturesOn() const { return false; }
    virtual bool InterviewMode() const { return false; }
    // The folder of an installed version 3 of the program. That program does not
    // run on this platform, so the least form is the final one: none.
    virtual QString FindVersion3Folder() const { return {}; }

    // Content services. Least form: no food-name cache; no nutrient collection,
    // so the program-wide defaults stay as they are.
    virtual void ClearFoodNameCache() {}
    virtual void LoadFoodNames(DBClass &session, bool force, bool &reloaded)
    {
        (void)session;
        (void)force;
        reloaded = false;
    }
    virtual NutrientsRef LoadNutrients(DBClass &session)
    {
        (void)session;
        return nullptr;
    }

    // Document calculation. Least form: none.
    virtual std::shared_ptr<CxObject> NewDocCalc(DBClass &session)
    {
        (void)session;
        return nullptr;
    }

    // The shared data-source server, created on first call. Least form: none;
    // the revision check and the data-source food lookup then find nothing.
    virtual DataSourceServer *Server() { return nullptr; }

    // The progress window. Least form: nothing shown.
    virtual void ShowProgress(int maximum, const QString &text) { (void)maximum, (void)text; }
    virtual void StepProgress(int value, const QString &text) { (void)value, (void)text; }
    virtual void CloseProgress() {}

    // The server-database window. Least form: none can be made.
    virtual std::unique_ptr<ServerDatabaseForm> NewServerDatabaseForm() { return nullptr; }
    // The login for a "cxserver::" address. Least form: the client library's own
    // sources (environment, password file).
    virtual std::optional<ServerLogin> LoginFor(const QString &serverPath)
    {
        (void)serverPath;
        return std::nullopt;
    }

    // The compact-and-repair dialog, on the closed file. Least form: the file is
    // compacted in place.
    virtual void CompactAndRepairDatabase(DBClass &session, const QString &path, bool iscompact);

    // The commit dialog of a server database; true when the user cancelled.
    // Least form: no dialog, so nothing is committed.
    virtual bool ShowCommitDialog(DBClass &session, QObject *owner)
    {
        (void)session;
        (void)owner;
        return true;
    }

    // The upgrade report's comparisons, written into the open report. Least
    // form: nothing is written.
    virtual void WriteAnalysisChanges(DBClass &session, QTextStream &report, const QString &analysesPath)
    {
        (void)session, (void)report, (void)analysesPath;
    }
    virtual void WriteLabelChanges(DBClass &session, QTextStream &report, const QString &labelsPath)
    {
        (void)session, (void)report, (void)labelsPath;
    }
    // Writes the open database's published analyses as a data-source file.
    // Least form: nothing is written.
    virtual void WriteAnalysesAsDataSource(DBClass &session, const QString &path) { (void)session, (void)path; }
};

// The services in use: the program's own once installed, else the least forms.
SessionServices &Services();
// Installs the program's services (null goes back to the least forms).
void SetSessionServices(std::shared_ptr<SessionServices> services);
