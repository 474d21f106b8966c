// The measure steps of a study: misspelt units in the interview rows' quantities
// spelt one way; the local foods given the measures and volume marks their rows
// need; volume conversions from "cm cubed" measures; the editable measures
// copied over the measures, their weights worked out from volumes. A step that
// meets an error undoes its own writes, the error reaches the caller, and what
// is saved afterwards reaches the file.
#include "StudyDatabase.h"
#include "tests/common/PrintQString.h"

#include "common/CxError.h"
#include "data/access/RSCache.h"
#include "data/access/Workspace.h"
#include "datasources/services/Measures.h"
#include "document/DocumentClass.h"
#include "document/DocumentStoreService.h"
#include "document/calc/DocumentCalculationService.h"
#include "session/DocumentCalculation.h"
#include "session/DocumentStore.h"
#include "session/StandardMeasures.h"

#include <sqlite3.h>

namespace the_measure_steps_complete_the_local_foods {
namespace {

using namespace StudyTest;

// Rows joins the columns of a row with "|", so a result reads "Apple|2 mls". The order by SeqNo
// lets the tests compare whole lists with the rows in the order they were added.
const QString kFoodRows = QStringLiteral("SELECT FoodName, Qty FROM DocFoods ORDER BY SeqNo");

// A bar whose step fails at the given row, as a database error would.
class FailingProgress : public StepProgress {
public:
    // Counts from 1: with 2, the first Increment passes and the second throws.
    explicit FailingProgress(int failAt) : failAt_(failAt) {}
    void SetMax(int32_t) override {}
    void start() override {}
    void Increment() override
    {
        // The count goes up before the comparison, and the test is for equality, so the bar throws
        // at that one step and not at those after it.
        if (++increments_ == failAt_)
            throw CxError(3022, QStringLiteral("The changes were not saved."));
    }

private:
    int failAt_;
    int increments_ = 0;
};

// Each row of the query as its columns' texts joined by "|", read from the file
// on a connection outside the program's workspace, which sees only what was
// committed; "busy" when the file is locked by a write under way.
QStringList measureStepsCommittedRows(const QString &path, const char *sql)
{
    // An SQL error is returned as a row of its own, so a failed comparison prints the cause
    // instead of an unexplained empty list.
    QStringList out;
    sqlite3 *db = nullptr;
    // Opened read-only, the check can neither change the study nor create an empty database where
    // the file is missing.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        int rc = SQLITE_OK;
        // The result code outlives the loop because it ends both on the last row and on an error;
        // the code tells the two apart.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList cells;
            // A null column has no text pointer, which fromUtf8 turns into an empty cell, so the
            // number of "|" stays the same for each row.
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                cells << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
            out << cells.join(QLatin1Char('|'));
        }
        if (rc == SQLITE_BUSY)
            out << QStringLiteral("busy");
    } else {
        out << QString::fromUtf8(sqlite3_errmsg(db));
    }
    // The statement goes before the connection, since sqlite3_close refuses to close while a
    // statement is unfinalized. After a failed prepare the statement is null, which finalize
    // accepts.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Adds to the study database the program-wide services for standard measures, calculation and
// document storage, and the readers that the tests compare with. The calculation caches and the
// database files are read by separate helpers, because a step can get one right and leave the
// other stale.
class MeasureSteps : public StudyDatabase {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and the services are installed on top of it before a
        // test opens the study.
        StudyDatabase::SetUp();
        SetStandardMeasures(std::make_shared<MeasuresService>());
        InstallDocumentCalculation();
        InstallDocumentStore();
    }
    void TearDown() override
    {
        // The base is torn down while the services are still installed. They are then cleared in
        // the reverse order of their installation, so that no later test finds them left over.
        StudyDatabase::TearDown();
        SetDocumentStore(nullptr);
        SetDocumentCalculation(nullptr);
        SetStandardMeasures(nullptr);
    }

