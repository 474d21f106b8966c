// A repaired database that holds neither its start-up template nor another
// template to choose would end the program at every start: the repair makes
// the standard templates again, says so, and fits them to what it kept (the
// templates folder made again where it went too, the folders of the
// templates' names reused, ids that no kept row names, the new Food Record the
// start-up template), every kept row as it was. Where a template survives,
// nothing is added.
#include "DamagedFiles.h"
#include "RowsOnceOpened.h"
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

#include <algorithm>

namespace a_repair_that_leaves_no_template_test {
namespace {

using namespace SessionTest;
using namespace DamagedFiles;

const QString kRepairedBox = QStringLiteral("A backup copy of your database file has been created.");
const QString kMadeAgain = QStringLiteral("The document templates were missing: the standard templates Food Record, "
                                          "Recipe, Food and Ingredient have been made again");
const QStringList kTemplateNames = {QStringLiteral("Food Record"), QStringLiteral("Recipe"), QStringLiteral("Food"),
                                    QStringLiteral("Ingredient")};

struct Case {
    const char *name;
    const char *templatesLost; // ids of the template documents the damage took
    bool templatesFolderLost;
    bool madeAgain;
    bool templatesFolderUnnamed = false; // the settings record names no templates folder
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

// A database with saved documents and the standard templates, of which some
// are gone as damage leaves them: the documents' rows without their tabs and
// columns. What else stands in the way of the ids the standard templates ship
// with: the folder Food Records gone, the folder Foods (6) renamed to a
// folder of the user's, and a document of the user's under id 11.
QString withTemplatesLost(const Folder &folder, const Case &c)
{
    const QString path = folder.Path(QStringLiteral("Study.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 6;
    MakeDatabaseWithTemplates(path, ProgramSchema::CurrentVersion, content);
    const QString lost = QString::fromLatin1(c.templatesLost);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(QStringLiteral("DELETE FROM Documents WHERE ID IN (%1)").arg(lost));
    db->Execute(QStringLiteral("DELETE FROM Folders WHERE ID=4"));
    db->Execute(QStringLiteral("UPDATE Folders SET Name='Soups' WHERE ID=6"));
    if (lost.contains(QStringLiteral("11")))
        db->Execute(
            QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType) VALUES (11, 3, 'Pumpkin soup', 1)"));
    if (c.templatesFolderLost)
        db->Execute(QStringLiteral("DELETE FROM Folders WHERE ID=1"));
    if (c.templatesFolderUnnamed)
        db->Execute(QStringLiteral("UPDATE Properties SET TemplatesFolder=Null"));
    db->CloseDB();
    return path;
}

// The rows of every table once a session has opened and closed the file, in order.
QStringList sortedRowsOnceOpened(const QString &path)
{
    QStringList rows = RowsOnceOpened(path);
    rows.sort();
    return rows;
}

// The rows of one list not in the other, each as often as it is over.
QStringList beyond(const QStringList &rows, QStringList other)
{
    QStringList over;
    for (const QString &row : rows)
        if (!other.removeOne(row))
            over << row;
    return over;
}

int ofTable(const QStringList &rows, const char *table)
{
    const QString prefix = QString::fromLatin1(table) + QLatin1Char(':');
    return int(std::count_if(rows.begin(), rows.end(), [&](const QString &row) { return row.startsWith(prefix); }));
}

class ARepairedDatabase : public ::testing::TestWithParam<Case> {};

TEST_P(ARepairedDatabase, GetsTheStandardTemplatesAgainUnderFreeIdsOnlyWhereNoneIsLeft)
{
    const Case &c = GetParam();
    Folder folder;
    const QString path = withTemplatesLost(folder, c);
    const QString twin = folder.Path(QStringLiteral("Twin.CXB"));
    ASSERT_TRUE(QFile::copy(path, twin));
    const QStringList idsHeld = Raw(path).Rows("SELECT ID FROM Folders UNION SELECT ID FROM Documents UNION "
                                               "SELECT ID FROM DocTabs UNION SELECT Id FROM DocFoodItemsGridCols");
    // An index overwritten, so that the open offers the repair and it keeps every row.
    const QList<int> index = Raw(path).Pages(QStringLiteral("Documents$FolderId"), "leaf");
    ASSERT_FALSE(index.isEmpty());
    scramblePage(path, index.first());
    const QStringList kept = sortedRowsOnceOpened(twin);

    {
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path);
        ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
        EXPECT_EQ(boxes.Count(kRepairedBox), 1) << boxes.All().toStdString();
        EXPECT_EQ(boxes.Count(kMadeAgain), c.madeAgain ? 1 : 0) << boxes.All().toStdString();
        EXPECT_EQ(boxes.Count(QStringLiteral("have been made again, in a new folder Templates.")),
                  c.madeAgain && c.templatesFolderLost ? 1 : 0)
            << boxes.All().toStdString();
        // What the main window's start-up asks of the database: its start-up
        // template, else another the user can choose in its properties.
        EXPECT_TRUE(session.DocExists(session.StartUpTemplateID()) || !session.GetTemplates(-1).IsEmpty());
        if (c.madeAgain) {
            const KeyedCollection<QString> offered = session.GetTemplates(-1);
            QStringList names;
            for (int i = 0; i < offered.Count(); ++i)
                names << offered.At(i);
            EXPECT_EQ(names, kTemplateNames);
            EXPECT_EQ(session.DocName(session.StartUpTemplateID()), QStringLiteral("Food Record"));
        }
        session.CloseDB();
    }
    EXPECT_EQ(integrity(path), QStringLiteral("ok"));

    const QStringList repaired = sortedRowsOnceOpened(path);
    if (!c.madeAgain) {
        EXPECT_EQ(repaired, kept);
        return;
    }
    // Every kept row as it was, but the settings record, which names the new
    // start-up template; what is new is the templates, their tabs and
    // columns, and the folders the file no longer had.
    const QStringList gone = beyond(kept, repaired);
    const QStringList added = beyond(repaired, kept);
    EXPECT_EQ(gone.size(), 1) << gone.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ofTable(gone, "Properties"), 1) << gone.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ofTable(added, "Properties"), 1);
    EXPECT_EQ(ofTable(added, "Documents"), 4);
    EXPECT_EQ(ofTable(added, "DocTabs"), 4 * 9);
    EXPECT_EQ(ofTable(added, "DocFoodItemsGridCols"), 4 * 7);
    EXPECT_EQ(ofTable(added, "Folders"), c.templatesFolderLost ? 3 : 2);
    EXPECT_EQ(added.size(), 1 + 4 + 4 * 9 + 4 * 7 + (c.templatesFolderLost ? 3 : 2))
        << added.join(QLatin1Char('\n')).toStdString();

