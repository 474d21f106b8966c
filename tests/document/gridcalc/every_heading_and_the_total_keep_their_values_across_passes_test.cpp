// Every figure of the grid's headings and total stays what it was, bit for bit:
// a week's diet record of days and meals with data-source foods and recipes up
// to three deep, the pass after an edited row, a whole-row selection and a
// full pass again. Each heading's and the total's values and codes are folded
// into a fingerprint recorded from the pass as it has always computed them,
// and the pass after an edit must also equal a full pass over the same rows.
#include "GridCalcFixture.h"

#include "common/InputProbe.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/XList.h"
#include "nutrients/model/NutrientIds.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <map>

using namespace GridCalcTest;

namespace {

using G = FoodItemsGridCore;

// Every stored id's value bits and derivation code, the days and the label.
uint64_t Fingerprint(const Composition &c)
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    for (int32_t id = 0; id < NutrientIds::StoredCount; ++id) {
        mix(std::bit_cast<uint32_t>(float(c.Nutrient(id))));
        mix(uint64_t(uint32_t(c.NutrientDerivation(id))));
    }
    mix(std::bit_cast<uint32_t>(c.numdays()));
    mix(uint64_t(qHash(c.Label())));
    return h;
}

// The keys, types and every stored value of an ingredient tree, entry by entry.
void MixTree(const IList &list, const std::function<void(uint64_t)> &mix)
{
    mix(uint64_t(qHash(list.key())));
    mix(uint64_t(uint32_t(list.IngredientType())));
    mix(uint64_t(uint32_t(list.count())));
    for (int32_t i = 0; i < list.count(); ++i) {
        const CompositionRef x = list.Item(i);
        for (int32_t id = 0; id < NutrientIds::StoredCount; ++id)
            mix(std::bit_cast<uint32_t>(float(x->Nutrient(id))));
        MixTree(*x->IList(), mix);
    }
}

// The ingredient tree's fingerprint, read from a copy: handing out an entry
// counts as a change of the list, and the next pass must find the list as the
// pass left it.
uint64_t TreeFingerprint(const Composition &c)
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    MixTree(*c.Duplicate()->IList(), mix);
    return h;
}