    // One column of a document's rows in one of the session's calculation caches.
    static QStringList CachedCells(RSCache &cache, int32_t id, const QString &column)
    {
        // FindStart fills in the first row, the count and the last row of the document. The
        // starting values describe an empty range.
        int32_t first = -1, count = 0, last = -1;
        cache.FindStart(id, first, count, last);
        QStringList cells;
        // The last row belongs to the range. The check on the count keeps the loop from running
        // for a document without rows, whatever the other two values then hold.
        for (int32_t row = first; count > 0 && row <= last; ++row)
            cells << GlobalX::NullToText(cache.value(row, column));
        return cells;
    }
    QString LastBox() const
    {
        // With no box shown the result is an empty text, so a comparison with "done" fails cleanly
        // instead of reading the back of an empty container.
        return boxes.shown.empty() ? QString() : SessionTest::Boxes::Flat(boxes.shown.back().text);
    }
    QStringList LocalMeasures(int32_t food)
    {
        // Sorted by name, so the expected lists don't depend on the order in which a step adds
        // measures. A missing weight leaves its cell empty, as in "handful||Auto:Missing".
        return Rows(LocalFoodsPath(),
                    QStringLiteral("SELECT Measure, EPWeight, Description FROM DocMeasures WHERE Id=%1 "
                                   "ORDER BY Measure")
                        .arg(food));
    }
    QStringList LocalVolume(int32_t food)
    {
        // A food with no volume conversion reads "|", and one marked as measured by volume but not
        // yet weighed reads "1|".
        return Rows(LocalFoodsPath(), QStringLiteral("SELECT VolumeML, VolumeG FROM Documents WHERE Id=%1").arg(food));
    }
};

TEST_F(MeasureSteps, PatchMeasuresSpellsTheMisspeltUnitsOneWay)
{
    // The first eight quantities are rewritten and the last six must stay as they are. The pairs
    // mark the limits: "100 grams" changes but "1 gram" does not, "1.5 kilo" changes but "2 kilos"
    // does not, and the space within "1 /2" goes before "gm" but stays before "cup".
    const struct {
        const char *qty;
        const char *patched;
    } cases[] = {
        {"2 mls", "2ml"},         {"1.5 kilo", "1.5 kg"},
        {"3 Litres", "3L"},       {"100 grams", "100g"},
        {"5 ML.", "5ml"},         {"2 liter", "2L"},
        {"30 gms", "30g"},        {"1 /2 gm", "1/2g"},
        {"2 ml", "2 ml"},         {"250 g", "250 g"},
        {"1 /2 cup", "1 /2 cup"}, {"1 gram", "1 gram"},
        {"2 kilos", "2 kilos"},   {"3", "3"},
    };
    const int32_t record = AddRecord(QStringLiteral("12345"));
    QStringList expected;
    for (const auto &c : cases) {
        // The quantity is part of the name, so a failed comparison shows which case went wrong.
        const QString name = QStringLiteral("Food for ") + QString::fromLatin1(c.qty);
        AddRows(StudyPath(), record, {{name, QString::fromLatin1(c.qty), {}, {}, QStringLiteral("80:1")}});
        expected << name + QLatin1Char('|') + QString::fromLatin1(c.patched);
    }
    // A row without a food name is not one of the interview's rows.
    AddRows(StudyPath(), record, {{QString(), QStringLiteral("2 mls"), {}, {}, QStringLiteral("80:1")}});
    // The missing name reads as an empty cell, and the quantity keeps its misspelling although "2
    // mls" is rewritten in the first case.
    expected << QStringLiteral("|2 mls");

    Open();
    // The session's calculations read the quantities they held before.
    EXPECT_EQ(CachedCells(*session().FoodsCache(), record, QStringLiteral("Qty")).first(), QStringLiteral("2 mls"));
    tasks->PatchMeasures();
    EXPECT_EQ(Rows(StudyPath(), kFoodRows), expected);
    // The read before the step had already brought "2 mls" into the cache, so this one fails if
    // the step writes the database without renewing the cached rows.
    EXPECT_EQ(CachedCells(*session().FoodsCache(), record, QStringLiteral("Qty")).first(), QStringLiteral("2ml"));
    EXPECT_EQ(LastBox(), QStringLiteral("done"));
    // The nameless row is left out of the count: 15 rows are in the study but the bar has 14
    // steps. Rows whose quantity needs no change still count.
    const int named = int(std::size(cases));
    EXPECT_EQ(progress.starts, 1);
    EXPECT_EQ(progress.maxima, QList<int32_t>{named});
    EXPECT_EQ(progress.increments, named);
    EXPECT_EQ(Workspace::Level(), 0);

    // A second run finds nothing more to rewrite.
    tasks->PatchMeasures();
    EXPECT_EQ(Rows(StudyPath(), kFoodRows), expected);
}

