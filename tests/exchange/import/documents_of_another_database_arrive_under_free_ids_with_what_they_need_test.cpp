// Documents copied from another program database: their own id where it is
// free and a draw where not, the ingredients, mapped documents and templates
// they need brought along under their new ids, the references that name them
// rewritten, and the foods the target already has through the source's
// published data source left behind. One table of cases over two databases.
#include "DocumentCopyFixture.h"

#include <QSet>

namespace documents_of_another_database_arrive_under_free_ids_with_what_they_need {

using dcopy::CopyTest;
using dcopy::Draws;
using Outcome = CopyTest::Outcome;

// One row of the table. The arrange function fills the source and target databases, and check runs
// the import itself, because the draws and the moment of a cancel differ from case to case.
struct Case {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    std::function<void(CopyTest &)> arrange;
    std::function<void(CopyTest &)> check;
};

// Writes the map as old>new pairs in the map's own order, such as "500>600 600>9100", so one
// comparison covers every pair and also shows an entry too many.
QString Ids(const DocumentIdMap &map)
{
    QStringList parts;
    for (qsizetype i = 0; i < map.Size(); ++i)
        parts << QStringLiteral("%1>%2").arg(map.KeyAt(i)).arg(map.ValueAt(i));
    return parts.join(QLatin1Char(' '));
}

const std::vector<Case> kCases = {
    {"AFreeIdIsKeptInANewFolderOfTheSourcesName",
     [](CopyTest &t) {
         // Without a fourth argument the document is based on template 1001. That is why 1001
         // turns up in the id map of an import that only chose the Fruit folder.
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         t.TargetDoc(700, QStringLiteral("Mine"));
     },
     [](CopyTest &t) {
         const auto o = t.Import({CopyTest::kFruit});
         EXPECT_EQ(Ids(o.ids), QStringLiteral("500>500 1001>1001"));
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("Name")), QStringLiteral("Apples"));
         const int32_t fruit = t.FolderNamed(QStringLiteral("Fruit"));
         ASSERT_NE(fruit, -1);
         // The outcome maps the source's folder id to the one made in the target. The two may
         // differ, so the document's FolderID is compared with the new one.
         EXPECT_EQ(o.folders.Value(CopyTest::kFruit), fruit);
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("FolderID")), QString::number(fruit));
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("BasedOnTemplateID")), QStringLiteral("1001"));
         // The template nobody chose waits, hidden, in the templates folder.
         EXPECT_EQ(t.DocColumn(1001, QStringLiteral("Name")), QStringLiteral("_Recipe"));
         EXPECT_EQ(t.DocColumn(1001, QStringLiteral("FolderID")), QString::number(t.session_.TemplatesFolderID()));
         EXPECT_EQ(t.DocColumn(700, QStringLiteral("Name")), QStringLiteral("Mine"));
     }},
    {"ATakenIdGetsADrawAndTheTargetsDocumentIsUntouched",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         t.TargetDoc(500, QStringLiteral("Mine"));
     },
     [](CopyTest &t) {
         // Supplies the ids to be drawn in a fixed order, which makes the expected new id exact.
         Draws draws({9000});
         const auto o = t.Import({CopyTest::kFruit}, &draws);
         EXPECT_EQ(o.ids.Value(500), 9000);
         EXPECT_EQ(t.DocColumn(9000, QStringLiteral("Name")), QStringLiteral("Apples"));
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("Name")), QStringLiteral("Mine"));
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("FolderID")), QString::number(ProgramDatabase::MyDocumentsFolderId));
         // One row shows that the copy exists under 9000 alone and wasn't also written under its
         // old id.
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE Name='Apples'")), 1);
     }},
    {"AnIdDrawnEarlierMovesTheSourceDocumentThatHadItAndNoDrawEqualsAKeptId",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         t.SourceDoc(600, CopyTest::kFruit, QStringLiteral("Pears"));
         t.TargetDoc(500, QStringLiteral("Mine"));
         t.TargetDoc(700, QStringLiteral("Other"));
     },
     [](CopyTest &t) {
         // 700 is the target's and is drawn again; 600 is free when drawn for
         // 500, so the source's own 600 must move.
         Draws draws({700, 600, 9100});
         const auto o = t.Import({CopyTest::kFruit}, &draws);
         EXPECT_EQ(Ids(o.ids), QStringLiteral("500>600 600>9100 1001>1001"));
         // The draws are 700, refused as the target's, 600, given to document 500, and 9100, given
         // to document 600. Template 1001 keeps its id and needs no draw.
         EXPECT_EQ(draws.drawn, 3);
         // A set drops duplicates, so equal sizes prove that no two source documents were given
         // the same new id.
         QSet<int32_t> values;
         for (qsizetype i = 0; i < o.ids.Size(); ++i)
             values.insert(o.ids.ValueAt(i));
         EXPECT_EQ(values.size(), o.ids.Size());
         EXPECT_EQ(t.DocColumn(600, QStringLiteral("Name")), QStringLiteral("Apples"));
         EXPECT_EQ(t.DocColumn(9100, QStringLiteral("Name")), QStringLiteral("Pears"));
         EXPECT_EQ(t.DocColumn(700, QStringLiteral("Name")), QStringLiteral("Other"));
     }},
    {"ARecipeBringsItsRenumberedIngredientFromAnUnpublishedSource",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Fruit salad"));
         t.SourceDoc(800, CopyTest::kDrinks, QStringLiteral("Orange juice"));
         // A data source of 0 marks the food as a document of the source database itself, which
         // has to come along. The next row names food 77 of data source 5, which is no document
         // here, so its reference must arrive unchanged.
         t.SourceFood(500, 1, 800, 0, QStringLiteral("Orange juice"));
         t.SourceFood(500, 2, 77, 5, QStringLiteral("Sugar"));
         t.TargetDoc(800, QStringLiteral("Mine"));
     },
     [](CopyTest &t) {
         Draws draws({9800});
         // Only Fruit is chosen. Document 800 lies in Drinks and arrives solely because the recipe
         // uses it, and since the target's own 800 is in the way it takes the draw 9800.
         const auto o = t.Import({CopyTest::kFruit}, &draws);
         EXPECT_EQ(o.ids.Value(800), 9800);
         // Sorting by SeqNo keeps the rows in the order they were added, so the renumbered food is
         // compared first and the untouched one second.
         EXPECT_EQ(t.Column(QStringLiteral("SELECT FoodID, FoodDSID FROM DocFoods WHERE ID=500 ORDER BY SeqNo"),
                            QStringLiteral("FoodID")),
                   (QStringList{QStringLiteral("9800"), QStringLiteral("77")}));
         // The null has to stay null: the juice is still a document of the database it is in, now
         // the target, and not a food of some data source.
         EXPECT_EQ(t.Column(QStringLiteral("SELECT FoodDSID FROM DocFoods WHERE ID=500 ORDER BY SeqNo"),
                            QStringLiteral("FoodDSID")),
                   (QStringList{QStringLiteral("<null>"), QStringLiteral("5")}));
         EXPECT_EQ(t.DocColumn(9800, QStringLiteral("Name")), QStringLiteral("Orange juice"));
         // The ingredient's own folder comes along.
         EXPECT_EQ(t.DocColumn(9800, QStringLiteral("FolderID")), QString::number(t.FolderNamed(QStringLiteral("Drinks"))));
         EXPECT_EQ(t.DocColumn(800, QStringLiteral("Name")), QStringLiteral("Mine"));
     }},
    {"AFoodTheTargetHasThroughTheSourcesPublishedDataSourceStaysBehind",
     [](CopyTest &t) {
         // Two things must agree for the food to stay behind: the source carries publish id 42,
         // and the target has data source 42 installed with a food 123 in it.
         t.Source(QStringLiteral("UPDATE Properties SET PublishID=42"));
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Fruit salad"));
         t.SourceDoc(123, CopyTest::kDrinks, QStringLiteral("Apple as published"));
         t.SourceFood(500, 1, 123);
         t.InstallDataSource(42, {{123, QStringLiteral("Apple")}});
     },
     [](CopyTest &t) {
         const auto o = t.Import({CopyTest::kFruit});
         EXPECT_FALSE(o.ids.Contains(123)) << Ids(o.ids).toStdString();
         // The reference is turned from a document of the source into food 123 of data source 42.
         // The food id stays, and only the data source is filled in.
         EXPECT_EQ(t.Text(QStringLiteral("SELECT FoodDSID FROM DocFoods WHERE ID=500")), QStringLiteral("42"));
         EXPECT_EQ(t.Text(QStringLiteral("SELECT FoodID FROM DocFoods WHERE ID=500")), QStringLiteral("123"));
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE Name='Apple as published'")), 0);
         // A folder is made for a needed document only when that document is copied, so Drinks
         // must not appear.
         EXPECT_EQ(t.FolderNamed(QStringLiteral("Drinks")), -1);
     }},
    {"AMappedDocumentComesAlongAndEveryReferenceToItFollows",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         // The document is named in two places, here and in the MapFoodID of an override mapping.
         // Both must be rewritten to the same new id, or one would point at the target's unrelated
         // document 800.
         t.Source(QStringLiteral("UPDATE Documents SET MapTo='800' WHERE ID=500"));
         t.SourceDoc(800, CopyTest::kDrinks, QStringLiteral("Cider"));
         t.Source(QStringLiteral("INSERT INTO DocOverrideMappings (DocID, Type, CalculationMethod, MapFoodID) "
                                 "VALUES (500, 1, 1, '800')"));
         t.Source(QStringLiteral("INSERT INTO DocOverrideMappings (DocID, Type, CalculationMethod, MapFoodID) "
                                 "VALUES (500, 2, 1, '5:77')"));
         t.TargetDoc(800, QStringLiteral("Mine"));
     },
     [](CopyTest &t) {
         Draws draws({9800});
         t.Import({CopyTest::kFruit}, &draws);
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("MapTo")), QStringLiteral("9800"));
         EXPECT_EQ(t.DocColumn(9800, QStringLiteral("Name")), QStringLiteral("Cider"));
         // A bare number names a document of the source and goes from 800 to 9800, while "5:77"
         // must come through as it was. Ordering by Type keeps the two apart.
         EXPECT_EQ(t.Column(QStringLiteral("SELECT MapFoodID FROM DocOverrideMappings WHERE DocID=500 ORDER BY Type"),
                            QStringLiteral("MapFoodID")),
                   (QStringList{QStringLiteral("9800"), QStringLiteral("5:77")}));
     }},
    {"AnUnchosenTemplateWhoseNameIsTakenIsNumbered",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         // Both "_Recipe" and "_Recipe (1)" are taken in the templates folder, so the first free
         // number is 2. The ids 1 and 2 don't clash with 1001, so only the name has to change.
         t.TargetDoc(1, QStringLiteral("_Recipe"), ProgramDatabase::TemplatesFolderId);
         t.TargetDoc(2, QStringLiteral("_Recipe (1)"), ProgramDatabase::TemplatesFolderId);
     },
     [](CopyTest &t) {
         t.Import({CopyTest::kFruit});
         EXPECT_EQ(t.DocColumn(1001, QStringLiteral("Name")), QStringLiteral("_Recipe (2)"));
         EXPECT_EQ(t.DocColumn(1, QStringLiteral("Name")), QStringLiteral("_Recipe"));
     }},
    {"AChosenTemplateKeepsItsNameAndFolder",
     [](CopyTest &t) {
         t.Source(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (12, 'My templates', 0)"));
         // The template is based on itself and lies in folder 12, next to the document that uses
         // it.
         t.SourceDoc(1002, 12, QStringLiteral("Juice template"), 1002);
         t.SourceDoc(501, 12, QStringLiteral("Juice"), 1002);
     },
     [](CopyTest &t) {
         // Choosing folder 12 chooses the template as well. It therefore keeps its name and gets a
         // folder of its own, instead of being put in the templates folder as one brought along
         // only because it is needed.
         t.Import({12});
         EXPECT_EQ(t.DocColumn(1002, QStringLiteral("Name")), QStringLiteral("Juice template"));
         EXPECT_EQ(t.DocColumn(1002, QStringLiteral("FolderID")), QString::number(t.FolderNamed(QStringLiteral("My templates"))));
         EXPECT_EQ(t.DocColumn(501, QStringLiteral("BasedOnTemplateID")), QStringLiteral("1002"));
     }},
    {"ACopyIsNeverPublishedAndAnEmptyRankingBecomesOne",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         t.Source(QStringLiteral("UPDATE Documents SET IsPublished=True, IsIncrementalPublish=True, TemplateRanking=NULL, "
                                 "CObj='state' WHERE ID=500"));
         // A ranking that is set must survive. Only the empty one on document 500 becomes 1, so
         // the check finds 4 here and 1 there.
         t.Source(QStringLiteral("UPDATE Documents SET TemplateRanking=4 WHERE ID=1001"));
         // The column a publication adds.
         t.Source(QStringLiteral("ALTER TABLE Documents ADD COLUMN LastPublishRevisionNo LONG"));
         // The column is added on both sides, so a null in the target shows that the value 3 was
         // left out on purpose and not for want of a column.
         t.Target(QStringLiteral("ALTER TABLE Documents ADD COLUMN LastPublishRevisionNo LONG"));
         t.Source(QStringLiteral("UPDATE Documents SET LastPublishRevisionNo=3"));
     },
     [](CopyTest &t) {
         t.Import({CopyTest::kFruit});
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE ID=500 AND IsPublished=False AND IsIncrementalPublish=False")), 1);
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("TemplateRanking")), QStringLiteral("1"));
         EXPECT_EQ(t.DocColumn(1001, QStringLiteral("TemplateRanking")), QStringLiteral("4"));
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("CObj")), QStringLiteral("<null>"));
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("LastPublishRevisionNo")), QStringLiteral("<null>"));
     }},
    {"ADocumentWithoutATemplateIsLeftOutWithTwoWarningsAndNoChildRows",
     [](CopyTest &t) {
         // A fourth argument of 0 leaves the document without a template, so it can't be copied.
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Orphan"), 0);
         t.SourceDoc(501, CopyTest::kFruit, QStringLiteral("Apples"));
         t.Source(QStringLiteral("INSERT INTO DocMeasures (ID, Measure, EPWeight) VALUES (500, 'cup', 240)"));
         t.Source(QStringLiteral("INSERT INTO DocMeasures (ID, Measure, EPWeight) VALUES (501, 'each', 120)"));
         t.SourceFood(500, 1, 77, 5);
     },
     [](CopyTest &t) {
         t.Import({CopyTest::kFruit});
         EXPECT_EQ(t.boxes_.Count(QStringLiteral("Unable to import Orphan.")), 2) << t.boxes_.All().toStdString();
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE ID=500")), 0);
         // The measure and food rows of the orphan must stay out with it; otherwise they would
         // belong to a document that isn't there. The measure of 501 shows that its neighbour is
         // still copied in full.
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM DocMeasures WHERE ID=500")), 0);
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM DocFoods WHERE ID=500")), 0);
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM DocMeasures WHERE ID=501")), 1);
     }},
    {"ASourceWithoutTheNewerChildTablesCopiesTheRest",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         // The three tables are dropped from the source only. Finding them absent must neither
         // fail the run nor stop the other tables from being copied.
         t.Source(QStringLiteral("DROP TABLE DocOverrideMappings"));
         t.Source(QStringLiteral("DROP TABLE DocNutLabelDefs"));
         t.Source(QStringLiteral("DROP TABLE DocCharacterisingIngredients"));
         t.Source(QStringLiteral("INSERT INTO DocMeasures (ID, Measure, EPWeight) VALUES (500, 'each', 120)"));
         t.Source(QStringLiteral("INSERT INTO DocNutrients (ID, Nutrient, Value) VALUES (500, 1, 250)"));
         t.Source(QStringLiteral("INSERT INTO DocGoals (ID, Nutrient, MinGoal) VALUES (500, 1, 10)"));
         t.Source(QStringLiteral("INSERT INTO DocTabs (ID, SeqNo, TabID, Caption) VALUES (500, 1, 3, 'Foods')"));
         t.SourceFood(500, 1, 77, 5);
     },
     [](CopyTest &t) {
         const auto o = t.Import({CopyTest::kFruit});
         EXPECT_FALSE(o.failed) << t.boxes_.All().toStdString();
         // Each of the five tables was given exactly one row for document 500, so a 0 names the
         // table that was skipped and a 2 one that was copied twice.
         for (const char *table : {"DocMeasures", "DocNutrients", "DocGoals", "DocTabs", "DocFoods"})
             EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM %1 WHERE ID=500").arg(QLatin1String(table))), 1) << table;
     }},
    {"CellFormatsNeverArriveWhileTheOtherChildTablesDo",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         t.Source(QStringLiteral("INSERT INTO DocCellFormats (DocID, RowNo, ColNo, Status) VALUES (500, 1, 1, 3)"));
         t.Source(QStringLiteral("INSERT INTO DocNutLabelDefs (DocID, NutID) VALUES (500, 1)"));
         t.Source(QStringLiteral("INSERT INTO DocCharacterisingIngredients (DocID, CharacterisingIngredient) VALUES (500, 'apple')"));
         // The child tables don't agree on the column that names their document: it is ID here and
         // DocID in the three above. A row has to be found and renumbered through the right one.
         t.Source(QStringLiteral("INSERT INTO DocFoodItemsGridCols (ID, ColNo, colid, Caption, Width) VALUES (500, 2, 7, 'Qty', 900)"));
     },
     [](CopyTest &t) {
         t.Import({CopyTest::kFruit});
         // Counts the whole table, so a format row arriving under any other id would be caught as
         // well.
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM DocCellFormats")), 0);
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM DocNutLabelDefs WHERE DocID=500")), 1);
         EXPECT_EQ(t.Text(QStringLiteral("SELECT CharacterisingIngredient FROM DocCharacterisingIngredients WHERE DocID=500")),
                   QStringLiteral("apple"));
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM DocFoodItemsGridCols WHERE ID=500")), 1);
     }},
    {"CancelDuringTheFoodRowsLeavesTheTargetAsBeforeButForTheNewFolders",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         t.SourceDoc(501, CopyTest::kFruit, QStringLiteral("Pears"));
         t.SourceFood(500, 1, 77, 5);
         t.SourceFood(501, 1, 78, 5);
         t.Source(QStringLiteral("INSERT INTO DocMeasures (ID, Measure, EPWeight) VALUES (500, 'each', 120)"));
         t.TargetDoc(700, QStringLiteral("Mine"));
     },
     [](CopyTest &t) {
         // The pump sees the first food row written, inside the copy's transaction.
         const auto o = t.Import({CopyTest::kFruit}, nullptr,
                                 [&t] { return t.Count(QStringLiteral("SELECT Count(*) FROM DocFoods")) > 0; });
         // The condition first holds after one of the two food rows is written, so the cancel
         // comes with documents, measures and a food row already in the transaction. All of them
         // must go again.
         EXPECT_TRUE(o.cancelled);
         EXPECT_EQ(t.Column(QStringLiteral("SELECT ID FROM Documents ORDER BY ID"), QStringLiteral("ID")),
                   QStringList{QStringLiteral("700")});
         for (const char *table : {"DocFoods", "DocMeasures", "DocNutrients"})
             EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM %1").arg(QLatin1String(table))), 0) << table;
         // The folders are made before that transaction begins, so the rollback doesn't reach
         // them.
         EXPECT_NE(t.FolderNamed(QStringLiteral("Fruit")), -1);
     }},
    {"AFoodRowTheTargetRefusesIsShownAndTheRestArrive",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         t.SourceFood(500, 1, 77, 5, QStringLiteral("Poison"));
         t.SourceFood(500, 2, 78, 5, QStringLiteral("Sugar"));
         // ABORT in a SQLite trigger undoes only the refused statement and leaves the surrounding
         // transaction open, so the copy can carry on with the second row.
         t.TargetRaw(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON DocFoods WHEN NEW.SeqNo = 1 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
     },
     [](CopyTest &t) {
         const auto o = t.Import({CopyTest::kFruit});
         // A refused food row is reported in a box but doesn't count as a failure of the run, so
         // the document and the Sugar row are kept.
         EXPECT_FALSE(o.failed);
         EXPECT_EQ(t.boxes_.Count(QStringLiteral("unbale to import all..")), 1) << t.boxes_.All().toStdString();
         EXPECT_EQ(t.Column(QStringLiteral("SELECT FoodName FROM DocFoods WHERE ID=500"), QStringLiteral("FoodName")),
                   QStringList{QStringLiteral("Sugar")});
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("Name")), QStringLiteral("Apples"));
     }},
    {"AHundredClashingDrawsStopTheCopyWithNothingWritten",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         t.TargetDoc(500, QStringLiteral("Mine"));
     },
     [](CopyTest &t) {
         // Every draw gives 500, which the target already has. The supply of 200 is twice the
         // limit, so the copy stops by its own count of 100 and not because the draws ran out.
         Draws draws(std::deque<int32_t>(200, 500));
         Outcome o;
         // The outcome is declared outside because it is assigned inside the lambda, whose error
         // reports are collected while it runs.
         const QStringList reports = SessionTest::WithReports([&] { o = t.Import({CopyTest::kFruit}, &draws); });
         EXPECT_TRUE(o.failed);
         EXPECT_EQ(draws.drawn, 100);
         EXPECT_TRUE(reports.join(QLatin1Char(' ')).contains(QStringLiteral("DC89798797"))) << reports.join(' ').toStdString();
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE Name='Apples'")), 0);
         EXPECT_EQ(t.DocColumn(500, QStringLiteral("Name")), QStringLiteral("Mine"));
     }},
    {"CancelWhileFindingTheDocumentsMakesNoFolderAndCopiesNothing",
     [](CopyTest &t) {
         t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples"));
         t.SourceDoc(800, CopyTest::kDrinks, QStringLiteral("Cider"));
         t.SourceFood(500, 1, 800);
     },
     [](CopyTest &t) {
         // Counted before the import, because the target may have folders of its own from the
         // start.
         const int32_t folders = t.Count(QStringLiteral("SELECT Count(*) FROM Folders"));
         // The condition is true at once, so the run is cancelled at its first pump, while it is
         // still looking for documents. Folders come later, so here, unlike a cancel among the
         // food rows, not even a folder is left.
         const auto o = t.Import({CopyTest::kFruit}, nullptr, [] { return true; });
         EXPECT_TRUE(o.cancelled);
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Folders")), folders);
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents")), 0);
     }},
    {"ChosenFoldersWithoutDocumentsAreStillMade",
     [](CopyTest &t) { t.SourceDoc(500, CopyTest::kFruit, QStringLiteral("Apples")); },
     [](CopyTest &t) {
         // The source's only document is in Fruit, which isn't chosen. With nothing to copy no
         // template is needed either, so the Documents table stays empty.
         const auto o = t.Import({CopyTest::kDrinks});
         EXPECT_TRUE(o.ids.IsEmpty());
         EXPECT_NE(t.FolderNamed(QStringLiteral("Drinks")), -1);
         EXPECT_EQ(t.FolderNamed(QStringLiteral("Fruit")), -1);
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents")), 0);
     }},
};

// Joins the shared fixture to the table, so each case runs as a test of its own with newly built
// databases.
class TheCopy : public CopyTest, public ::testing::WithParamInterface<Case> {};

// An ASSERT inside a case leaves only that case's function and not this body, so nothing that
// relies on its success may be added after check.
TEST_P(TheCopy, Holds)
{
    GetParam().arrange(*this);
    GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(Cases, TheCopy, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace documents_of_another_database_arrive_under_free_ids_with_what_they_need
