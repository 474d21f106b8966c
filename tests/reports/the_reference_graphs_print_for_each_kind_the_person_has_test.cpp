// A diet record's graphs: a heading, a graph and a table for each kind of
// reference value the person has, then the goals and the ratios, under their
// flags and the graphs and tables settings; graphs as wide as the page allows
// and as high as their type and points ask; a graph that does not fit starts a
// new page; and with no graph side installed, a line saying so.
#include "ReportCoreFixture.h"

#include "PersonAndGoals.h"

#include "document/DocumentClass.h"
#include "document/grid/FoodItemsPrintView.h"
#include "document/grid/FooditemsArrayCore.h"
#include "nutrients/model/Nutrients.h"
#include "reports/ReportGraphSection.h"
#include "reports/ReportGraphs.h"
#include "reports/ReportSections.h"
#include "tests/common/PrintQString.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include <gtest/gtest.h>

namespace ReportTest::ReferenceGraphs {

const QString kEAR = QStringLiteral("ESTIMATED AVERAGE REQUIREMENT (EAR)");
const QString kRDI = QStringLiteral("RECOMMENDED DIETARY INTAKES (RDI)");
const QString kAI = QStringLiteral("ADEQUATE INTAKE (AI)");
const QString kUL = QStringLiteral("UPPER LEVEL OF INTAKE (UL)");
const QString kSDTMin = QStringLiteral("SUGGESTED DIETARY TARGETS (MINIMUMS)");
const QString kSDTMax = QStringLiteral("SUGGESTED DIETARY TARGETS (MAXIMUMS)");
const QString kMinGoal = QStringLiteral("GOALS (MINIMUMS)");
const QString kMaxGoal = QStringLiteral("GOALS (MAXIMUMS)");
const QString kPFCA = QStringLiteral("RATIO ENERGY FROM PROTEIN, FAT, CARBOHYDRATE AND ALCOHOL");
const QString kPMS = QStringLiteral("RATIO POLY, MONO AND SATURATED FATS");
const QString kUnable = QStringLiteral("Unable to show graph - invalid values");
const QStringList kHeadings = {kEAR, kRDI, kAI, kUL, kSDTMin, kSDTMax, kMinGoal, kMaxGoal, kPFCA, kPMS};

// What a graph was asked, kept after it is dropped.
struct GraphRecord {
    QString mode;
    QString regName;
    bool showCaption = true;
    int32_t heightAtPlot = -1;
    int32_t widthAtPlot = -1;
    ReportEditor *plotted = nullptr;
    bool dropped = false;
};

// A graph side whose graphs have the type a test gives them and plot `points`.
class FakeGraphs : public ReportGraphs {
public:
    bool pie = false, is2D = true, is3D = false, vertical = false, horizontal = true;
    int32_t points = 7;
    bool show = true;
    int32_t ownHeight = 1234;
    std::vector<GraphRecord> made;
    int alive = 0;
    int mostAlive = 0;

    std::unique_ptr<PrintGraph> NewPrintGraph() override;
};

class FakeGraph : public PrintGraph {
public:
    FakeGraph(FakeGraphs &owner, size_t index) : owner_(owner), index_(index)
    {
        setHeight(owner.ownHeight);
        owner_.mostAlive = std::max(owner_.mostAlive, ++owner_.alive);
    }
    ~FakeGraph() override
    {
        --owner_.alive;
        record().dropped = true;
    }
    bool IsPie() const override { return owner_.pie; }
    bool Is2D() const override { return owner_.is2D; }
    bool Is3D() const override { return owner_.is3D; }
    bool IsVerticalBar() const override { return owner_.vertical; }
    bool IsHorizontalBar() const override { return owner_.horizontal; }
    void Plot(ReportEditor &editor) override
    {
        GraphRecord &r = record();
        r.mode = GraphMode();
        r.regName = RegName();
        r.showCaption = ShowCaption();
        r.heightAtPlot = Height();
        r.widthAtPlot = Width();
        r.plotted = &editor;
        plottedPoints_ = owner_.points;
    }
    int32_t NumPoints() const override { return plottedPoints_; }
    bool IsShowGraph() const override { return owner_.show; }
    QImage GraphPicture() const override
    {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        return picture;
    }

private:
    GraphRecord &record() { return owner_.made[index_]; }
    FakeGraphs &owner_;
    size_t index_;
    int32_t plottedPoints_ = 0;
};

std::unique_ptr<PrintGraph> FakeGraphs::NewPrintGraph()
{
    made.emplace_back();
    return std::make_unique<FakeGraph>(*this, made.size() - 1);
}

class ReferenceGraphsTest : public ReportCoreTest {
protected:
    void SetUp() override
    {
        ReportCoreTest::SetUp();
        person_.db = &control_;
        person_.docName = QStringLiteral("Week");
        person_.style = 2;
        person_.SetDocument(12345);
        person_.document->setDataProperty(QStringLiteral("DocType"), Variant(2));
        person_.person.details = QStringLiteral("Woman 31-50");
        grid_ = std::make_unique<FooditemsArrayCore>();
        view_.SetFoodItems(grid_.get());
        person_.foodItems = &view_;
        AddNutrient(33, QStringLiteral("Iron"), QStringLiteral("mg"));
        AddNutrient(3, QStringLiteral("Protein"), QStringLiteral("g"));
        person_.grid.values[QString()][33] = 12;
        person_.grid.values[QString()][3] = 80;
        person_.goals.minimums[33] = 10;
        person_.goals.maximums[3] = 90;
        core_.setDoc(&person_);
        SetReportGraphs(graphs_);
        surface().setPaperWidth(12240);
        surface().setPaperHeight(15840);
        surface().setMarginLeft(720);
        surface().setMarginRight(720);
        surface().setMarginTop(1080);
        surface().setMarginBottom(1080);
        surface().StartDoc();
    }
    void TearDown() override
    {
        SetReportGraphs(nullptr);
        person_.foodItems = nullptr;
        view_.SetFoodItems(nullptr);
        ReportCoreTest::TearDown();
        grid_.reset();
    }

