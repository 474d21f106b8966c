// A diet record's graphs: a heading, a graph and a table for each kind of
// reference value the person has, then the goals and the ratios, under their
// flags and the graphs and tables settings; graphs as wide as the page allows
// and as high as their type and points ask; a graph that does not fit starts a
// new page; and a graph with nothing to plot, a line saying so.
#include "ReportCoreFixture.h"

#include "PersonAndGoals.h"

#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/PrintGraphsForm.h"
#include "common/SettingsStore.h"
#include "common/widgets/WindowPlacementUi.h"
#include "document/DocumentClass.h"
#include "document/grid/FoodItemsPrintView.h"
#include "document/grid/FooditemsArrayCore.h"
#include "nutrients/model/Nutrients.h"
#include "reports/ReportGraphSection.h"
#include "reports/ReportSections.h"
#include "tests/common/PrintQString.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>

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
// Outline() recognises a heading by looking it up here, so a heading missing from this list would
// drop out of the outlines unseen. It is built from the strings above and must stay below them,
// since they are initialised in the order they are written.
const QStringList kHeadings = {kEAR, kRDI, kAI, kUL, kSDTMin, kSDTMax, kMinGoal, kMaxGoal, kPFCA, kPMS};

// Counts the print graphs forms the section makes, each as it gets its graph,
// and how many are alive together.
class FormWatcher : public QObject {
public:
    // A filter on the application sees the events of its objects wherever they are made, so the
    // section under test needs no hook for the watcher. The application object must exist before
    // the fixture does.
    FormWatcher() { QCoreApplication::instance()->installEventFilter(this); }
    ~FormWatcher() override { QCoreApplication::instance()->removeEventFilter(this); }
    void Clear()
    {
        made.clear();
        mostAlive = 0;
    }
    int Alive() const
    {
        // A QPointer turns null when its object is destroyed, so the entries that are not null are
        // the forms still alive.
        return int(std::count_if(made.begin(), made.end(), [](const QPointer<QObject> &f) { return !f.isNull(); }));
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A form is noticed when a child is added to it. It may get several children, so one
        // already held is passed over and counts once. A new form at the address of a destroyed
        // one still counts, because the old entry is null by then and no longer compares equal.
        if (event->type() == QEvent::ChildAdded && qobject_cast<PrintGraphsForm *>(watched) &&
            std::none_of(made.begin(), made.end(), [watched](const QPointer<QObject> &f) { return f == watched; })) {
            made.emplace_back(watched);
            // Measured after the new form is added, so it counts itself: 1 means that the form
            // before it was already gone.
            mostAlive = std::max(mostAlive, Alive());
        }
        // False lets the event go on to its object; true would swallow it and change what the
        // forms do.
        return false;
    }
    // Entries stay after their form dies, so the size is the number of forms made since Clear(),
    // not the number alive.
    std::vector<QPointer<QObject>> made;
    int mostAlive = 0;
};

