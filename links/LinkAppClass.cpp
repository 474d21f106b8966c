// The link's detection, names, query texts and attached tables.
#include "links/LinkAppClass.h"
#include "links/CateringSynchronisation.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ServerAddress.h"
#include "common/diagnostics/WER.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyTableDef.h"
#include "dbcontrol/DBCC.h"
#include "session/DBClass.h"

#include <QWidget>
#include <utility>

namespace {

// A function-local static is built on first use, so the window can be installed at any point of
// start-up. It begins empty, which Synchronise tests before calling it.
LinkSynchroniseWindow &linkAppWindowSlot()
{
    static LinkSynchroniseWindow window;
    return window;
}

// The folder the outside files lie in: that of the program database; "" for a
// session without a file of its own (none open, or a server database).
QString linkAppDatabaseFolder(const DBClass *session)
{
    // A null session is accepted here, which is why the detection tests can pass theirs on
    // unchecked.
    if (!session)
        return {};
    const QString path = session->DatabasePath();
    if (path.isEmpty() || GlobalX::IsServerPath(path))
        return {};
    return GlobalX::FolderOfFile(path);
}

// The outside file of that name beside the program database, found by its
// exact name, else by a case-free match (such files come from Windows); "" when
// there is none, and for any error of the test.
QString linkAppFileBeside(const DBClass *session, const QString &name)
{
    // The KitchenHand, CaterWare and B-Pix tests all come through here, so a failing lookup reads
    // as "not linked" instead of throwing at whoever asks.
    try {
        const QString folder = linkAppDatabaseFolder(session);
        if (folder.isEmpty())
            return {};
        const QString found = GlobalX::LocateNamedFile(folder, name);
        return GlobalX::FileExists(found) ? found : QString();
    } catch (...) {
        return {};
    }
}

// name is what the table is called inside the program database; source is its name in the outside
// file. R_Recipe, for instance, is read as KHRecipe.
struct LinkAppAttachedTable {
    const char *name;
    const char *source;
};

// GetQuery names these tables in its texts, so a changed name has to change there too. Attaching
// and detaching walk the same list, which keeps the two in step.
constexpr LinkAppAttachedTable kLinkAppKitchenHandTables[] = {
    {"KHIngredient", "R_Ingredient"}, {"KHRecipe", "R_Recipe"}, {"KHRecipeItem", "R_RecipeItem"}};
constexpr LinkAppAttachedTable kLinkAppCaterWareTables[] = {
    {"CWIngredient", "STOCK"}, {"CWRecipe", "RecMain"}, {"CWRecipeItem", "RecTran"}};
constexpr LinkAppAttachedTable kLinkAppBPixTables[] = {{"BOM", "BOM_Tbl"}, {"Items", "ItemTbl"}};

// Drops the table when it is one attached from another file. A table of the
// database's own that happens to bear the name is left alone: appending the
// link then fails and says so, rather than losing what the table holds.
void linkAppDropAttached(MyDatabase &db, const QString &name)
{
    // Nothing may escape from here: UnlinkTables is noexcept and also runs in a destructor, where
    // an exception would end the program.
    try {
        auto tables = db.TableDefs();
        if (!tables->Exists(name))
            return;
        if (tables->Item(Variant(name))->Connect().isEmpty())
            return;
        tables->Delete(name);
    } catch (...) {
    }
}

} // namespace

// ---- Detection

bool LinkAppClass::IsKitchenHandLink(const DBClass *session)
{
    // The disk is searched again at each call, so the answer can change between two calls when the
    // file comes or goes.
    return !linkAppFileBeside(session, KitchenHandFileName()).isEmpty();
}

bool LinkAppClass::IsCaterWareLink(const DBClass *session)
{
    return !linkAppFileBeside(session, CaterWareFileName()).isEmpty();
}

// This tests the marker file only. The data file may still be missing, in which case IsLinked says
// yes while DataFilePath gives "".
bool LinkAppClass::IsBPixLink(const DBClass *session)
{
    return !linkAppFileBeside(session, BPixFileName()).isEmpty();
}

