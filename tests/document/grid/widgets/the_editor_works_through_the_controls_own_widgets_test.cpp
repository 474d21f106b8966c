// The grid's editor works through the control's own widgets: the edit box is
// laid over the cell in pixels converted from the editor's twips with the cell's
// look, the food search list takes the editor's settings, runs a search it still
// holds before the editor reads the chosen food, gives its word index and
// raises its events to the editor, the measures list shows the typed measures
// and follows clicks, the calendar and the clipboard are the real ones, and the
// screen measures cells as the grid view paints them.
#include "FoodGridControlFixture.h"

#include "common/ControlLookups.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/widgets/FoodSearchListPort.h"
#include "foods/widgets/FoodList2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QFontDatabase>
#include <QLineEdit>
#include <QSignalSpy>

using namespace FoodGridControlTest;

namespace FoodGridControlTest {
namespace {

// Runs the grid's real editor against the real child widgets, reaching each part by two routes:
// the port the editor holds and the widget found by its object name. Every test starts from the
// same two rows, flour in row 1 and milk in row 2. Ports speak twips and widgets speak pixels, and
// pixelsOf carries a rectangle from one to the other for the compares. The cache of food names is
// shared by the whole process, so it is emptied after each test.
class ControlWidgetsForTheEditor : public ::testing::Test, public ControlDriver {
protected:
    void SetUp() override
    {
        Place(form, false);
        // A fatal assertion inside Place ends only Place, so SetUp has to ask for it before it
        // writes rows into a control that may not be there.
        if (HasFatalFailure())
            return;
        WriteRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour},
                   {QStringLiteral("Milk"), QStringLiteral("1 cup"), Milk}});
    }
    // The word index test fills the shared name cache; left filled, its names would reach the next
    // test in the process.
    void TearDown() override { Publics::ResetGlobalArrays(); }

    FoodItemsGridEditor &editor() { return core().Editor(); }
    QLineEdit *box() { return foodItems->EditBox(); }
    FoodList2 *foods() { return foodItems->findChild<FoodList2 *>(QStringLiteral("FIEditLB")); }
    MeasuresListBox *measures() { return foodItems->findChild<MeasuresListBox *>(QStringLiteral("FIMeasuresLB")); }
    // A rectangle in twips as the control shows it.
    QRect pixelsOf(const QRect &twips)
    {
        const int left = PxX(*foodItems, twips.left());
        const int top = PxY(*foodItems, twips.top());
        // Both edges are converted and the size is their difference, so rounding falls on the
        // edges. The far edge is left plus width because QRect::right() is one less: for left 1200
        // and width 15 the edge is 1215, while right() gives 1214.
        return QRect(left, top, PxX(*foodItems, double(twips.left()) + twips.width()) - left,
                     PxY(*foodItems, double(twips.top()) + twips.height()) - top);
    }

    QWidget form;
};

TEST_F(ControlWidgetsForTheEditor, TheEditorsControlsAreTheControlsChildren)
{
    auto *foodPort = dynamic_cast<FoodSearchListPort *>(&editor().FoodList());
    ASSERT_NE(foodPort, nullptr);
    EXPECT_EQ(foodPort->List(), foods());
    // The measures list box is itself the port, so the cast gives the widget directly. The food
    // list sits behind an adapter and has to be asked for its List().
    EXPECT_EQ(dynamic_cast<MeasuresListBox *>(&editor().MeasuresList()), measures());
    // What the editor tells its lists reaches the children.
    editor().FoodList().setHeaderPrompt(QStringLiteral("Pick a food"));
    EXPECT_EQ(foods()->HeaderPrompt(), QStringLiteral("Pick a food"));
    editor().MeasuresList().setIsInterviewMode(true);
    EXPECT_TRUE(measures()->IsInterviewMode());
    editor().MeasuresList().setIsInterviewMode(false);
    auto *calendar = foodItems->findChild<QCalendarWidget *>(QStringLiteral("Calendar"));
    editor().Calendar().setVisible(true);
    EXPECT_TRUE(calendar->isVisible());
    // Hidden through the core and not through the port, so the port's Visible() has to follow the
    // widget's own state.
    core().HideCalendar();
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_FALSE(editor().Calendar().Visible());
}

