// Copies of the shipped template and of a database with saved documents, each
// damaged as users' machines hand such files over, opened as a user's run opens
// them (the main window's start-up, the message boxes answered): a letter of a
// column's name changed in a table's statement, with every page whole or with
// an index still naming the old column; a narrower table's page read in place
// of a table's own; the pages of a table and its index cut out of the file.
// Each is refused as damaged with the repair offered before anything is
// written, never an end of the program. An accepted repair makes each table
// with the program's fields and its rows where they can be carried across,
// keeps no row that lacks a field the program fills in every row, names every
// table that lost rows with what it held against what it kept, and leaves a
// file that opens again without a word.
#include "../dbdialogs/DamagedFiles.h"
#include "DatabaseAtStart.h"
#include "RepairReportCounts.h"

#include "nutrients/model/Nutrients.h"
#include "session/ProgramSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace renamed_column_at_start_test {
namespace {

using namespace MainWinTest::DatabaseAtStart;
using namespace MainWinTest::RepairReportCounts;

enum class Base { Template, Documents, Labelled };

// The database with saved documents whose labels each list 18 nutrients: a
// table of two whole numbers a row, beside the documents' grid columns.
QString labelledPath()
{
    const QString documents = FixturePath(Fixture::Documents);
    const QString path = QFileInfo(documents).dir().filePath(QStringLiteral("OpenedLabelled.CXB"));
    if (QFile::exists(path))
        return path;
    QFile::copy(documents, path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        for (int nutrient = 17; nutrient <= 34; ++nutrient)
            db->Execute(QStringLiteral("INSERT INTO DocNutLabelDefs (DocID, NutID) SELECT ID, %1 FROM Documents "
                                       "WHERE FolderId <> (SELECT TemplatesFolder FROM Properties)")
                            .arg(nutrient),
                        Variant());
        db->CloseDB();
    }
    DBClass session;
    session.OpenDB2(path);
    session.CloseDB();
    return path;
}

QString basePath(Base base)
{
    switch (base) {
    case Base::Template:
        return FixturePath(Fixture::Template);
    case Base::Documents:
        return FixturePath(Fixture::Documents);
    case Base::Labelled:
        return labelledPath();
    }
    return {};
}

enum class Damage {
    ColumnRenamed,          // DocGoals' first column "ID" read as "HD" in its statement
    IndexedColumnRenamed,   // DocFoodItemsGridCols' "Id" read as "Hd", its index still naming "Id"
    NarrowLeafOverColumns,  // a leaf of the documents' label nutrients over the grid columns' leaf
    SourcesPagesCut,        // the pages of SelectFromDataSources, its index and the page after cut out
};

void apply(Damage damage, const QString &path)
{
    switch (damage) {
    case Damage::ColumnRenamed:
        DamagedFiles::changeStatement(path, "\"DocGoals\" (\"ID\" INTEGER", "\"DocGoals\" (\"HD\" INTEGER");
        return;
    case Damage::IndexedColumnRenamed:
        DamagedFiles::changeStatement(path, "\"DocFoodItemsGridCols\" (\"Id\" INTEGER", "\"DocFoodItemsGridCols\" (\"Hd\" INTEGER");
        return;
    case Damage::NarrowLeafOverColumns: {
        int from = 0, over = 0;
        {
            const DamagedFiles::Raw raw(path);
            from = raw.Pages(QStringLiteral("DocNutLabelDefs"), "leaf").value(0);
            over = raw.Pages(QStringLiteral("DocFoodItemsGridCols"), "leaf").value(0);
        }
        ASSERT_GT(from, 0);
        ASSERT_GT(over, 0);
        DamagedFiles::copyPage(path, from, over);
        return;
    }
    case Damage::SourcesPagesCut: {
        QList<int> table, index;
        {
            const DamagedFiles::Raw raw(path);
            table = raw.Pages(QStringLiteral("SelectFromDataSources"), "leaf");
            index = raw.Pages(QStringLiteral("SelectFromDataSources$PrimaryKey"), "leaf");
        }
        ASSERT_EQ(table.size(), 1);
        ASSERT_EQ(index, QList<int>{table.first() + 1}) << "the index's page follows the table's";
        DamagedFiles::cutOut(path, table.first(), 3);
        return;
    }
    }
}

struct Case {
    const char *name;
    Base base;
    Damage damage;
    Answer answer;
    const char *said = ""; // words of the repair's report
    bool sound = false;    // every page whole and SQLite's own check passes
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

class RenamedOrLost : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { CurrentNutrients.reset(); }
    void TearDown() override { CurrentNutrients.reset(); }

