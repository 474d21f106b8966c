// Product files marked "PIF": each product's description gives a short food
// name, and each name one row of table Documents, found by name or added with
// an id above every id the database had.
#include "DataManagerStudy.h"

#include "interview/studytools/ProductTextFiles.h"

namespace product_files_become_document_rows {
namespace {

using namespace DataManagerTest;

// An empty result means "no name", and the import makes no row for it. One word is a name only
// when a unit was cut from behind it: "Milk 2L" gives "Milk", but "Milk" and "Eggs 12" give
// nothing. With two or more words no unit is needed, as "Soft Drink Bottle" shows.
TEST(ProductDescriptions, AreCutToAShortFoodName)
{
    // The kept words get one capital at the front and lower case after it, so "Diet Cola 375ml
    // can" becomes "Diet cola". This spelling matters beyond looks, because the import finds
    // existing documents by the name made here.
    const struct {
        const char *description;
        const char *name;
    } cases[] = {
        {"Bread 700g $3.50", "Bread"},
        {"Diet Cola 375ml can", "Diet cola"},
        {"Milk 2L", "Milk"},
        {"Milk", ""},
        {"Orange Juice (No Added Sugar)", "Orange juice"},
        {"Cola 24 x 375ml", ""},
        {"Apple Juice 1 LTR", "Apple juice"},
        {"Lemonade 1.25L bottle", "Lemonade"},
        {"Beer 50L din keg", "Beer"},
        {"Rice Crackers 100 GM", "Rice crackers"},
        {"Soft Drink Bottle", "Soft drink"},
        {"Tomato Sauce 2/500ml", "Tomato sauce"},
        {"Plain Flour=1kg", "Plain flour"},
        {"Eggs 12", ""},
        {"  ", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(ProductTextFile::CleanProductDescription(QString::fromLatin1(c.description)),
                  QString::fromLatin1(c.name));
    }
}

// A product row: the description in AP, the description text in C, the source
// ids in N and AQ.
Cells productRow(const QString &ap, const QString &c = {}, const QString &n = {}, const QString &aq = {})
{
    // The row is as wide as its last used column, AQ, with every other cell empty. The column
    // constants count from 1 and the list from 0, hence the "- 1" below: C is index 2, N 13, AP 41
    // and AQ 42. A column beyond AQ would need a wider row here first.
    Cells cells(ProductTextFile::SourceId2Column, QString());
    cells[ProductTextFile::DescriptionColumn - 1] = ap;
    cells[ProductTextFile::DescriptionTextColumn - 1] = c;
    cells[ProductTextFile::SourceIdColumn - 1] = n;
    cells[ProductTextFile::SourceId2Column - 1] = aq;
    return cells;
}

using ProductFiles = DataManagerStudy;

TEST_F(ProductFiles, EachProductNameIsOneDocumentRowOfTheRunsFolder)
{
    // This document lies in another folder and already bears a name the file will produce. The run
    // has to take it over: same id, moved to the run's folder, its fields overwritten.
    const int32_t existing =
        AddDocument(StudyPath(), QStringLiteral("Diet cola"), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
    // Read after the existing document was added, since new ids are counted from the largest id
    // present when the run begins.
    const int32_t largest = Rows(StudyPath(), QStringLiteral("SELECT MAX(ID) FROM Documents")).value(0).toInt();
    // The marker row carries a description too, which shows that row 1 is passed over even when it
    // looks like a product.
    Cells marker = productRow(QStringLiteral("Cheese 500g"));
    // The mark is the first cell of the file, and lower case is accepted.
    marker[0] = QStringLiteral("pif");
    // Of the nine rows, four names come out. The unbranded bread and the bare "Milk" make no
    // document, so EAN9 and EAN8 must not turn up below.
    WriteText(InImport(QStringLiteral("p.txt")),
              {
                  marker,
                  productRow(QStringLiteral("Butter 250g")), // rows 1 and 2 are not products
                  productRow(QStringLiteral(" Bread 700g $3.50 "), QStringLiteral(" Wholemeal loaf "),
                             QStringLiteral("EAN1"), QStringLiteral("SKU1")),
                  productRow(QStringLiteral("Unbranded White Bread 700g"), QStringLiteral("x"), QStringLiteral("EAN9")),
                  productRow(QStringLiteral("Milk"), QStringLiteral("x"), QStringLiteral("EAN8")),
                  productRow(QStringLiteral("Milk 2L"), QStringLiteral("Full cream"), QStringLiteral("EAN2"),
                             QStringLiteral("SKU2")),
                  productRow(QStringLiteral("Diet Cola 375ml can"), QStringLiteral("Cans"), QStringLiteral("EAN4")),
                  productRow(QStringLiteral("Orange \"Valencia\" Juice 1L")),
                  // The same name again: the same row, the last one wins.
                  productRow(QStringLiteral("Milk 1L"), QStringLiteral("Lite"), QStringLiteral("EAN3")),
              });
    // The same shape as p.txt but with an empty first cell: without the mark the file is passed
    // over, so its cheese is not imported.
    WriteText(InImport(QStringLiteral("q.txt")), {{QString()}, {}, productRow(QStringLiteral("Cheese 500g"))});
    Import();

    const QString foods = FolderIds(QStringLiteral("Foods")).value(0);
    const QString recipe = QString::number(kRecipeTemplate);
    // Sorted by id, the taken-over document comes first and the new ones follow in file order from
    // largest + 101. Skipped rows use up no id: Bread has 101, Milk 102 and the juice 103. Milk
    // shows the last row's EAN3 and "Lite", and its second source id is empty because that row had
    // none, so SKU2 is overwritten and not kept. Double quotes in a name are stored as single
    // ones.
    EXPECT_EQ(Rows(StudyPath(),
                   QStringLiteral("SELECT ID, Name, doctype, Icon, BasedOnTemplateID, ServeType, ServeValue, "
                                  "YieldType, MoistureType, yieldvalue, sourceid, SourceID2, Description, MapTo, "
                                  "CalcMethod FROM Documents WHERE FolderID=") +
                       foods + QStringLiteral(" ORDER BY ID")),
              (QStringList{
                  QStringLiteral("%1|Diet cola|1|2|%2|NUMSERVES||Percent|FALSE||EAN4||Cans||3").arg(existing).arg(recipe),
                  QStringLiteral("%1|Bread|1|2|%2|NUMSERVES||Percent|FALSE||EAN1|SKU1|Wholemeal loaf||3")
                      .arg(largest + 101)
                      .arg(recipe),
                  QStringLiteral("%1|Milk|1|2|%2|NUMSERVES||Percent|FALSE||EAN3||Lite||3").arg(largest + 102).arg(recipe),
                  QStringLiteral("%1|Orange 'valencia' juice|1|2|%2|NUMSERVES||Percent|FALSE||||||3")
                      .arg(largest + 103)
                      .arg(recipe),
              }));
    // Only the marked file is announced; q.txt never reaches the progress display.
    EXPECT_EQ(view.rows.actionNames, QStringList{QStringLiteral("p")});
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

TEST_F(ProductFiles, IdsFollowOnAcrossRunsOfTheSameManager)
{
    const int32_t largest = Rows(StudyPath(), QStringLiteral("SELECT MAX(ID) FROM Documents")).value(0).toInt();
    // The counter lives in the manager, so the calls here and the import below must share one
    // manager.
    DataManager &m = Manager();
    EXPECT_EQ(m.NextDocumentID(), largest + 101);
    EXPECT_EQ(m.NextDocumentID(), largest + 102);
    // Two ids were handed out without a document being stored under them. The import still goes on
    // with 103, so it does not start again from the largest id in the table.
    WriteText(InImport(QStringLiteral("p.txt")), {{QStringLiteral("PIF")}, {}, productRow(QStringLiteral("Milk 2L"))});
    Import();
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT ID FROM Documents WHERE Name='Milk'")),
              QStringList{QString::number(largest + 103)});
}

TEST_F(ProductFiles, WithoutARecipeTheRowsNameNoTemplate)
{
    // Unlike the keyword workbooks, product files do not need the template: the row is made all
    // the same, with -1 as its template id.
    Study(QStringLiteral("DELETE FROM Documents WHERE Name='Recipe'"));
    WriteText(InImport(QStringLiteral("p.txt")), {{QStringLiteral("PIF")}, {}, productRow(QStringLiteral("Milk 2L"))});
    Import();
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT BasedOnTemplateID FROM Documents WHERE Name='Milk'")),
              QStringList{QStringLiteral("-1")});
}

TEST_F(ProductFiles, AColumnAThatGoesOnAfterTheDescriptionsIsNamedAtTheEnd)
{
    // A row of one cell has text in column A and no description in AP. Row 3 is then the last
    // product, and the text in row 4 lies beyond it.
    Cells after(1, QStringLiteral("stray"));
    WriteText(InImport(QStringLiteral("p.txt")),
              {{QStringLiteral("PIF")}, {}, productRow(QStringLiteral("Milk 2L")), after});
    Import();
    // The stray text is only reported; the product above it stays imported.
    EXPECT_EQ(FoodNames(), QStringList{QStringLiteral("Milk")});
    EXPECT_EQ(boxes.Count(QStringLiteral("p.txt: column A goes on after row 3")), 1) << boxes.All().toStdString();
}

} // namespace
} // namespace product_files_become_document_rows