TEST_F(ControlWidgetsForTheEditor, TheScreenMeasuresCellsAsTheGridPaintsThem)
{
    FoodItemsGridScreen &screen = core().Screen();
    const QRect twips = screen.CellRect(2, Column::Food);
    // CellRectPixels counts from the viewport's corner, so the viewport's position is added before
    // the compare with the screen's rectangle.
    const QRect painted = view().CellRectPixels(2, Column::Food).translated(viewport()->pos());
    EXPECT_EQ(pixelsOf(twips), painted);
    // An inch is 1440 twips, so a pixel is 15 twips at 96 dpi and 12 at 120 dpi, rounded to a
    // whole number.
    EXPECT_EQ(screen.PixelX(), int32_t(std::lround(1440.0 / view().logicalDpiX())));
    EXPECT_EQ(screen.PixelY(), int32_t(std::lround(1440.0 / view().logicalDpiY())));
    EXPECT_EQ(PxY(*foodItems, screen.ControlHeight()), foodItems->height());
    EXPECT_EQ(PxY(*foodItems, screen.GridHeight()), view().height());
    // The difference is the grid's frame, above and below.
    EXPECT_EQ(PxY(*foodItems, screen.GridHeight() - screen.GridClientHeight()), 2 * view().frameWidth());
    EXPECT_EQ(PxY(*foodItems, screen.TextHeight(QStringLiteral("A"))), QFontMetrics(foodItems->font()).height());

    QString installed;
    // Looks for a family whose name has small letters. With a name already in capitals, toUpper()
    // would change nothing and the check on capitals would ask for the same face twice.
    for (const QString &family : QFontDatabase::families())
        if (family.toUpper() != family)
            installed = family;
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_TRUE(screen.IsFontInstalled(installed));
    EXPECT_FALSE(screen.IsFontInstalled(installed.toUpper())) << "face names are compared with their capitals";
    EXPECT_FALSE(screen.IsFontInstalled(QStringLiteral("No Such Face At All")));
    EXPECT_FALSE(screen.IsFontInstalled(QString()));

    // The box takes the focus first, so that the grid's focus afterwards can only come from
    // FocusGrid().
    box()->show();
    box()->setFocus();
    EXPECT_TRUE(screen.FocusGrid());
    EXPECT_TRUE(view().hasFocus());
    box()->hide();
}

TEST_F(ControlWidgetsForTheEditor, TheEditBoxLiesOverTheCellWithItsLook)
{
    GridEditBox &port = editor().EditBox();
    const QRect cell = core().Screen().CellRect(2, Column::Food);
    // Fifteen twips in from each side, one pixel at 96 dpi, so width and height each lose 30
    // twips.
    const QRect inside = cell.adjusted(15, 15, -15, -15);
    EditBoxLook look;
    look.back = QColor(255, 255, 200);
    look.fore = QColor(0, 0, 128);
    look.fontName = view().font().family();
    look.fontSize = 11;
    look.bold = true;
    port.Show(inside, look);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_TRUE(port.Visible());
    EXPECT_EQ(box()->geometry(), pixelsOf(inside));
    EXPECT_EQ(box()->palette().color(QPalette::Base), look.back);
    EXPECT_EQ(box()->palette().color(QPalette::Text), look.fore);
    EXPECT_TRUE(box()->font().bold());
    EXPECT_DOUBLE_EQ(box()->font().pointSizeF(), 11.0);
    // In front of the grid: a click on the cell's middle lands in the box.
    EXPECT_EQ(foodItems->childAt(box()->geometry().center()), box());

    // Text set by the editor is not typing: no change is raised for it.
    QSignalSpy typed(box(), &QLineEdit::textEdited);
    // QLineEdit raises textEdited for the user's edits only; setText() raises textChanged alone. A
    // listener on textEdited therefore never takes the editor's own text for typing.
    port.SetText(QStringLiteral("green apple"));
    EXPECT_EQ(typed.count(), 0);
    // The caret stands after the last of the 11 characters of "green apple", with nothing
    // selected.
    EXPECT_EQ(port.SelStart(), 11);
    EXPECT_EQ(port.SelLength(), 0);
    // A length past the end is cut to what is there: from position 6 of 11 characters only 5 are
    // left, "apple".
    port.SetSelection(6, 99);
    EXPECT_EQ(port.SelText(), QStringLiteral("apple"));
    EXPECT_EQ(port.SelStart(), 6);
    EXPECT_EQ(port.SelLength(), 5);
    // A length of zero places the caret and drops the selection made before.
    port.SetSelection(3, 0);
    EXPECT_EQ(box()->cursorPosition(), 3);
    EXPECT_FALSE(box()->hasSelectedText());
    EXPECT_TRUE(port.SetFocus());
    EXPECT_TRUE(port.HasFocus());
    port.Hide();
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(port.SetFocus()) << "a hidden box takes no focus";
}