    QTemporaryDir folder_;
};

TEST_P(RenamedOrLost, IsOfferedForRepairAndNeverEndsTheProgram)
{
    const Case &c = GetParam();
    const QString original = basePath(c.base);
    const QString path = folder_.filePath(QStringLiteral("Kitchen.CXB"));
    ASSERT_TRUE(QFile::copy(original, path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    apply(c.damage, path);
    EXPECT_EQ(DamagedFiles::integrity(path) == QStringLiteral("ok"), c.sound) << DamagedFiles::integrity(path).left(200).toStdString();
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
        EXPECT_EQ(run.Count(QStringLiteral("Unable to open ") + path + QStringLiteral(". Cannot open database '") +
                            path + QStringLiteral("'")),
                  1)
            << said;
        EXPECT_EQ(run.Count(QStringLiteral("(3049)")), 1) << said;
        EXPECT_TRUE(Digest(path) == found) << "the file is byte for byte as it was found";
        EXPECT_TRUE(backups.isEmpty());
        return;
    }
    EXPECT_TRUE(run.success) << said;
    EXPECT_EQ(run.boxes.size(), 2) << said;
    EXPECT_EQ(run.Count(kRepaired), 1) << said;
    EXPECT_EQ(run.Count(kLost), 1) << said;
    EXPECT_EQ(run.Count(QString::fromUtf8(c.said)), 1) << said;
    ASSERT_EQ(backups.size(), 1) << said;
    EXPECT_TRUE(Digest(folder_.filePath(backups.first())) == found) << "the backup is the file as it was found";
    EXPECT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok"));

    ExpectRepairedAlikeAndLaterOpenedQuietly(run, path, twin, original);
}

constexpr Base T = Base::Template;
constexpr Base D = Base::Documents;
constexpr Base L = Base::Labelled;

const char *const kGoalsRenamed = "Table DocGoals lacked the field ID of the program's schema: it has been made again "
                                  "with the program's fields, its column HD read as ID.";
const char *const kColumnsRenamed = "Table DocFoodItemsGridCols lacked the field Id of the program's schema: it has "
                                    "been made again with the program's fields, its column Hd read as Id.";

INSTANTIATE_TEST_SUITE_P(
    Cases, RenamedOrLost,
    ::testing::Values(
        Case{"template_column_renamed_declined", T, Damage::ColumnRenamed, Answer::No, "", true},
        Case{"template_column_renamed_repaired", T, Damage::ColumnRenamed, Answer::Yes, kGoalsRenamed, true},
        Case{"documents_column_renamed_declined", D, Damage::ColumnRenamed, Answer::No, "", true},
        Case{"documents_column_renamed_repaired", D, Damage::ColumnRenamed, Answer::Yes, kGoalsRenamed, true},
        Case{"template_indexed_column_renamed_declined", T, Damage::IndexedColumnRenamed, Answer::No},
        Case{"template_indexed_column_renamed_repaired", T, Damage::IndexedColumnRenamed, Answer::Yes,
             kColumnsRenamed},
        Case{"documents_indexed_column_renamed_repaired", D, Damage::IndexedColumnRenamed, Answer::Yes,
             kColumnsRenamed},
        Case{"documents_narrow_leaf_over_grid_columns_declined", L, Damage::NarrowLeafOverColumns, Answer::No},
        Case{"documents_narrow_leaf_over_grid_columns_repaired", L, Damage::NarrowLeafOverColumns, Answer::Yes,
             "Table DocFoodItemsGridCols: 0 rows kept, 64 could not be read."},
        Case{"documents_sources_pages_cut_declined", D, Damage::SourcesPagesCut, Answer::No},
        Case{"documents_sources_pages_cut_repaired", D, Damage::SourcesPagesCut, Answer::Yes,
             "Table SelectFromDataSources: 0 rows kept; pages were cut out of the file before or among its own, so "
             "it may have held rows that could not be read."}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace renamed_column_at_start_test
