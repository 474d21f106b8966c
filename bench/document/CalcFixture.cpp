// The diet fixture of the calculation benchmarks: the data-source file, the
// program database with its templates, recipes and diet record, the switch of
// every nutrient on, and the count of what a session then reads.
#include "CalcFixture.h"

#include "tests/datasources/DataSourceTestSupport.h"

#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/RSCache.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>

namespace CalcFixture {

namespace {

// Writes a data-source file and a program database from fixed arithmetic, then opens a session and
// counts the content back. MakeFiles() does the writing once per process: the source first, then
// the rows in one transaction, then a session that fills the nutrient table, then an update that
// enables it. OpenDiet opens its own session on the result and runs check(), which repeats the
// expected totals from the header's constants. Failures travel as text, and an empty string means
// success throughout. A change to the row arithmetic therefore has to keep those constants true.
constexpr int kSlots = 300;
const char *const kDayNames[Days] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
// The 4s in addDiet's meal arithmetic are the length of this array and must change with it.
const char *const kMealNames[] = {"Breakfast", "Lunch", "Dinner", "Snack"};

QString dataSourceFoodName(int food) { return QStringLiteral("Bench food %1").arg(food); }
// The recipe index is 0-based and shown from 1, while the level is already 1-based: recipe 0 at
// level 1 is "Recipe 1 level 1".
QString recipeName(int recipe, int level) { return QStringLiteral("Recipe %1 level %2").arg(recipe + 1).arg(level); }

// Values that differ by food and nutrient, so that a sum in the wrong order or
// a row counted twice shows.
float slotValue(int food, int id) { return id == 0 ? 100.0f : float((id * 7 + food * 13) % 97) / 4.0f + 0.25f; }

QString writeDataSource(const QString &folder)
{
    DataSourceTest::Builder builder(DataSourceId, QStringLiteral("Bench foods"));
    for (int food = 1; food <= DataSourceFoods; ++food) {
        DataSourceTest::Food &f = builder.Add(dataSourceFoodName(food), food);
        // Fills each slot that check() later counts. Food 1, slot 7 gives (49 + 13) % 97 = 62,
        // then 62 / 4 + 0.25 = 15.75. The results are never negative, which matters because
        // check() takes a negative value as unknown.
        for (int id = 0; id < kSlots; ++id)
            f.Value(id, slotValue(food, id));
        f.Measure(QStringLiteral("cup"), 240.0f).Serve(150.0f);
    }
    const QString path = QDir(folder).filePath(QStringLiteral("Bench.CXS"));
    return DataSourceTest::WriteFile(path, builder.Bytes()) ? QString() : QStringLiteral("cannot write ") + path;
}

// Turns documents and food rows into inserts. It keeps only a reference, so the database must
// outlive it, and it opens no transaction: the caller wraps the calls in one.
class Rows {
public:
    explicit Rows(MyDatabase &db) : db_(db) {}

    // A basedOn of 0 means no template and is stored as NULL, as for the two templates themselves.
    void Document(int32_t id, const QString &name, int32_t folder, int32_t basedOn, int16_t doctype)
    {
        static const Variant created(DateValue::FromDateTime(QDateTime(QDate(2024, 4, 1), QTime(8, 0))));
        db_.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                   "DateCreated) VALUES (?, ?, ?, ?, ?, ?)"),
                    Variant(int32_t(128)),
                    {Variant(id), Variant(name), Variant(folder), basedOn ? Variant(basedOn) : Variant::Null(),
                     Variant(doctype), created});
    }
    void DataSourceFood(int32_t doc, int16_t seq, int food, float grams, const QString &day = {},
                        const QString &meal = {})
    {
        add(doc, seq, Variant(DataSourceId), food, dataSourceFoodName(food), grams, day, meal);
    }
    void Recipe(int32_t doc, int16_t seq, int32_t recipeId, const QString &name, float grams,
                const QString &day = {}, const QString &meal = {})
    {
        // The NULL data source is what marks a row as a recipe; the food id is then a document id.
        // check() tells the two kinds of row apart by this.
        add(doc, seq, Variant::Null(), recipeId, name, grams, day, meal);
    }

private:
    // Empty day and meal texts are stored as NULL. The weight goes in twice, as quantity text and
    // as a number: 25 becomes "25 g" and 25.
    void add(int32_t doc, int16_t seq, const Variant &dataSource, int32_t food, const QString &name, float grams,
             const QString &day, const QString &meal)
    {
        db_.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, Day, Meal, FoodID, FoodDSID, FoodName, Qty, "
                                   "Weight) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    Variant(int32_t(128)),
                    {Variant(doc), Variant(seq), day.isEmpty() ? Variant::Null() : Variant(day),
                     meal.isEmpty() ? Variant::Null() : Variant(meal), Variant(food), dataSource, Variant(name),
                     Variant(QStringLiteral("%1 g").arg(grams)), Variant(grams)});
    }

    MyDatabase &db_;
};

