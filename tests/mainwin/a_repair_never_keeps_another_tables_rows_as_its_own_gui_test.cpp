// A database with saved documents, and the shipped template, each with a page
// of one table written over a page of another (a write sent to the wrong
// place), opened as a user's run opens them: the grid columns' leaf over the
// tabs', with and without its index page; the tabs' leaf and index over the
// grid columns', and the tabs' leaf over the grid columns' with its own place
// lost; the data-source choices' leaf over the folders' and back; the
// grid columns' index page over both index pages of an empty table, and those
// pages cut out of the file with the page after them. Each is refused as
// damaged with the repair offered before anything is written, even where
// every index agrees with the rows read in its table's place, never an end of
// the program. An accepted repair keeps no row of another table as a table's
// own, names every table that lost or refused rows with its own counts and
// the table the refused rows are of, makes the standard folders again and a
// folder for every document whose folder was lost, and the standard
// templates' tabs and grid columns where they were lost, and leaves a file
// that opens again without a word.
#include "../dbdialogs/DamagedFiles.h"
#include "DatabaseAtStart.h"
#include "RepairReportCounts.h"

#include "nutrients/model/Nutrients.h"
#include "session/ProgramSchema.h"

#include <QDir>
#include <QTemporaryDir>

namespace another_tables_rows_test {
namespace {

using namespace MainWinTest::DatabaseAtStart;
using namespace MainWinTest::RepairReportCounts;

enum class Damage {
    ColumnsLeafOverTabs,            // the grid columns' leaf over the tabs' leaf
    ColumnsLeafAndIndexOverTabs,    // and the grid columns' index page over the tabs' index page
    TabsLeafAndIndexOverColumns,    // the tabs' leaf and index page over the grid columns'
    TabsLeafMovedOverColumns,       // the tabs' leaf over the grid columns', and lost from its own place
    SourcesLeafOverFolders,         // the data-source choices' leaf over the folders' leaf
    FoldersLeafOverSources,         // the folders' leaf over the data-source choices' leaf
    ColumnsIndexOverMeasuresIndexes, // the grid columns' index page over both of the measures' index pages
    MeasuresIndexesAndColumnsCut,   // the measures' two index pages and the grid columns' leaf cut out
};

// The only leaf of a table or index of the file.
int leafOf(const QString &path, const QString &name)
{
    const QList<int> pages = DamagedFiles::Raw(path).Pages(name, "leaf");
    EXPECT_EQ(pages.size(), 1) << name.toStdString();
    return pages.value(0);
}

void apply(Damage damage, const QString &path)
{
    const QString columns = QStringLiteral("DocFoodItemsGridCols");
    const QString tabs = QStringLiteral("DocTabs");
    auto over = [&path](const QString &from, const QString &to) {
        const int source = leafOf(path, from), target = leafOf(path, to);
        ASSERT_GT(source, 1);
        ASSERT_GT(target, 1);
        DamagedFiles::copyPage(path, source, target);
    };
    switch (damage) {
    case Damage::ColumnsLeafOverTabs:
        over(columns, tabs);
        return;
    case Damage::ColumnsLeafAndIndexOverTabs:
        over(columns + QStringLiteral("$Id"), tabs + QStringLiteral("$ID"));
        over(columns, tabs);
        return;
    case Damage::TabsLeafAndIndexOverColumns:
        over(tabs + QStringLiteral("$ID"), columns + QStringLiteral("$Id"));
        over(tabs, columns);
        return;
    case Damage::TabsLeafMovedOverColumns: {
        const int own = leafOf(path, tabs);
        over(tabs, columns);
        DamagedFiles::scramblePage(path, own);
        return;
    }
    case Damage::SourcesLeafOverFolders:
        over(QStringLiteral("SelectFromDataSources"), QStringLiteral("Folders"));
        return;
    case Damage::FoldersLeafOverSources:
        over(QStringLiteral("Folders"), QStringLiteral("SelectFromDataSources"));
        return;
    case Damage::ColumnsIndexOverMeasuresIndexes:
        over(columns + QStringLiteral("$Id"), QStringLiteral("DocMeasures$PrimaryKey"));
        over(columns + QStringLiteral("$Id"), QStringLiteral("DocMeasures$Measures"));
        return;
    case Damage::MeasuresIndexesAndColumnsCut: {
        const int first = leafOf(path, QStringLiteral("DocMeasures$PrimaryKey"));
        ASSERT_EQ(leafOf(path, QStringLiteral("DocMeasures$Measures")), first + 1);
        ASSERT_EQ(leafOf(path, columns), first + 2);
        DamagedFiles::cutOut(path, first, 3);
        return;
    }
    }
}

struct Case {
    const char *name;
    Fixture base;
    Damage damage;
    Answer answer;
    QStringList said;         // lines of the repair's report
    const char *unsaid = "";  // words no line of it holds
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

class AnotherTablesPage : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { CurrentNutrients.reset(); }
    void TearDown() override { CurrentNutrients.reset(); }

