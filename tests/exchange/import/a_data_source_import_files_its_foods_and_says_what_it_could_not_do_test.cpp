// The import of a data-source file files its foods in a folder of the data
// source's name (hidden foods in "Superceded"), bases them on the database's
// food template, lets events through after every tenth food, and says what it
// could not do: an id already in use, a missing template, a file of an earlier
// version, a file it cannot read, a cancel.
#include "DataSourceImportFixture.h"

#include "common/diagnostics/DebugMod.h"

namespace dsimport {

using ImportOfADataSourceFile = DataSourceImport;

TEST_F(ImportOfADataSourceFile, ASecondImportReusesSupercededAndNumbersTheDataSourcesFolder)
{
    const QString file = Write(TwentyFiveFoods());
    Open();
    const QStringList before = FolderNames();
    const Outcome first = Import(file);
    const Outcome second = Import(file);
    ASSERT_TRUE(first.finished && second.finished) << boxes_.All().toStdString();

    // Taking away one entry for each earlier name leaves just the folders the two imports added,
    // even if a new folder had the same name as an old one.
    QStringList added = FolderNames();
    for (const QString &name : before)
        added.removeOne(name);
    // The second import finds "Farm & Dairy" taken and makes "Farm _ Dairy 1", with the ampersand
    // replaced and a number added. Superceded appears once because it is shared.
    EXPECT_EQ(added.join(QLatin1Char('|')).toStdString(), "Farm & Dairy|Farm _ Dairy 1|Superceded");
    EXPECT_EQ(second.supercededFolder, first.supercededFolder);
    EXPECT_NE(second.dataSourceFolder, first.dataSourceFolder);
    // Each import files its one hidden food here, so two imports make 2, while each data source
    // folder has 24 of its own.
    EXPECT_EQ(DocumentsIn(first.supercededFolder), 2);
    EXPECT_EQ(DocumentsIn(second.dataSourceFolder), 24);
    // Every id was taken by the first import: each food of the second says so and goes on.
    EXPECT_EQ(boxes_.Count(QStringLiteral("(already in use)")), 25);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished importing from Farm & Dairy.")), 2);
}

TEST_F(ImportOfADataSourceFile, TakesTheFirstOfFoodUnderscoreFoodRawMaterialAndRecipe)
{
    Write(TwentyFiveFoods());
    Open();
    const int32_t food = ImportRoutines::TemplateDocID(session_, QStringLiteral("Food"));
    const int32_t recipe = ImportRoutines::TemplateDocID(session_, QStringLiteral("Recipe"));
    ASSERT_GT(food, 0);
    ASSERT_GT(recipe, 0);
    // Two template documents are renamed to set up each case. "Food Recipe" is not taken for Food,
    // so Raw Material wins there; with neither document fitting, the answer is -1.
    const struct {
        const char *foodTemplateName, *recipeTemplateName;
        int32_t expected;
    } cases[] = {
        {"Food", "Recipe", food},
        {"_food", "Recipe", food},
        {"Raw Material", "Recipe", food},
        {"Raw Material", "Food Recipe", food},
        {"Old food", "Recipe", recipe},
        {"Old food", "Old recipe", -1},
    };
    // The reader never opens a file: the search for a template needs only the session's database.
    cxsdrv reader;
    SteppedRun run(session_, QString());
    DataSourceFileImport steps(run, reader);
    for (const auto &c : cases) {
        // Both documents are renamed by the ids read before the loop, so a case does not depend on
        // the names the one before it left.
        session_.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='") + QString::fromLatin1(c.foodTemplateName) +
                            QStringLiteral("' WHERE ID=") + QString::number(food));
        session_.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='") + QString::fromLatin1(c.recipeTemplateName) +
                            QStringLiteral("' WHERE ID=") + QString::number(recipe));
        EXPECT_EQ(steps.FoodTemplateDocID(), c.expected) << c.foodTemplateName << ", " << c.recipeTemplateName;
    }
}

TEST_F(ImportOfADataSourceFile, WithoutFoodOrUnderscoreFoodEveryDocumentIsBasedOnRawMaterial)
{
    const QString file = Write(TwentyFiveFoods());
    Open();
    // The id has to be read while the template is still called Food. The new name is in small
    // letters, so the import must find it whatever its case.
    const int32_t rawMaterial = ImportRoutines::TemplateDocID(session_, QStringLiteral("Food"));
    session_.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='raw material' WHERE ID=") + QString::number(rawMaterial));
    ASSERT_TRUE(Import(file).finished) << boxes_.All().toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE SourceID2 IS NOT NULL AND BasedOnTemplateID=") +
                    QString::number(rawMaterial)),
              25);
    // Together with the count above this shows that no imported document is based on another
    // template. SourceID2 marks the imported ones, as the template's own documents leave it Null.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE SourceID2 IS NOT NULL")), 25);
}

