// Loading a reference-values file: every table read in its order with the index
// of each nutrient's first reference value; a file of another layout refused;
// a file without daily intakes told once; empty additions unknown; a file held
// by another program waited for up to five seconds; a damaged table stops the
// load with its error.
#include "ReferenceFileBuilder.h"

#include "analysis/reference/ReferenceSource.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace the_reference_file_loads_its_tables_or_says_why_not {

using ReferenceFileBuilder::Contents;

// The blank line between a box's main text and its detail.
const QString kBlankLine = QStringLiteral("\r\n\r\n");

// A box's main text and detail as the user reads them (the wraps undone), "|"
// between them.
std::string MainAndDetail(const GlobalX::ComposedMessage &box)
{
    // The split has to come first: the separator itself contains carriage returns, and replacing
    // those would leave nothing to split at.
    QStringList parts = box.text.split(kBlankLine);
    for (QString &p : parts)
        p.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return parts.join(QLatin1Char('|')).toStdString();
}

// The text as the running program's name makes it.
std::string Shown(const QString &text) { return GlobalX::SubstituteProductName(text).toStdString(); }

// Fixture that builds a reference file in a temporary folder and reads the message boxes as
// records. The records are shared by the whole program, so they are cleared before and after each
// test; otherwise one test's box would count in the next.
class ReferenceFileLoad : public ::testing::Test {
protected:
    void SetUp() override { GlobalX::ClearRecordedMessages(); }
    void TearDown() override { GlobalX::ClearRecordedMessages(); }

    // Writes the file anew at the same path each time, removing an earlier one first, and keeps
    // the path in path_ for the expected messages. A ReferenceSource made before the call
    // therefore finds the new content when it loads again.
    QString Make(const Contents &contents = ReferenceFileBuilder::Standard())
    {
        path_ = dir_.path() + QStringLiteral("/Reference.CXX");
        QFile::remove(path_);
        ReferenceFileBuilder::Make(path_, contents);
        return path_;
    }
    const std::vector<GlobalX::ComposedMessage> &Messages() const { return GlobalX::RecordedMessages(); }

    QTemporaryDir dir_;
    QString path_;
};

// Loads the standard content twice, the second time with the names in the file in capitals, and
// expects the same tables, so name lookups must not depend on case.
TEST_F(ReferenceFileLoad, AWholeFileLoadsEveryTableInItsOrderWhateverTheCaseOfItsNames)
{
    for (bool capitals : {false, true}) {
        SCOPED_TRACE(capitals ? "names in capitals" : "names as written");
        Contents contents = ReferenceFileBuilder::Standard();
        contents.InCapitals = capitals;
        ReferenceSource source;
        source.Init(Make(contents));
        // The checks below index into the tables, so the test stops here if nothing was loaded.
        ASSERT_TRUE(source.IsLoaded());
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(source.name(), QStringLiteral("Reference"));

        const ReferenceTables &t = source.Tables();
        ASSERT_EQ(t.Factors.size(), 2);
        EXPECT_EQ(t.Factors[0].Name, QStringLiteral("Moderate"));
        EXPECT_EQ(t.Factors[1].Name, QStringLiteral("Children's play"));
        EXPECT_FLOAT_EQ(t.Factors[0].MaleFactor, 1.7f);
        EXPECT_FLOAT_EQ(t.Factors[0].FemaleFactor, 1.6f);

        ASSERT_EQ(t.Equations.size(), 4);
        EXPECT_EQ(t.Equations[0].Gender, QStringLiteral("Male"));
        EXPECT_FALSE(t.Equations[0].IsBMR);
        EXPECT_EQ(t.Equations[0].C, -32.0f);
        // Starts at 1 to compare neighbours: the start ages may repeat but never fall. The same
        // pass shows that every equation after the first is a BMR one.
        for (int i = 1; i < t.Equations.size(); ++i) {
            EXPECT_LE(t.Equations[i - 1].FromAge, t.Equations[i].FromAge);
            EXPECT_TRUE(t.Equations[i].IsBMR);
        }

        // No addition is given for this stage in the standard file, which must read as unknown and
        // not as zero.
        EXPECT_EQ(t.Trimester1, -32.0f);
        EXPECT_EQ(t.Trimester2, 1400.0f);
        EXPECT_EQ(t.Trimester3, 1900.0f);
        EXPECT_EQ(t.Lactating, 2000.0f);

        ASSERT_EQ(t.NRVs.size(), contents.Values.size());
        // Rebuilt here from the loaded list, independently of the loader: "N" and the nutrient
        // number, with the position of its first entry.
        QHash<QString, int32_t> firsts;
        for (int i = 0; i < t.NRVs.size(); ++i) {
            const NRVEntry &e = t.NRVs[i];
            if (i > 0) {
                const NRVEntry &p = t.NRVs[i - 1];
                // The order is by nutrient number, then category regardless of case, then start
                // age. A later key counts only when the earlier ones are equal, and equal start
                // ages are accepted. The index of first positions depends on this order, since a
                // nutrient's entries must stand together.
                const int order = p.Nutrient != e.Nutrient ? (p.Nutrient < e.Nutrient ? -1 : 1)
                                  : p.Category.compare(e.Category, Qt::CaseInsensitive) != 0
                                      ? p.Category.compare(e.Category, Qt::CaseInsensitive)
                                      : (p.FromAge <= e.FromAge ? -1 : 1);
                EXPECT_LT(order, 0) << "entry " << i;
            }
            if (!firsts.contains(QStringLiteral("N%1").arg(e.Nutrient)))
                firsts.insert(QStringLiteral("N%1").arg(e.Nutrient), i);
        }
        EXPECT_EQ(t.NutrientIndex, firsts);
        EXPECT_EQ(t.NutrientIndex.size(), 8);
        EXPECT_EQ(t.NutrientIndex.value(QStringLiteral("N3")), 0);

        QList<int32_t> intakes;
        for (const DIEntry &d : t.DIs)
            intakes << d.Nutrient;
        // Unlike the reference values, the intakes are not sorted: nutrient 3 stands both first
        // and last, so neither sorting nor merging may happen.
        EXPECT_EQ(intakes, (QList<int32_t>{3, 4, 18, 3}));
    }
}

