// What the link tests share: a program database copied from the standard
// template, with the "Ingredient" and "Recipe" templates both in the folder
// with id 16 and in its templates folder (or only some of them), and beside it
// the outside applications' files written by code as SQLite files: "KHDATA.MDB",
// "Caterd97.MDB", the marker "BPix.MDB" and "MFGPro.MDB" holding B-Pix's data,
// with the tables and columns the link's queries read. Also a run host that
// records what a run shows and can cancel it at a chosen pump.
#pragma once

#include "tests/links/TemplateDatabaseCopy.h"

#include "common/Variant.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "links/LinkRunHost.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>
#include <memory>

namespace LinkTest {

// The folder whose "Ingredient" and "Recipe" documents the catering runs copy.
constexpr int32_t kLinkTemplatesFolderId = 16;
// Ids of the templates the fixture adds to folder 16, out of the way of the
// outside records' ids the tests use.
constexpr int32_t kFolder16IngredientTemplateId = 916001;
constexpr int32_t kFolder16RecipeTemplateId = 916002;

inline Variant OrNull(const QString &text)
{
    return text.isNull() ? Variant::Null() : Variant(text);
}
inline Variant DateOrNull(const QDateTime &stamp)
{
    return stamp.isValid() ? Variant(DateValue::FromDateTime(stamp)) : Variant::Null();
}

// ---- Rows of the outside files. A null text or an invalid stamp is stored as
// Null; an Empty Variant too.

struct KHIngredient {
    int32_t id = 0;
    QString desc;
    QString code = {};
    QDateTime lastModified = {};
    QString measDesc = {};
    Variant epWt = Variant::Null();
};
struct KHRecipe {
    int32_t id = 0;
    QString desc;
    QString code = {};
    QDateTime lastModified = {};
    Variant portion = Variant::Null();
};
struct KHRecipeItem {
    int32_t recipeId = 0;
    int32_t position = 0;
    int32_t ingredientId = 0;
    Variant netQty = Variant::Null();
};
struct CWIngredient {
    int32_t stockId = 0;
    QString descript;
    QString per = {};
    QString code = {};
};
struct CWRecipe {
    int32_t recId = 0;
    QString kit;
};
struct CWRecipeItem {
    QString kit;
    QString ingred;
    Variant qty = Variant::Null();
};
struct BPixItem {
    QString prod;
    QString desc;
    QString cls = {};
    QString ums = {};
};
struct BPixBomLine {
    QString parent;
    QString child;
    Variant qty = Variant::Null();
};

// An outside application's file: a SQLite file made with its tables, written
// row by row through the data layer, each call on a connection of its own so
// that the file is closed between calls, as the outside program leaves it.
class OutsideFile {
public:
    explicit OutsideFile(const QString &path, const QStringList &createStatements = {})
        : path_(path)
    {
        if (!QFile::exists(path_))
            DAODBEngine::CreateDatabase(path_);
        if (!createStatements.isEmpty()) {
            auto db = DAODBEngine::OpenDatabase(path_);
            for (const QString &statement : createStatements)
                db->Execute(statement, Variant(int32_t(128)));
            db->CloseDB();
        }
    }
    QString Path() const { return path_; }

