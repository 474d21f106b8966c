// A program database on SQLite for the calculator's tests: one small data
// source beside it, hand-made retention-factor profiles, every catalogue
// nutrient enabled, and the calculation installed as start-up installs it.
// Documents, their rows, overrides, mappings and measures are written by code;
// Calc asks the session's calculator as the grid and the documents do, and a
// table of quantities is weighed through it.
#pragma once

#include "DocumentDatabase.h"

#include "tests/datasources/DataSourceTestSupport.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "common/InputProbe.h"
#include "document/DocumentStoreService.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "document/calc/DocCalc.h"
#include "document/calc/DocumentCalculationService.h"
#include "document/calc/RetentionFactorProfiles.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/DocumentCalculation.h"
#include "session/DocumentStore.h"
#include "session/StandardMeasures.h"

#include <QHash>
#include <functional>
#include <span>
#include <string>

namespace CalcTest {

// Nutrient ids the tests read.
constexpr int32_t Weight = 0;
constexpr int32_t Protein = 3;
constexpr int32_t Fat = 4;
constexpr int32_t Water = 7;
constexpr int32_t GlycaemicIndex = 70;

// The data source's foods, per 100 g.
const QString Flour = QStringLiteral("1001:1");  // protein 10, fat 2, water 12
const QString Milk = QStringLiteral("1001:2");   // protein 4, fat 4, water 88
const QString Sugar = QStringLiteral("1001:3");  // no protein, fat or water
const QString Lentils = QStringLiteral("1001:4"); // protein 20, glycaemic index 30

// The retention-factor profile that keeps half the protein.
constexpr int32_t HalfProteinProfile = 7;

// One stored food row; a food key with ":" is a data-source food.
struct Row {
    QString food;
    QString qty;
    QString day = {};
    QString freq = {};
    QString description = {};
    QString profile = {};
    bool compound = false;
};

struct Result {
    CompositionRef c = std::make_shared<Composition>();
    int32_t code = -1;
    int32_t mapStatus = -1;
    QString newName;
    NutVal Value(int32_t id) const { return c->Nutrient(id); }
};

// A quantity of a food and what the calculation should make of it: its error
// code, and its weight (NV::Unknown where it has none).
struct Weighing {
    const char *food; // as the trace names it
    const char *key;
    const char *quantity;
    const char *weighedBy; // what it weighs by, for the trace
    int32_t code;
    double grams;
};

// The database's standard units as the shipped template has them.
class TemplateUnits : public StandardMeasures {
public:
    QVector<StandardMeasure> Units(DBClass &) override
    {
        auto unit = [](const char *name, float factor, bool volume) {
            StandardMeasure m;
            m.name = m.baseName = m.fullName = m.altName = QString::fromLatin1(name);
            m.factor = factor;
            m.isVolume = volume;
            m.isWeight = !volume;
            m.enabled = true;
            return m;
        };
        return {unit("g", 1, false), unit("kg", 1000, false), unit("ml", 1, true), unit("cup", 250, true),
                unit("tbsp", 20, true), unit("tsp", 5, true)};
    }
};

class CalcDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(DocumentTest::Engine::Sqlite));
        InstallDataSourceServices();
        DataSourceTest::Builder garden(1001, QStringLiteral("Garden foods"));
        garden.Add(QStringLiteral("Flour"), 1).Value(0, 100).Value(Protein, 10).Value(Fat, 2).Value(Water, 12);
        garden.Add(QStringLiteral("Milk"), 2).Value(0, 100).Value(Protein, 4).Value(Fat, 4).Value(Water, 88);
        garden.Add(QStringLiteral("Sugar"), 3).Value(0, 100).Value(Protein, 0).Value(Fat, 0).Value(Water, 0);
        garden.Add(QStringLiteral("Lentils"), 4).Value(0, 100).Value(Protein, 20).Value(GlycaemicIndex, 30);
        ASSERT_TRUE(DataSourceTest::WriteFile(database.Folder().Path(QStringLiteral("Garden.CXS")), garden.Bytes()));

        // The calculation as start-up installs it, with profiles made by hand.
        InstallDocumentCalculation();
        auto profile = std::make_shared<RetentionFactorProfile>();
        profile->Setid(HalfProteinProfile);
        profile->name = QStringLiteral("Boiled");
        profile->AddRetentionFactor(Protein, 50);
        profiles = std::make_shared<RetentionFactorProfiles>();
        profiles->AddProfile(profile);
        SetRetentionFactorProfilesFactory([p = profiles] { return p; });

        OpenSession();
        MakeCurrentNutrients(CatalogueNutrients());
    }

    // The session the calculations use; a fixture may open it another way.
    virtual void OpenSession() { database.Open(); }
    virtual void CloseSession()
    {
        if (auto s = database.Session(); s && s->DB())
            s->CloseDB();
    }

    void TearDown() override
    {
        Win32API::SetInputProbe(nullptr);
        CloseSession();
        SetDocumentCalculation(nullptr);
        SetRetentionFactorProfilesFactory(nullptr);
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
        MakeCurrentNutrients(nullptr);
    }

    virtual DBClass &session() { return *database.Session(); }
    DocCalc &calculator() { return *std::dynamic_pointer_cast<DocCalc>(session().DocCalc()); }

    // A recipe (or, with docType 2, a diet) with its rows; extra Documents columns by name.
    void AddDocument(int32_t id, const QVector<Row> &rows, const QHash<QString, Variant> &fields = {},
                     int16_t docType = 1)
    {
        QStringList columns{QStringLiteral("ID"), QStringLiteral("FolderId"), QStringLiteral("Name"),
                            QStringLiteral("Icon"), QStringLiteral("DocType")};
        QVector<Variant> values{Variant(id), Variant(int32_t(1)), Variant(QStringLiteral("Document %1").arg(id)),
                                Variant(int32_t(docType)), Variant(docType)};
        InsertDocument(id, columns, values, rows, fields);
    }
    // A Documents row of those columns and the extra ones by name, then its food rows.
    void InsertDocument(int32_t id, QStringList columns, QVector<Variant> values, const QVector<Row> &rows,
                        const QHash<QString, Variant> &fields)
    {
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
            columns << it.key();
            values << it.value();
        }
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        database.Execute(QStringLiteral("INSERT INTO Documents (%1) VALUES (%2)")
                             .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                         values);
        for (const Row &row : rows)
            AddRow(id, row);
    }

    void AddRow(int32_t id, const Row &row)
    {
        const int16_t seq = ++sequence[id];
        const qsizetype colon = row.food.indexOf(QLatin1Char(':'));
        const Variant dataSource = colon < 0 ? Variant::Null() : Variant(row.food.left(colon).toInt());
        const QString food = colon < 0 ? row.food : row.food.mid(colon + 1);
        auto textOrNull = [](const QString &t) { return t.isEmpty() ? Variant::Null() : Variant(t); };
        database.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, Day, fooddsid, FoodID, Qty, Freq, "
                                        "RetentionFactorID, Reserved4, Reserved5) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                         {Variant(id), Variant(seq), textOrNull(row.day), dataSource,
                          food.isEmpty() ? Variant::Null() : Variant(food.toInt()), textOrNull(row.qty),
                          textOrNull(row.freq),
                          row.profile.isEmpty() ? Variant::Null() : Variant(row.profile.toInt()),
                          Variant(row.compound ? QStringLiteral("TRUE") : QStringLiteral("FALSE")),
                          textOrNull(row.description)});
    }

    void AddOverride(int32_t id, int32_t nutrient, const Variant &value, const Variant &status = Variant::Null(),
                     const QString &note = {})
    {
        database.Execute(QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, [Value], Status, Note) "
                                        "VALUES (?,?,?,?,?)"),
                         {Variant(id), Variant(nutrient), value, status,
                          note.isEmpty() ? Variant::Null() : Variant(note)});
    }

    void AddMapping(int32_t id, int32_t type, int32_t method, const QString &mapTo = {})
    {
        database.Execute(QStringLiteral("INSERT INTO DocOverrideMappings (DocID, Type, CalculationMethod, MapFoodID) "
                                        "VALUES (?,?,?,?)"),
                         {Variant(id), Variant(int16_t(type)), Variant(int16_t(method)),
                          mapTo.isEmpty() ? Variant::Null() : Variant(mapTo)});
    }

    void AddMeasure(int32_t id, const QString &measure, float grams)
    {
        database.Execute(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (?,?,?)"),
                         {Variant(id), Variant(measure), Variant(grams)});
    }

    // Documents nested `levels` deep from `first` on: each uses the next, the
    // last holds 100 g of flour.
    void AddChain(int32_t first, int levels)
    {
        for (int k = 0; k < levels; ++k) {
            const int32_t id = first + k;
            AddDocument(id, {k + 1 < levels ? Row{QString::number(id + 1), QStringLiteral("100 %%")}
                                            : Row{Flour, QStringLiteral("100 g")}});
        }
    }

    // The session reads the rows written since its last look.
    void Reread() { session().RequeryCaches(); }

    Result Calc(const QString &foodKey, const QString &amount, const QString &measure = {}, bool background = false,
                const std::shared_ptr<CxObject> &profile = nullptr, const QString &freq = {})
    {
        Result r;
        float newMeasure = 0;
        QString newId;
        calculator().CalcAmt(*r.c, QString(), foodKey, amount, measure, 0, freq, r.newName, newId, newMeasure,
                             r.mapStatus, r.code, profile, background);
        return r;
    }

    // Each quantity calculated as the grid asks for it: its code and its weight.
    void ExpectEachWeighs(std::span<const Weighing> cases)
    {
        for (const Weighing &c : cases) {
            SCOPED_TRACE(std::string(c.food) + ", " + c.quantity + ": " + c.weighedBy);
            const Result r = Calc(QString::fromUtf8(c.key), QString::fromUtf8(c.quantity));
            EXPECT_EQ(r.code, c.code);
            EXPECT_NEAR(r.Value(Weight), c.grams, 0.01);
        }
    }

    // Key or mouse input pending at the listed checks (counted from 1).
    void PressKeyAt(QList<int> checks)
    {
        inputChecks = 0;
        Win32API::SetInputProbe([this, checks] { return checks.contains(++inputChecks); });
    }

    DocumentTest::DocumentDatabase database;
    std::shared_ptr<RetentionFactorProfiles> profiles;
    QHash<int32_t, int16_t> sequence;
    int inputChecks = 0;
};