class ReferenceGraphsTest : public ReportCoreTest {
protected:
    void SetUp() override
    {
        ReportCoreTest::SetUp();
        person_.db = &control_;
        person_.docName = QStringLiteral("Week");
        // Style 2 is a diet record and 1 a recipe; the last test of this fixture switches between
        // them.
        person_.style = 2;
        person_.SetDocument(12345);
        person_.document->setDataProperty(QStringLiteral("DocType"), Variant(2));
        person_.person.details = QStringLiteral("Woman 31-50");
        grid_ = std::make_unique<FooditemsArrayCore>();
        // The person reads its foods through view_, and view_ reads from grid_; TearDown cuts both
        // links before the grid goes.
        view_.SetFoodItems(grid_.get());
        person_.foodItems = &view_;
        AddNutrient(33, QStringLiteral("Iron"), QStringLiteral("mg"));
        AddNutrient(3, QStringLiteral("Protein"), QStringLiteral("g"));
        // Iron at 12 against a minimum goal of 10 and protein at 80 against a maximum of 90 give
        // both goal graphs something to plot, even when the person has no reference values.
        person_.grid.values[QString()][33] = 12;
        person_.grid.values[QString()][3] = 80;
        person_.goals.minimums[33] = 10;
        person_.goals.maximums[3] = 90;
        core_.setDoc(&person_);
        // The sizes are in twips, 1440 to the inch: 12240 by 15840 is 8.5 by 11 inches. The side
        // margins leave 10800 across, and those at top and bottom leave 13680 down.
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
        // The links are cut first and the grid is released last, so nothing that the base class's
        // TearDown runs can reach a destroyed grid through the person.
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
        // The dictionary and the Nutrients are built anew from every definition so far, and the
        // new object replaces the person's old one. Adding one nutrient therefore keeps those
        // added before it.
        NutrientDictionary dictionary = NewNutrientDictionary();
        for (const NutrientRef &d : definitions_)
            dictionary.Add(NutrientKey(d->id), d);
        auto nutrients = std::make_shared<Nutrients>();
        nutrients->LoadFrom(dictionary, {});
        person_.nutrients = nutrients;
    }
    void Give(const QStringList &kinds)
    {
        // The kinds given replace those of an earlier call. Each gets a value for nutrient 33
        // alone, the iron of SetUp, so its graph starts with one point.
        person_.person.kinds.clear();
        for (const QString &kind : kinds)
            person_.person.kinds[kind][33] = 8;
    }
    // n more nutrients with a value of the kind, so its graph plots n more points.
    void GiveMore(const QString &kind, int n)
    {
        for (int i = 0; i < n; ++i) {
            const int32_t id = 200 + i;
            // Definitions outlast a case although Give() clears the values, so a later case finds
            // many of these ids already there. Only the missing ones are added, while the value is
            // set each time: n of 6 uses ids 200 to 205, and a following n of 70 adds 206 to 269.
            if (std::none_of(definitions_.begin(), definitions_.end(), [id](const NutrientRef &d) { return d->id == id; }))
                AddNutrient(id, QStringLiteral("Extra %1").arg(i), QStringLiteral("mg"));
            person_.person.kinds[kind][id] = 8;
        }
    }
    // The fats and an energy share, so that both ratios have something to plot.
    void GiveRatios()
    {
        // AddNutrient appends without looking for the id, so a second call in the same test would
        // put these definitions in twice; the tests call this once.
        const struct {
            int32_t id;
            const char *name;
            float value;
            bool energyRatio;
        } ratios[] = {{1016, "Mono", 30, false}, {1017, "Poly", 20, false}, {1018, "Sat", 50, false},
                      {1100, "Protein energy", 20, true}};
        for (const auto &r : ratios) {
            AddNutrient(r.id, QLatin1String(r.name), QStringLiteral("%"));
            // back() is the definition AddNutrient has just appended, so these two lines must
            // follow that call directly.
            definitions_.back()->IsEnergyRatio = r.energyRatio;
            definitions_.back()->ShortName = QStringLiteral("Prot");
            person_.grid.values[QString()][r.id] = r.value;
        }
    }
    // The look chosen for the printed graphs of a kind: 1 and 2 pies, 3 and 4
    // bars, each 2D then 3D; style 0 vertical, 1 horizontal.
    void StoreType(const QString &mode, int type, int style)
    {
        // The section ends in the kind's mode, so a look stored for one kind leaves the others
        // alone. "PRINT" is the same name the tests give to setRegName() when they draw a graph to
        // compare.
        const QString section = QStringLiteral("Graphs\\PRINT\\") + mode;
        Win32API::WriteSetting(section, QStringLiteral("GraphType"), Variant(QString::number(type)));
        Win32API::WriteSetting(section, QStringLiteral("GraphStyle"), Variant(QString::number(style)));
    }
    // The graph of a kind as the test draws it itself on a form of its own.
    QImage DrawnHere(const QString &mode, const QSize &size, const QString &regName, bool caption, int *points = nullptr)
    {
        // The graph belongs to this local form and dies with it, so only the picture is returned.
        // The watcher counts this form too: a test has to read its counts before calling this, or
        // clear them afterwards.
        PrintGraphsForm form;
        CXGraph *graph = form.findChild<CXGraph *>(QStringLiteral("CXGraph"));
        // Name, caption, mode and size are all set before Plot(), so the picture is drawn from the
        // finished choices and at the size asked for.
        graph->setRegName(regName);
        graph->setShowCaption(caption);
        graph->SetGraphMode(mode);
        graph->resize(size);
        graph->Plot(&person_);
        // The number of points is read after Plot(), as it depends on the person's values for this
        // kind.
        if (points)
            *points = graph->NumPoints();
        return graph->GraphPicture();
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
                // Neighbouring cells fold into one "table", however many rows there are. Text that
                // is neither a cell nor a known heading adds nothing and so doesn't split the run;
                // a heading or a picture between two cells does.
                if (item.role == ReportSurface::ItemRole::Cell) {
                    if (outline.isEmpty() || outline.last() != QLatin1String("table"))
                        outline << QStringLiteral("table");
                } else if ((kHeadings.contains(item.text) && item.font.bold) || item.text == kUnable) {
                    // A heading counts only in bold, so the same words in plain text elsewhere are
                    // not taken for one. The invalid-values line counts in any font.
                    outline << item.text;
                }
            }
        }
        return outline;
    }
    struct Picture {
        int32_t page = 0;
        QRectF rect;
        QImage image;
    };
    std::vector<Picture> Pictures()
    {
        std::vector<Picture> pictures;
        for (size_t p = 0; p < surface().Pages().size(); ++p)
            for (const ReportSurface::PageItem &item : surface().Pages()[p].items)
                if (item.kind == ReportSurface::PageItem::Kind::Image)
                    pictures.push_back({int32_t(p + 1), item.rect, item.image});
        // Pages are numbered from 1 here, as in PageOf(), so that the two can be compared.
        return pictures;
    }
    int32_t PageOf(const QString &text)
    {
        for (const ReportSurface::DrawnText &t : ReportSurface::DrawnTexts(surface().Pages()))
            if (t.text == text)
                return t.page;
        // Pages start at 1, so 0 means that the text was not drawn and can't match an expected
        // page.
        return 0;
    }

    FormWatcher forms_;
    PersonAndGoalsEditor person_;
    // Holds every definition added so far, since AddNutrient rebuilds the dictionary from the
    // whole list.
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
    // RDI gets a look of its own under PRINT, 3D horizontal bars, so that its picture can be told
    // from one drawn without that name. Without this the comparison at the end of the loop would
    // prove nothing.
    StoreType(QStringLiteral("RDI"), 4, 1);
    // The ratios need values to plot; without them their headings would be followed by the
    // invalid-values line and there would be two pictures fewer.
    GiveRatios();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Give(c.kinds);
        // Every flag is written in every case, on as well as off, so a flag turned off by one case
        // doesn't linger into the next.
        for (const char *flag : {"EAR", "RDI", "AI", "UL", "SDTs", "Goals", "Ratios"})
            Store(QStringLiteral("Sections"), QLatin1String(flag), !c.flagsOff.contains(QLatin1String(flag)));
        // The comparisons at the end of the last case made forms of their own, which must not
        // count for this one.
        forms_.Clear();
        surface().StartDoc();
        PrintGraphsSection(core_, surface());
        surface().EndDoc();
        // The counts are read here, before DrawnHere adds its forms to them.
        EXPECT_EQ(forms_.made.size(), size_t(c.modes.size())) << "a graph for each kind";
        EXPECT_EQ(forms_.Alive(), 0) << "every graph is dropped";
        EXPECT_EQ(forms_.mostAlive, 1) << "each graph is dropped before the next is made";
        EXPECT_EQ(Outline(), c.outline);
        // Each picture is the graph of its kind under "PRINT", without its
        // caption, plotted from the bound editor: the one drawn here so.
        const auto pictures = Pictures();
        // The loop below uses a picture's position to find its mode, so a different number has to
        // stop the test before it reads past the end of the modes.
        ASSERT_EQ(pictures.size(), size_t(c.modes.size()));
        for (size_t i = 0; i < pictures.size(); ++i) {
            const QString mode = c.modes[qsizetype(i)];
            const QImage &printed = pictures[i].image;
            // The picture is redrawn at the printed one's own size, so a difference lies in what
            // is drawn and not in the scale.
            EXPECT_EQ(printed, DrawnHere(mode, printed.size(), QStringLiteral("PRINT"), false)) << qPrintable(mode);
            // The same graph with its caption must differ; otherwise the match above could not
            // show that the caption was left out.
            EXPECT_NE(printed, DrawnHere(mode, printed.size(), QStringLiteral("PRINT"), true))
                << qPrintable(mode) << ": captionless";
            if (mode == QLatin1String("RDI")) {
                EXPECT_NE(printed, DrawnHere(mode, printed.size(), QString(), false)) << "the design under PRINT";
            }
        }
    }
}