TEST_F(MeasureSteps, PatchMeasuresWithoutABarAndWithoutRows)
{
    Open();
    // Init after Open puts a null bar in place of the fixture's, so the step has to run without
    // reporting progress. With no rows it still ends with its "done" box.
    tasks->Init(session(), nullptr);
    tasks->PatchMeasures();
    EXPECT_EQ(LastBox(), QStringLiteral("done"));
    EXPECT_EQ(Workspace::Level(), 0);
}

TEST_F(MeasureSteps, AnErrorInPatchMeasuresUndoesItsRewritesAndReachesTheCaller)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record,
            {{QStringLiteral("Apple"), QStringLiteral("2 mls"), {}, {}, QStringLiteral("80:1")},
             {QStringLiteral("Bread"), QStringLiteral("3 grams"), {}, {}, QStringLiteral("80:2")}});
    Open();
    // Failing at the second of two rows means that the first has already been through the step, so
    // there is a rewrite to undo.
    FailingProgress failing(2);
    tasks->Init(session(), &failing);
    EXPECT_THROW(tasks->PatchMeasures(), CxError);
    EXPECT_EQ(Workspace::Level(), 0);
    // "Apple" must be back at "2 mls"; finding "2ml" here would mean that half of a failed run was
    // kept.
    EXPECT_EQ(Rows(StudyPath(), kFoodRows),
              (QStringList{QStringLiteral("Apple|2 mls"), QStringLiteral("Bread|3 grams")}));
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 0);
}