class KeptFigures : public GridCalcFixture {
protected:
    static constexpr int32_t kChain = 60; // 60 uses 61 uses 62 (flour)
    static constexpr int32_t kCakeDish = 51;

    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddCake();
        AddChain(kChain, 3);
        AddDocument(kCakeDish, {Row{QString::number(kCake), QStringLiteral("150 g")}, Row{Sugar, QStringLiteral("50 g")}});
        Reread();
        SetRows(Week());
        grid->setStyle(1);
    }

    // Seven days of three meals, nine rows a meal; every fourth row a recipe.
    static QVector<GridRow> Week()
    {
        const QString foods[] = {Flour, Milk, Sugar, Lentils};
        const QString recipes[] = {QString::number(kCake), QString::number(kChain), QString::number(kCakeDish)};
        const QString days[] = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                                QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                                QStringLiteral("Sun")};
        const QString meals[] = {QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Dinner")};
        QVector<GridRow> out;
        int n = 0;
        for (const QString &day : days) {
            GridRow d;
            d.day = day;
            out << d;
            for (const QString &meal : meals) {
                GridRow m;
                m.meal = meal;
                out << m;
                for (int i = 0; i < 9; ++i, ++n) {
                    GridRow r;
                    r.key = n % 4 == 3 ? recipes[(n / 4) % 3] : foods[n % 4];
                    r.food = QStringLiteral("Food %1").arg(n);
                    r.qty = QStringLiteral("%1 g").arg(10 + (n * 37) % 190);
                    out << r;
                }
            }
        }
        return out;
    }

    // Heading rows and the total (row 0), each with its fingerprint.
    std::map<int32_t, uint64_t> Figures() const
    {
        std::map<int32_t, uint64_t> out;
        for (int32_t r = 1; r < grid->UsedRowCount(); ++r)
            if ((grid->IsDayHeading(r) || grid->IsMealHeading(r)) && grid->RowCompositions[size_t(r)])
                out[r] = Fingerprint(*grid->RowCompositions[size_t(r)]);
        if (const auto total = grid->DocAnalysis())
            out[0] = Fingerprint(*total);
        return out;
    }

    // Figures() with each heading's and the total's ingredient tree.
    std::map<int32_t, std::pair<uint64_t, uint64_t>> FiguresAndLists() const
    {
        std::map<int32_t, std::pair<uint64_t, uint64_t>> out;
        for (const auto &[row, print] : Figures()) {
            const auto c = row == 0 ? grid->DocAnalysis() : grid->RowCompositions[size_t(row)];
            out[row] = {print, TreeFingerprint(*c)};
        }
        return out;
    }

    // As the grid inserts and deletes rows: each row keeps its composition.
    void InsertRow(int32_t row)
    {
        rows.InsertRow(row);
        grid->RowCompositions.insert(grid->RowCompositions.begin() + row, nullptr);
    }
    void DeleteRow(int32_t row)
    {
        rows.RemoveRow(row);
        grid->RowCompositions.erase(grid->RowCompositions.begin() + row);
    }
    void WriteRow(int32_t row, const GridRow &g)
    {
        const std::pair<int32_t, QString> cells[] = {
            {G::Food, g.food}, {G::Quantity, g.qty}, {G::FoodKey, g.key},           {G::Day, g.day},
            {G::Meal, g.meal}, {G::Freq, g.freq},    {G::Description, g.desc}, {G::Time, g.time}};
        for (const auto &[col, text] : cells)
            rows.SetTextMatrix(row, col, text);
        grid->RowCompositions[size_t(row)].reset();
    }

    void Edit(int32_t row, const QString &qty)
    {
        rows.SetTextMatrix(row, G::Quantity, qty);
        grid->RowCompositions[size_t(row)].reset();
    }

    // Fingerprints by row (0 the total) recorded from the pass as it was.
    static std::map<int32_t, uint64_t> RecordedWeek()
    {
        return {
            {0, 0xac09bedd583989dfull}, {1, 0x64107fe361a22d23ull}, {2, 0x8bee0a826de8ca5eull},
            {12, 0x917ebe82d009a0edull}, {22, 0x7eec1fb0591eb8a4ull}, {32, 0xa971ae61863b496eull},
            {33, 0x56396d29a06ed2a2ull}, {43, 0x6f39f38536c0fe88ull}, {53, 0xd3767fc61840cc8cull},
            {63, 0xde909aa2db6e17c0ull}, {64, 0xa2c2e1c742c6d5dcull}, {74, 0x8d26a72b0e8a0991ull},
            {84, 0x12e38df4d0eeab4eull}, {94, 0xaf34c2b9d3186dcaull}, {95, 0x5804912029cd9c15ull},
            {105, 0x3b5dfe4ea46c8313ull}, {115, 0xbbf9eaaa67682635ull}, {125, 0xc78fc4bdc256a21ull},
            {126, 0xd877ec410b2b7d4bull}, {136, 0xc79088e3f3f1c927ull}, {146, 0x1e2fe7264457976eull},
            {156, 0xf4051018069c2579ull}, {157, 0x63a5716603ba1122ull}, {167, 0xd9f4cf4052add290ull},
            {177, 0xfe30b67f4c487a15ull}, {187, 0x1c9361624b85372aull}, {188, 0x516f2f05ed4887bull},
            {198, 0x5c949d93bc21b477ull}, {208, 0xcbbf334294f9dfbbull},
        };
    }
    static std::map<int32_t, uint64_t> RecordedAfterEdits()
    {
        return {
            {0, 0xb5ff2f6e4cce4577ull}, {1, 0x64107fe361a22d23ull}, {2, 0x8bee0a826de8ca5eull},
            {12, 0x917ebe82d009a0edull}, {22, 0x7eec1fb0591eb8a4ull}, {32, 0x70456b340ed60a4ull},
            {33, 0x56396d29a06ed2a2ull}, {43, 0x6f39f38536c0fe88ull}, {53, 0x31383488efd41fb2ull},
            {63, 0xde909aa2db6e17c0ull}, {64, 0xa2c2e1c742c6d5dcull}, {74, 0x8d26a72b0e8a0991ull},
            {84, 0x12e38df4d0eeab4eull}, {94, 0xaf34c2b9d3186dcaull}, {95, 0x5804912029cd9c15ull},
            {105, 0x3b5dfe4ea46c8313ull}, {115, 0xbbf9eaaa67682635ull}, {125, 0xc78fc4bdc256a21ull},
            {126, 0xd877ec410b2b7d4bull}, {136, 0xc79088e3f3f1c927ull}, {146, 0x1e2fe7264457976eull},
            {156, 0xd3489c1719475adaull}, {157, 0x63a5716603ba1122ull}, {167, 0xd9f4cf4052add290ull},
            {177, 0xbeaa600063c4e502ull}, {187, 0x1c9361624b85372aull}, {188, 0x516f2f05ed4887bull},
            {198, 0x5c949d93bc21b477ull}, {208, 0xcbbf334294f9dfbbull},
        };
    }
    static std::map<int32_t, uint64_t> RecordedSelection()
    {
        return {
            {0, 0x83c7a5dbd0c59836ull}, {43, 0x6f39f38536c0fe88ull}, {53, 0xd3767fc61840cc8cull},
            {63, 0xde909aa2db6e17c0ull}, {64, 0xa2c2e1c742c6d5dcull}, {74, 0x8d26a72b0e8a0991ull},
            {84, 0x12e38df4d0eeab4eull}, {94, 0xc5d35ab3a4d70994ull}, {95, 0xdbd6f92635101cf5ull},
        };
    }

    static void ExpectRecorded(const std::map<int32_t, uint64_t> &got, const std::map<int32_t, uint64_t> &recorded,
                               const char *step)
    {
        EXPECT_EQ(got.size(), recorded.size()) << step;
        for (const auto &[row, print] : recorded) {
            const auto it = got.find(row);
            ASSERT_NE(it, got.end()) << step << ": row " << row;
            EXPECT_EQ(it->second, print) << step << ": row " << row << (row == 0 ? " (the total)" : "");
        }
    }
};