TEST_F(ControlWidgetsForTheEditor, ReadingTheChosenFoodRunsTheSearchTheListStillHolds)
{
    GridFoodList &port = editor().FoodList();
    using Read = std::function<void()>;
    // Each of these reads depends on the rows the list shows, so each has to settle a waiting
    // search first; one that did not would give the editor the rows of the earlier text.
    const std::pair<const char *, Read> reads[] = {
        {"value", [&] { port.value(); }},
        {"foodid", [&] { port.foodid(); }},
        {"ListIndex", [&] { port.ListIndex(); }},
        {"Entries", [&] { port.Entries(); }},
        {"EntryCount", [&] { port.EntryCount(); }},
        {"IsWizardSelected", [&] { port.IsWizardSelected(); }},
    };
    for (const auto &[name, read] : reads) {
        // The running timer stands for a search still held back. A minute is far longer than the
        // read takes, so a stopped timer means that the read stopped it, not that it ran out. It
        // is started again for each read.
        foods()->FilterTimer()->start(60000);
        read();
        EXPECT_FALSE(foods()->FilterTimer()->isActive()) << name;
    }
}

TEST_F(ControlWidgetsForTheEditor, TheFoodListTakesTheEditorsSettings)
{
    GridFoodList &port = editor().FoodList();
    port.setIsShowWizards(true);
    port.setIsSetAsAbove(true);
    port.setIsSetAsBelow(true);
    // The two masks differ, so a port that swapped include and exclude would be caught.
    port.setSearchIncludeStatusSettings(0x40);
    port.setSearchExcludeStatusSettings(0x80);
    port.setExcludeDocID(77);
    port.setIsInterviewMode(true);
    // The widget is asked first and the port afterwards: a port that only kept a copy of the
    // settings would pass the second round but not this one.
    EXPECT_TRUE(foods()->isShowWizards());
    EXPECT_TRUE(foods()->isSetAsAbove());
    EXPECT_TRUE(foods()->isSetAsBelow());
    EXPECT_EQ(foods()->SearchIncludeStatusSettings(), 0x40);
    EXPECT_EQ(foods()->SearchExcludeStatusSettings(), 0x80);
    EXPECT_EQ(foods()->ExcludeDocID(), 77);
    EXPECT_TRUE(foods()->IsInterviewMode());
    EXPECT_TRUE(port.isShowWizards() && port.isSetAsAbove() && port.isSetAsBelow() && port.IsInterviewMode());
    EXPECT_EQ(port.SearchIncludeStatusSettings(), 0x40);
    EXPECT_EQ(port.SearchExcludeStatusSettings(), 0x80);
    EXPECT_EQ(port.ExcludeDocID(), 77);
    port.setIsInterviewMode(false);
}

TEST_F(ControlWidgetsForTheEditor, SpeechInputHearsTheControlsWordIndex)
{
    Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
    cache.names = {QString(), QStringLiteral("Rice, white, boiled"), QStringLiteral("Bread, white"),
                   QStringLiteral("Rice, brown")};
    // Each name gives its first word, up to the comma, in the order first met. The empty name
    // gives nothing and "Rice, brown" adds nothing, as Rice is already there.
    EXPECT_EQ(editor().FoodList().words(), QStringList({"Rice", "Bread"}));
    EXPECT_EQ(editor().FoodList().words(), foods()->words());
}