// Cbord has a name and a kind but no file to find.
bool LinkAppClass::IsCbordLink(const DBClass *session)
{
    (void)session;
    // While this answers false, the Cbord branches of LinkName, LinkApp and CanAutoSynchronise are
    // not taken.
    return false;
}

bool LinkAppClass::IsLinked(DBCC &db)
{
    return IsLinked(db.DBClass());
}

bool LinkAppClass::IsLinked(const DBClass *session)
{
    return IsKitchenHandLink(session) || IsCaterWareLink(session) || IsBPixLink(session);
}

QString LinkAppClass::LinkName(DBCC &db)
{
    return LinkName(db.DBClass());
}

QString LinkAppClass::LinkName(const DBClass *session)
{
    // The order decides when several files lie side by side: with both KHDATA.MDB and Caterd97.MDB
    // present the link is KitchenHand. LinkApp and DataFilePath test in the same order, so name,
    // kind and path belong together; a change of order has to be made in all three.
    if (IsKitchenHandLink(session))
        return KindName(KitchenHandLink);
    if (IsCaterWareLink(session))
        return KindName(CaterWareLink);
    if (IsCbordLink(session))
        return KindName(CbordLink);
    if (IsBPixLink(session))
        return KindName(BPixLink);
    return {};
}

bool LinkAppClass::CanAutoSynchronise(DBCC &db)
{
    return CanAutoSynchronise(db.DBClass());
}

bool LinkAppClass::CanAutoSynchronise(const DBClass *session)
{
    return IsKitchenHandLink(session) || IsCbordLink(session);
}

bool LinkAppClass::HasTemplates(DBClass *session)
{
    if (!session)
        return false;
    // True is also the answer when nothing is linked at all, so it says nothing about whether
    // there is a link.
    if (!IsKitchenHandLink(session) && !IsCaterWareLink(session))
        return true;
    return CateringSynchronisation::MissingTemplateText(*session).isEmpty();
}

int32_t LinkAppClass::LinkApp(const DBClass *session)
{
    if (!session)
        return NoLink;
    if (IsKitchenHandLink(session))
        return KitchenHandLink;
    if (IsCaterWareLink(session))
        return CaterWareLink;
    if (IsCbordLink(session))
        return CbordLink;
    if (IsBPixLink(session))
        return BPixLink;
    // Reached only with a session that has no link; a caller that cannot be sure should ask
    // IsLinked first.
    WER::ReportAssert(false, QStringLiteral("LAC76657672"));
    return NoLink;
}

QString LinkAppClass::KindName(int32_t kind)
{
    switch (kind) {
    case KitchenHandLink:
        return QStringLiteral("KitchenHand");
    case CaterWareLink:
        return QStringLiteral("CaterWare");
    case CbordLink:
        return QStringLiteral("Cbord");
    case BPixLink:
        return QStringLiteral("B-Pix");
    default:
        return {};
    }
}

// The file is looked up a second time after detection, so one that vanishes in between gives ""
// rather than a dead path.
QString LinkAppClass::DataFilePath(const DBClass *session)
{
    if (IsKitchenHandLink(session))
        return linkAppFileBeside(session, KitchenHandFileName());
    if (IsCaterWareLink(session))
        return linkAppFileBeside(session, CaterWareFileName());
    if (IsBPixLink(session))
        return linkAppFileBeside(session, BPixDataFileName());
    return {};
}

// ---- The query texts, in the Jet dialect