TEST_F(MeasureSteps, UpdateMeasuresGivesTheLocalFoodsTheMeasuresTheirRowsUse)
{
    // The food the mapped ones are mapped to, with a slice of 30 g.
    const int32_t bread = AddLocalFood(QStringLiteral("Bread"));
    LocalFoods(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (?, 'SLICE', 30)"),
               {Variant(bread)});
    const int32_t toast = AddLocalFood(QStringLiteral("Toast"));
    const int32_t roll = AddLocalFood(QStringLiteral("Roll"));
    // MapTo holds the id of the other food as text, hence the number turned into a string.
    LocalFoods(QStringLiteral("UPDATE Documents SET MapTo=? WHERE Id IN (?, ?)"),
               {Variant(QString::number(bread)), Variant(toast), Variant(roll)});
    const int32_t soup = AddLocalFood(QStringLiteral("Soup"));
    const int32_t milk = AddLocalFood(QStringLiteral("Milk"));
    LocalFoods(QStringLiteral("UPDATE Documents SET VolumeML=2, VolumeG=2.5 WHERE Id=?"), {Variant(milk)});
    const int32_t cake = AddLocalFood(QStringLiteral("Cake"));
    const int32_t other = AddLocalFood(QStringLiteral("Not from the interviews"));

    // The part before the colon names the source of a row's food and the part after it the id.
    // "80" stands for the local foods; the rows with "12" carry the id of a local food too, but
    // must not change it.
    const auto local = [](int32_t id) { return QStringLiteral("80:%1").arg(id); };
    const int32_t record = AddRecord(QStringLiteral("12345"));
    // Toast and Cake repeat a unit, once in another case, to show that a measure is added once.
    // The units "g" and "%" and the bare "3" need no measure, while "cup" and "ml" call for a
    // volume conversion instead.
    AddRows(StudyPath(), record,
            {
                {QStringLiteral("Toast"), QStringLiteral("2 slice"), {}, {}, local(toast)},
                {QStringLiteral("Toast"), QStringLiteral("1 Slice"), {}, {}, local(toast)},
                {QStringLiteral("Roll"), QStringLiteral("1 handful"), {}, {}, local(roll)},
                {QStringLiteral("Soup"), QStringLiteral("1 cup"), {}, {}, local(soup)},
                {QStringLiteral("Soup"), QStringLiteral("2 cup"), {}, {}, local(soup)},
                {QStringLiteral("Milk"), QStringLiteral("250 ml"), {}, {}, local(milk)},
                {QStringLiteral("Cake"), QStringLiteral("1 portion"), {}, {}, local(cake)},
                {QStringLiteral("Cake"), QStringLiteral("2 portion"), {}, {}, local(cake)},
                {QStringLiteral("Cake"), QStringLiteral("100 g"), {}, {}, local(cake)},
                {QStringLiteral("Cake"), QStringLiteral("50 %"), {}, {}, local(cake)},
                {QStringLiteral("Cake"), QStringLiteral("3"), {}, {}, local(cake)},
                {QStringLiteral("Elsewhere"), QStringLiteral("1 wedge"), {}, {}, QStringLiteral("12:%1").arg(other)},
                {QStringLiteral("Elsewhere"), QStringLiteral("1 cup"), {}, {}, QStringLiteral("12:%1").arg(other)},
            });

    Open();
    tasks->UpdateMeasures();

    // Bread's "SLICE" is found for "slice" regardless of case and lends its 30 g, while the new
    // measure takes the spelling of the interview row.
    EXPECT_EQ(LocalMeasures(toast), QStringList{QStringLiteral("slice|30|Auto:Default")});
    // Bread has no handful to lend, so the measure is added without a weight and its description
    // marks it as missing.
    EXPECT_EQ(LocalMeasures(roll), QStringList{QStringLiteral("handful||Auto:Missing")});
    EXPECT_EQ(LocalMeasures(cake), QStringList{QStringLiteral("portion||Auto:Missing")});
    EXPECT_EQ(LocalMeasures(soup), QStringList{});
    // The cups give Soup a VolumeML of 1 and leave VolumeG empty, as nothing here tells its
    // weight. Milk already has a conversion, which stays at 2 and 2.5.
    EXPECT_EQ(LocalVolume(soup), QStringList{QStringLiteral("1|")});
    EXPECT_EQ(LocalVolume(milk), QStringList{QStringLiteral("2|2.5")});
    EXPECT_EQ(LocalVolume(cake), QStringList{QStringLiteral("|")});
    EXPECT_EQ(LocalMeasures(other), QStringList{});
    EXPECT_EQ(LocalVolume(other), QStringList{QStringLiteral("|")});
    EXPECT_EQ(LocalMeasures(bread), QStringList{QStringLiteral("SLICE|30|")});

    EXPECT_EQ(LastBox(), QStringLiteral("done - republish oublished db to continue"));
    EXPECT_EQ(progress.starts, 1);
    // One step for each interview row, whether or not it leads to a change: two for Toast, one for
    // Roll, two for Soup, one for Milk, five for Cake and the two from the other source.
    EXPECT_EQ(progress.maxima, QList<int32_t>{13});
    EXPECT_EQ(progress.increments, 13);
    EXPECT_EQ(Workspace::Level(), 0);

    // A second run adds nothing that is there.
    tasks->UpdateMeasures();
    EXPECT_EQ(LocalMeasures(toast), QStringList{QStringLiteral("slice|30|Auto:Default")});
    EXPECT_EQ(LocalMeasures(cake), QStringList{QStringLiteral("portion||Auto:Missing")});
}

TEST_F(MeasureSteps, UpdateMeasuresNeedsTheLocalFoods)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record,
            {{QStringLiteral("Cake"), QStringLiteral("1 portion"), {}, {}, QStringLiteral("80:1000")}});
    // Removed before Open, so the session starts without the local foods. The row added above
    // gives the step work to do, so the bar that never starts shows that it stopped early.
    QFile::remove(LocalFoodsPath());
    Open();
    tasks->UpdateMeasures();
    EXPECT_EQ(boxes.Count(kLocalFoodsFileName), 1);
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 0);
    EXPECT_EQ(progress.starts, 0);
}