TEST_F(KeptFigures, AFullPassGivesTheRecordedFigures)
{
    grid->Refresh2(true, true);
    ASSERT_EQ(grid->numdays(), 7);
    const auto first = Figures();
    ASSERT_EQ(first.size(), 7u * 4u + 1u);
    ExpectRecorded(first, RecordedWeek(), "full pass");
    // A second full pass over the same rows changes nothing.
    grid->Refresh2(true, true);
    EXPECT_EQ(Figures(), first);
}

TEST_F(KeptFigures, ThePassAfterAnEditEqualsAFullPass)
{
    grid->Refresh2(true, true);
    // A food row of Tuesday's dinner, then a recipe row of Saturday's dinner.
    struct Step {
        int32_t row;
        const char *qty;
    };
    for (const Step step : {Step{54, "123 g"}, Step{180, "75 g"}, Step{54, "5 g"}}) {
        Edit(step.row, QString::fromLatin1(step.qty));
        grid->Refresh2(false, true);
        const auto afterEdit = Figures();
        grid->Refresh2(true, true);
        EXPECT_EQ(afterEdit, Figures()) << "row " << step.row << " at " << step.qty;
    }
    ExpectRecorded(Figures(), RecordedAfterEdits(), "after edits");
}

TEST_F(KeptFigures, AWholeRowSelectionGivesTheRecordedFigures)
{
    grid->Refresh2(true, true);
    rows.SetSelection(40, 0, 95, 17);
    ASSERT_TRUE(grid->IsWholeRowSelection());
    grid->Refresh2(false, true);
    ASSERT_TRUE(grid->IsSelectedAnalysis());
    ExpectRecorded(Figures(), RecordedSelection(), "selection");
    // Back to one cell: the whole week again, as first computed.
    rows.SetSelection(3, G::Quantity, 3, G::Quantity);
    grid->Refresh2(false, true);
    EXPECT_FALSE(grid->IsSelectedAnalysis());
    ExpectRecorded(Figures(), RecordedWeek(), "selection undone");
}