// The load is refused with one critical box and no exception. Afterwards every question must still
// be answerable: numbers are -32, texts are "?", and lists and tables hold nothing to show.
TEST_F(ReferenceFileLoad, AFileWithoutActivityLevelsIsOfInvalidFormatAndAnswersUnknown)
{
    Contents contents = ReferenceFileBuilder::Standard();
    contents.LeftOut = {QStringLiteral("PhysicalActivityFactors")};
    ReferenceSource source;
    source.Init(Make(contents));
    EXPECT_FALSE(source.IsLoaded());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(MainAndDetail(Messages()[0]), Shown(QStringLiteral("Invalid reference file format:") + path_));
    EXPECT_EQ(Messages()[0].Icon(), GlobalX::Msg::Critical);

    EXPECT_EQ(source.BMR(25, QStringLiteral("Male"), 70), -32.0f);
    EXPECT_EQ(source.ee(25, QStringLiteral("Male"), 70, 0, false, QStringLiteral("Moderate")), -32.0f);
    EXPECT_EQ(source.EEFactor(QStringLiteral("Moderate"), QStringLiteral("Male")), -32.0f);
    EXPECT_EQ(source.EnergyMsg(25, QStringLiteral("Male"), 70), QStringLiteral("?"));
    EXPECT_EQ(source.RDIMsg(25, QStringLiteral("Male"), 70), QStringLiteral("?"));
    // One empty name, not an empty list.
    EXPECT_EQ(source.EEFactorsList(), QStringList{QString()});
    // The result is used without a check, so it has to be an object with a count of 0 and not a
    // null pointer.
    EXPECT_EQ(source.NRVNutrients(ReferenceSource::RDIKind)->count(), 0);
    EXPECT_EQ(source.NRVValue(2, 18, 25, QStringLiteral("Male"), 70, 0, false, 12420.2f), -32.0f);
    EXPECT_EQ(source.DIValue(3), Variant(int16_t(-32)));
    EXPECT_TRUE(source.DINutrients().isEmpty());
    // Starts with an entry in it, so that the check shows the call emptying a table left from an
    // earlier person.
    NutrientValueTable table{{QStringLiteral("1"), 1.0f}};
    source.GetNRVs(2, table, 25, QStringLiteral("Male"), 70, 0, false, QStringLiteral("Moderate"));
    EXPECT_TRUE(table.isEmpty());
}

// This table is optional: its absence brings one message, and the source still counts as loaded.
// Energy and reference values answer as usual, and only the intake questions give unknown or
// nothing.
TEST_F(ReferenceFileLoad, AFileWithoutDailyIntakesIsToldOnceAndLoadsTheRest)
{
    Contents contents = ReferenceFileBuilder::Standard();
    contents.LeftOut = {QStringLiteral("DIValues")};
    ReferenceSource source;
    source.Init(Make(contents));
    ASSERT_TRUE(source.IsLoaded());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(MainAndDetail(Messages()[0]),
              Shown(QStringLiteral("Uable to open dietary intakes table: the Reference sources file appears "
                                   "incompatible with this version of Cibolux.")));
    // 12420.2 is 7306, the resting rate for 70 kg, times the male factor 1.7.
    EXPECT_NEAR(source.ee(25, QStringLiteral("Male"), 70, 0, false, QStringLiteral("Moderate")), 12420.2f, 0.01f);
    EXPECT_FLOAT_EQ(source.NRVValue(2, 18, 25, QStringLiteral("Male"), 70, 0, false, 12420.2f), 15.0f);
    // Nutrients that the standard file lists and one that it does not, 99, must answer alike.
    for (int32_t id : {3, 4, 18, 99})
        EXPECT_EQ(source.DIValue(id), Variant(-32.0f)) << id;
    NutrientValueTable intakes{{QStringLiteral("3"), 1.0f}};
    source.GetDIs(intakes, 25, QStringLiteral("Male"), 70, 0, false, QStringLiteral("Moderate"));
    EXPECT_TRUE(intakes.isEmpty());
    EXPECT_TRUE(source.DINutrients2().isEmpty());
}