QString LinkAppClass::GetQuery(int32_t QueryNo, int32_t LinkType) const
{
    // Checking the number first lets the inner switches treat default as RecipeItemsQuery, the
    // only number left there.
    if (QueryNo < NewIngredientsQuery || QueryNo > RecipeItemsQuery) {
        WER::ReportAssert(false, QStringLiteral("LDF8787"));
        return {};
    }
    switch (LinkType) {
    case BPixLink:
        // B-Pix items are matched by SourceID, not by document id as in the other kinds. The left
        // join with the Null test keeps the items that have no document yet.
        if (QueryNo == NewIngredientsQuery)
            return QStringLiteral("  SELECT ItemTbl.*, Documents.SourceID") +
                   QStringLiteral(" FROM ItemTbl LEFT JOIN Documents ON ItemTbl.IPROD = Documents.SourceID") +
                   QStringLiteral(" WHERE (((Documents.SourceID) Is Null));");
        [[fallthrough]];
    case KitchenHandLink:
        switch (QueryNo) {
        // Ingredients and recipes share the ids of Documents, so ingredient ids are shifted by
        // 1000000: ingredient 57 becomes document 1000057 while recipe 57 stays 57. The shift must
        // be the same in every text, or linked documents would no longer be found and would count
        // as new. The right join with the Null test keeps rows without a document.
        case NewIngredientsQuery:
            return QStringLiteral(" SELECT C_ID+1000000 AS ID,C_Desc AS Name, C_Code AS UserId,C_LAstModified AS "
                                  "LastModified") +
                   QStringLiteral(" FROM Documents RIGHT JOIN KHIngredient ON Documents.Id = KHIngredient.C_ID+1000000") +
                   QStringLiteral(" WHERE (((Documents.Id) Is Null));");
        // The placeholder must be replaced before the text is run. With TRUE filled in, the
        // condition holds for every linked row; with FALSE, only rows modified after the
        // document's DateCreated come back. The weight is multiplied by 1000, so 0.25 arrives as
        // 250.
        case ChangedIngredientsQuery:
            return QStringLiteral("SELECT KH.C_Id+1000000 AS Id,KH.C_Desc AS Name,KH.C_Code AS UserId,KH.C_LastModified "
                                  "AS LastModified,KH.C_MeasDesc AS Measure,KH.C_EPWt*1000 AS EPWeight  ") +
                   QStringLiteral(" FROM  KHIngredient KH, Documents D") +
                   QStringLiteral(" WHERE KH.C_Id+1000000 = D.Id") +
                   QStringLiteral(" AND (KH.C_LastModified>D.DateCreated OR <IsUpdateAll>=TRUE);");
        // Recipe ids are used unshifted, which leaves them apart from the ingredients' only while
        // they stay below the shift.
        case NewRecipesQuery:
            return QStringLiteral(" SELECT C_ID AS Id,C_Desc AS Name,C_Code AS UserId,C_LastModified AS "
                                  "LastModified,C_Portion AS NumServes") +
                   QStringLiteral(" FROM Documents RIGHT JOIN KHRecipe ON Documents.Id = KHRecipe.C_ID") +
                   QStringLiteral(" WHERE (((Documents.Id) Is Null));");
        case ChangedRecipesQuery:
            return QStringLiteral(" SELECT C_ID AS Id,C_Desc AS Name,C_Code AS UserId,C_LastModified AS "
                                  "LastModified,C_Portion AS NumServes") +
                   QStringLiteral(" FROM  KHRecipe KH, Documents D") + QStringLiteral(" WHERE KH.C_Id = D.Id") +
                   QStringLiteral(" AND (KH.C_LastModified>D.DateCreated OR <IsUpdateAll>=TRUE);");
        // RecipeId is filled in unshifted, as recipe documents carry the outside id, while FoodId
        // is shifted so that it meets the ingredient's document. Joining with & also turns a Null
        // amount into "".
        default:
            // The amount is read as text: an empty text joined to it.
            return QStringLiteral("  SELECT R!C_RecipeId AS Id,R!C_Position AS SeqNo,R!C_IngredientId+1000000 AS "
                                  "FoodId,I!C_Desc AS FoodName,") +
                   QStringLiteral("\"\"") + QStringLiteral(" & R!C_NetQty AS Amt,I!C_MeasDesc AS Meas") +
                   QStringLiteral("  FROM KHRecipeItem R,KHIngredient I") +
                   QStringLiteral("  WHERE R!C_RecipeId=<RecipeId>") +
                   QStringLiteral("  AND R!C_IngredientId=I!C_Id") + QStringLiteral("  ORDER BY C_Position");
        }
    case CaterWareLink:
    case CbordLink:
        switch (QueryNo) {
        case NewIngredientsQuery:
            // Columns that have no counterpart here are returned as Null under the KitchenHand
            // names, so that one reader can take either result.
            return QStringLiteral(" SELECT CXStockID+1000000 AS ID,Descript AS Name, Null AS UserId,Null AS "
                                  "LastModified") +
                   QStringLiteral(" FROM Documents RIGHT JOIN CWIngredient ON Documents.Id = "
                                  "CWIngredient.CXStockID+1000000") +
                   QStringLiteral(" WHERE (((Documents.Id) Is Null));");
        // There is no modification date to compare, so every linked ingredient comes back on each
        // run, and the text holds no IsUpdateAll placeholder.
        case ChangedIngredientsQuery:
            return QStringLiteral("SELECT CXStockId+1000000 AS Id,Descript AS Name,Null AS UserId,Null AS "
                                  "LastModified,PER AS Measure,Null AS EPWeight  ") +
                   QStringLiteral(" FROM  CWIngredient CW, Documents D") +
                   QStringLiteral(" WHERE CW.CXStockId+1000000 = D.Id;");
        // Unlike the KitchenHand text, this one has no NumServes column; code that reads both must
        // not count on it.
        case NewRecipesQuery:
            return QStringLiteral(" SELECT CXRecId AS Id,KIT AS Name,Null AS UserId,Null AS LastModified") +
                   QStringLiteral(" FROM Documents RIGHT JOIN CWRecipe ON Documents.Id = CWRecipe.CXRecID") +
                   QStringLiteral(" WHERE (((Documents.Id) Is Null));");
        case ChangedRecipesQuery:
            return QStringLiteral(" SELECT cxrECID AS Id,KIT AS Name,Null AS UserId,Null AS LastModified") +
                   QStringLiteral(" FROM  CWRecipe CW, Documents D") + QStringLiteral(" WHERE CW.CXRecId = D.Id;");
        // Item rows refer to their recipe by its KIT name and to the ingredient by its code, so
        // the recipe table is joined in to get from the id to the name. SeqNo is Null and there is
        // no ORDER BY, so the order of the rows is not fixed.
        default:
            return QStringLiteral("  SELECT R!CXRecId AS Id,Null AS SeqNo,I!CXStockId+1000000 AS FoodId,I!Descript AS "
                                  "FoodName,RI!Qty AS Amt, I!PER AS Meas") +
                   QStringLiteral("  FROM CWRecipeItem RI,CWIngredient I,CWRecipe R") +
                   QStringLiteral("  WHERE R!CXRecId=<RecipeId>") + QStringLiteral("  AND RI!INGRED=I!CODE") +
                   QStringLiteral("  AND RI!KIT=R!KIT;");
        }
    default:
        WER::ReportAssert(false, QStringLiteral("LDF8782"));
        return {};
    }
}

