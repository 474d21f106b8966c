// The templates new documents are made from, in ranking order without the
// hidden ones; and placeholder documents: each food name of the items that no
// document bears gets a document from the "Recipe" template in the placeholder
// folder, every unlinked item is linked to the document of its name, a second
// run makes nothing, and a run that cannot finish leaves nothing of its own; a
// run waits for another process's write to the file to end.
#include "FoodNamesTestSupport.h"

#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "session/DocumentStore.h"
#include "session/ProgressWindow.h"
#include "tests/data/access/LockingProcess.h"

#include <chrono>
#include <memory>
#include <thread>

using namespace SessionTest;
using namespace FoodNamesTest;

namespace {

// A document store whose saves write the document's row through the session,
// inside whatever transaction the session holds.
class RowWritingStore : public DocumentStore {
public:
    // One document may be saved several times under new names, so each SaveAs relies on the
    // template, name and folder set last. The expected calls are OpenDoc, setDocName and
    // setFolderID, then SaveAs with the same name and folder.
    struct Document : StoredDocument {
        RowWritingStore &store;
        DBClass &session;
        int32_t templateId = 0;
        QString name;
        int32_t folder = 0;
        Document(RowWritingStore &s, DBClass &db) : store(s), session(db) {}
        void OpenDoc(int32_t id, bool isNew, bool, bool &success) override
        {
            templateId = id;
            // Opening succeeds for a new document only; a caller that opened the template itself
            // for editing would be told it failed.
            success = isNew;
            store.openedFrom << id;
        }
        void setDocName(const QString &text) override { name = text; }
        void setFolderID(int32_t id) override { folder = id; }
        void SaveAs(const QString &text, int32_t folderId, bool &success) override
        {
            // The save is refused for the name a test chose to fail, and also when the name or
            // folder passed differs from the one set before, so a caller that forgets a setter is
            // noticed.
            success = text != store.failingName && text == name && folderId == folder;
            if (!success)
                return;
            // The row goes through the session's own connection, so a rollback by the session
            // removes it as well. The name is quoted by SQLQuote because it becomes part of the
            // statement.
            session.ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Name, DocType) "
                                              "VALUES (%1, %2, %3, %4, 1);")
                                   .arg(store.nextId++)
                                   .arg(folderId)
                                   .arg(templateId)
                                   .arg(GlobalDBFunctions::SQLQuote(text)));
            // Noted after the insert, so a name whose insert throws is not listed. The list is not
            // undone by a rollback; it tells what was saved, not what remains.
            store.saved << text;
        }
        Variant DataProperty(const QString &) override { return Variant::Null(); }
    };
    std::unique_ptr<StoredDocument> NewDocument(DBClass &session) override
    {
        // Counts requests for a document, not saves, which lets a test see that one document
        // serves several names.
        ++documentsMade;
        return std::make_unique<Document>(*this, session);
    }

    // Kept in the store and not in the document, so numbers run on across documents and runs: Salt
    // gets 7001, Stock 7002 and, in a later run, Pepper 7003.
    int32_t nextId = 7001;
    QString failingName;
    QStringList saved;
    QList<int32_t> openedFrom;
    int documentsMade = 0;
};

class CountingProgress : public ProgressWindow {
public:
    void ShowProgress(int maximum, const QString &) override { shown << maximum; }
    // Counts the calls that pass -1 as one step each; a call with any other value leaves the count
    // as it is.
    void StepProgress(int value, const QString &) override { steps += value == -1 ? 1 : 0; }
    void CloseProgress() override { ++closed; }
    QList<int> shown;
    int steps = 0;
    int closed = 0;
};