TEST_F(MeasureSteps, PatchCmCubedGivesFoodsWithoutAVolumeTheirCmCubedWeight)
{
    const int32_t cream =
        AddDocument(StudyPath(), QStringLiteral("Cream"), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
    Study(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (?, 'Cm Cubed', 1.03)"),
          {Variant(cream)});
    const int32_t plain =
        AddDocument(StudyPath(), QStringLiteral("Plain"), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
    // The food starts with 2 mL and "Old note". A null or zero VolumeG counts as no conversion,
    // and then all three fields are replaced: 1.03 g for one cubic centimetre becomes 1 mL to 1.03
    // g. A weight already there, such as 0.95, is kept, and without a "cm cubed" measure to take
    // nothing changes.
    const struct {
        const char *name;
        const char *mapTo; // "cream", "plain" or none
        const char *volumeG;
        const char *expected; // VolumeML|VolumeG|Notes
    } cases[] = {
        {"Kept", "cream", "0.95", "2|0.95|Old note"},    {"Unset", "cream", nullptr, "1|1.03|Source:CmCubed"},
        {"Zero", "cream", "0", "1|1.03|Source:CmCubed"}, {"No cm cubed", "plain", nullptr, "2||Old note"},
        {"Unmapped", nullptr, nullptr, "2||Old note"},
    };
    QVector<int32_t> ids;
    for (const auto &c : cases) {
        const int32_t id = AddDocument(StudyPath(), QString::fromLatin1(c.name), ProgramDatabase::MyDocumentsFolderId,
                                       kRecipeTemplate, 1);
        // Wrapping the name in a QByteArray compares its text; a bare == on the two pointers would
        // compare addresses.
        const QString mapTo = !c.mapTo                         ? QString()
                              : QByteArray(c.mapTo) == "cream" ? QString::number(cream)
                                                               : QString::number(plain);
        // A null pointer is stored as Null and "0" as a real zero, so "Unset" and "Zero" test the
        // two kinds of empty conversion separately.
        Study(QStringLiteral("UPDATE Documents SET MapTo=?, VolumeML=2, VolumeG=?, Notes='Old note' WHERE Id=?"),
              {mapTo.isEmpty() ? Variant::Null() : Variant(mapTo),
               c.volumeG ? Variant(QString::fromLatin1(c.volumeG).toFloat()) : Variant::Null(), Variant(id)});
        ids << id;
    }
    // A diet record mapped to the cream is not a food.
    const int32_t record = AddRecord(QStringLiteral("12345"));
    Study(QStringLiteral("UPDATE Documents SET MapTo=? WHERE Id=?"),
          {Variant(QString::number(cream)), Variant(record)});

    Open();
    // ids[1] is the "Unset" food. Reading it first fills the cache with the empty weight, so the
    // same read after the step shows whether the cache was renewed.
    EXPECT_EQ(CachedCells(*session().DocumentsCache(), ids[1], QStringLiteral("VolumeG")), QStringList{QString()});
    tasks->PatchCmCubed();
    EXPECT_EQ(CachedCells(*session().DocumentsCache(), ids[1], QStringLiteral("VolumeG")),
              QStringList{QStringLiteral("1.03")});
    // The ids were added in the order of the cases, so one index serves both lists.
    for (qsizetype i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(
            Rows(StudyPath(), QStringLiteral("SELECT VolumeML, VolumeG, Notes FROM Documents WHERE Id=%1").arg(ids[i])),
            QStringList{QString::fromLatin1(cases[i].expected)});
    }
    // The record is mapped to the same cream as "Unset", yet its three fields must stay empty.
    EXPECT_EQ(
        Rows(StudyPath(), QStringLiteral("SELECT VolumeML, VolumeG, Notes FROM Documents WHERE Id=%1").arg(record)),
        QStringList{QStringLiteral("||")});
    EXPECT_EQ(LastBox(), QStringLiteral("done"));
    EXPECT_EQ(progress.starts, 0);
    EXPECT_EQ(Workspace::Level(), 0);
}

// A study's base foods with the editable measures of the first food; the local
// foods hold a food of the same id, whose volume conversion is not the study's.
class EditableMeasures : public MeasureSteps {
protected:
    void SetUp() override
    {
        MeasureSteps::SetUp();
        food = AddDocument(StudyPath(), QStringLiteral("Custard"), ProgramDatabase::MyDocumentsFolderId,
                           kRecipeTemplate, 1);
        // The two files number their documents separately. The tests need the same id in both, as
        // they tell by the result which file's conversion was used, so the setup stops here if the
        // ids differ.
        ASSERT_EQ(AddLocalFood(QStringLiteral("Custard")), food);
        // The study says 0.5 g a mL and the local foods 1.2, so 250 mL weighs 125 g by one and 300
        // g by the other.
        Study(QStringLiteral("UPDATE Documents SET VolumeML=1, VolumeG=0.5 WHERE Id=?"), {Variant(food)});
        LocalFoods(QStringLiteral("UPDATE Documents SET VolumeML=1, VolumeG=1.2 WHERE Id=?"), {Variant(food)});
        // Cup and bowl have a counterpart among the editable measures and slice has none, which
        // separates replaced measures from kept ones.
        Study(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight, Description) VALUES "
                             "(?, 'cup', 240, 'old'), (?, 'slice', 20, 'kept'), (?, 'bowl', 100, 'old')"),
              {Variant(food), Variant(food), Variant(food)});
    }
    // Kept out of SetUp because one test needs a study without this table. Call it before Open, as
    // the tests do.
    void AddEditableTable()
    {
        Study(QStringLiteral("CREATE TABLE DocMeasuresEditable (Id LONG, Measure TEXT(255), Volume SINGLE, "
                             "EPWeight SINGLE, Description TEXT(255))"));
        // The three rows cover the sources of a weight. Cup has only a volume, so its weight is
        // worked out. Bowl has both, and its own 300 g wins over the 480 g that 400 mL would give.
        // Handful has neither and stays without a weight.
        Study(QStringLiteral("INSERT INTO DocMeasuresEditable (Id, Measure, Volume, EPWeight, Description) VALUES "
                             "(?, 'cup', 250, Null, 'from volume'), (?, 'bowl', 400, 300, 'weighed'), "
                             "(?, 'handful', Null, Null, Null)"),
              {Variant(food), Variant(food), Variant(food)});
    }
    QStringList StudyMeasures()
    {
        return Rows(StudyPath(), QStringLiteral("SELECT Measure, EPWeight, Description FROM DocMeasures WHERE Id=%1 "
                                                "ORDER BY Measure")
                                     .arg(food));
    }
    // What StudyMeasures returns before a step has run, in order of name and not of insertion. The
    // tests of a refused or failed run compare with it.
    const QStringList before{QStringLiteral("bowl|100|old"), QStringLiteral("cup|240|old"),
                             QStringLiteral("slice|20|kept")};
    int32_t food = 0;
};

