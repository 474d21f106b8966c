// A database of every older version, made by code from the schema declaration
// with the variants older files come in, upgrades to version 19 when the user
// agrees, ends with the tables and fields of a new version-19 database, keeps
// its rows, and leaves a byte-identical backup and no working file.
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

#include <QDate>
#include <QRegularExpression>

using namespace SessionTest;

namespace {

// One run of the test below. The version and label together make up the name of the test, so no
// two cases may share both: version 3 occurs twice, once as "plain" and once as "DescriptionA".
struct UpgradeCase {
    int version;
    ProgramDatabase::Variants variants;
    const char *label;
};

// Readable in the test list and in failures.
void PrintTo(const UpgradeCase &c, std::ostream *os)
{
    *os << "version " << c.version << ", " << c.label;
}

// Gives 22 cases: versions 1 to 18 in their plain form, then four with the variants that older
// files can have.
std::vector<UpgradeCase> cases()
{
    std::vector<UpgradeCase> all;
    // The current version is left out, because a database that has it is not upgraded and would
    // get no question and no backup.
    for (int v = 1; v < ProgramSchema::CurrentVersion; ++v)
        all.push_back({v, {}, "plain"});
    ProgramDatabase::Variants descriptionA;
    descriptionA.descriptionA = true;
    all.push_back({3, descriptionA, "DescriptionA"});
    ProgramDatabase::Variants partly;
    // The file says version 4 but already has part of version 5, so the steps must cope with
    // things that are there before their time.
    partly.partlyVersion5 = true;
    partly.descriptionA = true;
    all.push_back({4, partly, "partly version 5"});
    ProgramDatabase::Variants older5;
    older5.preparationInstructionsMemo = true;
    older5.olderLabelProperties = true;
    all.push_back({5, older5, "memo instructions, older label options"});
    ProgramDatabase::Variants history;
    history.documentHistoryTable = true;
    all.push_back({8, history, "DocumentHistory"});
    return all;
}

// The fixture is empty: it only gives the test its parameter, and each case builds its own folder
// and database.
class UpgradeReachesTheCurrentSchema : public ::testing::TestWithParam<UpgradeCase> {};

} // namespace

TEST_P(UpgradeReachesTheCurrentSchema, HasTheNewShapeAndKeepsItsRows)
{
    const UpgradeCase c = GetParam();
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Older.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 12;
    MakeDatabase(path, c.version, content, c.variants);
    // Taken before the reads below, which open the same file. The backup is compared with this
    // digest at the end, so those reads must not change a byte either.
    const QByteArray before = Digest(path);
    // The lists before and after the upgrade are read with the same ORDER BY, because a table made
    // anew may store its rows in another order.
    const QStringList idsBefore = Column(path, QStringLiteral("SELECT ID FROM Documents ORDER BY ID"), QStringLiteral("ID"));
    const QStringList foldersBefore = Column(path, QStringLiteral("SELECT ID FROM Folders ORDER BY ID"), QStringLiteral("ID"));
    const QStringList qtyBefore =
        Column(path, QStringLiteral("SELECT Qty FROM DocFoods ORDER BY Id, SeqNo"), QStringLiteral("Qty"));
    const QStringList measuresBefore =
        Column(path, QStringLiteral("SELECT Measure FROM DocMeasures ORDER BY Id, Measure"), QStringLiteral("Measure"));

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("was created using an earlier version of Cibolux")), 1) << boxes.All().toStdString();
    EXPECT_EQ(session.DBVersion(*session.DB()), ProgramSchema::CurrentVersion);

    // The shape is read from the upgraded file and compared with the declaration, not with a list
    // kept here, so a new field in the declaration is checked without a change to this test. An
    // empty result means no difference; otherwise the differences are printed one to a line.
    const QStringList diff = ProgramSchema::CompareShapes(ProgramSchema::DeclaredShape(ProgramSchema::CurrentVersion),
                                                          ProgramSchema::ShapeOf(*session.DB()));
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();

    MyDatabase &db = *session.DB();
    EXPECT_EQ(Column(db, QStringLiteral("SELECT ID FROM Documents ORDER BY ID"), QStringLiteral("ID")), idsBefore);
    EXPECT_EQ(Column(db, QStringLiteral("SELECT ID FROM Folders ORDER BY ID"), QStringLiteral("ID")), foldersBefore);
    EXPECT_EQ(Column(db, QStringLiteral("SELECT Qty FROM DocFoods ORDER BY Id, SeqNo"), QStringLiteral("Qty")), qtyBefore);
    EXPECT_EQ(Column(db, QStringLiteral("SELECT Measure FROM DocMeasures ORDER BY Id, Measure"), QStringLiteral("Measure")),
              measuresBefore);
    // One history row per document, each with the document's version.
    EXPECT_EQ(Column(db,
                     QStringLiteral("SELECT Count(*) AS N FROM Documents AS d WHERE (SELECT Count(*) FROM DocHistory AS h "
                                    "WHERE h.DocID=d.ID AND h.VersionGUID=d.VersionGUID)=1"),
                     QStringLiteral("N")),
              QStringList{QString::number(idsBefore.size())});
    // In SQL a null equals nothing, so a document without a version would already fail the count
    // above; this check tells that cause apart from a missing history row.
    EXPECT_EQ(Column(db, QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE VersionGUID IS NULL"), QStringLiteral("N")),
              QStringList{QStringLiteral("0")});
    // Version and TemplateRanking must hold a value in every row that comes from version 1, not
    // merely exist as fields.
    if (c.version == 1) {
        EXPECT_EQ(Column(db, QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE Version IS NULL OR TemplateRanking IS NULL"),
                         QStringLiteral("N")),
                  QStringList{QStringLiteral("0")});
    }
    // Applies to the DescriptionA case and to the partly version 5 case, which sets this variant
    // too. The sample text of document 1 has to turn up in IListName.
    if (c.variants.descriptionA) {
        EXPECT_EQ(Column(db, QStringLiteral("SELECT IListName FROM Documents WHERE ID=") +
                                 QString::number(ProgramDatabase::SampleDocumentId(1)),
                         QStringLiteral("IListName")),
                  QStringList{QStringLiteral("Ingredient list name 1")});
    }
    // The session has to let go of the file before the folder is listed, so that only what stays
    // behind for the user is counted.
    session.CloseDB();

    const QString backup = folder.Path(QStringLiteral("OLDER_") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
                                       QStringLiteral(".CXBackup"));
    EXPECT_EQ(Digest(backup), before) << folder.Files().join(QLatin1Char(' ')).toStdString();
    // Exactly two files, in the order of their character codes: "OLDER_" comes before "Older"
    // because a capital L sorts before a small one.
    EXPECT_EQ(folder.Files(), (QStringList{QFileInfo(backup).fileName(), QStringLiteral("Older.CXB")}));
}

INSTANTIATE_TEST_SUITE_P(EveryOlderVersion, UpgradeReachesTheCurrentSchema, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<UpgradeCase> &info) {
                             QString name = QStringLiteral("Version%1_%2").arg(info.param.version).arg(QString::fromLatin1(info.param.label));
                             // GoogleTest accepts only letters, digits and underscores here. Each
                             // other character becomes one underscore, so "memo instructions,
                             // older label options" gives
                             // Version5_memo_instructions__older_label_options, with two for the
                             // comma and the space.
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return name.toStdString();
                         });