TEST_F(ReferenceFileLoad, EmptyEnergyAdditionsReadAsUnknown)
{
    Contents contents = ReferenceFileBuilder::Standard();
    contents.Trimester1 = 1000.0f;
    // The column is there but holds Null, whereas further down the whole row is missing. Both read
    // as -32.
    contents.Trimester2 = Variant::Null();
    ReferenceSource source;
    source.Init(Make(contents));
    ASSERT_TRUE(source.IsLoaded());
    EXPECT_EQ(source.Tables().Trimester1, 1000.0f);
    EXPECT_EQ(source.Tables().Trimester2, -32.0f);
    EXPECT_EQ(source.Tables().Trimester3, 1900.0f);
    EXPECT_EQ(source.Tables().Lactating, 2000.0f);
    // The second trimester needs the missing addition, so the whole requirement is unknown. Adding
    // nothing, or adding -32 to the sum, would give a wrong figure that looks right.
    EXPECT_EQ(source.ee(25, QStringLiteral("Female"), 60, 2, false, QStringLiteral("Moderate")), -32.0f);

    contents.HasAdditionsRow = false;
    // The same source loads a second file, so the 1000 read for the first trimester must not
    // linger.
    source.Init(Make(contents));
    ASSERT_TRUE(source.IsLoaded());
    for (float addition : {source.Tables().Trimester1, source.Tables().Trimester2, source.Tables().Trimester3,
                           source.Tables().Lactating})
        EXPECT_EQ(addition, -32.0f);
    // Neither pregnant nor lactating, so no addition is needed and the missing row does no harm:
    // 5756 x 1.6 = 9209.6. The next line asks for the lactating addition and gets unknown.
    EXPECT_NEAR(source.ee(25, QStringLiteral("Female"), 60, 0, false, QStringLiteral("Moderate")), 9209.6f, 0.01f);
    EXPECT_EQ(source.ee(25, QStringLiteral("Female"), 60, 0, true, QStringLiteral("Moderate")), -32.0f);
}

// Another program holds the file from the first attempt for lockSeconds; each
// attempt takes a quarter of a second on the injected clock.
struct HeldFile {
    double lockSeconds;
    // Starts at the same 100 that the open function uses as its start. The two must stay equal, or
    // the lock would last longer or shorter than lockSeconds.
    double now = 100;
    int attempts = 0;
    // Both functions keep a pointer to this object, so it has to outlive the source that is given
    // them, and it must not be moved in between.
    ReferenceFileAccess Access()
    {
        ReferenceFileAccess access;
        access.Seconds = [this] { return now; };
        access.Open = [this](const QString &path) -> std::shared_ptr<MyDatabase> {
            const double started = 100;
            ++attempts;
            // Time passes only here, by an amount that is exact in binary, so the attempt counts
            // in the test are exact and no real waiting takes place.
            now += 0.25;
            // The failure is the kind that the loader waits on. Once the lock is over, the real
            // file is opened.
            if (now - started < lockSeconds)
                DaoErrors::Raise(DaoErr::CannotOpenFile, {path});
            return DAODBEngine::OpenDatabase(path, true, true, false);
        };
        return access;
    }
};

