// The graph reads what it plots from the document editor by member name: the
// nutrients, the amounts facade, the reference values, the goals and the open
// database's energy nutrient; an editor without a member reads as "none".
#include "GraphFakes.h"
#include "analysis/graphs/GraphPalette.h"
#include "analysis/graphs/GraphPlot.h"
#include "analysis/graphs/GraphPlotSource.h"
#include "analysis/reference/ReferenceFacades.h"

#include <QObject>
#include <gtest/gtest.h>

namespace the_graph_reads_the_editor_by_member_name {

// Amounts come from a plain map keyed by nutrient id. An id without an entry gives -32, the same
// number EditorPlotSource returns when the editor has no amounts at all.
class Amounts : public AnalysesClass {
public:
    QMap<int32_t, float> values;
    QStringList unitCodes;
    float NutrientValue(int32_t nutId, const QString &unitCode) override
    {
        // Recorded before the lookup, so a request is noted even when the id has no amount.
        unitCodes << unitCode;
        return values.value(nutId, -32.0f);
    }
};

class FakeDatabase : public QObject {
    Q_OBJECT
public:
    std::shared_ptr<::Nutrients> nutrients;
    // Q_INVOKABLE enters the method in the meta-object, which is what makes it reachable by name
    // on a plain QObject; a rename here breaks the lookup without a compile error. Inside the
    // class, Nutrients names this method, so the type needs the leading "::".
    Q_INVOKABLE std::shared_ptr<::Nutrients> Nutrients() const { return nutrients; }
};

class FakeEditor : public QObject {
    Q_OBJECT
public:
    std::shared_ptr<::Nutrients> nutrients;
    Amounts amounts;
    // The references and both goal objects exist from the start, so a test only fills in the
    // numbers it needs.
    std::shared_ptr<GraphTest::FakeReferences> rdis = std::make_shared<GraphTest::FakeReferences>();
    std::shared_ptr<GraphTest::FakeMinGoals> min = std::make_shared<GraphTest::FakeMinGoals>();
    std::shared_ptr<GraphTest::FakeMaxGoals> max = std::make_shared<GraphTest::FakeMaxGoals>();
    // Not owned. While it stays null, DB() can be called but yields no database, and the energy
    // nutrient has to come from the editor's own collection.
    FakeDatabase *db = nullptr;