TEST_F(ReferenceGraphsTest, TheGraphsAndTablesSettingsLeaveTheHeadingsInPlace)
{
    Give({"RDI", "AI"});
    const struct {
        const char *what;
        bool graphs, tables, ratios;
        QStringList outline;
    } cases[] = {
        // Without the fats and energy shares the ratios have nothing to plot.
        {"both on, the ratios missing", true, true, false,
         {kRDI, "graph", "table", kAI, "graph", "table", kMinGoal, "graph", "table", kMaxGoal, "graph", "table", kPFCA,
          kUnable, kPMS, kUnable}},
        {"graphs off", false, true, true,
         {kRDI, "table", kAI, "table", kMinGoal, "table", kMaxGoal, "table", kPFCA, kPMS}},
        {"tables off", true, false, true,
         {kRDI, "graph", kAI, "graph", kMinGoal, "graph", kMaxGoal, "graph", kPFCA, "graph", kPMS, "graph"}},
        {"both off", false, false, true, {kRDI, kAI, kMinGoal, kMaxGoal, kPFCA, kPMS}},
    };
    // Ratios once given are not taken away again, so the case without them has to stay first; the
    // flag keeps GiveRatios to a single call.
    bool ratiosGiven = false;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ratios && !ratiosGiven) {
            GiveRatios();
            ratiosGiven = true;
        }
        Store(QString(), QStringLiteral("NRVGraphs"), c.graphs);
        Store(QString(), QStringLiteral("NRVTables"), c.tables);
        forms_.Clear();
        surface().StartDoc();
        PrintGraphsSection(core_, surface());
        surface().EndDoc();
        EXPECT_EQ(Outline(), c.outline);
        if (!c.graphs) {
            EXPECT_TRUE(forms_.made.empty()) << "no graph is made while graphs are off";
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
        surface().StartDoc();
        PrintGraphsSection(core_, surface());
        surface().EndDoc();
        const auto pictures = Pictures();
        ASSERT_FALSE(pictures.empty());
        // The picture is measured in pixels and its place on the page in twips. Both are checked,
        // because a picture drawn narrower and stretched into the rectangle would pass the second
        // check alone.
        EXPECT_EQ(pictures[0].image.width(), c.width / Win32API::TwipsPerPixelX()) << "the graph drawn that wide";
        // A graph held to 8000 starts at the left margin and leaves the spare width on its right;
        // it is not centred.
        EXPECT_DOUBLE_EQ(pictures[0].rect.left(), c.margin);
        EXPECT_DOUBLE_EQ(pictures[0].rect.right(), c.margin + c.width);
    }
}