    const Raw after(path);
    // The templates folder is the one the settings record names, made again
    // under that id where it was lost; where it names none, the folder of
    // that name, or a new one under an id that is free.
    const QStringList templatesFolder =
        after.Rows("SELECT F.ID || ' ' || F.Name FROM Folders F, Properties P WHERE F.ID=P.TemplatesFolder");
    ASSERT_EQ(templatesFolder.size(), 1);
    EXPECT_EQ(templatesFolder.first().section(QLatin1Char(' '), 1), QStringLiteral("Templates"));
    if (c.templatesFolderLost && c.templatesFolderUnnamed) {
        EXPECT_FALSE(idsHeld.contains(templatesFolder.first().section(QLatin1Char(' '), 0, 0)));
    } else {
        EXPECT_EQ(templatesFolder.first(), QStringLiteral("1 Templates"));
    }
    const QStringList templates =
        after.Rows("SELECT ID FROM Documents WHERE FolderId=(SELECT TemplatesFolder FROM Properties) AND Name IN "
                   "('Food Record', 'Recipe', 'Food', 'Ingredient') ORDER BY TemplateRanking");
    ASSERT_EQ(templates.size(), 4);
    EXPECT_EQ(after.Rows("SELECT StartUpTemplateID FROM Properties"), QStringList{templates.first()});
    for (const QString &id : templates)
        EXPECT_FALSE(idsHeld.contains(id)) << "template " << id.toStdString() << " takes an id the file held";
    for (const char *name : {"Food Records", "Recipes", "Foods", "Ingredients"})
        EXPECT_EQ(after.Page("SELECT count(*) FROM Folders WHERE Name='" + QByteArray(name) + "'"), 1) << name;
    for (const QString &id : after.Rows("SELECT ID FROM Folders WHERE Name IN ('Food Records', 'Foods')"))
        EXPECT_FALSE(idsHeld.contains(id)) << "folder " << id.toStdString() << " takes an id the file held";
    // The reused folders kept their ids.
    EXPECT_EQ(after.Rows("SELECT ID FROM Folders WHERE Name IN ('Recipes', 'Ingredients') ORDER BY ID"),
              (QStringList{QStringLiteral("5"), QStringLiteral("7")}));

    // The repaired file opens again without a word.
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    session.CloseDB();
}

INSTANTIATE_TEST_SUITE_P(
    , ARepairedDatabase,
    ::testing::Values(Case{"EveryTemplateLost", "10, 11, 12, 13", false, true},
                      Case{"EveryTemplateLostWithTheirFolder", "10, 11, 12, 13", true, true},
                      Case{"EveryTemplateLostAndNoFolderNamedForThem", "10, 11, 12, 13", false, true, true},
                      Case{"EveryTemplateLostWithTheirFolderAndItsName", "10, 11, 12, 13", true, true, true},
                      Case{"TheStartUpTemplateKept", "11, 12, 13", false, false},
                      Case{"AnotherTemplateToChooseKept", "10, 12, 13", false, false}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
} // namespace a_repair_that_leaves_no_template_test
