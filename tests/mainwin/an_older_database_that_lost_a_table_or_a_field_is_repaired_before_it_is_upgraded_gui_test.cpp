// Databases of versions 12 and 18 with saved documents, each damaged as users'
// machines hand such files over (a table dropped, a letter of a column's name
// changed in a table's statement), opened as a user's run opens them: the
// file is checked against the tables and fields of its own version before the
// upgrade is offered, so that the damage is refused with the repair offered
// and nothing is written before the answer, never upgraded into a file that
// ends the program. An accepted repair makes the file whole at its own version
// and names what it made again; the upgrade then runs on the whole file, and
// the database opens again without a word.
#include "DatabaseAtStart.h"
#include "RepairReportCounts.h"

#include "nutrients/model/Nutrients.h"
#include "session/ProgramFileChecks.h"
#include "session/ProgramSchema.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace older_database_damaged_before_its_upgrade_test {
namespace {

using namespace MainWinTest::DatabaseAtStart;

const QString kUpgrade = QStringLiteral("Upgrade now?");

// A database of the version with four folders of saved documents, each with
// its food items, measures, grid columns and (where asked) goals, and the
// standard templates, made once for the run.
QString olderPath(int version, bool goals)
{
    static QTemporaryDir folder;
    const QString path =
        folder.filePath(QStringLiteral("Older%1%2.CXB").arg(version).arg(goals ? QStringLiteral("Goals") : QString()));
    if (QFile::exists(path))
        return path;
    ProgramDatabase::CreateFile(path, version);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::SampleContent content;
    content.folders = 4;
    content.documents = 12;
    content.foodsPerDocument = 4;
    ProgramDatabase::AddSampleContent(*db, version, content);
    ProgramDatabase::AddStandardTemplates(*db);
    for (int nutrient : goals ? QList<int>{112, 113, 201} : QList<int>{})
        db->Execute(QStringLiteral("INSERT INTO DocGoals (ID, Nutrient, MinGoal, MaxGoal) SELECT ID, %1, 1.5, 40 "
                                   "FROM Documents WHERE FolderId <> (SELECT TemplatesFolder FROM Properties)")
                        .arg(nutrient),
                    Variant());
    db->CloseDB();
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

struct Case {
    const char *name;
    int version;
    const char *dropped = nullptr;    // a table dropped
    QByteArray from = {}, to = {};    // or the text of a statement changed
    const char *madeAgain = "";       // the table the repair makes again
    std::string said = {};            // the repair's words of it
    bool goals = true;                // the documents have goals
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

void apply(const Case &c, const QString &path)
{
    if (c.dropped)
        DamagedFiles::execute(path, "DROP TABLE \"" + QByteArray(c.dropped) + '"');
    else
        DamagedFiles::changeStatement(path, c.from, c.to);
}

QStringList filesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class AnOlderDatabaseDamaged : public StartsInAFolder<std::tuple<Case, Answer>> {};

TEST_P(AnOlderDatabaseDamaged, IsOfferedForRepairBeforeItsUpgradeAndNeverEndsTheProgram)
{
    const auto &[c, answer] = GetParam();
    const QString original = olderPath(c.version, c.goals);
    QTemporaryDir twinFolder;
    const QString twin = twinFolder.filePath(QStringLiteral("Kitchen.CXB"));
    const QString path = folder_.filePath(QStringLiteral("Kitchen.CXB"));
    ASSERT_TRUE(QFile::copy(original, path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    apply(c, path);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok")) << "every page of the file is whole";
    ASSERT_TRUE(QFile::copy(path, twin));
    const QByteArray found = Digest(path);
    const QStringList beside = filesOf(folder_.path());

    bool asFoundAtTheOffer = false;
    StartUp run = Start(path, [&](const QString &box) {
        if (box.contains(kOffer)) {
            asFoundAtTheOffer = Digest(path) == found && filesOf(folder_.path()) == beside;
            return answer == Answer::Yes ? int(GlobalX::Msg::ResultYes) : int(GlobalX::Msg::ResultNo);
        }
        return box.contains(kUpgrade) ? int(GlobalX::Msg::ResultYes) : 0;
    });
    run.Close();
    ExpectNoEndReportOrWindow(run);
    const std::string said = run.Said();
    EXPECT_EQ(run.Count(kOffer), 1) << said;
    EXPECT_TRUE(asFoundAtTheOffer) << "nothing is written before the answer";

    if (answer == Answer::No) {
        EXPECT_FALSE(run.success) << said;
        EXPECT_EQ(run.Count(kUpgrade), 0) << said;
        EXPECT_EQ(run.Count(QStringLiteral("Unable to open ") + path + QStringLiteral(". Cannot open database '") +
                            path + QStringLiteral("'")),
                  1)
            << said;
        EXPECT_EQ(run.Count(QStringLiteral("(3049)")), 1) << said;
        EXPECT_EQ(run.boxes.size(), 2) << said;
        EXPECT_TRUE(Digest(path) == found) << "the file is byte for byte as it was found";
        EXPECT_EQ(filesOf(folder_.path()), beside) << "nothing is left beside it";
        return;
    }

    EXPECT_TRUE(run.success) << said;
    EXPECT_EQ(run.Count(kRepaired), 1) << said;
    EXPECT_EQ(run.Count(kLost + QLatin1Char(' ') + QString::fromStdString(c.said)), 1) << said;
    EXPECT_EQ(run.Count(kUpgrade), 1) << said;
    EXPECT_EQ(run.boxes.size(), 3) << said;
    const int repairAt = int(std::find_if(run.boxes.begin(), run.boxes.end(),
                                          [](const QString &b) { return b.contains(kRepaired); }) -
                             run.boxes.begin());
    const int upgradeAt = int(std::find_if(run.boxes.begin(), run.boxes.end(),
                                           [](const QString &b) { return b.contains(kUpgrade); }) -
                              run.boxes.begin());
    EXPECT_LT(repairAt, upgradeAt) << "the file is repaired at its own version, then upgraded: " << said;

    // The repair's backup is the file as found; the upgrade's, the file the
    // repair made at its own version.
    const QStringList repairBackups = Backups();
    ASSERT_EQ(repairBackups.size(), 1) << said;
    EXPECT_TRUE(Digest(folder_.filePath(repairBackups.first())) == found) << "the backup is the file as it was found";
    const QString upgradeBackup = folder_.filePath(QStringLiteral("KITCHEN_") +
                                                   QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
                                                   QStringLiteral(".CXBackup"));
    ASSERT_TRUE(QFileInfo::exists(upgradeBackup)) << filesOf(folder_.path()).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(filesOf(folder_.path()).size(), 3) << filesOf(folder_.path()).join(QLatin1Char(' ')).toStdString();

    // The same damage repaired by itself, at the file's own version: every
    // table of that version with every field of it and every row the file
    // held, but the table made again, which the report names and which holds
    // none but the program's own rows the report says were made again (the
    // standard templates' tabs or grid columns, the standard folders); the
    // upgrade started from just that.
    QString report;
    {
        std::vector<GlobalX::ComposedMessage> own;
        const GlobalX::MessagePresenter before = GlobalX::SetMessagePresenter(
            [&own](const GlobalX::ComposedMessage &box) { return own.push_back(box), box.DefaultResult(); });
        EXPECT_TRUE(MyDatabase::RepairDatabase(twin));
        GlobalX::SetMessagePresenter(before);
        ASSERT_EQ(own.size(), 1u);
        report = Flat(own.front().text);
        EXPECT_EQ(report.section(kLost, 1), run.boxes[repairAt].section(kLost, 1));
    }
    using namespace MainWinTest::RepairReportCounts;
    const QSet<QString> folders = FoldersMadeAgain(report);
    const QHash<QString, QSet<QString>> layouts = {
        {QStringLiteral("DocTabs"), LayoutsMadeAgain(report, twin, QStringLiteral("tabs"))},
        {QStringLiteral("DocFoodItemsGridCols"), LayoutsMadeAgain(report, twin, QStringLiteral("grid columns"))}};
    const DamagedFiles::Raw repaired(twin);
    for (const QString &table : ProgramSchema::TableNamesAt(c.version)) {
        const QStringList columns = repaired.Rows("SELECT name FROM pragma_table_info('" + table.toUtf8() + "')");
        for (const FieldSchema &f : ProgramSchema::Table(table)->At(c.version).fields)
            EXPECT_TRUE(columns.contains(f.name, Qt::CaseInsensitive))
                << table.toStdString() << " lacks " << f.name.toStdString();
        if (table == QLatin1String(c.madeAgain)) {
            for (const QString &row : TableRows(twin, table))
                EXPECT_TRUE(table == QStringLiteral("Folders") ? folders.contains(row.section(QLatin1Char('|'), 2, 2))
                                                               : layouts.value(table).contains(row.section(QLatin1Char('|'), 1, 1)))
                    << table.toStdString() << " holds a row no report line made: " << row.toStdString();
        } else
            EXPECT_EQ(TableRows(twin, table), TableRows(original, table)) << table.toStdString();
    }
    EXPECT_EQ(RowsOfACopy(upgradeBackup), RowsOfACopy(twin));

    // The upgraded file is whole at the current version and keeps every document.
    EXPECT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok"));
    {
        auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
        EXPECT_TRUE(ProgramSchema::Lacks(*db, ProgramSchema::CurrentVersion).isEmpty());
        EXPECT_EQ(ProgramSchema::StatedVersion(*db), ProgramSchema::CurrentVersion);
        db->CloseDB();
    }
    for (const char *table : {"Folders", "Documents", "DocFoods", "DocGoals", "DocTabs", "DocFoodItemsGridCols"}) {
        if (QLatin1String(table) == QLatin1String(c.madeAgain))
            continue;
        const QByteArray count = "SELECT count(*) FROM \"" + QByteArray(table) + '"';
        EXPECT_EQ(DamagedFiles::Raw(path).Rows(count), DamagedFiles::Raw(original).Rows(count)) << table;
    }

    const StartUp again = ExpectAQuietNextStart(path);
    EXPECT_EQ(again.ends, 0);
}

const char *const kNameRead = "Table Documents lacked the field Name of the program's schema: it has been made again "
                              "with the program's fields, its column Nbme read as Name.";
const char *const kGoalsIdRead = "Table DocGoals lacked the field ID of the program's schema: it has been made again "
                                 "with the program's fields, its column HD read as ID.";

Case nameRenamed(const char *name, int version)
{
    return Case{name, version, nullptr, "\"Icon\" INTEGER, \"Name\" VARCHAR", "\"Icon\" INTEGER, \"Nbme\" VARCHAR",
                "", kNameRead};
}

Case goalsIdRenamed(const char *name, int version)
{
    // No document has goals, so that the column's index, which still names
    // the old field, agrees with the table: SQLite's own check passes.
    return Case{name, version, nullptr, "\"DocGoals\" (\"ID\" INTEGER", "\"DocGoals\" (\"HD\" INTEGER", "",
                kGoalsIdRead, false};
}

Case dropped(const char *name, int version, const char *table)
{
    return Case{name, version, table, {}, {}, table,
                "Table " + std::string(table) + " was missing: it has been made again, empty."};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnOlderDatabaseDamaged,
    ::testing::Combine(::testing::Values(nameRenamed("v12_documents_name_renamed", 12),
                                         dropped("v12_doctabs_dropped", 12, "DocTabs"),
                                         dropped("v12_grid_columns_dropped", 12, "DocFoodItemsGridCols"),
                                         goalsIdRenamed("v12_goals_id_renamed", 12),
                                         nameRenamed("v18_documents_name_renamed", 18),
                                         dropped("v18_docgoals_dropped", 18, "DocGoals"),
                                         dropped("v18_folders_dropped", 18, "Folders"),
                                         goalsIdRenamed("v18_goals_id_renamed", 18)),
                       ::testing::Values(Answer::No, Answer::Yes)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Answer::Yes ? "_repaired" : "_declined");
    });

} // namespace
} // namespace older_database_damaged_before_its_upgrade_test