TEST_F(ImportOfADataSourceFile, WithoutAFoodTemplateSaysSoAndMakesNoDocuments)
{
    const QString file = Write(TwentyFiveFoods());
    Open();
    // Every document in the templates folder gets the prefix, so neither a food template nor the
    // fallback to Recipe is left to find.
    session_.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='Old ' & Name WHERE FolderID=") +
                        QString::number(session_.TemplatesFolderID()));
    const int32_t documents = Count(QStringLiteral("SELECT Count(*) FROM Documents"));
    const Outcome o = Import(file);
    EXPECT_FALSE(o.finished);
    ASSERT_EQ(boxes_.Count(QStringLiteral("REquired template is missing: food")), 1) << boxes_.All().toStdString();
    EXPECT_EQ(boxes_.shown.front().Icon(), GlobalX::Msg::Critical);
    EXPECT_EQ(boxes_.shown.size(), 1u) << "no closing message: " << boxes_.All().toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents")), documents);
    // The folders of the first step stay.
    EXPECT_TRUE(session_.FolderExists(QStringLiteral("Farm & Dairy")));
    EXPECT_TRUE(session_.FolderExists(QStringLiteral("Superceded")));
}

TEST_F(ImportOfADataSourceFile, AnIdInUseIsNamedAndTheImportGoesOn)
{
    const QString file = Write(TwentyFiveFoods());
    Open();
    {
        // The block ends this run and its document before the real import starts. The reader stays
        // unopened, since CreateDoc is given just a template id.
        cxsdrv none;
        SteppedRun run(session_, QString());
        DataSourceFileImport steps(run, none);
        auto mine = steps.CreateDoc(steps.FoodTemplateDocID());
        ASSERT_TRUE(mine);
        mine->setDocName(QStringLiteral("My own cheese"));
        // The user's document lies outside the data source's folder, so the 24 counted there at
        // the end include the renumbered Cheddar cheese and not this one.
        mine->setFolderID(session_.FolderIdFromName(QStringLiteral("Foods")));
        bool saved = false;
        // The last argument asks for the id 1234. The check below compares docid as well, because
        // a save can succeed under another id, as the import's own does further down.
        mine->Save(saved, false, true, 1234);
        ASSERT_TRUE(saved && mine->docid() == 1234);
    }
    const Outcome o = Import(file);
    EXPECT_TRUE(o.finished);
    ASSERT_EQ(boxes_.Count(QStringLiteral("Unable to create Cheddar cheese with Id=1234 (already in use)")), 1)
        << boxes_.All().toStdString();
    EXPECT_EQ(boxes_.shown.front().Icon(), GlobalX::Msg::Exclamation);
    EXPECT_EQ(Column(1234, QStringLiteral("Name")).ToString().toStdString(), "My own cheese");
    // The imported cheese can no longer be found by its id, so it is looked up by name within the
    // data source's folder.
    const Variant renumbered = session_.DB()->LookupValue(
        QStringLiteral("SELECT ID FROM Documents WHERE Name='Cheddar cheese' AND FolderID=") +
            QString::number(o.dataSourceFolder),
        {});
    ASSERT_FALSE(renumbered.IsNull());
    EXPECT_NE(renumbered.ToInt32(), 1234);
    EXPECT_EQ(DocumentsIn(o.dataSourceFolder), 24);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished importing from Farm & Dairy.")), 1);
}

TEST_F(ImportOfADataSourceFile, ADocumentThatCannotBeSavedStopsTheImportWithTheSavesReason)
{
    const QString file = Write(TwentyFiveFoods());
    // The eighth food, 5005, cannot be written.
    Raw("CREATE TRIGGER refuse_5005 BEFORE INSERT ON Documents WHEN NEW.ID = 5005 "
        "BEGIN SELECT RAISE(ABORT, 'cx:3027:'); END;");
    Open();
    const bool handlersBefore = DebugMod::ErrorHandlersOn;
    // The handlers are switched on for this import alone, and the flag, shared by the whole test
    // program, is put back before the checks.
    DebugMod::ErrorHandlersOn = true;
    const Outcome o = Import(file);
    DebugMod::ErrorHandlersOn = handlersBefore;
    EXPECT_FALSE(o.finished);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Unable to save document.")), 1) << boxes_.All().toStdString();
    // Not taken for an id in use, and no claim that the import finished.
    EXPECT_EQ(boxes_.Count(QStringLiteral("(already in use)")), 0) << boxes_.All().toStdString();
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished importing")), 0);
    // The foods before 5005 stay saved: 1234, 2001 and 3001, then 5001 to 5004, which makes 7.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE SourceID2 IS NOT NULL")), 7);
}