// ---- Synchronising

LinkSynchroniseWindow LinkAppClass::SetSynchroniseWindow(LinkSynchroniseWindow window)
{
    // Handing back the previous window lets a caller put it back later.
    return std::exchange(linkAppWindowSlot(), std::move(window));
}

const LinkSynchroniseWindow &LinkAppClass::SynchroniseWindow()
{
    return linkAppWindowSlot();
}

void LinkAppClass::Synchronise(DBCC &db, bool IsUpdateAll, bool isnewingredient, qintptr hWnd)
{
    (void)isnewingredient, (void)hWnd;
    // The lambda holds db by reference; this is sound because refresh is called, if at all, before
    // the inner Synchronise returns.
    Synchronise(db.DBClass(), IsUpdateAll, db.window(), [&db] { db.Refresh(false); });
}

void LinkAppClass::Synchronise(DBClass *session, bool IsUpdateAll, QWidget *owner, const std::function<void()> &refresh)
{
    WER::ReportAssert(session != nullptr, QStringLiteral("LAP8787"));
    // The assertion only reports, so the null session still has to be turned away here.
    if (!session)
        return;
    const QString path = DataFilePath(session);
    if (path.isEmpty()) {
        GlobalX::ErrorBox(QStringLiteral("The linked application's database cannot be found beside ") +
                          GlobalX::FolderOfFile(session->DatabasePath()) + QStringLiteral("."));
        return;
    }
    const LinkSynchroniseWindow &window = SynchroniseWindow();
    // Calling an empty std::function would throw, so without an installed window the run ends
    // quietly.
    if (!window)
        return;
    bool updated = false;
    // updated is read as soon as this call returns, so an installed window must not return before
    // its run has ended.
    window(owner, *session, path, IsUpdateAll, updated);
    if (updated && refresh)
        refresh();
}