class Placeholders : public ::testing::Test {
public:
    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Imported.CXB"));
        MakeFoodsDatabase(path_);
        // The rows are written through a connection of their own, which is closed before the
        // session opens the file.
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        AddDocument(*db, 1001, kKitchenFolder, kRecipeTemplate, QStringLiteral("Pumpkin Soup"));
        AddDocument(*db, 1003, kKitchenFolder, kIngredientTemplate, QStringLiteral("Flour"));
        AddDocument(*db, 1008, kOldFolder, kRecipeTemplate, QStringLiteral("Old Soup"));
        const QString item = QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, fooddsid, FoodName) VALUES (?, ?, "
                                            "?, ?, ?)");
        // Two items of document 1001 are named "Stock", this one and the third, so the name must
        // yield one document that both are linked to.
        Execute(*db, item, {Variant(int32_t(1001)), Variant(int16_t(1)), Variant::Null(), Variant::Null(), Variant(QStringLiteral("Stock"))});
        Execute(*db, item, {Variant(int32_t(1001)), Variant(int16_t(2)), Variant::Null(), Variant::Null(), Variant(QStringLiteral("Salt"))});
        // Has a fooddsid but no FoodID, and so counts as unlinked; linking it must also clear the
        // 4.
        Execute(*db, item, {Variant(int32_t(1001)), Variant(int16_t(3)), Variant::Null(), Variant(int32_t(4)), Variant(QStringLiteral("Stock"))});
        // Differs from document 1003, "Flour", in case only, so it is to be linked to that
        // document without a new one being made.
        Execute(*db, item, {Variant(int32_t(1001)), Variant(int16_t(4)), Variant::Null(), Variant::Null(), Variant(QStringLiteral("flour"))});
        // Already linked by its FoodID, so it must keep 77 and 4, and its name alone must not lead
        // to a document.
        Execute(*db, item, {Variant(int32_t(1001)), Variant(int16_t(5)), Variant(int32_t(77)), Variant(int32_t(4)), Variant(QStringLiteral("Pepper"))});
        // An unlinked item without a name: there is nothing to make a document from or to link by,
        // so it stays as it is.
        Execute(*db, item, {Variant(int32_t(1001)), Variant(int16_t(6)), Variant::Null(), Variant::Null(), Variant::Null()});
        // Belongs to a document in another folder than the kitchen's, so a run limited to the
        // kitchen folder must pass it by.
        Execute(*db, item, {Variant(int32_t(1008)), Variant(int16_t(1)), Variant::Null(), Variant::Null(), Variant(QStringLiteral("Pepper"))});
        db->CloseDB();
        SetDocumentStore(store_);
        SetProgressWindow(shared_);
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror());
    }
    void TearDown() override
    {
        SetDocumentStore(nullptr);
        SetProgressWindow(nullptr);
        // The cache belongs to the class and not to session_, so it would outlast this test and
        // could offer its food names to the next one.
        DBClass::DiscardFoodNameCache();
    }
    // "name:FoodID:fooddsid" of each item of a document, in row order.
    QStringList items(int32_t doc)
    {
        auto rs = session_.DB()->OpenRecordset(QStringLiteral("SELECT FoodName, FoodID, fooddsid FROM DocFoods WHERE "
                                                              "Id=%1 ORDER BY SeqNo")
                                                   .arg(doc),
                                               RecordsetType::Snapshot);
        QStringList out;
        // Nulls become empty text, so an item without name and links reads "::" and one linked to
        // 7002 without a fooddsid reads "Stock:7002:".
        for (; !rs->EOF_(); rs->MoveNext())
            out << GlobalX::NullToText(rs->FValue(QStringLiteral("FoodName"))) + QLatin1Char(':') +
                       GlobalX::NullToText(rs->FValue(QStringLiteral("FoodID"))) + QLatin1Char(':') +
                       GlobalX::NullToText(rs->FValue(QStringLiteral("fooddsid")));
        rs->CloseRS();
        return out;
    }
    QStringList documentsIn(const QString &folderName)
    {
        // Joined through the folder's name, so the list is also empty when there is no such
        // folder. Sorted by name, so it does not show the order in which the documents were made.
        return Column(*session_.DB(),
                      QStringLiteral("SELECT d.Name FROM Documents AS d INNER JOIN Folders AS f ON d.FolderId = f.ID "
                                     "WHERE f.Name=%1 ORDER BY d.Name")
                          .arg(GlobalDBFunctions::SQLQuote(folderName)),
                      QStringLiteral("Name"));
    }
    int foldersNamed(const QString &name)
    {
        // Counts the rows rather than asking whether there is one: 0 shows a folder rolled back or
        // never made, 1 that a second run reused it, 2 would be a duplicate.
        return Column(*session_.DB(),
                      QStringLiteral("SELECT ID FROM Folders WHERE Name=") + GlobalDBFunctions::SQLQuote(name),
                      QStringLiteral("ID"))
            .size();
    }

    Folder folder_;
    QString path_;
    std::shared_ptr<RowWritingStore> store_ = std::make_shared<RowWritingStore>();
    std::shared_ptr<CountingProgress> shared_ = std::make_shared<CountingProgress>();
    // Declared last and so destroyed first: the session is gone before the folder object that
    // holds its database.
    DBClass session_;
};

} // namespace