TEST_F(ImportOfADataSourceFile, LetsEventsThroughAfterFoodsTenAndTwentyOnly)
{
    const QString file = Write(TwentyFiveFoods());
    Open();
    CountingPump pump;
    ASSERT_TRUE(Import(file, &pump).finished);
    EXPECT_EQ(pump.max, 25);
    // The list is exact: the last five foods bring no further pump, and the pumps before the first
    // food are not recorded in it.
    EXPECT_EQ(pump.valuesWhileShown, (std::vector<int32_t>{10, 20}));
    EXPECT_FALSE(pump.shown) << "the bar is hidden at the end";
}

TEST_F(ImportOfADataSourceFile, ACancelStopsBeforeTheNextFoodAndKeepsWhatWasSaved)
{
    const QString file = Write(TwentyFiveFoods());
    Open();
    // The run's first pump, the pump after the folders, the step's own first
    // pump, then the one after food 10.
    const struct {
        int cancelOnCall;
        int32_t saved;
    } cases[] = {{3, 0}, {4, 10}, {5, 20}};
    // With 25 foods, the third call cancels before any food, the fourth after food 10 and the
    // fifth after food 20.
    for (const auto &c : cases) {
        // Documents left by the case before would add to the count, and their ids would bring
        // "already in use" messages where no box at all is expected.
        session_.ExecuteSQL(QStringLiteral("DELETE FROM Documents WHERE SourceID2 IS NOT NULL"));
        boxes_.shown.clear();
        const Outcome o = Import(file, nullptr, c.cancelOnCall);
        EXPECT_FALSE(o.finished);
        EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE SourceID2 IS NOT NULL")), c.saved)
            << c.cancelOnCall;
        EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
    }
}

TEST_F(ImportOfADataSourceFile, AFileOfAnEarlierVersionStopsAfterTheReadersMessage)
{
    DataSourceTest::Builder old = TwentyFiveFoods();
    old.Version(3);
    const QString file = Write(old, QStringLiteral("Old farm.CXS"));
    Open();
    // Messages shown while the session opened are dropped, so the single box counted below is the
    // import's.
    boxes_.shown.clear();
    const QStringList before = FolderNames();
    const int32_t documents = Count(QStringLiteral("SELECT Count(*) FROM Documents"));
    const Outcome o = Import(file);
    // The reader is refused before any step runs, so not even the folders are made, unlike with a
    // missing template, where they stay.
    EXPECT_FALSE(o.opened);
    EXPECT_FALSE(o.finished);
    ASSERT_EQ(boxes_.shown.size(), 1u) << boxes_.All().toStdString();
    EXPECT_EQ(boxes_.Count(QStringLiteral("created using an earlier version")), 1);
    EXPECT_EQ(FolderNames(), before);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents")), documents);
}

TEST_F(ImportOfADataSourceFile, AFileThatCannotBeReadIsNamed)
{
    const struct {
        const char *fileName;
        QByteArray bytes;
    } cases[] = {
        {"Damaged.CXS", QByteArray(200, 'x')},
        {"Missing.CXS", QByteArray()},
    };
    Open();
    for (const auto &c : cases) {
        const QString path = folder_.Path(QString::fromLatin1(c.fileName));
        // Empty bytes mean that the file is not written at all, which makes the second case a path
        // with nothing there.
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(DataSourceTest::WriteFile(path, c.bytes));
        }
        boxes_.shown.clear();
        cxsdrv reader;
        // The name starts with a text so that the check below proves a failed open empties it and
        // does not merely leave it alone.
        QString name = QStringLiteral("unchanged");
        EXPECT_FALSE(DataSourceFileImport::OpenReader(reader, path, name)) << c.fileName;
        EXPECT_TRUE(name.isEmpty());
        EXPECT_EQ(boxes_.Count(QStringLiteral("Unable to open ") + path), 1) << boxes_.All().toStdString();
    }
}

} // namespace dsimport