// The database with a second data source beside it, "Dairy" (1002): the
// release's whole milk (1), salted butter (2), powdered cream substitute (4) and
// plain whole-milk yogurt (5) with their household measures and no density, and
// a cream of 1.01 g/ml with a cup of its own (3); the standard units are the
// template's; and the user's own custard (document 70) with a cup and a
// tablespoon of its own.
class DairyDatabase : public CalcDatabase {
protected:
    void SetUp() override
    {
        CalcDatabase::SetUp();
        if (HasFatalFailure())
            return;
        DataSourceTest::Builder dairy(1002, QStringLiteral("Dairy"));
        dairy.Add(QStringLiteral("Milk,whole"), 1)
            .Value(0, 100)
            .Value(Protein, 3.15f)
            .Measure(QStringLiteral("cup"), 244)
            .Measure(QStringLiteral("fl oz"), 30.5f)
            .Measure(QStringLiteral("tbsp"), 15)
            .Measure(QStringLiteral("quart"), 976);
        dairy.Add(QStringLiteral("Butter,salted"), 2)
            .Value(0, 100)
            .Value(Protein, 0.85f)
            .Measure(QStringLiteral("pat (1\" sq, 1/3\" high)"), 5)
            .Measure(QStringLiteral("tbsp"), 14.2f)
            .Measure(QStringLiteral("cup"), 227)
            .Measure(QStringLiteral("stick"), 113);
        dairy.Add(QStringLiteral("Cream"), 3)
            .Value(0, 100)
            .Value(Protein, 2)
            .Volume(100, 101)
            .Measure(QStringLiteral("cup"), 240);
        dairy.Add(QStringLiteral("Cream substitute,powdered"), 4)
            .Value(0, 100)
            .Value(Protein, 4.79f)
            .Measure(QStringLiteral("cup"), 94)
            .Measure(QStringLiteral("tsp"), 2)
            .Measure(QStringLiteral("packet"), 3);
        dairy.Add(QStringLiteral("Yogurt,plain,whole milk"), 5)
            .Value(0, 100)
            .Value(Protein, 3.47f)
            .Measure(QStringLiteral("container (6 oz)"), 170)
            .Measure(QStringLiteral("cup (8 fl oz)"), 245);
        ASSERT_TRUE(DataSourceTest::WriteFile(database.Folder().Path(QStringLiteral("Dairy.CXS")), dairy.Bytes()));
        // The session opened again finds both data sources beside the database.
        CloseSession();
        ReleaseSharedServer();
        OpenSession();
        MakeCurrentNutrients(CatalogueNutrients());
        SetStandardMeasures(std::make_shared<TemplateUnits>());
        ForgetStandardMeasures();

        // The user's own custard, without a density, with measures of its own.
        AddDocument(Custard.toInt(), {{Milk, "100 g"}});
        AddMeasure(Custard.toInt(), QStringLiteral("cup"), 260);
        AddMeasure(Custard.toInt(), QStringLiteral("tbsp"), 16);
        Reread();
    }
    void TearDown() override
    {
        CalcDatabase::TearDown();
        ForgetStandardMeasures();
    }
    const QString Custard = QStringLiteral("70");
};

// The dairy foods with the program's document store, through which a
// document's own measures are read as the measure picker reads them.
class DairyDatabaseWithDocumentStore : public DairyDatabase {
protected:
    void SetUp() override
    {
        InstallDocumentStore();
        DairyDatabase::SetUp();
    }
    void TearDown() override
    {
        DairyDatabase::TearDown();
        SetDocumentStore(nullptr);
    }
};

} // namespace CalcTest