    // Each statement with its values, all in one transaction.
    void ExecuteAll(const QString &sql, const QVector<QVector<Variant>> &rows)
    {
        auto db = DAODBEngine::OpenDatabase(path_);
        {
            TransactionScope<MyDatabase> scope(*db);
            for (const QVector<Variant> &values : rows)
                db->Execute(sql, Variant(int32_t(128)), values);
            scope.Commit();
        }
        db->CloseDB();
    }
    void Execute(const QString &sql, const QVector<Variant> &values = {}) { ExecuteAll(sql, {values}); }
    QStringList Rows(const QString &sql) const { return Fixtures::QueryRows(path_, sql); }

private:
    QString path_;
};

// "KHDATA.MDB": R_Ingredient, R_Recipe and R_RecipeItem.
class KitchenHandFile : public OutsideFile {
public:
    explicit KitchenHandFile(const QString &path)
        : OutsideFile(path, {QStringLiteral("CREATE TABLE R_Ingredient (C_ID LONG, C_Desc TEXT(100), C_Code TEXT(20), "
                                            "C_LastModified DATETIME, C_MeasDesc TEXT(50), C_EPWt DOUBLE)"),
                             QStringLiteral("CREATE TABLE R_Recipe (C_ID LONG, C_Desc TEXT(100), C_Code TEXT(20), "
                                            "C_LastModified DATETIME, C_Portion DOUBLE)"),
                             QStringLiteral("CREATE TABLE R_RecipeItem (C_RecipeId LONG, C_Position LONG, "
                                            "C_IngredientId LONG, C_NetQty DOUBLE)")})
    {
    }
    void AddIngredients(const QVector<KHIngredient> &rows)
    {
        QVector<QVector<Variant>> values;
        for (const KHIngredient &r : rows)
            values.push_back({Variant(r.id), OrNull(r.desc), OrNull(r.code), DateOrNull(r.lastModified),
                              OrNull(r.measDesc), r.epWt});
        ExecuteAll(QStringLiteral("INSERT INTO R_Ingredient (C_ID, C_Desc, C_Code, C_LastModified, C_MeasDesc, C_EPWt) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   values);
    }
    void AddRecipes(const QVector<KHRecipe> &rows)
    {
        QVector<QVector<Variant>> values;
        for (const KHRecipe &r : rows)
            values.push_back({Variant(r.id), OrNull(r.desc), OrNull(r.code), DateOrNull(r.lastModified), r.portion});
        ExecuteAll(QStringLiteral("INSERT INTO R_Recipe (C_ID, C_Desc, C_Code, C_LastModified, C_Portion) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   values);
    }
    void AddRecipeItems(const QVector<KHRecipeItem> &rows)
    {
        QVector<QVector<Variant>> values;
        for (const KHRecipeItem &r : rows)
            values.push_back({Variant(r.recipeId), Variant(r.position), Variant(r.ingredientId), r.netQty});
        ExecuteAll(QStringLiteral("INSERT INTO R_RecipeItem (C_RecipeId, C_Position, C_IngredientId, C_NetQty) "
                                  "VALUES (?, ?, ?, ?)"),
                   values);
    }
    // A change in the outside program: a new stamp on the ingredient or recipe.
    void StampIngredient(int32_t id, const QDateTime &stamp)
    {
        Execute(QStringLiteral("UPDATE R_Ingredient SET C_LastModified = ? WHERE C_ID = ?"),
                {DateOrNull(stamp), Variant(id)});
    }
    void StampRecipe(int32_t id, const QDateTime &stamp)
    {
        Execute(QStringLiteral("UPDATE R_Recipe SET C_LastModified = ? WHERE C_ID = ?"), {DateOrNull(stamp), Variant(id)});
    }
};

// "Caterd97.MDB": STOCK, RecMain and RecTran.
class CaterWareFile : public OutsideFile {
public:
    explicit CaterWareFile(const QString &path)
        : OutsideFile(path, {QStringLiteral("CREATE TABLE STOCK (CXStockID LONG, Descript TEXT(100), PER TEXT(50), "
                                            "CODE TEXT(20))"),
                             QStringLiteral("CREATE TABLE RecMain (CXRecID LONG, KIT TEXT(100))"),
                             QStringLiteral("CREATE TABLE RecTran (KIT TEXT(100), INGRED TEXT(20), Qty DOUBLE)")})
    {
    }
    void AddIngredients(const QVector<CWIngredient> &rows)
    {
        QVector<QVector<Variant>> values;
        for (const CWIngredient &r : rows)
            values.push_back({Variant(r.stockId), OrNull(r.descript), OrNull(r.per), OrNull(r.code)});
        ExecuteAll(QStringLiteral("INSERT INTO STOCK (CXStockID, Descript, PER, CODE) VALUES (?, ?, ?, ?)"), values);
    }
    void AddRecipes(const QVector<CWRecipe> &rows)
    {
        QVector<QVector<Variant>> values;
        for (const CWRecipe &r : rows)
            values.push_back({Variant(r.recId), OrNull(r.kit)});
        ExecuteAll(QStringLiteral("INSERT INTO RecMain (CXRecID, KIT) VALUES (?, ?)"), values);
    }
    void AddRecipeItems(const QVector<CWRecipeItem> &rows)
    {
        QVector<QVector<Variant>> values;
        for (const CWRecipeItem &r : rows)
            values.push_back({OrNull(r.kit), OrNull(r.ingred), r.qty});
        ExecuteAll(QStringLiteral("INSERT INTO RecTran (KIT, INGRED, Qty) VALUES (?, ?, ?)"), values);
    }
};

// "MFGPro.MDB": ItemTbl (with a column the queries never name) and BOM_Tbl.
class BPixDataFile : public OutsideFile {
public:
    explicit BPixDataFile(const QString &path)
        : OutsideFile(path, {QStringLiteral("CREATE TABLE ItemTbl (IPROD TEXT(20), Idesc TEXT(100), ICLAS TEXT(50), "
                                            "IUMS TEXT(20), ICOST DOUBLE)"),
                             QStringLiteral("CREATE TABLE BOM_Tbl (BPROD TEXT(20), BCHLD TEXT(20), BQREQ DOUBLE)")})
    {
    }
    void AddItems(const QVector<BPixItem> &rows)
    {
        QVector<QVector<Variant>> values;
        for (const BPixItem &r : rows)
            values.push_back({OrNull(r.prod), OrNull(r.desc), OrNull(r.cls), OrNull(r.ums)});
        ExecuteAll(QStringLiteral("INSERT INTO ItemTbl (IPROD, Idesc, ICLAS, IUMS) VALUES (?, ?, ?, ?)"), values);
    }
    void AddBom(const QVector<BPixBomLine> &rows)
    {
        QVector<QVector<Variant>> values;
        for (const BPixBomLine &r : rows)
            values.push_back({OrNull(r.parent), OrNull(r.child), r.qty});
        ExecuteAll(QStringLiteral("INSERT INTO BOM_Tbl (BPROD, BCHLD, BQREQ) VALUES (?, ?, ?)"), values);
    }
};

// Which of the two templates the fixture leaves, in folder 16 and in the
// templates folder alike.
enum class Templates { IngredientAndRecipe, RecipeOnly, None };

// The program database, the files beside it and the session on it.
class LinkDatabase : public TemplateDatabaseCopy {
public:
    explicit LinkDatabase(Templates templates = Templates::IngredientAndRecipe,
                          const QString &fileName = QStringLiteral("link test.CXB"))
        : TemplateDatabaseCopy(fileName)
    {
        Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (?, ?, 0)"),
                {Variant(kLinkTemplatesFolderId), Variant(QStringLiteral("Linked Templates"))});
        copyTemplate(QStringLiteral("Ingredient"), kFolder16IngredientTemplateId);
        copyTemplate(QStringLiteral("Recipe"), kFolder16RecipeTemplateId);
        if (templates != Templates::IngredientAndRecipe)
            DropTemplate(QStringLiteral("Ingredient"));
        if (templates == Templates::None)
            DropTemplate(QStringLiteral("Recipe"));
    }

    // The outside files beside the database, made with their tables (empty).
    KitchenHandFile KitchenHand(const QString &name = QStringLiteral("KHDATA.MDB")) const
    {
        return KitchenHandFile(Beside(name));
    }
    CaterWareFile CaterWare(const QString &name = QStringLiteral("Caterd97.MDB")) const
    {
        return CaterWareFile(Beside(name));
    }
    // The marker "BPix.MDB" (an empty file of its own) and the data file beside it.
    BPixDataFile BPix(const QString &markerName = QStringLiteral("BPix.MDB"),
                      const QString &dataName = QStringLiteral("MFGPro.MDB")) const
    {
        OutsideFile marker(Beside(markerName));
        (void)marker;
        return BPixDataFile(Beside(dataName));
    }

    // Takes the template of that name out of folder 16 and the templates folder.
    void DropTemplate(const QString &name)
    {
        Execute(QStringLiteral("DELETE FROM Documents WHERE Name = ? AND (FolderID = ? OR FolderID = ?)"),
                {Variant(name), Variant(kLinkTemplatesFolderId), Variant(ProgramDatabase::TemplatesFolderId)});
    }
    // The id of the template of that name in the folder; -1 when there is none.
    int32_t TemplateId(const QString &name, int32_t folderId) const
    {
        const QStringList found =
            Rows(QStringLiteral("SELECT ID FROM Documents WHERE Name = '%1' AND FolderID = %2").arg(name).arg(folderId));
        return found.isEmpty() ? -1 : found.first().toInt();
    }

private:
    // A copy of the templates folder's document of that name, filed in folder 16.
    void copyTemplate(const QString &name, int32_t newId)
    {
        auto db = DAODBEngine::OpenDatabase(Path(), false, false, false, false);
        auto source = db->OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE Name = '%1' AND FolderID = %2")
                                            .arg(name)
                                            .arg(ProgramDatabase::TemplatesFolderId),
                                        2);
        EXPECT_FALSE(source->EOF_()) << "the standard template has no " << name.toStdString() << " template";
        if (!source->EOF_()) {
            auto target = db->OpenRecordset(QStringLiteral("Documents"), 2);
            target->AddNew();
            for (int column = 0; column < source->FieldCount(); ++column)
                target->SetFieldValue(column, source->FieldValue(column));
            target->Fields()->Item(Variant(QStringLiteral("ID")))->setValue(Variant(newId));
            target->Fields()->Item(Variant(QStringLiteral("FolderId")))->setValue(Variant(kLinkTemplatesFolderId));
            target->Update();
            target->CloseRS();
        }
        source->CloseRS();
        db->CloseDB();
    }
};

// A run host without a window: it records the tasks, the window's showing, the
// progress and the messages, and cancels at the pump given (1 for the first).
class RecordingRunHost : public LinkRunHost {
public:
    void SetTasks(const QString &labels) override { tasks = labels; }
    void StartTasks() override { currentTask = 0, ++starts; }
    void NextTask() override { ++currentTask; }
    void ShowWindow() override { shown = true; }
    void Repaint() override { ++repaints; }
    void HideWindow() override { shown = false; }
    void ShowProgress(bool visible) override { progressShown = visible; }
    void SetProgressMax(int32_t maximum) override { progressMax = maximum; }
    int32_t ProgressMax() const override { return progressMax; }
    void SetProgressValue(int32_t value) override { progressValue = value; }
    int32_t ProgressValue() const override { return progressValue; }
    void DoEvents() override
    {
        ++pumps;
        if (cancelAtPump > 0 && pumps == cancelAtPump)
            cancelled = true;
    }
    bool IsCancelled() const override { return cancelled; }
    void SetCancelled(bool value) override { cancelled = value; }
    void ErrorBox(const QString &text) override { errors << text; }
    void InformationBox(const QString &text, const QString &title) override
    {
        information << text;
        informationTitles << title;
    }

    QString tasks;
    int currentTask = -1;
    int starts = 0;
    bool shown = false;
    int repaints = 0;
    bool progressShown = false;
    int32_t progressMax = 0;
    int32_t progressValue = 0;
    int pumps = 0;
    int cancelAtPump = 0;
    bool cancelled = false;
    QStringList errors;
    QStringList information;
    QStringList informationTitles;
};

} // namespace LinkTest
