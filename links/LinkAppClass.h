// The link between a program database and the catering or manufacturing
// application whose own database file lies beside it. No setting makes a link:
// the file's presence does, and its name gives the kind. The class keeps no
// state; every member works its answer out again from the control or session it
// is given. It also holds the Jet texts that read the attached outside tables,
// and attaches and detaches those tables for a run.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>

class DBCC;
class DBClass;
class MyDatabase;
class QWidget;

// The window that shows one synchronisation and runs it on the outside data file
// (it lies above this library, so the program installs it at start-up). It is
// shown over owner (null when none), runs on the session and the data file's
// path, and answers in updated whether anything was written.
using LinkSynchroniseWindow =
    std::function<void(QWidget *owner, DBClass &session, const QString &dataPath, bool IsUpdateAll, bool &updated)>;

class LinkAppClass {
public:
    // Link kinds.
    static constexpr int32_t NoLink = 0;
    static constexpr int32_t KitchenHandLink = 1;
    static constexpr int32_t CaterWareLink = 2;
    static constexpr int32_t CbordLink = 3;
    static constexpr int32_t BPixLink = 4;

    // Query numbers of GetQuery.
    static constexpr int32_t NewIngredientsQuery = 0;
    static constexpr int32_t ChangedIngredientsQuery = 1;
    static constexpr int32_t NewRecipesQuery = 2;
    static constexpr int32_t ChangedRecipesQuery = 3;
    static constexpr int32_t RecipeItemsQuery = 4;

    // The placeholders the callers fill in (GlobalX::ReplaceAll).
    static QString IsUpdateAllPlaceholder() { return QStringLiteral("<IsUpdateAll>"); }
    static QString RecipeIdPlaceholder() { return QStringLiteral("<RecipeId>"); }

    // The detection files beside the program database, and the B-Pix data file.
    static QString KitchenHandFileName() { return QStringLiteral("KHDATA.MDB"); }
    static QString CaterWareFileName() { return QStringLiteral("Caterd97.MDB"); }
    static QString BPixFileName() { return QStringLiteral("BPix.MDB"); }
    static QString BPixDataFileName() { return QStringLiteral("MFGPro.MDB"); }

    // A control without a session, a server database and a session with no
    // database path are linked to nothing.
    bool IsLinked(DBCC &db);
    bool IsLinked(const DBClass *session);
    // "KitchenHand", "CaterWare", "Cbord" or "B-Pix"; "" when not linked.
    QString LinkName(DBCC &db);
    QString LinkName(const DBClass *session);
    bool CanAutoSynchronise(DBCC &db);
    bool CanAutoSynchronise(const DBClass *session);
    // Whether the templates a catering run copies are there (a B-Pix run
    // looks for its own as it starts); false without a session.
    bool HasTemplates(DBClass *session);
    // The kind of the first test that answers yes; 0 without a session, and an
    // assertion and 0 when nothing is linked.
    int32_t LinkApp(const DBClass *session);
    // The name of a kind ("" for 0 and unknown kinds).
    static QString KindName(int32_t kind);

    // The Jet text of a query for a link kind; an assertion and "" for a number
    // outside 0 to 4 or a kind outside 1 to 4.
    QString GetQuery(int32_t QueryNo, int32_t LinkType) const;

    // The path of the file the data is read from: KitchenHand, then CaterWare,
    // then B-Pix (whose data lies in the file beside its marker); "" when none
    // of them is found any more.
    QString DataFilePath(const DBClass *session);

    // Runs one synchronisation through the installed window, then refreshes the
    // control when anything was written. isnewingredient and hWnd are neither
    // read nor written. With the outside file gone since the menu was built it
    // says so and writes nothing.
    void Synchronise(DBCC &db, bool IsUpdateAll, bool isnewingredient, qintptr hWnd);
    // The same on a session; refresh is called when anything was written.
    void Synchronise(DBClass *session, bool IsUpdateAll, QWidget *owner, const std::function<void()> &refresh);

    // The program installs the window at start-up; null leaves synchronising
    // with nothing to run. Answers the window it replaces.
    static LinkSynchroniseWindow SetSynchroniseWindow(LinkSynchroniseWindow window);
    static const LinkSynchroniseWindow &SynchroniseWindow();

    // ---- Attached outside tables
    // The connection text of a table attached from the file.
    static QString ConnectText(const QString &path) { return QStringLiteral(";DATABASE=") + path; }
    // Drops any table of the name (ignoring errors) and appends a definition of
    // that name reading the source table of the file the connection names.
    static void LinkTable(MyDatabase &db, const QString &TableName, const QString &Connect, const QString &SourceTable);
    // Every table of the kind, under the names the queries read: an assertion
    // and nothing attached for a kind without tables.
    static void LinkTables(MyDatabase &db, const QString &path, int32_t LinkType);
    // Drops the tables of the kind (of B-Pix for any kind but 1 and 2), ignoring
    // errors, so that it may run on any way out of a run.
    static void UnlinkTables(MyDatabase &db, int32_t LinkType) noexcept;

    // Attaches the kind's tables for as long as it lives and detaches them on
    // every way out: a return, a cancel, an error. A failure while attaching
    // detaches what was attached and passes the error on.
    class AttachedTables {
    public:
        AttachedTables(const std::shared_ptr<MyDatabase> &db, const QString &path, int32_t LinkType);
        ~AttachedTables();
        AttachedTables(const AttachedTables &) = delete;
        AttachedTables &operator=(const AttachedTables &) = delete;

    private:
        std::shared_ptr<MyDatabase> db_;
        int32_t kind_;
    };

private:
    static bool IsKitchenHandLink(const DBClass *session);
    static bool IsCaterWareLink(const DBClass *session);
    static bool IsBPixLink(const DBClass *session);
    static bool IsCbordLink(const DBClass *session);
};