// Each change is followed by a pass that keeps what the change left alone; its
// headings, total and their ingredient trees must be those of a full pass.
TEST_F(KeptFigures, EveryChangeIsFollowedByTheFiguresAndListsOfAFullPass)
{
    grid->Refresh2(true, true);
    struct Change {
        const char *what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"a food row edited", [&] { Edit(54, QStringLiteral("123 g")); }},
        {"a stored recipe's row edited", [&] { Edit(180, QStringLiteral("75 g")); }},
        {"a block, a row that refers to it and a recipe built from ingredient rows written over Sunday's breakfast",
         [&] {
             WriteRow(190, {QStringLiteral("Flour"), QStringLiteral("100 g"), Flour, {}, {}, {}, {},
                            QStringLiteral("[A]")});
             WriteRow(191, {QStringLiteral("Milk"), QStringLiteral("50 g"), Milk, {}, {}, {}, {},
                            QStringLiteral("[A]")});
             WriteRow(192, {QStringLiteral("=[A]"), QStringLiteral("200 g")});
             WriteRow(193, {QStringLiteral("Document 50"), QStringLiteral("300 g"), QString::number(kCake)});
             WriteRow(194, {QStringLiteral("Sugar"), QStringLiteral("40 g"), Sugar, {}, {}, {},
                            QStringLiteral("-")});
             WriteRow(195, {QStringLiteral("Lentils"), QStringLiteral("70 g"), Lentils, {}, {}, {},
                            QStringLiteral("-")});
         }},
        {"a row of the block edited", [&] { Edit(191, QStringLiteral("65 g")); }},
        // As the editor does for a data-source food: the row at once, which
        // leaves its recipe row to the pass.
        {"an ingredient row of the recipe edited",
         [&] {
             rows.SetTextMatrix(195, G::Quantity, QStringLiteral("33 g"));
             grid->CalcRow(grid->DB(), 195, true, false);
         }},
        {"a meal renamed", [&] { rows.SetTextMatrix(43, G::Meal, QStringLiteral("Supper")); }},
        {"a row inserted into Monday's lunch",
         [&] {
             InsertRow(15);
             WriteRow(15, {QStringLiteral("Milk"), QStringLiteral("30 g"), Milk});
         }},
        {"a row deleted from Wednesday", [&] { DeleteRow(70); }},
        {"Tuesday's lunch heading deleted", [&] { DeleteRow(44); }},
        {"the Day column hidden", [&] { rows.SetColHidden(G::Day, true); }},
        {"the Day column shown again", [&] { rows.SetColHidden(G::Day, false); }},
        {"an edit under a whole-row selection",
         [&] {
             rows.SetSelection(40, 0, 95, 17);
             Edit(60, QStringLiteral("44 g"));
         }},
        {"the selection undone", [&] { rows.SetSelection(3, G::Quantity, 3, G::Quantity); }},
        {"nothing changed", [] {}},
    };
    for (const Change &change : changes) {
        change.apply();
        grid->Refresh2(false, true);
        const auto kept = FiguresAndLists();
        grid->Refresh2(true, true);
        const auto full = FiguresAndLists();
        ASSERT_EQ(kept.size(), full.size()) << change.what;
        for (const auto &[row, prints] : full) {
            EXPECT_EQ(kept.at(row).first, prints.first) << change.what << ": the values of row " << row;
            EXPECT_EQ(kept.at(row).second, prints.second) << change.what << ": the ingredients of row " << row;
        }
    }
}

// A second pass over unchanged rows gives every list exactly as the first did.
TEST_F(KeptFigures, APassOverUnchangedRowsLeavesEveryListAsItWas)
{
    grid->Refresh2(true, true);
    const auto first = FiguresAndLists();
    for (int pass = 0; pass < 3; ++pass) {
        grid->Refresh2(false, true);
        EXPECT_EQ(FiguresAndLists(), first) << "pass " << pass;
    }
    ExpectRecorded(Figures(), RecordedWeek(), "unchanged rows");
}