TEST_F(ControlWidgetsForTheEditor, TheFoodListsEventsReachTheEditor)
{
    // A release on the list hands the focus to the grid; a smart filter that
    // settled writes its text into the box.
    editor().EditBox().Show(core().Screen().CellRect(2, Column::Food), EditBoxLook());
    // The box must hold the focus before the release, or the grid's focus would prove nothing.
    ASSERT_TRUE(editor().EditBox().SetFocus());
    emit foods()->MouseUp();
    EXPECT_TRUE(view().hasFocus());
    QString settled = QStringLiteral("skim milk,");
    emit foods()->SmartFilterComplete(settled);
    // The settled text ends in a comma and the box shows it with a blank after it.
    EXPECT_EQ(box()->text(), QStringLiteral("skim milk, "));
    editor().EditBox().Hide();
}

TEST_F(ControlWidgetsForTheEditor, TheMeasuresListShowsTheTypedMeasuresAndItsWidth)
{
    // Without a database control the list offers grams alone, as the scale dialog's does.
    GridMeasuresList &port = editor().MeasuresList();
    port.SetDatabaseControl(nullptr);
    port.Place(QRect(0, 0, 3000, 3000));
    // In Qt a widget counts as visible only while its ancestors are shown too, so the box must be
    // shown before the checks on its inner list can tell anything.
    port.setVisible(true);
    port.setfoodid(QString());
    port.setFilter(QStringLiteral("G"));
    EXPECT_FALSE(measures()->List()->isVisible()) << "the rows are stale until the rebuild";
    // Setting the filter only marks the rows as out of date; Find rebuilds them, selects the match
    // and brings the inner list back.
    port.Find(QStringLiteral("g"));
    GridModel &rows = *measures()->List()->Model();
    ASSERT_EQ(rows.Rows(), 1);
    EXPECT_EQ(rows.TextMatrix(0, 0), QStringLiteral("g"));
    EXPECT_EQ(port.ListIndex(), 0);
    EXPECT_TRUE(measures()->List()->isVisible());
    const int widest = QFontMetrics(measures()->font()).horizontalAdvance(QStringLiteral("g"));
    // The width is the widest text in twips plus 400. A text 8 pixels wide at 96 dpi is 120 twips,
    // which gives 520.
    EXPECT_EQ(port.TextWidth(), int32_t(std::lround(widest * 1440.0 / measures()->logicalDpiX())) + 400);

    QSignalSpy clicks(measures(), &MeasuresListBox::Click);
    // A scroll area gets its mouse events through its viewport, so the click is sent there, at the
    // middle of the first row.
    QTest::mouseClick(measures()->List()->viewport(), Qt::LeftButton, {}, measures()->RowRectPixels(0).center());
    EXPECT_EQ(port.Measure(), QStringLiteral("g"));
    EXPECT_EQ(clicks.count(), 1);
    port.setVisible(false);
}

TEST_F(ControlWidgetsForTheEditor, TheCalendarMovesInTwipsAndKeepsItsDates)
{
    GridCalendar &port = editor().Calendar();
    auto *calendar = foodItems->findChild<QCalendarWidget *>(QStringLiteral("Calendar"));
    const QRect before = port.Geometry();
    EXPECT_GT(before.width(), 0);
    port.Move(1200, 900);
    // Only the corner matters here, the 15 by 15 size is filler. At 96 dpi the calendar lands at
    // pixel (80, 60).
    EXPECT_EQ(calendar->pos(), pixelsOf(QRect(1200, 900, 15, 15)).topLeft());
    EXPECT_EQ(port.Geometry().size(), before.size());
    port.setValue(QDate(2024, 3, 2));
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 2));
    // The least date lies before the selected one on purpose: QCalendarWidget moves a selection
    // that falls below its minimum, and the value read at the end would then change.
    EXPECT_TRUE(port.setMinDate(QDate(2020, 1, 1)));
    EXPECT_EQ(port.MinDate(), QDate(2020, 1, 1));
    EXPECT_EQ(port.value(), QDate(2024, 3, 2));
}

TEST_F(ControlWidgetsForTheEditor, TheClipboardIsTheApplicationsPlainText)
{
    GridClipboard &port = editor().Clipboard();
    QString error;
    // Tabs part the columns and a bare carriage return ends each row; both have to come back
    // unchanged, with no line feed added.
    const QString rows = QStringLiteral("Food\tQuantity\rFlour\t100 g\r");
    ASSERT_TRUE(port.SetText(rows, error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), rows);
    EXPECT_TRUE(port.HasText());
    EXPECT_EQ(port.Text(), rows);
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(port.HasText());
}

} // namespace
} // namespace FoodGridControlTest