    PrintSurface &surface() { return core_.vsPrinterCtlA(); }

    void AddNutrient(int32_t id, const QString &name, const QString &units)
    {
        NutrientRef n = MakeDefinition(id, name);
        n->Units = n->FormattedUnit = units;
        n->DecimalPlaces = 1;
        n->IsEnabledForView = n->IsEnabledForDB = true;
        definitions_.push_back(n);
        NutrientDictionary dictionary = NewNutrientDictionary();
        for (const NutrientRef &d : definitions_)
            dictionary.Add(NutrientKey(d->id), d);
        auto nutrients = std::make_shared<Nutrients>();
        nutrients->LoadFrom(dictionary, {});
        person_.nutrients = nutrients;
    }
    void Give(const QStringList &kinds)
    {
        person_.person.kinds.clear();
        for (const QString &kind : kinds)
            person_.person.kinds[kind][33] = 8;
    }
    void Store(const QString &subSection, const QString &key, bool on)
    {
        core_.Settings().SavePrintSetting(subSection, key, on ? QStringLiteral("True") : QStringLiteral("False"));
    }

    // What the pages show, in order: the headings of the graphs, "graph" for
    // a picture, the invalid-values line, and "table" for each run of cells.
    QStringList Outline()
    {
        QStringList outline;
        for (const ReportSurface::KeptPage &page : surface().Pages()) {
            for (const ReportSurface::PageItem &item : page.items) {
                if (item.kind == ReportSurface::PageItem::Kind::Image)
                    outline << QStringLiteral("graph");
                if (item.kind != ReportSurface::PageItem::Kind::Text)
                    continue;
                if (item.role == ReportSurface::ItemRole::Cell) {
                    if (outline.isEmpty() || outline.last() != QLatin1String("table"))
                        outline << QStringLiteral("table");
                } else if ((kHeadings.contains(item.text) && item.font.bold) || item.text == kUnable) {
                    outline << item.text;
                }
            }
        }
        return outline;
    }
    struct Picture {
        int32_t page = 0;
        QRectF rect;
    };
    std::vector<Picture> Pictures()
    {
        std::vector<Picture> pictures;
        for (size_t p = 0; p < surface().Pages().size(); ++p)
            for (const ReportSurface::PageItem &item : surface().Pages()[p].items)
                if (item.kind == ReportSurface::PageItem::Kind::Image)
                    pictures.push_back({int32_t(p + 1), item.rect});
        return pictures;
    }
    int32_t PageOf(const QString &text)
    {
        for (const ReportSurface::DrawnText &t : ReportSurface::DrawnTexts(surface().Pages()))
            if (t.text == text)
                return t.page;
        return 0;
    }

