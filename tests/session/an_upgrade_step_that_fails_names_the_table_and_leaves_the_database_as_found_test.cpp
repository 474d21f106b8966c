// An older database whose every table and field of its own version is whole
// but which holds something an upgrade step cannot get past (a field of a
// later version already there, a trigger of another program that refuses a
// change of its rows, a table of a later version in another form): the user
// agrees to the upgrade, the step fails, and the box says which table the
// upgrade could not change and that the database has not been changed. The
// file is byte for byte as it was found, nothing is left beside it, and no
// error report is made.
#include "SessionTestSupport.h"

#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"

namespace an_upgrade_step_that_fails_test {
namespace {

using namespace SessionTest;

struct Case {
    const char *name;
    int version;
    std::function<void(const QString &)> spoil;
    const char *said; // the words of the box after the engine's own
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

void appendField(const QString &path, const char *table, const char *field, int32_t type)
{
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    auto t = db->TableDefs()->Item(Variant(QString::fromLatin1(table)));
    t->Fields()->Append(t->CreateField(QString::fromLatin1(field), Variant(type), Variant(int32_t(255))));
    db->CloseDB();
}

class AnUpgradeStepThatFails : public ::testing::TestWithParam<Case> {};

TEST_P(AnUpgradeStepThatFails, NamesTheTableAndLeavesTheDatabaseAsFound)
{
    const Case &c = GetParam();
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Kitchen.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 4;
    MakeDatabase(path, c.version, content);
    c.spoil(path);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray found = Digest(path);

    Boxes boxes;
    DBClass session;
    const QStringList reports = WithReports([&] { session.OpenDB2(path); });
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(session.iserror());
    EXPECT_FALSE(session.DB());
    ASSERT_EQ(boxes.shown.size(), 2u) << boxes.All().toStdString();
    EXPECT_TRUE(Boxes::Flat(boxes.shown[0].text).contains(QStringLiteral("Upgrade now?")));
    const QString box = Boxes::Flat(boxes.shown[1].text);
    EXPECT_TRUE(box.startsWith(QStringLiteral("Unable to convert database: "))) << box.toStdString();
    EXPECT_TRUE(box.endsWith(QString::fromUtf8(c.said) + QStringLiteral(" The database ") + path +
                             QStringLiteral(" has not been changed.")))
        << box.toStdString();
    EXPECT_EQ(Digest(path), found) << "the database is byte for byte as it was found";
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Kitchen.CXB")});

    // The session opens a whole database at once.
    const QString good = folder.Path(QStringLiteral("Good.CXB"));
    MakeDatabase(good, ProgramSchema::CurrentVersion);
    session.OpenDB2(good);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnUpgradeStepThatFails,
    ::testing::Values(
        // The step of version 8 adds the field that is there already.
        Case{"a_field_of_a_later_version_already_there", 8,
             [](const QString &path) { appendField(path, "Properties", "DBGuid", DaoType::GUID); },
             "(3191) The upgrade could not change the table Properties."},
        // The widening of the measure names finds its working column taken.
        Case{"the_widenings_working_column_taken", 18,
             [](const QString &path) { appendField(path, "DocMeasures", "Measure2", DaoType::Text); },
             "(3191) The upgrade could not change the table DocMeasures."},
        // Version 1's documents are given their versions by a statement.
        Case{"a_trigger_of_another_program_refusing_a_statement", 1,
             [](const QString &path) {
                 RawStatement(path, "CREATE TRIGGER kept_by_another_program BEFORE UPDATE ON Documents "
                                    "BEGIN SELECT RAISE(ABORT, 'documents are read-only here'); END");
             },
             "The upgrade could not change the table Documents."},
        // The table the step of version 13 makes is there in another form,
        // which would leave the upgraded file lacking a field.
        Case{"a_table_of_a_later_version_in_another_form", 12,
             [](const QString &path) {
                 RawStatement(path, "CREATE TABLE EnabledMeasures (Measure INTEGER)");
             },
             "the upgrade could not make the database whole: table EnabledMeasures lacks the field Enabled."}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace an_upgrade_step_that_fails_test
