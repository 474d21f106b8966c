// The measures a food offers: its own measures from its document or its data
// source, and the picker's list in the order the picker's three switches and
// the interview modes ask for, the food's default measure always first.
#include "CalculationFakes.h"

#include "session/DocumentStore.h"
#include "session/ProgramSchema.h"
#include "session/StartupHooks.h"

using namespace SessionTest;

namespace {

using Properties = QMap<QString, Variant>;

// Packs names and weights the way the fake documents hand out their "Measures" property: an outer
// array of two, names at 1 and weights at 2, each an array starting at 1. The loop runs over the
// names, so both lists must have the same length.
Variant MeasuresProperty(const QStringList &names, const QVector<float> &weights)
{
    VariantArray n(VarType::Variant, 1, static_cast<int32_t>(names.size()));
    VariantArray w(VarType::Variant, 1, static_cast<int32_t>(weights.size()));
    for (int i = 0; i < names.size(); ++i) {
        // The Qt lists count from 0 and the variant arrays from 1: "slice" at 0 is stored at 1,
        // next to its weight 30.
        n.Set(i + 1, Variant(names[i]));
        w.Set(i + 1, Variant(weights[i]));
    }
    VariantArray both(VarType::Variant, 1, 2);
    both.Set(1, Variant(std::move(n)));
    both.Set(2, Variant(std::move(w)));
    return Variant(std::move(both));
}

// Answers from the store's map by reference, so it sees documents added after its creation and
// must not outlive the store.
class FakeDocument : public StoredDocument {
public:
    explicit FakeDocument(const QMap<int32_t, Properties> &documents) : documents_(documents) {}
    void OpenDoc(int32_t id, bool, bool, bool &success) override
    {
        // Number 13 stands for a document whose opening throws. An unknown number instead comes
        // back with success set to false, so tests can take both paths.
        if (id == 13)
            throw CxError(3021, QStringLiteral("No current record."));
        success = documents_.contains(id);
        if (success)
            properties_ = documents_.value(id);
    }
    void setDocName(const QString &) override {}
    void setFolderID(int32_t) override {}
    void SaveAs(const QString &, int32_t, bool &success) override { success = false; }
    // A property that was not set reads as Null, the same as one stored as Null.
    Variant DataProperty(const QString &name) override { return properties_.value(name, Variant::Null()); }

private:
    const QMap<int32_t, Properties> &documents_;
    Properties properties_;
};

class FakeStore : public DocumentStore {
public:
    QMap<int32_t, Properties> documents;
    std::unique_ptr<StoredDocument> NewDocument(DBClass &) override { return std::make_unique<FakeDocument>(documents); }
};

// Overrides just the interview switch; the other hooks keep the behaviour of the base class.
class Interviewing : public StartupHooks {
public:
    bool InterviewMode() const override { return true; }
};

class MeasureLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.Path(QStringLiteral("Measures.CXB"));
        MakeDatabase(path, ProgramSchema::CurrentVersion, {1, 2, 0, 0});
        SetDocumentStore(store);
        auto unit = [](const char *name, float factor, bool isVolume, bool isWeight, bool enabled) {
            StandardMeasure u;
            u.name = u.baseName = u.fullName = u.altName = QString::fromLatin1(name);
            u.factor = factor;
            u.isVolume = isVolume;
            u.isWeight = isWeight;
            u.enabled = enabled;
            return u;
        };
        // The order here is the order in which units of one kind are listed: g before kg, cup
        // before ml. The units lb and tsp are disabled, so the picker's usual lists must leave
        // them out.
        services.units->units = {unit("g", 1, false, true, true),      unit("cup", 250, true, false, true),
                                 unit("lb", 453.6f, false, true, false), unit("ml", 1, true, false, true),
                                 unit("kg", 1000, false, true, true),    unit("tsp", 5, true, false, false)};
        session.OpenDB2(path);
        ASSERT_FALSE(session.iserror());
    }
    void TearDown() override
    {
        // The store and the hooks are set globally, so both are taken back here; otherwise a later
        // test would find this store or still be in interview mode.
        SetDocumentStore(nullptr);
        SetStartupHooks(nullptr);
    }
    // A food document of the database with these figures.
    QString Food(const QString &defaultMeasure, bool liquid, bool volume, bool serve = true)
    {
        // Each call replaces the document under the same number, so a key returned earlier then
        // stands for the new figures.
        Properties p;
        p[QStringLiteral("Measures")] = MeasuresProperty({QStringLiteral("slice"), QStringLiteral("cup")}, {30, 240});
        p[QStringLiteral("DefaultMeasure")] = Variant(defaultMeasure);
        p[QStringLiteral("IsLiquid")] = Variant(liquid);
        // A Null serve value takes "Serve" out of the list, and the Null VolumeG below does the
        // same for the volume units.
        p[QStringLiteral("ServeValue")] = serve ? Variant(100.0f) : Variant::Null();
        p[QStringLiteral("VolumeML")] = Variant(250.0f);
        p[QStringLiteral("VolumeG")] = volume ? Variant(260.0f) : Variant::Null();
        p[QStringLiteral("EdiblePortion")] = Variant(0.9f);
        store->documents[food] = p;
        return QString::number(food);
    }
    QString List(const QString &key, bool own = true, bool percent = false, bool ownFirst = true)
    {
        QStringList names;
        QVector<float> weights;
        // Turns the two parallel lists into one line. An entry of weight -32 is shown by name
        // alone, so slice with 30 and g with -32 read "slice=30 g". The empty entry at position 0
        // is left out of the line and checked separately.
        session.GetMeasureList(key, names, weights, own, percent, ownFirst);
        QStringList out;
        for (int i = 1; i < names.size(); ++i)
            out << (weights.value(i) == -32.0f ? names[i] : names[i] + QLatin1Char('=') + QString::number(weights[i]));
        EXPECT_EQ(names.value(0), QString());
        return out.join(QLatin1Char(' '));
    }

    Folder folder;
    QString path;
    CalculationServices services;
    // Shared with the program through SetDocumentStore, while the tests go on changing its
    // documents.
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    DBClass session;
    const int32_t food = ProgramDatabase::SampleDocumentId(0);
};