// A background pass that gives way to a key press on Thursday leaves the sums
// so far; the pass that follows completes them as a full pass would.
TEST_F(KeptFigures, APassThatGivesWayMidWeekIsCompletedByTheNext)
{
    grid->Refresh2(true, true);
    Edit(100, QStringLiteral("66 g"));
    int looks = 0;
    // The walk over the rows looks at the input once a row: the key arrives
    // well inside it.
    Win32API::SetInputProbe([&] { return ++looks == 110; });
    grid->RecalcDocument(true);
    Win32API::SetInputProbe(nullptr);
    ASSERT_GE(looks, 110);
    ASSERT_TRUE(grid->IsRecalcTimerRunning()) << "the pass gave way";
    ASSERT_NE(grid->RowCompositions[100], nullptr) << "the edited row was calculated before the key came";
    ASSERT_NE(grid->RowCompositions[95], nullptr);
    const float breakfastSoFar = grid->RowCompositions[95]->Weight();
    grid->CancelRefresh();
    grid->RecalcDocument(true);
    ASSERT_FALSE(grid->IsRecalcTimerRunning());
    EXPECT_LT(breakfastSoFar, grid->RowCompositions[95]->Weight()) << "Thursday's breakfast showed its sum so far";
    const auto completed = FiguresAndLists();
    grid->Refresh2(true, true);
    EXPECT_EQ(completed, FiguresAndLists());
}

} // namespace

namespace {

// A block that takes in its own meal's heading, and a row of that meal that
// refers to it: the heading's slot is read while the meal is being summed, so
// the reference takes the meal as summed so far, as it always has.
class ABlockOverItsMealsHeading : public KeptFigures {
protected:
    static constexpr int32_t kHeading = 2;   // Monday's breakfast
    static constexpr int32_t kReference = 5; // =[M], below a row of the block and one outside it

    void WriteBlock()
    {
        rows.SetTextMatrix(kHeading, G::Time, QStringLiteral("[M]"));
        rows.SetTextMatrix(3, G::Time, QStringLiteral("[M]"));
        rows.SetTextMatrix(kReference, G::Food, QStringLiteral("=[M]"));
        rows.SetTextMatrix(kReference, G::FoodKey, QString());
        Edit(kReference, QStringLiteral("100 g"));
    }

    std::map<int32_t, uint64_t> FiguresWithTheReference() const
    {
        auto out = Figures();
        if (const auto &c = grid->RowCompositions[size_t(kReference)])
            out[kReference] = Fingerprint(*c);
        return out;
    }

    // Recorded from the pass as it was.
    static std::map<int32_t, uint64_t> Recorded()
    {
        return {
            {0, 0xe97790843fb9a01full}, {1, 0x3abacfec158a89ceull}, {2, 0x9709e0622de8901bull},
            {5, 0x4aa8c81d2326e900ull}, {12, 0x917ebe82d009a0edull}, {22, 0x7eec1fb0591eb8a4ull},
            {32, 0xa971ae61863b496eull}, {33, 0x56396d29a06ed2a2ull}, {43, 0x6f39f38536c0fe88ull},
            {53, 0xd3767fc61840cc8cull}, {63, 0xde909aa2db6e17c0ull}, {64, 0xa2c2e1c742c6d5dcull},
            {74, 0x8d26a72b0e8a0991ull}, {84, 0x12e38df4d0eeab4eull}, {94, 0xaf34c2b9d3186dcaull},
            {95, 0x5804912029cd9c15ull}, {105, 0x3b5dfe4ea46c8313ull}, {115, 0xbbf9eaaa67682635ull},
            {125, 0xc78fc4bdc256a21ull}, {126, 0xd877ec410b2b7d4bull}, {136, 0xc79088e3f3f1c927ull},
            {146, 0x1e2fe7264457976eull}, {156, 0xf4051018069c2579ull}, {157, 0x63a5716603ba1122ull},
            {167, 0xd9f4cf4052add290ull}, {177, 0xfe30b67f4c487a15ull}, {187, 0x1c9361624b85372aull},
            {188, 0x516f2f05ed4887bull}, {198, 0x5c949d93bc21b477ull}, {208, 0xcbbf334294f9dfbbull},
        };
    }
};

TEST_F(ABlockOverItsMealsHeading, TheReferenceTakesTheMealAsSummedSoFar)
{
    grid->Refresh2(true, true);
    WriteBlock();
    grid->Refresh2(true, true);
    ExpectRecorded(FiguresWithTheReference(), Recorded(), "full pass");
    // The pass after an edit of the meal keeps the other headings' sums.
    Edit(3, QStringLiteral("77 g"));
    grid->Refresh2(false, true);
    const auto kept = FiguresWithTheReference();
    grid->Refresh2(true, true);
    EXPECT_EQ(kept, FiguresWithTheReference());
}

} // namespace