TEST_F(EditableMeasures, TheEditableMeasuresReplaceTheMeasuresWithWeightsFromTheLocalFoods)
{
    AddEditableTable();
    Open();
    // This read fills the cache with the three old measures; without it the count after the step
    // would not show that stale rows are dropped.
    EXPECT_EQ(CachedCells(*session().MeasuresCache(), food, QStringLiteral("EPWeight")).size(), 3);
    tasks->AppendDocMeasuresEditableToMeasures();
    // The session's calculations see the new measures.
    EXPECT_EQ(CachedCells(*session().MeasuresCache(), food, QStringLiteral("Measure")).size(), 4);
    // The question and the closing box make two. As an assertion it ends the test before front()
    // could be called on an empty container.
    ASSERT_GE(boxes.shown.size(), 2u);
    EXPECT_EQ(SessionTest::Boxes::Flat(boxes.shown.front().text),
              QStringLiteral("IMPORTANT: WILL DELETE ALL EXISTING MEASURES CONTINUE?"));
    // 250 mL of the local food at 1.2 g a mL; the study's own conversion would give 125.
    EXPECT_EQ(StudyMeasures(), (QStringList{QStringLiteral("bowl|300|weighed"), QStringLiteral("cup|300|from volume"),
                                            QStringLiteral("handful||"), QStringLiteral("slice|20|kept")}));
    EXPECT_EQ(LastBox(), QStringLiteral("done"));
    EXPECT_EQ(progress.starts, 1);
    // The bar counts the editable rows, not the four measures that the food ends up with: slice
    // has no editable row and is neither deleted nor counted.
    EXPECT_EQ(progress.maxima, QList<int32_t>{3});
    EXPECT_EQ(progress.increments, 3);
    EXPECT_EQ(Workspace::Level(), 0);

    // A second run deletes and adds the same measures again.
    tasks->AppendDocMeasuresEditableToMeasures();
    EXPECT_EQ(StudyMeasures().size(), 4);
}