TEST_F(Placeholders, EachUnlinkedNameGetsADocumentAndEveryItemIsLinkedByName)
{
    CountingProgress progress;
    session_.CreatePlaceHolderDocuments(Variant(kKitchenFolder), QStringLiteral("Placeholders"), &progress);
    // Made in name order and once per name, although the items come as Stock, Salt, Stock. "flour"
    // and the linked "Pepper" are not among them.
    EXPECT_EQ(store_->saved, (QStringList{QStringLiteral("Salt"), QStringLiteral("Stock")}));
    EXPECT_EQ(store_->openedFrom, (QList<int32_t>{kRecipeTemplate, kRecipeTemplate}));
    // Two names were saved from one document object, opened from the template once for each name.
    EXPECT_EQ(store_->documentsMade, 1);
    EXPECT_EQ(documentsIn(QStringLiteral("Placeholders")), (QStringList{QStringLiteral("Salt"), QStringLiteral("Stock")}));
    // The maximum is announced once, and the steps counted come to exactly that number.
    EXPECT_EQ(progress.shown, QList<int>{3});
    EXPECT_EQ(progress.steps, 3);
    // Both Stock items point to 7002 and the third has lost its fooddsid 4; flour took the
    // existing 1003. Pepper with 77 and 4 and the nameless item are untouched.
    EXPECT_EQ(items(1001), (QStringList{QStringLiteral("Stock:7002:"), QStringLiteral("Salt:7001:"),
                                        QStringLiteral("Stock:7002:"), QStringLiteral("flour:1003:"),
                                        QStringLiteral("Pepper:77:4"), QStringLiteral("::")}));
    EXPECT_EQ(items(1008), QStringList{QStringLiteral("Pepper::")});
    // A run that is given its own progress window does not close the shared one.
    EXPECT_EQ(shared_->closed, 0);

    // The first of these runs finds nothing left to make in the kitchen folder. The second has no
    // folder to limit it, reaches document 1008 and makes Pepper as 7003, in the folder that is
    // already there.
    session_.CreatePlaceHolderDocuments(Variant(kKitchenFolder), QStringLiteral("Placeholders"), nullptr);
    session_.CreatePlaceHolderDocuments(Variant(), QStringLiteral("Placeholders"), nullptr);
    EXPECT_EQ(store_->saved, (QStringList{QStringLiteral("Salt"), QStringLiteral("Stock"), QStringLiteral("Pepper")}));
    EXPECT_EQ(items(1008), QStringList{QStringLiteral("Pepper:7003:")});
    EXPECT_EQ(foldersNamed(QStringLiteral("Placeholders")), 1);

    session_.CreatePlaceHolderDocuments(Variant(), QStringLiteral("Placeholders"), nullptr);
    EXPECT_EQ(store_->saved.size(), 3);
    // Four runs, two documents: the runs with no name left to make did not ask the store for one.
    EXPECT_EQ(store_->documentsMade, 2);
}

TEST_F(Placeholders, ARunWaitsForAnotherProcesssWriteToEnd)
{
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without a change to the file, so the run
    // below meets a file that can be read but not written.
    auto other = std::make_unique<LockingProcess>(path_, SQLITE_OPEN_READWRITE, [](sqlite3 *db) {
        return sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    });
    // Without the lock the run would have nothing to wait for and the test would pass without
    // showing anything.
    ASSERT_TRUE(other->Locked()) << other->Code();
    // The lock is let go from a second thread, since this one is held up inside the run. A second
    // is long enough for the run to meet the lock first.
    std::thread letGo([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        other.reset();
    });
    // The error is caught here so that join is reached: destroying a thread that is still joinable
    // ends the whole program.
    try {
        session_.CreatePlaceHolderDocuments(Variant(kKitchenFolder), QStringLiteral("Placeholders"), nullptr);
    } catch (const CxError &e) {
        ADD_FAILURE() << e.Number() << " " << e.Description().toStdString();
    }
    // Also makes sure that the thread has finished with other, which it uses by reference, before
    // that goes out of scope.
    letGo.join();
    EXPECT_EQ(documentsIn(QStringLiteral("Placeholders")), (QStringList{QStringLiteral("Salt"), QStringLiteral("Stock")}));
    // The wait must not leave a transaction open on the session's connection.
    EXPECT_EQ(session_.DB()->TransactionDepth(), 0);
}

TEST_F(Placeholders, AnExistingFolderOfThatNameIsUsed)
{
    // "_Old" is the folder of document 1008, so Old Soup stands beside the new documents and no
    // second folder of the name appears.
    session_.CreatePlaceHolderDocuments(Variant(kKitchenFolder), QStringLiteral("_Old"), nullptr);
    EXPECT_EQ(documentsIn(QStringLiteral("_Old")),
              (QStringList{QStringLiteral("Old Soup"), QStringLiteral("Salt"), QStringLiteral("Stock")}));
    EXPECT_EQ(foldersNamed(QStringLiteral("_Old")), 1);
}