// ---- Attached outside tables

void LinkAppClass::LinkTable(MyDatabase &db, const QString &TableName, const QString &Connect,
                             const QString &SourceTable)
{
    // An attached table left by an interrupted run would make Append fail on the duplicate name,
    // and might point to another file.
    linkAppDropAttached(db, TableName);
    auto table = db.CreateTableDef(TableName);
    // The connection and source table are set before Append, because DAO does not let the source
    // table of an appended definition be changed.
    table->setConnect(Connect);
    table->setSourceTableName(SourceTable);
    db.TableDefs()->Append(table);
}

void LinkAppClass::LinkTables(MyDatabase &db, const QString &path, int32_t LinkType)
{
    // The lambda is generic because the lists differ in length, three tables or two, and so are
    // different array types.
    auto attach = [&](const auto &tables) {
        for (const LinkAppAttachedTable &t : tables)
            LinkTable(db, QString::fromLatin1(t.name), ConnectText(path), QString::fromLatin1(t.source));
    };
    switch (LinkType) {
    case KitchenHandLink:
        attach(kLinkAppKitchenHandTables);
        break;
    case CaterWareLink:
        attach(kLinkAppCaterWareTables);
        break;
    case BPixLink:
        attach(kLinkAppBPixTables);
        break;
    // Cbord ends here as well, as it has no list of tables.
    default:
        WER::ReportAssert(false, QStringLiteral("LDF765661"));
        break;
    }
}

// It may run when only some of the tables, or none, were attached: a name that is not there is
// skipped, and a failure on one table does not stop the others from being dropped.
void LinkAppClass::UnlinkTables(MyDatabase &db, int32_t LinkType) noexcept
{
    auto detach = [&](const auto &tables) {
        for (const LinkAppAttachedTable &t : tables)
            linkAppDropAttached(db, QString::fromLatin1(t.name));
    };
    if (LinkType == KitchenHandLink)
        detach(kLinkAppKitchenHandTables);
    else if (LinkType == CaterWareLink)
        detach(kLinkAppCaterWareTables);
    else
        detach(kLinkAppBPixTables);
}

// db must not be null, since it is dereferenced at once. Holding a shared pointer keeps the
// database object alive until the tables have been detached.
LinkAppClass::AttachedTables::AttachedTables(const std::shared_ptr<MyDatabase> &db, const QString &path,
                                             int32_t LinkType)
    : db_(db)
    , kind_(LinkType)
{
    try {
        LinkTables(*db_, path, kind_);
    } catch (...) {
        // When a constructor throws, the destructor of that object does not run, so the tables
        // attached so far have to be dropped here. The bare throw then passes on the original
        // error.
        UnlinkTables(*db_, kind_);
        throw;
    }
}

LinkAppClass::AttachedTables::~AttachedTables()
{
    if (db_)
        UnlinkTables(*db_, kind_);
}
