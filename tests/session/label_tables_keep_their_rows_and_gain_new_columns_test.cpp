// The label options table and the two published label tables: the columns they
// are made with, completion of older tables without losing a row, new columns
// for nutrients that became mandatory, and the drop flag. Each case runs on the
// session's own database, on a separate file such as the publisher writes, and
// on a catalog of the throw-away PostgreSQL cluster.
#include "SessionTestSupport.h"

#include "common/diagnostics/DebugMod.h"
#include "data/access/EngineDriver.h"
#include "data/access/GlobalDBFunctions.h"
#include "session/ProgramSchema.h"
#include "session/SchemaSteps.h"
#include "tests/data/access/DatabaseFixtures.h"

#include <QUuid>

using namespace SessionTest;

namespace {

// Names the database a parameterized case works on. A new value needs a branch in SetUp, a name in
// TargetName and an entry in the instantiation below the cases.
enum class Target { OwnDatabase, SeparateFile, ServerCatalog };

// GoogleTest appends this text to each test's name, so the names must be unique and made of
// letters, digits or underscores. The "?" after the switch is reached only by a value without a
// branch.
std::string TargetName(const ::testing::TestParamInfo<Target> &info)
{
    switch (info.param) {
    case Target::OwnDatabase:
        return "OwnDatabase";
    case Target::SeparateFile:
        return "SeparateFile";
    case Target::ServerCatalog:
        return "ServerCatalog";
    }
    return "?";
}

// One column as "Name Type(size) =default", the default's truth value for a
// Boolean, so that engines that spell it differently read alike.
QString describe(const FieldSchema &f)
{
    // A type outside this map is written as its number, so an unexpected type shows up as a
    // readable mismatch in the comparison.
    static const QMap<int32_t, QString> types{{DaoType::Boolean, QStringLiteral("Boolean")},
                                              {DaoType::Integer, QStringLiteral("Integer")},
                                              {DaoType::Long, QStringLiteral("Long")},
                                              {DaoType::Single, QStringLiteral("Single")},
                                              {DaoType::Date, QStringLiteral("Date")},
                                              {DaoType::Text, QStringLiteral("Text")},
                                              {DaoType::Memo, QStringLiteral("Memo")}};
    QString text = f.name + QLatin1Char(' ') + types.value(f.type, QString::number(f.type));
    // The size is written for Text only; a size on another type doesn't take part in the
    // comparison.
    if (f.type == DaoType::Text)
        text += QStringLiteral("(%1)").arg(f.EffectiveSize());
    // A column without a default gets no "=" part, so a Boolean with no default reads differently
    // from one whose default is false.
    const QString def = f.defaultValue.trimmed();
    if (!def.isEmpty()) {
        // "yes", "TRUE", "-1" and "1" count as true; any other text, such as "No" or "0", counts
        // as false.
        const bool truth = def.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                           def.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0 || def == QLatin1String("-1") ||
                           def == QLatin1String("1");
        // The sum binds tighter than the conditional, so the untranslated default is joined to "
        // =" only for types other than Boolean.
        text += f.type == DaoType::Boolean ? (truth ? QStringLiteral(" =true") : QStringLiteral(" =false"))
                                           : QStringLiteral(" =") + def;
    }
    // These flags appear only when set. None of the expected lists below carries them, so
    // comparing with a list also checks that no column is required and no text column allows zero
    // length.
    if (f.required)
        text += QStringLiteral(" required");
    if (f.type == DaoType::Text && f.allowZeroLength)
        text += QStringLiteral(" zero-length");
    return text;
}

// Describes the fields in the order the engine reports them, so comparing two results checks order
// as well as content.
QStringList columnsOf(MyDatabase &db, const QString &table)
{
    const auto t = db.Engine().Table(table);
    // The marker matches no expected list, so a missing table fails the comparison with a clear
    // message instead of looking like a table without columns.
    if (!t)
        return {QStringLiteral("<no table>")};
    QStringList out;
    for (const FieldSchema &f : t->fields)
        out << describe(f);
    return out;
}

// Gives one text for each index, such as "PrimaryKey +Name primary". A missing table gives an
// empty list, the same as a table without indexes, so the existence of the table has to be checked
// through columnsOf.
QStringList indexesOf(MyDatabase &db, const QString &table)
{
    QStringList out;
    if (const auto t = db.Engine().Table(table))
        for (const IndexSchema &i : t->indexes)
            out << i.name + QLatin1Char(' ') + i.FieldsText() + (i.primary ? QStringLiteral(" primary") : QString());
    return out;
}

// The columns of a newly made options table, in order. ShowStorageInstructions is on by default
// here, but off when it is added to an older table. The text before the first space must stay the
// bare column name, because the older-table case picks columns by it.
const QStringList kLabelPropertiesColumns{
    QStringLiteral("Name Text(255)"),
    QStringLiteral("ShowTitle Boolean =true"),
    QStringLiteral("ShowIngredientStatement Boolean =true"),
    QStringLiteral("ShowStorageInstructions Boolean =true"),
    QStringLiteral("ShowNIP Boolean =true"),
    QStringLiteral("ShowUserInfo Boolean =true"),
    QStringLiteral("IsV338Label Boolean =false"),
    QStringLiteral("IsShowLessThan Boolean =true"),
    QStringLiteral("IsShowCalories Boolean =true"),
    QStringLiteral("IsShowMMOLS Boolean =true"),
    QStringLiteral("IsUseRoundingRules Boolean =true"),
    QStringLiteral("IsShowNIPGridlines Boolean =true"),
    QStringLiteral("FontName Text(50)"),
    QStringLiteral("FontBold Boolean =false"),
    QStringLiteral("FontItalic Boolean =false"),
    QStringLiteral("FontSize Single"),
    QStringLiteral("IngredientStatementCase Integer"),
    QStringLiteral("NutrientCase Integer"),
    QStringLiteral("StorageInstructionsCase Integer"),
};

// The 18 columns that open cx_labels whatever the nutrients are. The per-nutrient columns follow
// them directly in a new table.
const QStringList kLabelsFixedColumns{
    QStringLiteral("DocID Long"),
    QStringLiteral("RefID Text(255)"),
    QStringLiteral("RefID2 Text(255)"),
    QStringLiteral("DatePublished Date"),
    QStringLiteral("DocName Text(255)"),
    QStringLiteral("LabelName Text(255)"),
    QStringLiteral("Folder Text(255)"),
    QStringLiteral("ServeSize Text(255)"),
    QStringLiteral("ServesPerPack Text(255)"),
    QStringLiteral("IsPer100ML Boolean =false"),
    QStringLiteral("IngredientStatement Memo"),
    QStringLiteral("StorageInstructions Memo"),
    QStringLiteral("AdvisoryStatements Memo"),
    QStringLiteral("ContainsAllergensStatement Memo"),
    QStringLiteral("ContaminantsStatement Memo"),
    QStringLiteral("Description Memo"),
    QStringLiteral("Footer Memo"),
    QStringLiteral("PreparationInstructions Memo"),
};

// These close a new cx_labels after the nutrient columns. They are kept apart from the fixed block
// because columns for a nutrient that qualifies later land behind them.
const QStringList kReferenceColumns{QStringLiteral("RefID3 Text(255)"), QStringLiteral("RefID4 Text(255)")};

// This table holds its nutrients as rows, with a sequence number and a name, so its columns don't
// depend on which nutrients are mandatory.
const QStringList kLabelNutrientsColumns{
    QStringLiteral("DocID Long"),
    QStringLiteral("RefID Text(255)"),
    QStringLiteral("RefID2 Text(255)"),
    QStringLiteral("SeqNo Integer"),
    QStringLiteral("NutrientName Text(50)"),
    QStringLiteral("PerServe Text(50)"),
    QStringLiteral("Per100g Text(50)"),
    QStringLiteral("Per100ml Text(50)"),
    QStringLiteral("DailyIntakePercent Text(50)"),
    QStringLiteral("PerServeValue Single"),
    QStringLiteral("Per100gValue Single"),
    QStringLiteral("Per100mlValue Single"),
    QStringLiteral("DailyIntakePercentValue Single"),
    QStringLiteral("RefID3 Text(255)"),
    QStringLiteral("RefID4 Text(255)"),
};

// The three runs of per-nutrient columns for the stems, in their order.
QStringList nutrientColumns(const QStringList &stems)
{
    QStringList out;
    // The suffix is the outer loop, so columns are grouped by measure and not by nutrient: Zinc
    // and Energy give Zinc_Per100g, Energy_Per100g, Zinc_PerServe, Energy_PerServe, Zinc_Per100ml,
    // Energy_Per100ml.
    for (const char *suffix : {"_Per100g", "_PerServe", "_Per100ml"})
        for (const QString &stem : stems)
            out << stem + QString::fromLatin1(suffix) + QStringLiteral(" Text(20)");
    return out;
}

// Opens a session on a fresh database, points db_ at the database the parameter asks for and
// leaves it without label tables. It then sets up a known choice of nutrients, so the expected
// column lists don't depend on the nutrients the database came with.
class LabelTables : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Foods.CXB"));
        MakeDatabase(path_, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
        session_.OpenDB2(path_);
        // A fatal failure here ends SetUp and keeps the test body from running, but TearDown still
        // runs, with db_ still null.
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
        switch (GetParam()) {
        case Target::OwnDatabase:
            // Here the target and the session share one database object, which is why TearDown
            // must not close it through db_.
            db_ = session_.DB();
            // The session's own database already has these tables, so they are removed to give the
            // same starting point as the two other targets.
            for (const char *t : {"LabelProperties", "cx_labels", "cx_labelnutrients"})
                db_->TableDefs()->Delete(QString::fromLatin1(t));
            break;
        case Target::SeparateFile:
            // The session stays open on Foods.CXB while the tables go into this other file, so a
            // step that used the session's database instead of the one passed in would fail the
            // cases.
            db_ = Fixtures::NewDatabaseFile(folder_.Path(QStringLiteral("Labels.mdb")));
            break;
        case Target::ServerCatalog: {
            QString whyNot;
            // The catalog name is "cxl" plus the first 12 hexadecimal digits of a new UUID, so
            // repeated or parallel runs don't meet in the same catalog.
            const QString address = Fixtures::ServerAddress(
                QStringLiteral("cxl") + QUuid::createUuid().toString(QUuid::Id128).left(12), &whyNot);
            // Without a server the case is skipped, not failed. The skip returns from SetUp at
            // once, so the nutrients are not prepared and db_ stays null.
            if (address.isEmpty())
                GTEST_SKIP() << whyNot.toStdString();
            db_ = DAODBEngine::OpenDatabase(address);
            break;
        }
        }
        // Only the nutrients a test names take part; the collection's order
        // decides the column order, not the names.
        auto nutrients = session_.Nutrients();
        ASSERT_TRUE(nutrients);
        // The cases address nutrients by position, up to 16, so the collection has to be long
        // enough for those positions to exist.
        ASSERT_GT(nutrients->count(), 20);
        // Clears the mandatory mark everywhere first; otherwise nutrients already marked would add
        // columns that the expected lists don't have.
        for (int16_t i = 0; i < nutrients->count(); ++i)
            nutrients->items(i)->IsMandatoryNutrient = false;
        // Positions 3, 6 and 9 give the order Zinc, Total fat, Energy. Sorting by name would give
        // the reverse, so the two orders can't be confused.
        qualify(3, QStringLiteral("Zinc"));
        // The outer spaces are deliberate: the columns are expected to start with "Total fat",
        // keeping only the inner space.
        qualify(6, QStringLiteral(" Total fat "));
        qualify(9, QStringLiteral("Energy"));
        // Mandatory, but not shown or not in the database: no columns.
        qualify(11, QStringLiteral("Iron"));
        // The flag is cleared after qualify, because qualify sets all three flags and would turn
        // it on again.
        nutrients->items(11)->IsEnabledForView = false;
        qualify(12, QStringLiteral("Calcium"));
        nutrients->items(12)->IsEnabledForDB = false;
    }

