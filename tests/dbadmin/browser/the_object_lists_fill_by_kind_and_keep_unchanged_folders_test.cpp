// The database-object lists by kind: folders merged in place (kept items keep
// their ticks, a rename rebuilds from the first difference, a change of case
// alone keeps the old text), the special and hidden folders by kind and by file,
// template and reference files by extension, the templates, and unknown kinds.
#include "BrowserDatabases.h"

#include "dbadmin/browser/CXListModule.h"

#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace TheObjectListsFillByKindTest {
namespace {

using BrowserTest::RecordingList;

class ObjectLists : public BrowserTest::BrowserMachine {
protected:
    // "My Documents" (3) and four folders of the test's own.
    QString Kitchen(const QString &fileName = QStringLiteral("Kitchen.CXB"))
    {
        // The folders are added out of name order, so the alphabetical lists expected below come
        // from the fill and not from the order of insertion: Breads is added last and listed
        // first.
        const QString path = MakeDatabase(fileName);
        AddFolder(path, 10, QStringLiteral("Desserts"));
        AddFolder(path, 11, QStringLiteral("Soups"));
        AddFolder(path, 12, QStringLiteral("_Archive"));
        AddFolder(path, 13, QStringLiteral("Breads"));
        return path;
    }
    // Passes no remembered ticks, so a tick that survives a refill does so because its item was
    // kept.
    static void Fill(RecordingList &list, int32_t kind, DBClass *db)
    {
        CXListModule::FillList(list, kind, db, nullptr, 0);
    }
};

TEST_F(ObjectLists, AFolderRefillOverAnUnchangedDatabaseKeepsEveryItemAndItsTick)
{
    const QString path = Kitchen();
    DBClass *db = Open(path);
    RecordingList list;
    Fill(list, CXListModule::Folders, db);
    ASSERT_EQ(list.Texts(), (QStringList{"Breads", "Desserts", "My Documents", "Soups"}));
    EXPECT_EQ(list.Data(), (QVector<int32_t>{13, 10, 3, 11}));
    list.Tick(10);
    // Serials tell an item from another one with the same text, so equal serials show that the
    // items were kept and not removed and added again. The first fill already raised adds, hence
    // the saved value.
    const QVector<int> before = list.Serials();
    const int adds = list.adds;

    Fill(list, CXListModule::Folders, db);
    EXPECT_EQ(list.Serials(), before);
    EXPECT_EQ(list.adds, adds);
    EXPECT_EQ(list.removes, 0);
    EXPECT_EQ(list.TickedData(), QVector<int32_t>{10});
}

TEST_F(ObjectLists, AChangedFolderRebuildsTheListFromTheFirstDifference)
{
    // The old list is 13, 10, 3, 11. Renaming 10 to Zuppa makes it 13, 3, 11, 10: row 0 agrees,
    // row 1 does not, so one item stays and the rest is rebuilt. Names are compared without letter
    // case, so SOUPS counts as unchanged. Deleting the last folder cuts off the tail and keeps
    // three items; deleting the first leaves nothing in place.
    const struct {
        const char *what;
        int32_t id;
        const char *newName; // null: the folder is deleted
        QStringList texts;
        int keptItems; // the first items that stay as they were
    } cases[] = {
        {"a rename moves the folder to its place by name", 10, "Zuppa",
         {"Breads", "My Documents", "Soups", "Zuppa"}, 1},
        {"a change of letter case alone keeps the old text", 11, "SOUPS",
         {"Breads", "Desserts", "My Documents", "Soups"}, 4},
        {"the last folder by name deleted", 11, nullptr, {"Breads", "Desserts", "My Documents"}, 3},
        {"the first folder by name deleted", 13, nullptr, {"Desserts", "My Documents", "Soups"}, 0},
    };
    int run = 0;
    for (const auto &c : cases) {
        // Each case gets a file of its own, so a rename or deletion does not reach the next one.
        const QString path = Kitchen(QStringLiteral("Kitchen%1.CXB").arg(++run));
        DBClass *db = Open(path);
        RecordingList list;
        Fill(list, CXListModule::Folders, db);
        list.Tick(3);
        const QVector<int> before = list.Serials();
        if (c.newName)
            RenameFolder(path, c.id, QString::fromUtf8(c.newName));
        else
            Execute(path, QStringLiteral("DELETE FROM Folders WHERE ID=") + QString::number(c.id));

        Fill(list, CXListModule::Folders, db);
        EXPECT_EQ(list.Texts(), c.texts) << c.what;
        const QVector<int> after = list.Serials();
        int kept = 0;
        while (kept < after.size() && kept < before.size() && after[kept] == before[kept])
            ++kept;
        EXPECT_EQ(kept, c.keptItems) << c.what;
        // An item added again comes back unticked; a kept one keeps its tick.
        const bool myDocumentsKept = list.Texts().indexOf(QStringLiteral("My Documents")) < c.keptItems;
        // After the Zuppa rename My Documents stands at index 1 with one item kept, so it was
        // added again and no tick is left. After the last folder is deleted it stands at index 2
        // of three kept items, and the tick remains.
        EXPECT_EQ(list.TickedData(), myDocumentsKept ? QVector<int32_t>{3} : QVector<int32_t>{}) << c.what;
    }
}

TEST_F(ObjectLists, TheSpecialAndHiddenFoldersAreListedByKindAndInATemplateFile)
{
    // A .CXT file lists _Archive under both kinds tried here, while the .CXB file lists it under
    // FoldersWithHidden alone. AllFolders adds the two special folders but does not reveal
    // _Archive in a .CXB.
    const struct {
        const char *file;
        int32_t kind;
        QStringList texts;
    } cases[] = {
        {"Kitchen.CXB", CXListModule::Folders, {"Breads", "Desserts", "My Documents", "Soups"}},
        {"Kitchen.CXB", CXListModule::AllFolders,
         {"Breads", "Deleted Items", "Desserts", "My Documents", "Soups", "Templates"}},
        {"Kitchen.CXB", CXListModule::FoldersWithHidden, {"_Archive", "Breads", "Desserts", "My Documents", "Soups"}},
        {"Kitchen.CXT", CXListModule::Folders, {"_Archive", "Breads", "Desserts", "My Documents", "Soups"}},
        {"Kitchen.CXT", CXListModule::AllFolders,
         {"_Archive", "Breads", "Deleted Items", "Desserts", "My Documents", "Soups", "Templates"}},
    };
    for (const auto &c : cases) {
        const QString path = DatabaseFolder() + QLatin1Char('/') + QString::fromLatin1(c.file);
        // Cases for the same file share it: Kitchen() runs for the first one, since running it
        // again would add the same folders once more.
        DBClass *db = Open(QFile::exists(path) ? path : Kitchen(QString::fromLatin1(c.file)));
        RecordingList list;
        Fill(list, c.kind, db);
        EXPECT_EQ(list.Texts(), c.texts) << c.file << " kind " << c.kind;
    }
}

TEST_F(ObjectLists, AnEmptySpecialFolderSettingHidesNoOrdinaryFolder)
{
    const QString path = Kitchen();
    // Without the setting no id marks the templates folder, so it is listed as an ordinary one. In
    // SQL a comparison with NULL is not true, so excluding by a bare comparison with the setting
    // would drop every folder.
    Execute(path, QStringLiteral("UPDATE Properties SET TemplatesFolder=NULL"));
    DBClass *db = Open(path);
    RecordingList list;
    Fill(list, CXListModule::Folders, db);
    EXPECT_EQ(list.Texts(), (QStringList{"Breads", "Desserts", "My Documents", "Soups", "Templates"}));
}

TEST_F(ObjectLists, WithoutADatabaseTheFolderListStaysAndTheOtherKindsAreEmptied)
{
    // Folders is the one kind here that leaves the old items alone without a database; the other
    // four clear the list.
    for (int32_t kind : {CXListModule::Folders, CXListModule::AllFolders, CXListModule::FoldersWithHidden,
                         CXListModule::AllTemplates, CXListModule::RecipeTemplates}) {
        RecordingList list;
        list.AddItem(QStringLiteral("Old"));
        Fill(list, kind, nullptr);
        EXPECT_EQ(list.Texts(), kind == CXListModule::Folders ? QStringList{"Old"} : QStringList{}) << kind;
    }
    // An object that was not opened has to count as no database, just like null.
    DBClass closed;
    RecordingList list;
    list.AddItem(QStringLiteral("Old"));
    Fill(list, CXListModule::Folders, &closed);
    EXPECT_EQ(list.Texts(), QStringList{"Old"});
}

TEST_F(ObjectLists, FilesAreListedByBaseNameAndExtension)
{
    const QString data = ProgramDataFolder();
    Touch(data, QStringLiteral("Adults.CXX"));
    Touch(data, QStringLiteral("Adults.NDX"));
    Touch(data, QStringLiteral("Children.ndx"));
    Touch(data, QStringLiteral("Sports.CXN"));
    Touch(data, QStringLiteral("Notes.txt"));
    // A directory with a matching extension, which must not be listed as a file.
    QDir().mkpath(data + QStringLiteral("/Folder.CXX"));
    Touch(TemplatesFolder(), QStringLiteral("Standard.MVBT"));
    Touch(TemplatesFolder(), QStringLiteral("Standard.CXT"));
    Touch(TemplatesFolder(), QStringLiteral("Clinic.CXT"));
    // Same base name as Clinic.CXT apart from letter case. The .MVBT files are taken first, so the
    // list shows this spelling and drops the other.
    Touch(TemplatesFolder(), QStringLiteral("clinic.mvbt"));
    Touch(TemplatesFolder(), QStringLiteral("Other.CXB"));

    const struct {
        int32_t kind;
        QStringList texts;
    } cases[] = {
        // The .CXX files, then the .NDX files: one base name of each gives two items.
        {CXListModule::ReferenceFiles, {"Adults", "Adults", "Children"}},
        // The .MVBT files, then the .CXT files, each base name once (case ignored),
        // in the folder's listing order.
        {CXListModule::TemplateFiles, {"Standard", "clinic"}},
        {CXListModule::NutrientFiles, {"Sports"}},
    };
    for (const auto &c : cases) {
        RecordingList list;
        list.AddItem(QStringLiteral("Old"));
        // The file kinds read folders on disk, so they work without a database, and their items
        // carry 0 as data.
        Fill(list, c.kind, nullptr);
        EXPECT_EQ(list.Texts(), c.texts) << c.kind;
        EXPECT_EQ(list.Data(), QVector<int32_t>(c.texts.size(), 0)) << c.kind;
    }
}

TEST_F(ObjectLists, TemplatesAreListedByRankingThenNameWithTheirDocumentIds)
{
    const QString path = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    // The last argument is the ranking, lowest first: Food Record has 1, while Baking and Recipe
    // share 2 and fall back to name order. The argument before it tells recipe templates, 1, from
    // the other one, 0. _Hidden has ranking 0 and would come first, but must appear in neither
    // list.
    AddTemplate(path, 101, QStringLiteral("Recipe"), 1, 2);
    AddTemplate(path, 102, QStringLiteral("Food Record"), 0, 1);
    AddTemplate(path, 103, QStringLiteral("Baking"), 1, 2);
    AddTemplate(path, 104, QStringLiteral("_Hidden"), 1, 0);
    DBClass *db = Open(path);

    RecordingList all;
    Fill(all, CXListModule::AllTemplates, db);
    EXPECT_EQ(all.Texts(), (QStringList{"Food Record", "Baking", "Recipe"}));
    EXPECT_EQ(all.Data(), (QVector<int32_t>{102, 103, 101}));

    RecordingList recipes;
    Fill(recipes, CXListModule::RecipeTemplates, db);
    EXPECT_EQ(recipes.Texts(), (QStringList{"Baking", "Recipe"}));
    EXPECT_EQ(recipes.Data(), (QVector<int32_t>{103, 101}));
}

TEST_F(ObjectLists, AnUnknownKindIsReportedAndLeavesTheListEmpty)
{
    DBClass *db = Open(Kitchen());
    for (int32_t kind : {2, -1, 10, 99}) {
        RecordingList list;
        // An old item is put in so that an empty list afterwards shows that the fill cleared it
        // even though the kind is unknown.
        list.AddItem(QStringLiteral("Old"));
        CommonTest::ExpectReports reports;
        Fill(list, kind, db);
        EXPECT_TRUE(reports.Has(QStringLiteral("A-CXL98981"))) << kind;
        EXPECT_EQ(reports.Signatures().size(), 1) << kind;
        EXPECT_TRUE(list.Texts().isEmpty()) << kind;
    }
}

TEST(ObjectListTexts, IsInListIgnoresLetterCase)
{
    RecordingList list;
    EXPECT_FALSE(CXListModule::IsInList(list, QString()));
    list.AddItem(QStringLiteral("Apple Pie"));
    list.AddItem(QStringLiteral("Crème Brûlée"));
    EXPECT_TRUE(CXListModule::IsInList(list, QStringLiteral("apple pie")));
    // Letters outside ASCII have to match without case too, and the next check shows that the
    // whole text must match, not just its beginning.
    EXPECT_TRUE(CXListModule::IsInList(list, QStringLiteral("CRÈME BRÛLÉE")));
    EXPECT_FALSE(CXListModule::IsInList(list, QStringLiteral("Apple")));
}

} // namespace
} // namespace TheObjectListsFillByKindTest