TEST_F(MeasureLists, ThePickersOrder)
{
    struct Case {
        const char *what;
        const char *defaultMeasure;
        bool liquid, volume, serve, own, percent, ownFirst;
        const char *expected;
    };
    // Own measures come as Serve, slice, cup before the default moves to the front, which gives
    // "slice=30 Serve cup=240". A standard unit may repeat an own name, as "cup=240" and "cup" do.
    // When cup is the default, both move forward and the unit, inserted later, ends up first.
    const Case cases[] = {
        {"liquid with volume: volume units first", "slice", true, true, true, true, false, true,
         "slice=30 Serve cup=240 cup ml g kg"},
        {"not liquid: weight units first", "slice", false, true, true, true, false, true,
         "slice=30 Serve cup=240 g kg cup ml"},
        {"no volume: no volume unit", "slice", true, false, true, true, false, true, "slice=30 Serve cup=240 g kg"},
        {"a default that is also a standard unit: the unit first", "cup", true, true, true, true, false, true,
         "cup cup=240 Serve slice=30 ml g kg"},
        {"per cent when allowed", "slice", false, false, false, true, true, true, "slice=30 cup=240 g kg %"},
        {"own measures last", "slice", false, false, true, true, true, false, "slice=30 g kg % Serve cup=240"},
        {"own measures left out", "slice", false, true, true, false, false, true, "g kg cup ml"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString key = Food(QString::fromUtf8(c.defaultMeasure), c.liquid, c.volume, c.serve);
        EXPECT_EQ(List(key, c.own, c.percent, c.ownFirst), QString::fromUtf8(c.expected));
    }
}

TEST_F(MeasureLists, EmptyKeysUnknownDocumentsAndDataSourceFoods)
{
    // Every weight unit, enabled or not, then "%", whatever the switches say.
    EXPECT_EQ(List(QString(), true, false), QStringLiteral("g lb kg %"));
    // A number the store doesn't know gives no entries, not even the standard units or "%".
    EXPECT_EQ(List(QStringLiteral("424242"), true, true), QString());

    FoodMeasureInfo info;
    info.names << QStringLiteral("piece");
    info.weights << 120;
    info.defaultMeasure = QStringLiteral("piece");
    info.hasVolume = false;
    services.sources->server.measures = info;
    // A key with a colon takes its measures from the data source, not from the document store.
    // Without a volume only the enabled weight units follow.
    EXPECT_EQ(List(QStringLiteral("7:42"), true, true), QStringLiteral("piece=120 g kg %"));
}

TEST_F(MeasureLists, InterviewsOfferCapitalsNoServeAndAlwaysPerCent)
{
    SetStartupHooks(std::make_shared<Interviewing>());
    const QString key = Food(QStringLiteral("cup"), true, true);
    // All three switches are off, yet own measures come first and "%" is listed. The own names are
    // in capitals, and the standard cup keeps its place among the units instead of moving to the
    // front as the default.
    EXPECT_EQ(List(key, false, false, false), QStringLiteral("CUP=240 SLICE=30 g cup ml kg %"));
    EXPECT_EQ(List(QString()), QStringLiteral("g cup ml kg %"));
    EXPECT_EQ(List(QStringLiteral("424242")), QString());
}

TEST_F(MeasureLists, GetMeasuresReadsTheFoodsOwnMeasures)
{
    const QString key = Food(QStringLiteral("slice"), true, true);
    // The lists and figures start with values the food doesn't have, so a result that was merely
    // left alone or appended to would fail.
    QStringList names{QStringLiteral("x")};
    QVector<float> weights;
    float ml = 1, g = 2, edible = 3;
    QString preferred = QStringLiteral("kept");
    bool liquid = false;
    session.GetMeasures(key, names, weights, ml, g, preferred, edible, liquid);
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("slice"), QStringLiteral("cup")}));
    EXPECT_EQ(weights, (QVector<float>{-32, 30, 240}));
    EXPECT_EQ((std::vector<float>{ml, g, edible}), (std::vector<float>{250, 260, 0.9f}));
    EXPECT_EQ(preferred, QStringLiteral("slice"));
    EXPECT_TRUE(liquid);

    // An unknown document: empty lists, the rest as passed.
    ml = 1;
    preferred = QStringLiteral("kept");
    // The names shrink to the empty first entry, while the volume and the preferred measure keep
    // what the caller passed in.
    session.GetMeasures(QStringLiteral("424242"), names, weights, ml, g, preferred, edible, liquid);
    EXPECT_EQ(names, QStringList{QString()});
    EXPECT_EQ(ml, 1.0f);
    EXPECT_EQ(preferred, QStringLiteral("kept"));
}