    void TearDown() override
    {
        // db_ is null when SetUp stopped early. A separate file or catalog is closed here, while
        // the session's own database is left to session_.CloseDB().
        if (db_ && db_ != session_.DB())
            db_->CloseDB();
        // Gives up the fixture's share of the database before the session closes its own.
        db_.reset();
        session_.CloseDB();
    }

    // Makes the nutrient at a zero-based position count for the label columns, under the given
    // name. It changes the session's own collection, so the next CreateLabelInfoTables call sees
    // it, and whatever nutrient stood there loses its former name.
    void qualify(int16_t position, const QString &originalName)
    {
        const NutrientRef n = session_.Nutrients()->items(position);
        n->IsMandatoryNutrient = n->IsEnabledForDB = n->IsEnabledForView = true;
        n->OriginalName = originalName;
    }

    void execute(const QString &sql) { db_->Execute(sql, Variant(int32_t(128))); }
    QStringList column(const QString &sql, const QString &field) { return Column(*db_, sql, field); }

    // An older label options table: the first block without the named columns, with its key and one row.
    void makeOlderLabelProperties(const QStringList &without)
    {
        TableSchema t;
        t.name = QStringLiteral("LabelProperties");
        // The fields come from the program's own declaration, so the older table agrees with a new
        // one in types, sizes, defaults and order, apart from the columns left out.
        for (const FieldSchema &f : SchemaSteps::DeclaredRun(t.name, QStringLiteral("Name"),
                                                             QStringLiteral("StorageInstructionsCase")))
            if (!without.contains(f.name))
                t.fields << f;
        IndexSchema key;
        // The key has the name and column that a new table gets, so the case can check after the
        // completion that it is still there unchanged.
        key.name = QStringLiteral("PrimaryKey");
        key.columns = IndexSchema::ParseFieldsText(QStringLiteral("+Name"));
        key.primary = key.unique = true;
        t.indexes << key;
        ProgramSchema::CreateTable(*db_, t);
        // The font name of this row is what the case reads back to see that the completion kept
        // the row.
        execute(QStringLiteral("INSERT INTO LabelProperties (Name, ShowTitle, FontName, FontSize) "
                               "VALUES ('Shelf label', False, 'Arial', 9)"));
    }