    Q_INVOKABLE std::shared_ptr<::Nutrients> Nutrients() const { return nutrients; }
    // Hands out the address of a member: the editor keeps ownership and must outlive whoever holds
    // the pointer.
    Q_INVOKABLE AnalysesClass *Analyses() { return &amounts; }
    Q_INVOKABLE std::shared_ptr<::RDIS> RDIS() const { return rdis; }
    Q_INVOKABLE std::shared_ptr<::mingoals> mingoals() const { return min; }
    Q_INVOKABLE std::shared_ptr<::maxgoals> maxgoals() const { return max; }
    Q_INVOKABLE FakeDatabase *DB() const { return db; }
};

// An editor that answers only its nutrients.
class BareEditor : public QObject {
    Q_OBJECT
public:
    std::shared_ptr<::Nutrients> nutrients;
    Q_INVOKABLE std::shared_ptr<::Nutrients> Nutrients() const { return nutrients; }
};

// Energy under the given id, plus zinc under id 2. The caller picks the energy id so that a test
// can tell from it which collection an energy nutrient was taken from.
std::shared_ptr<Nutrients> energyCollection(int32_t energyId)
{
    return GraphTest::Collection({{energyId, QStringLiteral("Energy"), {}}, {2, QStringLiteral("Zinc"), {}}});
}

TEST(EditorPlotSource, ReadsEveryObjectItPlotsFromTheEditor)
{
    FakeEditor editor;
    editor.nutrients = energyCollection(111);
    FakeDatabase db;
    // The open database's energy is the first of 112, 111 and 1 in use.
    db.nutrients = energyCollection(112);
    // The editor's own collection holds energy 111 and the database's holds 112, so the id 112
    // expected below can only come from the database.
    editor.db = &db;
    // 7 of zinc against the RDI reference of 14 set below gives the bar value 0.5.
    editor.amounts.values[2] = 7;
    editor.amounts.values[112] = 5000;
    editor.rdis->references["RDI"][2] = 14;
    // The references point at the editor's own map rather than a copy, so both sides see the same
    // amounts.
    editor.rdis->amounts = &editor.amounts.values;
    // The 5000 of energy 112 against this 10000 gives the "50% EERM" label. Had energy 111 been
    // used, there would be no amount for it in the map.
    editor.rdis->eerm = 10000;

    EditorPlotSource source(&editor);
    EXPECT_EQ(source.NutrientCollection(), editor.nutrients.get());
    EXPECT_EQ(source.References(), editor.rdis.get());
    EXPECT_EQ(source.MinGoals(), editor.min.get());
    EXPECT_EQ(source.MaxGoals(), editor.max.get());
    ASSERT_TRUE(source.EnergyNutrient());
    EXPECT_EQ(source.EnergyNutrient()->id, 112);
    EXPECT_FLOAT_EQ(source.NutrientValue(2), 7.0f);
    // Checked before the plot, because every amount read through the facade adds an entry; up to
    // here exactly one has been read.
    EXPECT_EQ(editor.amounts.unitCodes, QStringList({QString()}));

    const GraphPlotResult result = GraphPlot::Plot(&source, QStringLiteral("RDI"), GraphSettings{});
    EXPECT_TRUE(result.shown);
    ASSERT_EQ(result.NumPoints(), 2);
    EXPECT_EQ(result.points[0].label, QStringLiteral("Energy"));
    EXPECT_EQ(result.points[0].dataLabel, QStringLiteral("50% EERM"));
    EXPECT_EQ(result.points[1].label, QStringLiteral("Zinc"));
    EXPECT_FLOAT_EQ(result.points[1].value, 0.5f);
}

TEST(EditorPlotSource, WithoutADatabaseControlTheEnergyIsTheEditorsCollections)
{
    // The db pointer is left null, so DB() is found by name but answers null.
    FakeEditor editor;
    editor.nutrients = energyCollection(111);
    EditorPlotSource source(&editor);
    ASSERT_TRUE(source.EnergyNutrient());
    EXPECT_EQ(source.EnergyNutrient()->id, 111);
}

TEST(EditorPlotSource, AMissingMemberReadsAsNone)
{
    BareEditor editor;
    editor.nutrients = energyCollection(111);
    EditorPlotSource source(&editor);
    // BareEditor has no RDIS, mingoals or Analyses method, so these reads end in the fallback: a
    // null pointer for objects, -32 for an amount.
    EXPECT_EQ(source.References(), nullptr);
    EXPECT_EQ(source.MinGoals(), nullptr);
    EXPECT_FLOAT_EQ(source.NutrientValue(2), -32.0f);
    // Nothing known of the person: the energy bar alone, its share unknown.
    const GraphPlotResult result = GraphPlot::Plot(&source, QStringLiteral("EAR"), GraphSettings{});
    ASSERT_EQ(result.NumPoints(), 1);
    EXPECT_EQ(result.points[0].dataLabel, QStringLiteral("?% DEER"));

    // A null editor is allowed too: the source then has no nutrients, and the plot reports that
    // nothing is shown.
    EditorPlotSource nothing(nullptr);
    EXPECT_EQ(nothing.NutrientCollection(), nullptr);
    EXPECT_FALSE(GraphPlot::Plot(&nothing, QStringLiteral("RDI"), GraphSettings{}).shown);
}

TEST(GraphPalette, SixteenColoursInTheStandardOrder)
{
    // Listed by palette index. The loop below runs to GraphPalette::Count, so this table must have
    // as many entries as the palette.
    const QColor expected[] = {Qt::black,         QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
                               QColor(128, 0, 0), QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
                               QColor(128, 128, 128), Qt::blue,         Qt::green,           Qt::cyan,
                               Qt::red,           Qt::magenta,         Qt::yellow,          Qt::white};
    for (int i = 0; i < GraphPalette::Count; ++i)
        EXPECT_EQ(GraphPalette::Colour(i), expected[i]) << i;
    // An index past the end wraps round: 16 gives the colour of 0.
    EXPECT_EQ(GraphPalette::Colour(16), GraphPalette::Colour(0));
}

} // namespace the_graph_reads_the_editor_by_member_name

#include "the_graph_reads_the_editor_by_member_name_test.moc"