    QTemporaryDir folder_;
};

TEST_P(AnotherTablesPage, IsOfferedForRepairAndNoTableKeepsAnothersRows)
{
    const Case &c = GetParam();
    const QString original = FixturePath(c.base);
    const QString path = folder_.filePath(QStringLiteral("Kitchen.CXB"));
    CopyFixture(c.base, path);
    apply(c.damage, path);
    const QByteArray found = Digest(path);
    // The same damage repaired by itself, to hold the repair's words and rows
    // against the file before any open of the program has written to it.
    const QString twin = folder_.filePath(QStringLiteral("Twin.CXB"));
    ASSERT_TRUE(QFile::copy(path, twin));

    StartUp run = Start(path, AnswerTheOffer(c.answer));
    run.Close();
    ExpectNoEndReportOrWindow(run);
    const std::string said = run.Said();
    EXPECT_EQ(run.Count(kOffer), 1) << said;

    const QStringList backups = QDir(folder_.path()).entryList({QStringLiteral("Kitchen_backup*.CXB")}, QDir::Files);
    if (c.answer == Answer::No) {
        EXPECT_FALSE(run.success) << said;
        EXPECT_EQ(run.boxes.size(), 2) << said;
        EXPECT_EQ(run.Count(QStringLiteral("(3049)")), 1) << said;
        EXPECT_TRUE(Digest(path) == found) << "the file is byte for byte as it was found";
        EXPECT_TRUE(backups.isEmpty());
        return;
    }
    EXPECT_TRUE(run.success) << said;
    EXPECT_EQ(run.boxes.size(), 2) << said;
    EXPECT_EQ(run.Count(kRepaired), 1) << said;
    EXPECT_EQ(run.Count(kLost), c.said.isEmpty() ? 0 : 1) << said;
    for (const QString &line : c.said)
        EXPECT_EQ(run.Count(line), 1) << line.toStdString() << "\n" << said;
    if (*c.unsaid) {
        EXPECT_EQ(run.Count(QString::fromUtf8(c.unsaid)), 0) << said;
    }
    ASSERT_EQ(backups.size(), 1) << said;
    EXPECT_TRUE(Digest(folder_.filePath(backups.first())) == found) << "the backup is the file as it was found";
    EXPECT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok"));
    // No document is left in a folder the file does not hold.
    EXPECT_EQ(DamagedFiles::Raw(path).Rows("SELECT DISTINCT FolderId FROM Documents NOT INDEXED WHERE FolderId NOT IN "
                                           "(SELECT ID FROM Folders NOT INDEXED)"),
              QStringList())
        << said;

    ExpectRepairedAlikeAndLaterOpenedQuietly(run, path, twin, original);
}

constexpr Fixture D = Fixture::Documents;
constexpr Fixture T = Fixture::Template;

const QString kColumnsInTabs = QStringLiteral("Table DocTabs: 64 rows read from its pages are not its own: they are "
                                              "rows of table DocFoodItemsGridCols, which holds them too.");
const QString kTabsMadeAgain = QStringLiteral("The tabs of the templates Food Record, Recipe, Food and Ingredient were "
                                              "missing: the standard tabs have been made again.");
const QString kColumnsMadeAgain = QStringLiteral("The grid columns of the templates Food Record, Recipe, Food and "
                                                 "Ingredient were missing: the standard grid columns have been made "
                                                 "again.");

INSTANTIATE_TEST_SUITE_P(
    Cases, AnotherTablesPage,
    ::testing::Values(
        Case{"columns_leaf_over_tabs_declined", D, Damage::ColumnsLeafOverTabs, Answer::No, {}},
        Case{"columns_leaf_over_tabs_repaired", D, Damage::ColumnsLeafOverTabs, Answer::Yes,
             {QStringLiteral("Table DocTabs: 0 rows kept, 36 could not be read."), kColumnsInTabs, kTabsMadeAgain}},
        Case{"columns_leaf_and_index_over_tabs_declined", D, Damage::ColumnsLeafAndIndexOverTabs, Answer::No, {}},
        Case{"columns_leaf_and_index_over_tabs_repaired", D, Damage::ColumnsLeafAndIndexOverTabs, Answer::Yes,
             {QStringLiteral("Table DocTabs: 0 rows kept; the rows on its damaged pages could not be read."),
              kColumnsInTabs, kTabsMadeAgain},
             "Table DocTabs: 0 rows kept, 64"},
        Case{"tabs_leaf_and_index_over_columns_declined", D, Damage::TabsLeafAndIndexOverColumns, Answer::No, {}},
        Case{"tabs_leaf_and_index_over_columns_repaired", D, Damage::TabsLeafAndIndexOverColumns, Answer::Yes,
             {QStringLiteral("Table DocFoodItemsGridCols: 0 rows kept; the rows on its damaged pages could not be "
                             "read."),
              QStringLiteral("Table DocFoodItemsGridCols: 36 rows read from its pages are not its own: they are rows "
                             "of table DocTabs, which holds them too."),
              kColumnsMadeAgain}},
        // The tabs that no tree holds any more are not taken for another
        // table's by their fit alone: they are named, and in the backup.
        Case{"tabs_leaf_moved_over_columns_declined", D, Damage::TabsLeafMovedOverColumns, Answer::No, {}},
        Case{"tabs_leaf_moved_over_columns_repaired", D, Damage::TabsLeafMovedOverColumns, Answer::Yes,
             {QStringLiteral("Table DocFoodItemsGridCols: 0 rows kept, 64 could not be read."),
              QStringLiteral("Table DocFoodItemsGridCols: 36 rows read from its pages are not its own: they fit "
                             "table DocTabs, which does not hold them."),
              QStringLiteral("Table DocTabs: 0 rows kept, 36 could not be read."), kTabsMadeAgain, kColumnsMadeAgain}},
        Case{"sources_leaf_over_folders_declined", D, Damage::SourcesLeafOverFolders, Answer::No, {}},
        Case{"sources_leaf_over_folders_repaired", D, Damage::SourcesLeafOverFolders, Answer::Yes,
             {QStringLiteral("Table Folders: 0 rows kept, 11 could not be read."),
              QStringLiteral("Table Folders: 1 row read from its pages is not its own: it is a row of table "
                             "SelectFromDataSources, which holds it too."),
              QStringLiteral("Folders that documents are in were missing: the standard folders Templates, Deleted "
                             "Items, My Documents, Food Records, Recipes, Foods and Ingredients have been made "
                             "again, and the other folders that held documents have been made again without their "
                             "names, as Folder 10, Folder 27, Folder 44 and Folder 61.")}},
        Case{"folders_leaf_over_sources_declined", D, Damage::FoldersLeafOverSources, Answer::No, {}},
        Case{"folders_leaf_over_sources_repaired", D, Damage::FoldersLeafOverSources, Answer::Yes,
             {QStringLiteral("Table SelectFromDataSources: 0 rows kept, 1 could not be read."),
              QStringLiteral("Table SelectFromDataSources: 11 rows read from its pages are not its own: they are "
                             "rows of table Folders, which holds them too.")}},
        // The measures' table held no row, and lost none: the indexes that
        // say 28 are the grid columns'.
        Case{"columns_index_over_measures_indexes_declined", T, Damage::ColumnsIndexOverMeasuresIndexes, Answer::No,
             {}},
        Case{"columns_index_over_measures_indexes_repaired", T, Damage::ColumnsIndexOverMeasuresIndexes, Answer::Yes,
             {}, "DocMeasures"},
        Case{"measures_indexes_and_columns_cut_declined", T, Damage::MeasuresIndexesAndColumnsCut, Answer::No, {}},
        Case{"measures_indexes_and_columns_cut_repaired", T, Damage::MeasuresIndexesAndColumnsCut, Answer::Yes,
             {QStringLiteral("Table DocFoodItemsGridCols: 0 rows kept"), kTabsMadeAgain, kColumnsMadeAgain},
             "Table DocMeasures"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace another_tables_rows_test