    // Declared first and so destroyed last, after the session and the database that hold files
    // open in it.
    Folder folder_;
    QString path_;
    Boxes boxes_;
    DBClass session_;
    // The database handed to the calls under test. For OwnDatabase it is the same object as
    // session_.DB(); otherwise the fixture opens and closes it itself.
    std::shared_ptr<MyDatabase> db_;
};

} // namespace

// Both calls start from a database without label tables, so the full lists, including the order of
// the columns, must match.
TEST_P(LabelTables, NewTablesHaveTheirColumnsInOrderAndOnlyTheOptionsTableAKey)
{
    session_.CreateLabelPropertiesTable(*db_);
    session_.CreateLabelInfoTables(*db_, false);

    EXPECT_EQ(columnsOf(*db_, QStringLiteral("LabelProperties")), kLabelPropertiesColumns);
    EXPECT_EQ(indexesOf(*db_, QStringLiteral("LabelProperties")), QStringList{QStringLiteral("PrimaryKey +Name primary")});

    // Collection order, names trimmed and joined straight to the suffix: 20 + 3n columns.
    const QStringList labels = columnsOf(*db_, QStringLiteral("cx_labels"));
    EXPECT_EQ(labels, kLabelsFixedColumns +
                          nutrientColumns({QStringLiteral("Zinc"), QStringLiteral("Total fat"), QStringLiteral("Energy")}) +
                          kReferenceColumns);
    // With three nutrients this is 29: 18 fixed columns, 9 nutrient columns and 2 reference
    // columns. The number is checked apart from the lists, so a column missing from both the code
    // and a list would still be noticed.
    EXPECT_EQ(labels.size(), 20 + 3 * 3);
    EXPECT_EQ(columnsOf(*db_, QStringLiteral("cx_labelnutrients")), kLabelNutrientsColumns);
    // With no index at all, the tables themselves don't refuse several rows with the same DocID.
    // The column checks above have already shown that both tables exist, which an empty index list
    // alone would not.
    EXPECT_TRUE(indexesOf(*db_, QStringLiteral("cx_labels")).isEmpty());
    EXPECT_TRUE(indexesOf(*db_, QStringLiteral("cx_labelnutrients")).isEmpty());

    // The trimmed name is a column a publisher can write and read back.
    execute(QStringLiteral("INSERT INTO cx_labels (DocID, [Total fat_Per100g]) VALUES (7, '3.2 g')"));
    // The brackets are needed for the space inside the name. Had the outer spaces been kept, the
    // column would have another name and the statements would fail.
    EXPECT_EQ(column(QStringLiteral("SELECT [Total fat_Per100g] FROM cx_labels"), QStringLiteral("Total fat_Per100g")),
              QStringList{QStringLiteral("3.2 g")});
}