TEST_F(EditableMeasures, AnsweringNoChangesNothing)
{
    AddEditableTable();
    Open();
    // Answers the question with no for this test. It has its own list of shown boxes, and one
    // entry there means that the question was not followed by a closing box.
    SessionTest::Boxes answers{SessionTest::AnswerNoTo(QStringLiteral("WILL DELETE ALL EXISTING MEASURES"))};
    tasks->AppendDocMeasuresEditableToMeasures();
    EXPECT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(StudyMeasures(), before);
    EXPECT_EQ(progress.starts, 0);
    EXPECT_EQ(Workspace::Level(), 0);
}

TEST_F(EditableMeasures, AnErrorAfterTheDeleteBringsTheDeletedMeasuresBack)
{
    AddEditableTable();
    // A second cup of the same food: the measures' key refuses it.
    Study(QStringLiteral("INSERT INTO DocMeasuresEditable (Id, Measure, EPWeight) VALUES (?, 'cup', 260)"),
          {Variant(food)});
    Open();
    EXPECT_THROW(tasks->AppendDocMeasuresEditableToMeasures(), CxError);
    // All three old measures must be back, with cup at 240 g, and the first editable cup must be
    // gone along with the rest of the run.
    EXPECT_EQ(StudyMeasures(), before);
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 0);
}

// The step used to leave its transaction open when the delete failed, so that
// every later save nested in it, reported success and never reached the file.
TEST_F(EditableMeasures, WithoutTheEditableTableTheStepFailsAndLaterSavesReachTheFile)
{
    // AddEditableTable is not called, so the step's SQL refers to a table that the study lacks.
    Open();
    EXPECT_THROW(tasks->AppendDocMeasuresEditableToMeasures(), CxError);
    // A level of zero means that no transaction is left open, which the writes below depend on to
    // be committed on their own.
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(StudyMeasures(), before);
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 0);

    // A document saved over the study's session, and a measure written through it.
    DocumentClass saved;
    // The document works over the same session as the failed step, so its save would be caught in
    // a transaction that the step had left open.
    saved.SetDB2(&session());
    bool opened = false;
    saved.OpenDoc(kRecipeTemplate, true, true, opened);
    // Without an open document the save below would prove nothing, so the test ends here. The
    // messages of the boxes are printed if the save itself fails.
    ASSERT_TRUE(opened);
    saved.setDocName(QStringLiteral("Saved afterwards"));
    saved.setFolderID(ProgramDatabase::MyDocumentsFolderId);
    bool ok = false;
    saved.Save(ok, false, true, 0);
    ASSERT_TRUE(ok) << boxes.All().toStdString();
    session().AddMeasure(food, QStringLiteral("spoon"), 12.0f, QStringLiteral("written"));
    // Checked before the file is read: a level above zero would mean that the two writes are still
    // waiting for an outer commit.
    EXPECT_EQ(Workspace::Level(), 0);

    // Read as the file holds it once the program is gone.
    EXPECT_EQ(measureStepsCommittedRows(StudyPath(),
                                        "SELECT Name FROM Documents WHERE Name = 'Saved afterwards' COLLATE BINARY"),
              QStringList{QStringLiteral("Saved afterwards")});
    // The measure was written through the session and not through the document's save, so it is
    // checked separately. BINARY is built into SQLite, so this plain connection can compare the
    // text without any collation registered by the program.
    EXPECT_EQ(measureStepsCommittedRows(StudyPath(),
                                        "SELECT Description FROM DocMeasures WHERE Measure = 'spoon' COLLATE BINARY"),
              QStringList{QStringLiteral("written")});
}

} // namespace
} // namespace the_measure_steps_complete_the_local_foods