TEST_F(ReferenceFileLoad, AFileHeldByAnotherProgramIsWaitedForUpToFiveSeconds)
{
    Make();
    HeldFile twoSeconds{2};
    ReferenceSource waited(twoSeconds.Access());
    waited.Init(path_);
    EXPECT_TRUE(waited.IsLoaded());
    EXPECT_TRUE(Messages().empty());
    // The eighth attempt brings the clock to 102, two seconds after the start, which is no longer
    // less than the lock, so it succeeds.
    EXPECT_EQ(twoSeconds.attempts, 8);

    HeldFile sixSeconds{6};
    ReferenceSource refused(sixSeconds.Access());
    refused.Init(path_);
    EXPECT_FALSE(refused.IsLoaded());
    // Twenty attempts of 0.25 s use up the five seconds, one second before the lock would have
    // ended.
    EXPECT_EQ(sixSeconds.attempts, 20) << "no attempt once five seconds have passed";
    ASSERT_EQ(Messages().size(), 1u);
    // The detail after "|" is the description of the error from the open, so the user sees the
    // cause as well as the file.
    EXPECT_EQ(MainAndDetail(Messages()[0]), Shown(QStringLiteral("Cibolux cannot open the reference data file: ") +
                                                  path_ + QLatin1Char('|') +
                                                  DaoErrors::Make(DaoErr::CannotOpenFile, {path_}).Description()));
    EXPECT_EQ(refused.BMR(25, QStringLiteral("Male"), 70), -32.0f);

    // Any other error of the open is told at once.
    GlobalX::ClearRecordedMessages();
    ReferenceSource missing;
    missing.Init(dir_.path() + QStringLiteral("/Missing.CXX"));
    EXPECT_FALSE(missing.IsLoaded());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(MainAndDetail(Messages()[0]).find("/Missing.CXX|"), std::string::npos);
}

// Damage past the first table is not told in a box as a wrong layout is: the error is thrown to
// the caller of Init. The source must then count as not loaded and keep nothing of the tables
// already read.
TEST_F(ReferenceFileLoad, ADamagedTableStopsTheLoadWithItsError)
{
    struct Case {
        const char *what;
        QStringList leftOut;
        QStringList statements; // run on the file once it is made
        int32_t number;
    };
    // Each row pairs one kind of damage with its error number. The last two differ only in whether
    // the dropped column comes back as text: absent it is an item not found, as text it is a type
    // mismatch. The statements run in the order given.
    const Case cases[] = {
        {"no energy equations", {QStringLiteral("EnergyRequirements")}, {}, DaoErr::TableNotFound},
        {"no reference values", {QStringLiteral("NutrientReferenceValues")}, {}, DaoErr::TableNotFound},
        {"an activity level without a name",
         {},
         {QStringLiteral("UPDATE PhysicalActivityFactors SET Name=NULL WHERE Id=2")},
         CxErr::InvalidUseOfNull},
        {"a reference-value column missing",
         {},
         {QStringLiteral("ALTER TABLE NutrientReferenceValues DROP COLUMN c")},
         DaoErr::ItemNotFound},
        {"a reference-value column of text",
         {},
         {QStringLiteral("ALTER TABLE NutrientReferenceValues DROP COLUMN c"),
          QStringLiteral("ALTER TABLE NutrientReferenceValues ADD COLUMN c TEXT(10)")},
         CxErr::TypeMismatch},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Contents contents = ReferenceFileBuilder::Standard();
        contents.LeftOut = c.leftOut;
        Make(contents);
        if (!c.statements.isEmpty()) {
            auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
            for (const QString &sql : c.statements)
                db->Execute(sql, Variant(int32_t(128)));
            // Closed before the load, so that the source opens a file that nobody else holds and
            // that contains the changes.
            db->CloseDB();
        }
        ReferenceSource source;
        try {
            source.Init(path_);
            // Reached only when Init returns normally; without it a load that raised nothing would
            // slip past the check of the error number.
            ADD_FAILURE() << "the load went through";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), c.number) << e.Description().toStdString();
        }
        EXPECT_FALSE(source.IsLoaded());
        EXPECT_TRUE(Messages().empty());
        // In most rows the activity levels themselves are intact, yet the factor is unknown: a
        // half-finished load gives no answers.
        EXPECT_EQ(source.EEFactor(QStringLiteral("Moderate"), QStringLiteral("Male")), -32.0f);
    }
}

// Refresh takes no path and reads again the file that Init was given. The file is rewritten in
// between with one changed factor and without nutrient 3.
TEST_F(ReferenceFileLoad, RefreshReadsTheFileAgain)
{
    ReferenceSource source;
    source.Init(Make());
    ASSERT_TRUE(source.IsLoaded());
    Contents contents = ReferenceFileBuilder::Standard();
    contents.Levels[0].MaleFactor = 1.8f;
    contents.Values.removeIf([](const ReferenceFileBuilder::Value &v) { return v.Nutrient == 3; });
    Make(contents);
    source.Refresh();
    ASSERT_TRUE(source.IsLoaded());
    EXPECT_FLOAT_EQ(source.EEFactor(QStringLiteral("Moderate"), QStringLiteral("Male")), 1.8f);
    EXPECT_FALSE(source.Tables().NutrientIndex.contains(QStringLiteral("N3")));
    // With nutrient 3 gone, 4 moves to the front. Index 0 shows that the positions were built anew
    // and not merely stripped of N3.
    EXPECT_EQ(source.Tables().NutrientIndex.value(QStringLiteral("N4")), 0);
}

} // namespace the_reference_file_loads_its_tables_or_says_why_not
