// What the label pane offers in its storage and preparation pick lists, and a
// template's permission to pick foods from data sources, on a program database
// file and on a server database.
#include "SessionTestSupport.h"

#include "data/access/MyField.h"
#include "session/ProgramSchema.h"
#include "tests/data/access/DatabaseFixtures.h"

#include <QUuid>

using namespace SessionTest;
using Fixtures::Engine;

namespace {

// Each test runs once per engine on a new database without sample rows, so the pick lists hold
// only texts the test itself adds.
class LabelPane : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == Engine::Sqlite) {
            path_ = folder_.Path(QStringLiteral("Foods.CXB"));
            MakeDatabase(path_, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
        } else {
            QString whyNot;
            // The Id128 form has hexadecimal digits only, so the name is "cxp" and twelve of them,
            // without braces or dashes, and differs from run to run.
            path_ = Fixtures::ServerAddress(QStringLiteral("cxp") + QUuid::createUuid().toString(QUuid::Id128).left(12),
                                            &whyNot);
            // An empty address means that no server can be used, and the reason becomes the skip
            // message. GoogleTest then leaves out the test body but still calls TearDown, so
            // CloseDB also runs on a session that was never opened.
            if (path_.isEmpty())
                GTEST_SKIP() << whyNot.toStdString();
            // The tables are made over a separate connection, which is closed before the session
            // opens the same database.
            auto db = DAODBEngine::OpenDatabase(path_);
            ProgramDatabase::CreateIn(*db, ProgramSchema::CurrentVersion);
            ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
            db->CloseDB();
        }
        session_.OpenDB2(path_);
        // A fatal failure here keeps the test body from running on a session that did not open.
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    }
    void TearDown() override { session_.CloseDB(); }

    // A recipe with its label texts (Null where none is given).
    void addDocument(int32_t id, const Variant &storage, const Variant &preparation)
    {
        // Going through a recordset lets Null and text pass as Variants, with no quoting for
        // either engine. The fields are set between AddNew and Update, which saves the row.
        auto rs = session_.OpenRecordset(QStringLiteral("Documents"), RecordsetType::Dynaset);
        rs->AddNew();
        rs->Fields()->Item(Variant(QStringLiteral("ID")))->setValue(Variant(id));
        rs->Fields()->Item(Variant(QStringLiteral("FolderId")))->setValue(Variant(ProgramDatabase::MyDocumentsFolderId));
        rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(QStringLiteral("Recipe ") + QString::number(id)));
        rs->Fields()->Item(Variant(QStringLiteral("DocType")))->setValue(Variant(int16_t(1)));
        rs->Fields()->Item(Variant(QStringLiteral("StorageInstructions")))->setValue(storage);
        rs->Fields()->Item(Variant(QStringLiteral("PreparationInstructions")))->setValue(preparation);
        rs->Update();
        rs->CloseRS();
    }

    // The stored permission column of a document: "Null", "True" or "False".
    QString storedColumn(int32_t id)
    {
        auto rs = session_.OpenRecordset(QStringLiteral("SELECT DoNotAllowFoodSelectionsFromDatasources FROM Documents "
                                                        "WHERE ID=") +
                                             QString::number(id),
                                         RecordsetType::Snapshot);
        // The spelling differs in case from the one in the statement above, so the read relies on
        // column names being matched without regard to case.
        const Variant v = rs->FValue(QStringLiteral("DoNotAllowFoodSelectionsFromDataSources"));
        rs->CloseRS();
        // Null is tested first, so that an unanswered permission is not taken for False.
        return v.IsNull() ? QStringLiteral("Null") : v.ToBool() ? QStringLiteral("True") : QStringLiteral("False");
    }

    // Members are destroyed in reverse order, so session_ goes first, while boxes_ and folder_
    // still exist.
    Folder folder_;
    QString path_;
    Boxes boxes_;
    DBClass session_;
};

} // namespace

// The expected value is a list with one empty text, not an empty list; Null texts add no entry of
// their own.
TEST_P(LabelPane, WithoutTextsEachPickListHoldsOnlyItsEmptyPlaceholder)
{
    addDocument(501, Variant::Null(), Variant::Null());
    EXPECT_EQ(session_.StorageInstructions(), QStringList{QString()});
    EXPECT_EQ(session_.PreparationInstructions(), QStringList{QString()});
}