TEST_F(MeasureLists, ADocumentThatCannotBeOpenedHasNoMeasures)
{
    // Emptying the map makes the sample food unknown as well, which the last call of this test
    // relies on.
    store->documents.clear();
    FoodMeasureInfo info;
    info.names << QStringLiteral("stale");
    TestSupport::ExpectReports reports;
    // The exception from opening number 13 ends up as one report instead of reaching the caller,
    // and the stale name must be gone.
    session.GetDocMeasures(QStringLiteral("13"), info);
    EXPECT_EQ(info.names, QStringList{QString()});
    EXPECT_FALSE(info.hasServe);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().value(0).contains(QStringLiteral("DBCC988-"))) << reports.Signatures().join(' ').toStdString();
    // Here opening fails without an exception, and the result is the same empty list.
    session.GetDocMeasures(QString::number(food), info);
    EXPECT_EQ(info.names, QStringList{QString()});
}

// An entry whose name equals the default, ignoring case, goes to position 1, behind the empty
// entry; others are appended. The names grow as a; cup a; cup a b; CUP cup a b, and the weights
// move along with them.
TEST_F(MeasureLists, InsertMeasurePutsTheDefaultFirstTheLaterOfTwo)
{
    QStringList names{QString()};
    QVector<float> weights{-32};
    DBClass::InsertMeasure(names, weights, QStringLiteral("a"), 1, QStringLiteral("Cup"));
    DBClass::InsertMeasure(names, weights, QStringLiteral("cup"), 2, QStringLiteral("Cup"));
    DBClass::InsertMeasure(names, weights, QStringLiteral("b"), 3, QStringLiteral("Cup"));
    DBClass::InsertMeasure(names, weights, QStringLiteral("CUP"), 4, QStringLiteral("Cup"));
    DBClass::InsertMeasure(names, weights, QStringLiteral("%"), -32, QString());
    EXPECT_EQ(names, (QStringList{QString(), "CUP", "cup", "a", "b", "%"}));
    EXPECT_EQ(weights, (QVector<float>{-32, 4, 2, 1, 3, -32}));
}

} // namespace