TEST_F(Placeholders, ARunThatCannotFinishRollsBackAndSaysWhy)
{
    // The cases share one database and run in this order: each one first undoes what the case
    // before it arranged. The missing store comes last because nothing here puts the store back
    // before TearDown.
    const struct {
        const char *what;
        std::function<void(Placeholders &)> arrange;
        const char *words;
    } cases[] = {
        {"no Recipe template",
         [](Placeholders &t) {
             // Renames the template with ID 103, so that no template is called "Recipe" any more.
             t.session_.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='Recipes' WHERE ID=103"));
         },
         "has no \"Recipe\" template"},
        {"a save that fails",
         [](Placeholders &t) {
             t.session_.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='Recipe' WHERE ID=103"));
             // Salt comes before Stock, so one document is already saved when this save fails; the
             // rollback has to take back Salt's row and the new folder too.
             t.store_->failingName = QStringLiteral("Stock");
         },
         "\"Stock\" could not be saved"},
        {"no document store",
         [](Placeholders &t) {
             t.store_->failingName.clear();
             SetDocumentStore(nullptr);
         },
         "No document can be made here"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(*this);
        // Read after the case is arranged, so the comparison below shows what the run did and not
        // what the arrangement did.
        const QStringList before = items(1001);
        const int closedBefore = shared_->closed;
        try {
            session_.CreatePlaceHolderDocuments(Variant(kKitchenFolder), QStringLiteral("Placeholders"), nullptr);
            ADD_FAILURE() << "no error";
        } catch (const CxError &e) {
            EXPECT_TRUE(e.Description().contains(QString::fromLatin1(c.words))) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QStringLiteral("no placeholder documents were made")));
        }
        // The folder would be made by the run itself, so it must vanish with the rest.
        EXPECT_EQ(foldersNamed(QStringLiteral("Placeholders")), 0);
        EXPECT_EQ(documentsIn(QStringLiteral("Placeholders")), QStringList{});
        // IDs from 7000 up are given out by the test's store only, so any row found here was left
        // by the failed run, in whichever folder.
        EXPECT_EQ(Column(*session_.DB(), QStringLiteral("SELECT ID FROM Documents WHERE ID>=7000"), QStringLiteral("ID")),
                  QStringList{});
        EXPECT_EQ(items(1001), before);
        // No progress window is passed, so the run uses the shared one, and it must close it once
        // even when it ends in an error.
        EXPECT_EQ(shared_->closed, closedBefore + 1);
        EXPECT_EQ(session_.DB()->TransactionDepth(), 0);
    }
}

TEST_F(Placeholders, NothingUnlinkedMeansNothingToDo)
{
    // Gives every unlinked item a link, the nameless one included, so no work is left.
    session_.ExecuteSQL(QStringLiteral("UPDATE DocFoods SET FoodID=1 WHERE FoodID Is Null"));
    // A run that needed a document would now raise "No document can be made here"; returning
    // without an error shows that the store is not needed when there is nothing to do.
    SetDocumentStore(nullptr);
    session_.CreatePlaceHolderDocuments(Variant(), QStringLiteral("Placeholders"), nullptr);
    EXPECT_EQ(foldersNamed(QStringLiteral("Placeholders")), 0);
}

TEST_F(Placeholders, TemplatesInRankingOrderWithoutHiddenOnes)
{
    // Writes each entry as "key=name" in the collection's own order, so that IDs, names and
    // ranking are compared at once.
    const auto listed = [](const KeyedCollection<QString> &templates) {
        QStringList out;
        for (int i = 0; i < templates.Count(); ++i)
            out << templates.KeyAt(i) + QLatin1Char('=') + templates.At(i);
        return out;
    };
    // -1 sets no limit on the kind: the result is the lists for 1 and 2 together, with 105 ranked
    // first.
    EXPECT_EQ(listed(session_.GetTemplates(-1)),
              (QStringList{QStringLiteral("105=Diet Record"), QStringLiteral("103=Recipe"),
                           QStringLiteral("104=Baked Good"), QStringLiteral("101=Food"), QStringLiteral("102=Ingredient")}));
    EXPECT_EQ(listed(session_.GetTemplates(1)),
              (QStringList{QStringLiteral("103=Recipe"), QStringLiteral("104=Baked Good"), QStringLiteral("101=Food"),
                           QStringLiteral("102=Ingredient")}));
    EXPECT_EQ(listed(session_.GetTemplates(2)), QStringList{QStringLiteral("105=Diet Record")});
    // Without an open database the list is empty and no error is raised, unlike Measures.
    DBClass closed;
    EXPECT_EQ(closed.GetTemplates(-1).Count(), 0);
}