// Texts that differ only in case count as one, and Null is left out. The four storage texts,
// "Chill" and "chill" among them, give three entries and the placeholder, hence 4; the four
// preparation texts give two and the placeholder, hence 3.
TEST_P(LabelPane, EachTextComesOnceInOrderBehindThePlaceholder)
{
    addDocument(501, Variant(QStringLiteral("Keep refrigerated")), Variant(QStringLiteral("Serve warm")));
    addDocument(502, Variant(QStringLiteral("Chill")), Variant::Null());
    addDocument(503, Variant(QStringLiteral("chill")), Variant(QStringLiteral("Heat through")));
    addDocument(504, Variant::Null(), Variant(QStringLiteral("Serve warm")));
    addDocument(505, Variant(QStringLiteral("Keep frozen")), Variant(QStringLiteral("heat THROUGH")));

    const QStringList storage = session_.StorageInstructions();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(storage.size(), 4) << storage.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(storage[0], QString());
    // Which of the two spellings is kept is left open, so the comparison ignores case.
    EXPECT_EQ(storage[1].compare(QLatin1String("chill"), Qt::CaseInsensitive), 0) << storage[1].toStdString();
    EXPECT_EQ(storage.mid(2), (QStringList{QStringLiteral("Keep frozen"), QStringLiteral("Keep refrigerated")}));

    const QStringList preparation = session_.PreparationInstructions();
    ASSERT_EQ(preparation.size(), 3) << preparation.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(preparation[0], QString());
    EXPECT_EQ(preparation[1].compare(QLatin1String("Heat through"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(preparation[2], QStringLiteral("Serve warm"));
}

TEST_P(LabelPane, ATemplateWithoutAnAnswerAllowsDataSourceFoodsAndTheStoredColumnIsTheNegation)
{
    addDocument(601, Variant::Null(), Variant::Null());
    // addDocument does not set this column, so the Null is written explicitly.
    session_.ExecuteSQL(QStringLiteral("UPDATE Documents SET DoNotAllowFoodSelectionsFromDataSources=Null WHERE ID=601;"));
    ASSERT_EQ(storedColumn(601), QStringLiteral("Null"));
    EXPECT_TRUE(session_.AllowFoodSelectionsFromDataSourcesFor(601));

    struct Step {
        bool allow;
        const char *stored;
    };
    // The steps go from Null to forbidden, to allowed and back, so each call has to change the
    // stored value; allow=false stores True.
    for (const Step &s : {Step{false, "True"}, Step{true, "False"}, Step{false, "True"}}) {
        SCOPED_TRACE(s.allow ? "allowed" : "forbidden");
        session_.setAllowFoodSelectionsFromDataSourcesFor(601, s.allow);
        EXPECT_EQ(storedColumn(601), QString::fromLatin1(s.stored));
        EXPECT_EQ(session_.AllowFoodSelectionsFromDataSourcesFor(601), s.allow);
    }
}

TEST_P(LabelPane, AMissingTemplateIsReportedAndNothingIsWritten)
{
    addDocument(601, Variant::Null(), Variant::Null());
    // Leaves False in document 601. The later call for 999 would store True, so a write that
    // reached the wrong row would show in the last check.
    session_.setAllowFoodSelectionsFromDataSourcesFor(601, true);
    bool answer = true;
    const QStringList reports = WithReports([&] {
        answer = session_.AllowFoodSelectionsFromDataSourcesFor(999);
        session_.setAllowFoodSelectionsFromDataSourcesFor(999, false);
    });
    // A missing template answers false, unlike an existing one whose column is Null, which allows.
    // The variable started as true, so the value comes from the call.
    EXPECT_FALSE(answer);
    ASSERT_EQ(reports.size(), 2) << reports.join(QLatin1Char('\n')).toStdString();
    // Reading and writing report different signatures. Neither text ends with the other, so
    // swapped reports would fail.
    EXPECT_TRUE(reports[0].endsWith(QStringLiteral("A-DBC87837"))) << reports[0].toStdString();
    EXPECT_TRUE(reports[1].endsWith(QStringLiteral("A-DBC878378"))) << reports[1].toStdString();
    EXPECT_EQ(storedColumn(601), QStringLiteral("False"));
}

INSTANTIATE_TEST_SUITE_P(OnFileAndServer, LabelPane, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const ::testing::TestParamInfo<Engine> &info) {
                             // The engine's name becomes part of the test name, which GoogleTest
                             // requires to be unique and made of letters, digits or underscores.
                             return Fixtures::EngineName(info.param).toStdString();
                         });