    std::shared_ptr<FakeGraphs> graphs_ = std::make_shared<FakeGraphs>();
    PersonAndGoalsEditor person_;
    std::vector<NutrientRef> definitions_;
    std::unique_ptr<FooditemsArrayCore> grid_;
    fi view_;
};

TEST_F(ReferenceGraphsTest, EachKindThePersonHasPrintsItsHeadingGraphAndTableThenTheGoalsAndRatios)
{
    const QStringList all = {"EAR", "RDI", "AI", "UL", "SDTMin", "SDTMax"};
    const struct {
        const char *what;
        QStringList kinds;
        QStringList flagsOff;
        QStringList outline;
        QStringList modes;
    } cases[] = {
        {"RDI and AI only", {"RDI", "AI"}, {},
         {kRDI, "graph", "table", kAI, "graph", "table", kMinGoal, "graph", "table", kMaxGoal, "graph", "table", kPFCA,
          "graph", kPMS, "graph"},
         {"RDI", "AI", "MinGoal", "MaxGoal", "PFCA", "PMS"}},
        {"every kind, in the fixed order", all, {},
         {kEAR, "graph", "table", kRDI, "graph", "table", kAI, "graph", "table", kUL, "graph", "table", kSDTMin,
          "graph", "table", kSDTMax, "graph", "table", kMinGoal, "graph", "table", kMaxGoal, "graph", "table", kPFCA,
          "graph", kPMS, "graph"},
         {"EAR", "RDI", "AI", "UL", "SDTMin", "SDTMax", "MinGoal", "MaxGoal", "PFCA", "PMS"}},
        {"no reference values: goals and ratios are still tried", {}, {},
         {kMinGoal, "graph", "table", kMaxGoal, "graph", "table", kPFCA, "graph", kPMS, "graph"},
         {"MinGoal", "MaxGoal", "PFCA", "PMS"}},
        {"one flag for both targets, both goals and both ratios", all, {"SDTs", "Goals", "Ratios", "EAR"},
         {kRDI, "graph", "table", kAI, "graph", "table", kUL, "graph", "table"},
         {"RDI", "AI", "UL"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Give(c.kinds);
        for (const char *flag : {"EAR", "RDI", "AI", "UL", "SDTs", "Goals", "Ratios"})
            Store(QStringLiteral("Sections"), QLatin1String(flag), !c.flagsOff.contains(QLatin1String(flag)));
        graphs_->made.clear();
        surface().StartDoc();
        PrintGraphsSection(core_, surface());
        surface().EndDoc();
        EXPECT_EQ(Outline(), c.outline);
        QStringList modes;
        for (const GraphRecord &r : graphs_->made) {
            modes << qPrintable(r.mode);
            EXPECT_EQ(r.regName, QStringLiteral("PRINT")) << qPrintable(r.mode);
            EXPECT_FALSE(r.showCaption) << qPrintable(r.mode);
            EXPECT_EQ(r.plotted, &person_) << qPrintable(r.mode) << ": plotted from the bound editor";
            EXPECT_TRUE(r.dropped) << qPrintable(r.mode);
        }
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(graphs_->mostAlive, 1) << "each graph is dropped before the next is made";
    }
}

TEST_F(ReferenceGraphsTest, TheGraphsAndTablesSettingsLeaveTheHeadingsInPlace)
{
    Give({"RDI", "AI"});
    const struct {
        const char *what;
        bool graphs, tables, installed;
        QStringList outline;
    } cases[] = {
        {"graphs off", false, true, true,
         {kRDI, "table", kAI, "table", kMinGoal, "table", kMaxGoal, "table", kPFCA, kPMS}},
        {"tables off", true, false, true,
         {kRDI, "graph", kAI, "graph", kMinGoal, "graph", kMaxGoal, "graph", kPFCA, "graph", kPMS, "graph"}},
        {"both off", false, false, true, {kRDI, kAI, kMinGoal, kMaxGoal, kPFCA, kPMS}},
        // The graph forms themselves: the person's references and the goals are
        // drawn, the ratios need nutrients this record lacks.
        {"the graph forms", true, true, false,
         {kRDI, "graph", "table", kAI, "graph", "table", kMinGoal, "graph", "table", kMaxGoal, "graph", "table", kPFCA,
          kUnable, kPMS, kUnable}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Store(QString(), QStringLiteral("NRVGraphs"), c.graphs);
        Store(QString(), QStringLiteral("NRVTables"), c.tables);
        SetReportGraphs(c.installed ? graphs_ : nullptr);
        graphs_->made.clear();
        surface().StartDoc();
        PrintGraphsSection(core_, surface());
        surface().EndDoc();
        EXPECT_EQ(Outline(), c.outline);
        if (!c.graphs) {
            EXPECT_TRUE(graphs_->made.empty()) << "no graph is made while graphs are off";
        }
    }
}

TEST_F(ReferenceGraphsTest, AGraphSpansTheUsableWidthUpTo8000Twips)
{
    Give({"RDI"});
    const struct {
        double pageWidth, margin;
        int32_t width;
    } cases[] = {{12240, 720, 8000}, {12240, 2880, 6480}, {12240, 2000, 8000}, {15840, 4000, 7840}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.margin);
        surface().setPaperWidth(c.pageWidth);
        surface().setMarginLeft(c.margin);
        surface().setMarginRight(c.margin);
        graphs_->made.clear();
        surface().StartDoc();
        PrintGraphsSection(core_, surface());
        surface().EndDoc();
        ASSERT_FALSE(graphs_->made.empty());
        EXPECT_EQ(graphs_->made[0].widthAtPlot, c.width);
        const auto pictures = Pictures();
        ASSERT_FALSE(pictures.empty());
        EXPECT_DOUBLE_EQ(pictures[0].rect.left(), c.margin);
        EXPECT_DOUBLE_EQ(pictures[0].rect.right(), c.margin + c.width);
    }
}

TEST_F(ReferenceGraphsTest, AGraphIsAsHighAsItsTypeAndPointsAsk)
{
    const double printable = 15840 - 1080 - 1080;
    const struct {
        const char *what;
        bool pie, is2D, is3D, vertical, horizontal;
        int32_t points;
        int32_t sizedForTen, drawn;
    } cases[] = {
        {"2D horizontal bars", false, true, false, false, true, 7, 4950, 3600},
        {"3D horizontal bars", false, false, true, false, true, 7, 3600, 2520},
        {"2D vertical bars", false, true, false, true, false, 7, 4320, 4320},
        {"3D vertical bars", false, false, true, true, false, 7, 4320, 4320},
        {"a 2D pie", true, true, false, false, false, 4, 2880, 2880},
        {"a 3D pie", true, false, true, false, false, 4, 2880, 2880},
        {"any other type keeps its own height", false, false, false, false, true, 7, 1234, 1234},
        {"71 2D horizontal bars still fit 16 bits", false, true, false, false, true, 71, 4950, 32400},
        {"72 2D horizontal bars are capped", false, true, false, false, true, 72, 4950, int32_t(printable)},
        {"91 3D horizontal bars still fit 16 bits", false, false, true, false, true, 91, 3600, 32760},
        {"92 3D horizontal bars are capped", false, false, true, false, true, 92, 3600, int32_t(printable)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        graphs_->pie = c.pie;
        graphs_->is2D = c.is2D;
        graphs_->is3D = c.is3D;
        graphs_->vertical = c.vertical;
        graphs_->horizontal = c.horizontal;
        graphs_->points = c.points;
        graphs_->made.clear();
        surface().StartDoc();
        PrintReferenceGraph(core_, surface(), QStringLiteral("RDI"), 10, QStringLiteral("Recommended Dietary Intakes (RDI)"),
                            720, 8720, int32_t(surface().CurrentY()));
        surface().EndDoc();
        ASSERT_EQ(graphs_->made.size(), 1u);
        EXPECT_EQ(graphs_->made[0].heightAtPlot, c.sizedForTen) << "sized for the points expected";
        const auto pictures = Pictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_DOUBLE_EQ(pictures[0].rect.height(), c.drawn) << "sized again for the points plotted";
    }
}

TEST_F(ReferenceGraphsTest, AGraphThatDoesNotFitWithTwoLinesToSpareStartsANewPageBeforeItsHeading)
{
    graphs_->pie = true;
    const int32_t line = core_.TextHeightOf(surface(), QStringLiteral("A"));
    const double bottom = surface().PageHeight() - surface().MarginBottom();
    const struct {
        const char *what;
        int32_t room;
        int32_t page;
    } cases[] = {
        {"the graph and two lines fit", 2880 + 2 * line, 1},
        {"a twip short", 2880 + 2 * line - 1, 2},
        {"room for the graph alone", 2880, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        surface().StartDoc();
        PrintReferenceGraph(core_, surface(), QStringLiteral("PFCA"), 4, QStringLiteral("Ratio Poly"), 720, 8720,
                            int32_t(bottom - c.room));
        surface().EndDoc();
        EXPECT_EQ(PageOf(QStringLiteral("RATIO POLY")), c.page);
        const auto pictures = Pictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].page, c.page) << "the graph stands under its heading";
    }
}

TEST_F(ReferenceGraphsTest, OnlyADietRecordsReportPrintsTheGraphsAndOnlyWhileTheirFlagIsOn)
{
    person_.tabVisible = {false, false, false, false, false, false, false, false};
    const struct {
        const char *what;
        int32_t style;
        bool flag;
        bool printed;
    } cases[] = {
        {"a diet record", 2, true, true},
        {"a recipe", 1, true, false},
        {"a diet record with Graphs off", 2, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        person_.style = c.style;
        Store(QStringLiteral("Sections"), QStringLiteral("Graphs"), c.flag);
        surface().StartDoc();
        PrintReportSections(core_, surface());
        surface().EndDoc();
        EXPECT_EQ(Outline().contains(kMinGoal), c.printed);
    }
}

} // namespace ReportTest::ReferenceGraphs