TEST_F(ReferenceGraphsTest, AGraphIsAsHighAsItsTypeAndPointsAsk)
{
    // 13680 twips, the height that a graph is held to once its own passes the 16-bit limit.
    const double printable = 15840 - 1080 - 1080;
    const struct {
        const char *what;
        int type, style;
        int32_t points;
        int32_t drawn;
    } cases[] = {
        {"2D horizontal bars", 3, 1, 7, 3600},
        {"3D horizontal bars", 4, 1, 7, 2520},
        {"2D vertical bars", 3, 0, 7, 4320},
        {"3D vertical bars", 4, 0, 7, 4320},
        {"a 2D pie", 1, 0, 4, 2880},
        {"a 3D pie", 2, 0, 4, 2880},
        {"a stored type outside the kinds draws as the kind's 2D horizontal bars", 7, 1, 7, 3600},
        {"71 2D horizontal bars still fit 16 bits", 3, 1, 71, 32400},
        {"72 2D horizontal bars are capped", 3, 1, 72, int32_t(printable)},
        {"91 3D horizontal bars still fit 16 bits", 4, 1, 91, 32760},
        {"92 3D horizontal bars are capped", 4, 1, 92, int32_t(printable)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Give({"AI"});
        // Give() has supplied the first point, so one fewer is added: 7 points are iron and six
        // more.
        GiveMore(QStringLiteral("AI"), c.points - 1);
        StoreType(QStringLiteral("AI"), c.type, c.style);
        int plotted = 0;
        // Drawn only to count the points, so the size doesn't matter. This proves that the
        // person's data gives the number in the table before any height is judged by it.
        DrawnHere(QStringLiteral("AI"), QSize(100, 100), QStringLiteral("PRINT"), false, &plotted);
        ASSERT_EQ(plotted, c.points) << "the person's nutrients give the points";
        // Drops the form that DrawnHere has just made; otherwise two would be counted below.
        forms_.Clear();
        surface().StartDoc();
        // The edges 720 and 8720 leave a width of 8000, the same in every case, so only the type,
        // the style and the points change the height.
        PrintReferenceGraph(core_, surface(), QStringLiteral("AI"), 10, QStringLiteral("Adequate Intake (AI)"), 720,
                            8720, int32_t(surface().CurrentY()));
        surface().EndDoc();
        // One form for the graph: its points are known only after plotting, and the new height is
        // given to the same graph and not to a second one.
        ASSERT_EQ(forms_.made.size(), 1u);
        EXPECT_EQ(forms_.Alive(), 0);
        const auto pictures = Pictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_DOUBLE_EQ(pictures[0].rect.height(), c.drawn) << "sized again for the points plotted";
        EXPECT_EQ(pictures[0].image.height(), c.drawn / Win32API::TwipsPerPixelY()) << "the graph drawn that high";
    }
}

TEST_F(ReferenceGraphsTest, AGraphThatDoesNotFitWithTwoLinesToSpareStartsANewPageBeforeItsHeading)
{
    Give({"AI"});
    // A 2D pie is 2880 twips high whatever its points, as the test above shows, so the room needed
    // can be worked out beforehand.
    StoreType(QStringLiteral("AI"), 1, 0);
    // The line height is asked of the report itself, so the limit follows the font in use.
    const int32_t line = core_.TextHeightOf(surface(), QStringLiteral("A"));
    const double bottom = surface().PageHeight() - surface().MarginBottom();
    const struct {
        // The room counts from the starting place down to the bottom margin. Exactly the graph and
        // two lines still fits; one twip less moves the graph to page 2, and so does room for the
        // graph without the two lines.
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
        // The last argument is the place to start from, set as far above the bottom margin as the
        // case's room.
        PrintReferenceGraph(core_, surface(), QStringLiteral("AI"), 10, QStringLiteral("Adequate Intake (AI)"), 720,
                            8720, int32_t(bottom - c.room));
        surface().EndDoc();
        // Heading and picture are checked apart, because a page break between them would leave the
        // heading behind on page 1.
        EXPECT_EQ(PageOf(kAI), c.page);
        const auto pictures = Pictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].page, c.page) << "the graph stands under its heading";
    }
}

TEST_F(ReferenceGraphsTest, OnlyADietRecordsReportPrintsTheGraphsAndOnlyWhileTheirFlagIsOn)
{
    // The whole report is printed here, not just the graphs, so the document's panes are all
    // turned off.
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
        // The minimum goals' heading is the sign to look for, as it comes from the goal of SetUp
        // and needs no reference values, which this test doesn't give.
        EXPECT_EQ(Outline().contains(kMinGoal), c.printed);
    }
}

} // namespace ReportTest::ReferenceGraphs