void addRecipes(Rows &rows)
{
    for (int recipe = 0; recipe < Recipes; ++recipe) {
        for (int level = 1; level <= Levels; ++level) {
            // Recipe 2 at level 3 gets 8100 + 20 + 3 = 8123. Ids are spaced ten apart per recipe,
            // so more than ten levels would run into the next recipe's ids.
            const int32_t id = RecipeId(recipe, level);
            rows.Document(id, recipeName(recipe, level), ProgramDatabase::MyDocumentsFolderId, RecipeTemplateId, 1);
            // The row naming the level below sits among the others, not last.
            const int nestedRow = level < Levels ? RowsPerLevel / 2 : -1;
            for (int row = 1; row <= RowsPerLevel; ++row) {
                // True at row 5 of levels 1 and 2; the deepest level has -1, which no row matches.
                // The document named here is inserted only on the next turn of the level loop.
                if (row == nestedRow)
                    rows.Recipe(id, int16_t(row), RecipeId(recipe, level + 1), recipeName(recipe, level + 1), 100.0f);
                else
                    rows.DataSourceFood(id, int16_t(row), 1 + (recipe * 11 + level * 7 + row) % DataSourceFoods,
                                        float(20 + 10 * row));
            }
        }
    }
}

void addDiet(Rows &rows)
{
    rows.Document(DietId, QStringLiteral("Bench week"), ProgramDatabase::MyDocumentsFolderId, DietTemplateId, 2);
    // No day or meal has index -1, so the first row gets both names.
    int lastDay = -1;
    int lastMeal = -1;
    for (int i = 0; i < DietRows; ++i) {
        // The day and the meal on the first row of each, as the grid stores them.
        const int day = i * Days / DietRows;
        // Splits the 200 rows into 28 meals of 7 or 8 rows. Row 28 is still day 0, meal 3 (784 /
        // 200 = 3); row 29 gives 812 / 200 = 4, so day 1 and meal 0 start together.
        const int meal = (i * Days * 4 / DietRows) % 4;
        const QString dayText = day != lastDay ? QString::fromLatin1(kDayNames[day]) : QString();
        const QString mealText = meal != lastMeal || day != lastDay ? QString::fromLatin1(kMealNames[meal]) : QString();
        lastDay = day;
        lastMeal = meal;
        const int16_t seq = int16_t(i + 2);
        // Rows 3, 7, 11 up to 199 make the 50 recipe rows that DietRecipeRows states. Dividing by
        // 4 walks the recipes in turn, so each is named ten times, always at level 1; the deeper
        // levels are reached only through nesting.
        if (i % 4 == 3) {
            const int recipe = (i / 4) % Recipes;
            rows.Recipe(DietId, seq, RecipeId(recipe, 1), recipeName(recipe, 1), float(100 + 50 * (i % 3)), dayText,
                        mealText);
        } else {
            rows.DataSourceFood(DietId, seq, 1 + (i * 37) % DataSourceFoods, float(25 * (1 + i % 5)), dayText,
                                mealText);
        }
    }
}

QString writeDatabase(const QString &path)
{
    ProgramDatabase::CreateFile(path, ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    // check() expects exact document and food-row counts, so any such rows added here would make
    // the fixture fail.
    ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    db->BeginTrans();
    Rows rows(*db);
    rows.Document(RecipeTemplateId, QStringLiteral("Recipe"), ProgramDatabase::TemplatesFolderId, 0, 1);
    rows.Document(DietTemplateId, QStringLiteral("Food record"), ProgramDatabase::TemplatesFolderId, 0, 2);
    addRecipes(rows);
    addDiet(rows);
    db->CommitTrans();
    db->CloseDB();

    // The session fills the nutrient table from the catalogue when it opens;
    // then every nutrient that can be is switched on.
    auto session = std::make_shared<DBClass>();
    session->OpenDB2(path);
    if (session->iserror())
        return QStringLiteral("the new database did not open");
    // Called for its effect, with the result dropped: the update below changes only rows that
    // already exist in the table.
    session->Nutrients();
    session->CloseDB();
    db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    // There is no WHERE clause, so nutrients that cannot be enabled are flagged too. check() then
    // expects the session to report as enabled just those that can be.
    db->Execute(QStringLiteral("UPDATE Nutrients SET IsEnabledForView=?, IsEnabledForEdit=?"), Variant(int32_t(128)),
                {Variant(true), Variant(true)});
    db->CloseDB();
    return QString();
}

} // namespace

QString DietKey()
{
    return QString::number(DietId);
}

// The first call decides: a later call with another folder still gets the first path.
QString MakeFiles(const QString &folder, QString &failure)
{
    static QString madePath;
    static QString madeFailure;
    static bool made = false;
    if (!made) {
        // Set before the work, so a failed attempt is not repeated and later calls report the same
        // reason.
        made = true;
        InstallDataSourceServices();
        madeFailure = writeDataSource(folder);
        if (madeFailure.isEmpty()) {
            madePath = QDir(folder).filePath(QStringLiteral("BenchWeek.CXB"));
            madeFailure = writeDatabase(madePath);
        }
        if (!madeFailure.isEmpty())
            madePath.clear();
    }
    failure = madeFailure;
    return madePath;
}