// The lists of every row, heading and the total, read in an order, folded into
// one fingerprint: each ingredient tree and each contribution's values.
class ListsReadLate : public KeptFigures {
protected:
    enum class Order { TotalFirst, RowsFirst };

    uint64_t ListsPrint(Order order) const
    {
        std::vector<CompositionRef> read;
        for (int32_t r = 1; r < grid->UsedRowCount(); ++r)
            if (grid->RowCompositions[size_t(r)])
                read.push_back(grid->RowCompositions[size_t(r)]);
        if (order == Order::TotalFirst)
            std::reverse(read.begin(), read.end());
        if (const auto total = grid->DocAnalysis())
            read.insert(order == Order::TotalFirst ? read.begin() : read.end(), total);
        std::vector<std::pair<uint64_t, uint64_t>> prints;
        for (const CompositionRef &c : read) {
            uint64_t contributions = 0;
            const XListRef x = c->XList();
            for (int32_t i = 0; i < x->count(); ++i)
                contributions = contributions * 1099511628211ull + (x->Item(i) ? Fingerprint(*x->Item(i)) : 1);
            prints.emplace_back(TreeFingerprint(*c), contributions + uint64_t(x->count()));
        }
        // Folded in row order whatever the order read.
        if (order == Order::TotalFirst)
            std::reverse(prints.begin(), prints.end());
        uint64_t h = 1469598103934665603ull;
        for (const auto &[tree, contributions] : prints)
            h = (h ^ tree) * 1099511628211ull ^ contributions;
        return h;
    }
};

// Sums build their lists only when read; what they build is what the pass
// built when it summed, whenever and in whatever order the lists are read.
TEST_F(ListsReadLate, GiveTheListsRecordedFromThePassThatBuiltThemAtOnce)
{
    struct Case {
        const char *what;
        std::function<void()> passes;
        Order order;
        uint64_t recorded;
    };
    const Case cases[] = {
        {"a full pass, the total read first", [&] { grid->Refresh2(true, true); }, Order::TotalFirst,
         0x95cd9b453e14528dull},
        {"a full pass, the rows read first", [&] { grid->Refresh2(true, true); }, Order::RowsFirst, 0x95cd9b453e14528dull},
        {"two full passes, nothing read between",
         [&] {
             grid->Refresh2(true, true);
             grid->Refresh2(true, true);
         },
         Order::RowsFirst, 0x95cd9b453e14528dull},
        {"edits, a pass after each",
         [&] {
             grid->Refresh2(true, true);
             Edit(54, QStringLiteral("123 g"));
             grid->Refresh2(false, true);
             Edit(180, QStringLiteral("75 g"));
             grid->Refresh2(false, true);
         },
         Order::TotalFirst, 0x3c58a0b6bc9bc07ull},
        {"a row's lists read between two passes",
         [&] {
             grid->Refresh2(true, true);
             // A recipe row's first ingredient handed out: a change of its list.
             const IListRef list = grid->RowCompositions[6]->IList();
             ASSERT_GT(list->count(), 0);
             list->Item(0);
             Edit(54, QStringLiteral("123 g"));
             grid->Refresh2(false, true);
         },
         Order::RowsFirst, 0x66f9a8dc589ccc38ull},
        {"a whole-row selection",
         [&] {
             grid->Refresh2(true, true);
             rows.SetSelection(40, 0, 95, 17);
             grid->Refresh2(false, true);
         },
         Order::TotalFirst, 0x9a787e272b332decull},
    };
    for (const Case &c : cases) {
        rows.SetSelection(3, G::Quantity, 3, G::Quantity);
        SetRows(Week());
        c.passes();
        EXPECT_EQ(ListsPrint(c.order), c.recorded) << c.what;
    }
}