// Each table gets a row between the two calls, so a second call that rebuilt a table instead of
// leaving it alone would be seen by the missing row even if the columns came out the same.
TEST_P(LabelTables, ASecondCallChangesNothingAndKeepsTheRows)
{
    session_.CreateLabelPropertiesTable(*db_);
    session_.CreateLabelInfoTables(*db_, false);
    execute(QStringLiteral("INSERT INTO LabelProperties (Name, FontName) VALUES ('Box label', 'Arial')"));
    execute(QStringLiteral("INSERT INTO cx_labels (DocID, DocName, Zinc_Per100g) VALUES (700001, 'Pumpkin soup', '1 mg')"));
    execute(QStringLiteral("INSERT INTO cx_labelnutrients (DocID, SeqNo, NutrientName) VALUES (700001, 1, 'Energy')"));
    // Taken after the first call, in the order options, labels, nutrients; the indexes 0 to 2
    // below rely on that order.
    const QStringList before[] = {columnsOf(*db_, QStringLiteral("LabelProperties")),
                                  columnsOf(*db_, QStringLiteral("cx_labels")),
                                  columnsOf(*db_, QStringLiteral("cx_labelnutrients"))};

    session_.CreateLabelPropertiesTable(*db_);
    session_.CreateLabelInfoTables(*db_, false);

    EXPECT_EQ(columnsOf(*db_, QStringLiteral("LabelProperties")), before[0]);
    EXPECT_EQ(columnsOf(*db_, QStringLiteral("cx_labels")), before[1]);
    EXPECT_EQ(columnsOf(*db_, QStringLiteral("cx_labelnutrients")), before[2]);
    // The whole result is compared with a one-element list, so a lost row, a doubled row and a
    // changed value all fail.
    EXPECT_EQ(column(QStringLiteral("SELECT FontName FROM LabelProperties"), QStringLiteral("FontName")),
              QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(column(QStringLiteral("SELECT Zinc_Per100g FROM cx_labels"), QStringLiteral("Zinc_Per100g")),
              QStringList{QStringLiteral("1 mg")});
    EXPECT_EQ(column(QStringLiteral("SELECT NutrientName FROM cx_labelnutrients"), QStringLiteral("NutrientName")),
              QStringList{QStringLiteral("Energy")});
}

TEST_P(LabelTables, AnOlderOptionsTableGainsOnlyWhatItLacksAndKeepsItsRows)
{
    const QString gridlines = QStringLiteral("IsShowNIPGridlines Boolean =true");
    // The expected default is false, unlike the true of a newly made table, so the two ways of
    // getting this column must not be merged into one declaration.
    const QString storage = QStringLiteral("ShowStorageInstructions Boolean =false");
    const QString storageCase = QStringLiteral("StorageInstructionsCase Integer");
    // Builds the expected columns of the older table from the full list. The name is the part
    // before the first space, so "ShowNIP Boolean =true" is matched as "ShowNIP" and not mixed up
    // with "IsShowNIPGridlines".
    auto withoutColumns = [&](const QStringList &names) {
        QStringList out;
        for (const QString &c : kLabelPropertiesColumns)
            if (!names.contains(c.section(QLatin1Char(' '), 0, 0)))
                out << c;
        return out;
    };
    // "lacking" holds bare column names for building the older table, while "gained" holds full
    // descriptions in the order in which they are to be appended.
    struct Case {
        const char *what;
        QStringList lacking;
        QStringList gained;
    };
    // In the third case the table also lacks IsShowNIPGridlines, yet nothing is to be added: the
    // presence of StorageInstructionsCase marks the table as already complete.
    const QList<Case> cases{
        {"lacking all three: gains them, storage instructions off by default",
         {QStringLiteral("IsShowNIPGridlines"), QStringLiteral("ShowStorageInstructions"),
          QStringLiteral("StorageInstructionsCase")},
         {gridlines, storage, storageCase}},
        {"holding the storage switch already: it stays as it was",
         {QStringLiteral("IsShowNIPGridlines"), QStringLiteral("StorageInstructionsCase")},
         {gridlines, storageCase}},
        {"holding the storage case: nothing is added", {QStringLiteral("IsShowNIPGridlines")}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The first round starts without the table; later rounds have to remove the one the round
        // before completed.
        if (GlobalDBFunctions::TableExists(*db_, QStringLiteral("LabelProperties")))
            db_->TableDefs()->Delete(QStringLiteral("LabelProperties"));
        makeOlderLabelProperties(c.lacking);
        const QStringList before = columnsOf(*db_, QStringLiteral("LabelProperties"));
        // Proves that the starting table really lacks just the named columns. It is fatal because
        // the comparison after the call builds on this list.
        ASSERT_EQ(before, withoutColumns(c.lacking));

        session_.CreateLabelPropertiesTable(*db_);

        // Gained columns stand at the end, not where a new table has them, so a completed table
        // and a new one differ in column order.
        EXPECT_EQ(columnsOf(*db_, QStringLiteral("LabelProperties")), before + c.gained);
        EXPECT_EQ(column(QStringLiteral("SELECT FontName FROM LabelProperties"), QStringLiteral("FontName")),
                  QStringList{QStringLiteral("Arial")});
        EXPECT_EQ(indexesOf(*db_, QStringLiteral("LabelProperties")),
                  QStringList{QStringLiteral("PrimaryKey +Name primary")});
    }

    // A label made after the completion takes the added defaults.
    db_->TableDefs()->Delete(QStringLiteral("LabelProperties"));
    // Starts again from a table lacking all three columns, since the last round left one that
    // gained nothing.
    makeOlderLabelProperties(
        {QStringLiteral("IsShowNIPGridlines"), QStringLiteral("ShowStorageInstructions"), QStringLiteral("StorageInstructionsCase")});
    session_.CreateLabelPropertiesTable(*db_);
    execute(QStringLiteral("INSERT INTO LabelProperties (Name) VALUES ('New label')"));
    auto rs = db_->OpenRecordset(QStringLiteral("SELECT * FROM LabelProperties WHERE Name='New label'"),
                                 RecordsetType::Snapshot);
    // Stops here when the row is missing, since the field reads below need a current record.
    ASSERT_FALSE(rs->EOF_());
    EXPECT_TRUE(rs->FValue(QStringLiteral("IsShowNIPGridlines")).ToBool());
    EXPECT_FALSE(rs->FValue(QStringLiteral("ShowStorageInstructions")).ToBool());
    // StorageInstructionsCase is added without a default, so a row that doesn't name it holds Null
    // and not 0.
    EXPECT_TRUE(rs->FValue(QStringLiteral("StorageInstructionsCase")).IsNull());
    rs->CloseRS();
}

// The extra column and the rows make the two outcomes distinguishable: merely emptying the tables
// would leave "Extra" in place, and merely completing them would leave the rows.
TEST_P(LabelTables, TheDropFlagRecreatesBothPublishedTablesEmpty)
{
    session_.CreateLabelInfoTables(*db_, false);
    // A column no call makes, to see that the table is made anew.
    SchemaSteps::AppendField(*SchemaSteps::TableDef(*db_, QStringLiteral("cx_labels")),
                             SchemaSteps::TextField(QStringLiteral("Extra"), 10));
    execute(QStringLiteral("INSERT INTO cx_labels (DocID, DocName) VALUES (1, 'Soup')"));
    execute(QStringLiteral("INSERT INTO cx_labelnutrients (DocID, SeqNo) VALUES (1, 1)"));

    session_.CreateLabelInfoTables(*db_, true);

    EXPECT_EQ(columnsOf(*db_, QStringLiteral("cx_labels")),
              kLabelsFixedColumns +
                  nutrientColumns({QStringLiteral("Zinc"), QStringLiteral("Total fat"), QStringLiteral("Energy")}) +
                  kReferenceColumns);
    EXPECT_EQ(columnsOf(*db_, QStringLiteral("cx_labelnutrients")), kLabelNutrientsColumns);
    // Count(*) gives one row even for an empty table, so "0" shows that the table can be read and
    // has no rows. The alias gives the result column a known name on each engine.
    EXPECT_EQ(column(QStringLiteral("SELECT Count(*) AS N FROM cx_labels"), QStringLiteral("N")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(column(QStringLiteral("SELECT Count(*) AS N FROM cx_labelnutrients"), QStringLiteral("N")),
              QStringList{QStringLiteral("0")});
}

// A nutrient enters and another leaves between two calls without the drop flag. The first must get
// its columns, and the second must not take its stored figures with it.
TEST_P(LabelTables, ANewlyMandatoryNutrientGainsItsColumnsAndAFormerOneKeepsItsOwn)
{
    session_.CreateLabelInfoTables(*db_, false);
    execute(QStringLiteral("INSERT INTO cx_labels (DocID, Zinc_PerServe) VALUES (1, '2 mg')"));
    qualify(15, QStringLiteral("Sodium"));
    // Zinc no longer qualifies, but the row written above still holds its figure per serve.
    session_.Nutrients()->items(3)->IsMandatoryNutrient = false; // Zinc

    session_.CreateLabelInfoTables(*db_, false);

    // The Sodium columns come after RefID3 and RefID4, although position 15 would put them right
    // behind Energy in a new table. The table grows from 29 to 32 columns.
    EXPECT_EQ(columnsOf(*db_, QStringLiteral("cx_labels")),
              kLabelsFixedColumns +
                  nutrientColumns({QStringLiteral("Zinc"), QStringLiteral("Total fat"), QStringLiteral("Energy")}) +
                  kReferenceColumns + nutrientColumns({QStringLiteral("Sodium")}));
    EXPECT_EQ(column(QStringLiteral("SELECT Zinc_PerServe FROM cx_labels"), QStringLiteral("Zinc_PerServe")),
              QStringList{QStringLiteral("2 mg")});
}

TEST_P(LabelTables, AnOlderPublishedTableIsCompletedAroundItsRows)
{
    // A table of the fixed block only, as an early publisher made it.
    TableSchema t;
    t.name = QStringLiteral("cx_labels");
    // This run is the 18 fixed columns, without any nutrient or reference column.
    t.fields = SchemaSteps::DeclaredRun(t.name, QStringLiteral("DocID"), QStringLiteral("PreparationInstructions"));
    ProgramSchema::CreateTable(*db_, t);
    execute(QStringLiteral("INSERT INTO cx_labels (DocID, DocName) VALUES (5, 'Bread')"));

    session_.CreateLabelInfoTables(*db_, false);

    // Since the nutrient columns are appended before the two reference columns, the completed
    // table ends up in the same order as a new one.
    EXPECT_EQ(columnsOf(*db_, QStringLiteral("cx_labels")),
              kLabelsFixedColumns +
                  nutrientColumns({QStringLiteral("Zinc"), QStringLiteral("Total fat"), QStringLiteral("Energy")}) +
                  kReferenceColumns);
    EXPECT_EQ(column(QStringLiteral("SELECT DocName FROM cx_labels"), QStringLiteral("DocName")),
              QStringList{QStringLiteral("Bread")});
}

// "energy " at position 16 becomes "energy" after trimming and differs from "Energy" at position 9
// only in case. The match has to ignore case on the server as well, and the spelling that comes
// first in the collection is the one kept.
TEST_P(LabelTables, TwoNutrientsOfOneNameAfterTrimmingShareTheirColumns)
{
    qualify(16, QStringLiteral("energy "));
    session_.CreateLabelInfoTables(*db_, false);
    EXPECT_EQ(columnsOf(*db_, QStringLiteral("cx_labels")),
              kLabelsFixedColumns +
                  nutrientColumns({QStringLiteral("Zinc"), QStringLiteral("Total fat"), QStringLiteral("Energy")}) +
                  kReferenceColumns);
}

// Runs each case once per target, under names such as
// OnEveryKindOfDatabase/LabelTables.TheDropFlagRecreatesBothPublishedTablesEmpty/SeparateFile.
INSTANTIATE_TEST_SUITE_P(OnEveryKindOfDatabase, LabelTables,
                         ::testing::Values(Target::OwnDatabase, Target::SeparateFile, Target::ServerCatalog),
                         TargetName);

namespace {

// A flag of the command line set for the length of a scope.
class FlagScope {
public:
    // The old value is saved in the initializer list, before the body overwrites the flag.
    FlagScope(bool &flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
    // Restoring in the destructor also covers a failed ASSERT, which returns early, and an
    // exception, so later tests don't inherit the changed flag.
    ~FlagScope() { flag_ = saved_; }
    // A copy would write the saved value back a second time, possibly over a newer value, so
    // copying is ruled out.
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    // A reference to the caller's flag, which therefore has to outlive this object.
    bool &flag_;
    bool saved_;
};

// Keeps a writable session next to a target in which tables can't be created, so an error in these
// tests comes from the target and not from the session's database.
class LabelTablesInAFileThatCannotBeWritten : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Foods.CXB"));
        MakeDatabase(path_, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
        // The file has to exist before it can be opened without write access, so it is created
        // first and then opened separately.
        DAODBEngine::CreateDatabase(folder_.Path(QStringLiteral("Labels.mdb")));
        target_ = DAODBEngine::OpenDatabase(folder_.Path(QStringLiteral("Labels.mdb")), false, true, false, false);
    }
    void TearDown() override
    {
        target_->CloseDB();
        session_.CloseDB();
    }

    Folder folder_;
    QString path_;
    Boxes boxes_;
    DBClass session_;
    std::shared_ptr<MyDatabase> target_;
};

} // namespace

// Both calls must let the engine's error through to the caller, and the last check shows that the
// refused call left no table behind.
TEST_F(LabelTablesInAFileThatCannotBeWritten, TheEngineErrorReachesTheCaller)
{
    EXPECT_THROW(session_.CreateLabelPropertiesTable(*target_), CxError);
    EXPECT_THROW(session_.CreateLabelInfoTables(*target_, false), CxError);
    EXPECT_FALSE(GlobalDBFunctions::TableExists(*target_, QStringLiteral("cx_labels")));
}

// With DeveloperMode on, the same refusals must not leave the calls as exceptions. They are
// collected as reports instead, and the second call still runs after the first one failed.
TEST_F(LabelTablesInAFileThatCannotBeWritten, ADeveloperRunReportsTheOptionsTableAndGoesOn)
{
    // Lives until the end of the test, so both calls inside the lambda run with the flag on.
    FlagScope developer(DebugMod::DeveloperMode, true);
    const QStringList reports = WithReports([&] {
        EXPECT_NO_THROW(session_.CreateLabelPropertiesTable(*target_));
        EXPECT_NO_THROW(session_.CreateLabelInfoTables(*target_, false));
    });
    // The refused creation, then the table still missing; the published tables
    // stop only under the debugger.
    ASSERT_EQ(reports.size(), 2) << reports.join(QLatin1Char('\n')).toStdString();
    // The first signature is followed by more text after its dash, so it is searched for anywhere;
    // the second must stand at the very end of its report.
    EXPECT_TRUE(reports[0].contains(QStringLiteral("A-DBC76324-"))) << reports[0].toStdString();
    EXPECT_TRUE(reports[1].endsWith(QStringLiteral("A-DBC9493984"))) << reports[1].toStdString();
    EXPECT_FALSE(GlobalDBFunctions::TableExists(*target_, QStringLiteral("cx_labels")));
}
