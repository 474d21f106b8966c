// Writing reference-values files by code, through the data layer.
#include "ReferenceFileBuilder.h"

#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"

namespace ReferenceFileBuilder {

namespace {

// Builds a reference-values database from a Contents structure. Standard supplies the default
// figures, and Make creates the file, writes each table that is not left out together with its
// rows, then commits and closes. Small lambdas inside Make share the open database and handle the
// spelling of names, the creation of tables and the binding of values. Rows are written in list
// order and nothing is checked for duplicates, so a test can store odd data on purpose.
const Variant kFail(int32_t(128));

// A Variant that was never set is Empty, not Null; both are written as an empty cell.
Variant orNull(const Variant &v) { return v.IsEmpty() ? Variant::Null() : v; }

} // namespace

// The reference tests expect results worked out from these figures, so a change here changes their
// expected values too.
Contents Standard()
{
    const Variant none = Variant::Null();
    Contents c;
    c.Levels = {{1, QStringLiteral("Moderate"), 1.7f, 1.6f}, {2, QStringLiteral("Children's play"), 1.5f, 1.45f}};
    c.Equations = {
        {QStringLiteral("Male"), 18, 30, 0.063f, 2.896f, 0.0f, true},
        {QStringLiteral("Male"), 30, 60, 0.048f, 3.653f, 0.0f, true},
        {QStringLiteral("Female"), 18, 30, 0.062f, 2.036f, 0.0f, true},
        {QStringLiteral("Male"), 0, 3, 0.4f, 0.5f, none, false},
    };
    // Empty is not the same as 0: with this figure missing, a requirement for trimester 1 is
    // unknown instead of having nothing added.
    c.Trimester1 = none;
    c.Trimester2 = 1400.0f;
    c.Trimester3 = 1900.0f;
    c.Lactating = 2000.0f;
    const QString male = QStringLiteral("Male");
    const QString female = QStringLiteral("Female");
    // Pregnancy and lactation together form one category name, matched by a row of its own below.
    const QString t2Lactating = QStringLiteral("FemaleTrimester2Lactating");
    // Kinds: 1 EAR, 2 RDI, 3 AI, 4 UL, 5 SDT minimum, 6 SDT maximum.
    c.Values = {
        // Protein (3): by weight, a band below 19 and one from 19; a figure of
        // its own for a woman in trimester 2 who is lactating.
        {2, 3, male, 0, 19, 1.0f, 0.0f, 0.0f},
        {2, 3, male, 19, 200, 0.75f, 0.0f, 0.0f},
        {2, 3, female, 0, 200, 0.75f, 0.0f, 0.0f},
        {2, 3, t2Lactating, 14, 51, 0.0f, 71.0f, 0.0f},
        {1, 3, male, 19, 200, 0.68f, 0.0f, 0.0f},
        {1, 3, female, 19, 200, 0.6f, 0.0f, 0.0f},
        // Total fat (4): by energy; sex rows only.
        {2, 4, male, 0, 200, 0.0f, 0.0f, 0.1f},
        {2, 4, female, 0, 200, 0.0f, 0.0f, 0.1f},
        // Carbohydrate (5): by weight and energy.
        {2, 5, male, 0, 200, 0.1f, 1.0f, 0.05f},
        // Sodium (18): fixed figures; 0 for a woman.
        {2, 18, male, 0, 200, 0.0f, 15.0f, 0.0f},
        {2, 18, female, 0, 200, 0.0f, 0.0f, 0.0f},
        {4, 18, male, 0, 200, 0.0f, 2300.0f, 0.0f},
        {6, 18, male, 0, 200, 0.0f, 1600.0f, 0.0f},
        // Dietary fibre (26): an empty a.
        {2, 26, male, 0, 200, none, 5.0f, 0.0f},
        {3, 26, male, 19, 200, 0.0f, 30.0f, 0.0f},
        {5, 26, male, 0, 200, 0.0f, 38.0f, 0.0f},
        // Water (7): a b below 0.
        {2, 7, male, 0, 200, 0.0f, -1.0f, 0.0f},
        // Total folate (43) and folate as dietary folate equivalents (187).
        {2, 43, male, 0, 200, 0.0f, 400.0f, 0.0f},
        {2, 187, male, 0, 200, 0.0f, 400.0f, 0.0f},
    };
    // Protein twice: the first entry counts.
    c.Intakes = {{3, 50.0f}, {4, 70.0f}, {18, 2300.0f}, {3, 60.0f}};
    c.Activities = {
        {1, QStringLiteral("Skipping"), QStringLiteral("Skipping with a rope")},
        {2, QStringLiteral("Tag"), QStringLiteral("Chasing games")},
        {3, QStringLiteral("Walking"), QStringLiteral("Walking at an easy pace")},
    };
    // Each row joins an activity to a level by their Ids: {1, 2, female, 0.5} is Skipping at the
    // level "Children's play". Skipping has no row for a man.
    c.ActivityLevels = {
        {1, 2, female, 0.5f}, {2, 2, female, 1.0f}, {2, 2, male, 1.5f}, {3, 1, male, 2.0f}, {3, 1, female, 2.0f},
    };
    return c;
}

// Creates the file and opens it again for writing. Contents are taken as they are: an Id that
// matches no other row is written all the same.
void Make(const QString &path, const Contents &contents)
{
    DAODBEngine::CreateDatabase(path);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    // The comparison is case-sensitive and uses the names as spelt in the calls below, even when
    // InCapitals is set.
    const auto wanted = [&](const char *table) { return !contents.LeftOut.contains(QLatin1String(table)); };
    // Statements hold no literals, so capitals change only the names.
    const auto spelt = [&](const QString &sql) { return contents.InCapitals ? sql.toUpper() : sql; };
    // The column list goes through spelt as well, so with InCapitals the type words become
    // capitals along with the names.
    const auto table = [&](const char *name, const char *columns) {
        db->Execute(spelt(QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(name), QLatin1String(columns))),
                    kFail);
    };
    // Values are bound by position, so their order must follow the column list of the statement.
    // Passing them as parameters also keeps texts such as "Children's play" out of the SQL, where
    // the apostrophe would need escaping and capitals would alter them.
    const auto insert = [&](const char *sql, const QVector<Variant> &values) {
        QVector<Variant> bound;
        for (const Variant &v : values)
            bound << orNull(v);
        db->Execute(spelt(QString::fromLatin1(sql)), kFail, bound);
    };
    // All tables and rows belong to one transaction, committed after the last table.
    db->BeginTrans();
    // The rows are skipped along with the table, as they would have nowhere to go.
    if (wanted("PhysicalActivityFactors")) {
        table("PhysicalActivityFactors", "Id LONG, Name TEXT(50), MaleFactor SINGLE, FemaleFactor SINGLE");
        for (const Level &l : contents.Levels)
            insert("INSERT INTO PhysicalActivityFactors (Id, Name, MaleFactor, FemaleFactor) VALUES (?, ?, ?, ?)",
                   {l.Id, l.Name, l.MaleFactor, l.FemaleFactor});
    }
    if (wanted("EnergyRequirements")) {
        table("EnergyRequirements",
              "Gender TEXT(10), FromAge SINGLE, ToAge SINGLE, A SINGLE, B SINGLE, C SINGLE, IsBMR YESNO");
        for (const Equation &e : contents.Equations)
            insert("INSERT INTO EnergyRequirements (Gender, FromAge, ToAge, A, B, C, IsBMR) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {e.Gender, e.FromAge, e.ToAge, e.A, e.B, e.C, e.IsBMR});
    }
    if (wanted("EnergyAdditions")) {
        table("EnergyAdditions", "Trimester1 SINGLE, Trimester2 SINGLE, Trimester3 SINGLE, Lactating SINGLE");
        // Without the row the table exists but is empty, which is a different case from naming
        // EnergyAdditions in LeftOut, where there is no table at all.
        if (contents.HasAdditionsRow)
            insert("INSERT INTO EnergyAdditions (Trimester1, Trimester2, Trimester3, Lactating) VALUES (?, ?, ?, ?)",
                   {contents.Trimester1, contents.Trimester2, contents.Trimester3, contents.Lactating});
    }
    if (wanted("NutrientReferenceValues")) {
        // Category needs more room than the Gender columns' 10 characters:
        // "FemaleTrimester2Lactating" has 25.
        table("NutrientReferenceValues", "NRVType LONG, Nutrient LONG, Category TEXT(50), FromAge SINGLE, "
                                         "ToAge SINGLE, a SINGLE, b SINGLE, c SINGLE");
        for (const Value &v : contents.Values)
            insert("INSERT INTO NutrientReferenceValues (NRVType, Nutrient, Category, FromAge, ToAge, a, b, c) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {v.NRVType, v.Nutrient, v.Category, v.FromAge, v.ToAge, v.a, v.b, v.c});
    }
    if (wanted("DIValues")) {
        // The brackets mark value as a column name in the SQL, here and in the insert.
        table("DIValues", "Nutrient LONG, [value] SINGLE");
        // No key is declared, so both protein rows of the standard contents, 50 and then 60, are
        // stored, in that order.
        for (const Intake &i : contents.Intakes)
            insert("INSERT INTO DIValues (Nutrient, [value]) VALUES (?, ?)", {i.Nutrient, i.value});
    }
    if (wanted("Activities")) {
        table("Activities", "ActivityID LONG, Name TEXT(50), Description TEXT(255)");
        for (const Activity &a : contents.Activities)
            insert("INSERT INTO Activities (ActivityID, Name, Description) VALUES (?, ?, ?)",
                   {a.ActivityID, a.Name, a.Description});
    }
    if (wanted("ActivityLevels")) {
        table("ActivityLevels", "ActivityID LONG, EnergyActivityFactorId LONG, Gender TEXT(10), TimeSpent SINGLE");
        for (const ActivityLevel &l : contents.ActivityLevels)
            insert("INSERT INTO ActivityLevels (ActivityID, EnergyActivityFactorId, Gender, TimeSpent) "
                   "VALUES (?, ?, ?, ?)",
                   {l.ActivityID, l.EnergyActivityFactorId, l.Gender, l.TimeSpent});
    }
    // The commit has to come before the close, so that the rows are in the file when a test opens
    // it.
    db->CommitTrans();
    db->CloseDB();
}

} // namespace ReferenceFileBuilder