// When the files fail, session_ stays null, so callers must test Ok() before using Session().
OpenDiet::OpenDiet(const QString &folder)
{
    const QString path = MakeFiles(folder, failure_);
    if (path.isEmpty())
        return;
    session_ = std::make_shared<DBClass>();
    session_->OpenDB2(path);
    if (session_->iserror()) {
        failure_ = QStringLiteral("the session did not open");
        return;
    }
    check();
}

OpenDiet::~OpenDiet()
{
    // Closes the database even if a copy from SharedSession() is still held, so such copies must
    // not be used for data after this object is gone.
    if (session_ && session_->DB())
        session_->CloseDB();
}

void OpenDiet::check()
{
    // Keeps the first failure only, since the checks run on and later ones may merely follow from
    // it.
    auto fail = [this](const QString &what) {
        if (failure_.isEmpty())
            failure_ = what;
    };
    auto rowsOf = [](RSCache &cache, int32_t id) {
        int32_t start = -1;
        int32_t count = 0;
        int32_t end = -1;
        cache.FindStart(id, start, count, end);
        return std::make_pair(start, count);
    };

    RSCache &documents = *session_->DocumentsCache();
    RSCache &foods = *session_->FoodsCache();
    // Two templates, 5 * 3 recipe documents and the diet make 18.
    if (documents.count() != 2 + Recipes * Levels + 1)
        fail(QStringLiteral("%1 documents").arg(documents.count()));
    // 200 diet rows and 5 * 3 * 10 recipe rows make 350.
    if (foods.count() != DietRows + Recipes * Levels * RowsPerLevel)
        fail(QStringLiteral("%1 food rows").arg(foods.count()));

    const auto [dietStart, dietCount] = rowsOf(foods, DietId);
    if (dietCount != DietRows)
        fail(QStringLiteral("the diet has %1 rows").arg(dietCount));
    int dataSourceRows = 0;
    int days = 0;
    QSet<QString> recipesNamed;
    // The test for row >= 0 skips the loop when the diet was not found and the start is still -1.
    for (int32_t row = dietStart; row >= 0 && row < dietStart + dietCount; ++row) {
        if (!foods.value(row, QStringLiteral("FoodDSID")).IsNull())
            ++dataSourceRows;
        else
            recipesNamed.insert(foods.value(row, QStringLiteral("FoodID")).ToString());
        // Only the first row of a day carries its name, so counting filled cells counts days.
        if (!GlobalX::NullToText(foods.value(row, QStringLiteral("Day"))).isEmpty())
            ++days;
    }
    if (dataSourceRows != DietDataSourceRows || recipesNamed.size() != Recipes || days != Days)
        fail(QStringLiteral("the diet has %1 data-source rows, %2 recipes named, %3 days")
                 .arg(dataSourceRows)
                 .arg(recipesNamed.size())
                 .arg(days));
    for (int recipe = 0; recipe < Recipes; ++recipe)
        for (int level = 1; level <= Levels; ++level) {
            const int32_t id = RecipeId(recipe, level);
            if (rowsOf(documents, id).second != 1 || rowsOf(foods, id).second != RowsPerLevel)
                fail(QStringLiteral("recipe %1 is not stored whole").arg(id));
        }

    // The data source is installed for the session, and a food of it comes
    // with every value known.
    Server *server = SharedServer();
    if (!server || !server->Registry().Item(DataSourceId)) {
        fail(QStringLiteral("the data source is not installed"));
    } else {
        Composition c;
        QString newName, newKey, newWeight, sourceName;
        int16_t mapStatus = 0;
        int16_t status = 0;
        // The key joins the source id and the food number, here 1001:7, unlike the bare document
        // id that DietKey() returns.
        server->Registry().CalcAmount(c, QString(), QStringLiteral("%1:7").arg(DataSourceId), QStringLiteral("50"),
                                      QStringLiteral("g"), QString(), QString(), newName, newKey, newWeight,
                                      mapStatus, status, sourceName);
        int known = 0;
        for (int id = 0; id < kSlots; ++id)
            known += c.Values()[size_t(id)] >= 0.0f ? 1 : 0;
        if (status != 0 || known != kSlots)
            fail(QStringLiteral("a data-source food calculates with status %1 and %2 values known").arg(status).arg(known));
    }

    const NutrientsRef nutrients = session_->Nutrients();
    int canBeEnabled = 0;
    // With no nutrient list, both counts stay 0 and the test at the end reports it.
    catalogueNutrients_ = nutrients ? nutrients->count() : 0;
    for (int16_t i = 0; nutrients && i < nutrients->count(); ++i) {
        canBeEnabled += nutrients->items(i)->CanBeEnabled ? 1 : 0;
        enabledNutrients_ += nutrients->items(i)->IsEnabledForDB ? 1 : 0;
    }
    // The test for zero is needed because 0 enabled of 0 possible would otherwise pass as equal.
    if (enabledNutrients_ == 0 || enabledNutrients_ != canBeEnabled)
        fail(QStringLiteral("%1 of %2 nutrients enabled").arg(enabledNutrients_).arg(canBeEnabled));
}

} // namespace CalcFixture
