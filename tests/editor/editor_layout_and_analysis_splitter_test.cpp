// The document editor's layout in twips: the content area beside the analysis
// panel, the general pane's fields, the warnings under the pane, and the
// splitter dragged and dropped, with its width kept in the user's settings.
#include "editor/EditorLayout.h"

#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "tests/editor/EditorTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace EditorLayoutTest {
namespace {

using EditorLayout::Input;
using EditorLayout::Pane;
using EditorLayout::Place;
using EditorLayout::Result;

// A 12000 x 8000 editor with one-pixel border at 15 twips a pixel, the analysis
// panel shown at its default width, the general pane shown, a 360 high tab strip.
Input Editor()
{
    Input in;
    in.linked = true;
    in.hasDatabaseControl = true;
    in.databaseOpen = true;
    in.scaleWidth = in.width = 12000;
    in.scaleHeight = in.height = 8000;
    in.tabStripHeight = 360;
    in.analysisWidth = 2300;
    in.paneVisible[static_cast<int>(Pane::General)] = true;
    return in;
}

enum Field { Left, Top, Width, Height, Visible, ToFront };

const Place &Child(const Result &r, const QString &name)
{
    static const std::vector<std::pair<QString, Place Result::*>> children = {
        {QStringLiteral("MoveSlider"), &Result::moveSlider},
        {QStringLiteral("AnalysisBarCloseBtn"), &Result::analysisBarCloseBtn},
        {QStringLiteral("rect"), &Result::rect},
        {QStringLiteral("Label"), &Result::label},
        {QStringLiteral("CXTabStrip"), &Result::tabStrip},
        {QStringLiteral("Summaries"), &Result::summaries},
        {QStringLiteral("Warnings"), &Result::warnings},
        {QStringLiteral("NutrientBtn"), &Result::nutrientBtn},
        {QStringLiteral("UID"), &Result::uid},
        {QStringLiteral("NameBox"), &Result::nameBox},
        {QStringLiteral("IListPane"), &Result::iListPane},
        {QStringLiteral("PersonInfo"), &Result::personInfo},
        {QStringLiteral("BLabel"), &Result::bLabel},
        {QStringLiteral("ChangeTemplateCmd"), &Result::changeTemplateCmd},
        {QStringLiteral("BasedOnBox"), &Result::basedOnBox},
        {QStringLiteral("InterviewFrame"), &Result::interviewFrame},
        {QStringLiteral("DLabel"), &Result::dLabel},
        {QStringLiteral("DescriptionBox"), &Result::descriptionBox},
        {QStringLiteral("DocInfo"), &Result::docInfo},
    };
    static const std::vector<std::pair<QString, Pane>> panes = {
        {QStringLiteral("General"), Pane::General},         {QStringLiteral("FoodItemsGrid"), Pane::FoodItemsGrid},
        {QStringLiteral("MeasuresCC"), Pane::MeasuresCC},   {QStringLiteral("NotesBox"), Pane::NotesBox},
        {QStringLiteral("MethodBox"), Pane::MethodBox},     {QStringLiteral("DescriptionPane"), Pane::DescriptionPane},
        {QStringLiteral("Advanced"), Pane::Advanced},       {QStringLiteral("Settings"), Pane::Settings},
        {QStringLiteral("OverridesGrid"), Pane::OverridesGrid}, {QStringLiteral("GoalsGrid"), Pane::GoalsGrid},
    };
    for (const auto &[n, member] : children)
        if (n == name)
            return r.*member;
    for (const auto &[n, pane] : panes)
        if (n == name)
            return r.pane(pane);
    ADD_FAILURE() << "no child " << name.toStdString();
    static const Place none;
    return none;
}

std::optional<int32_t> Read(const Place &p, Field f)
{
    switch (f) {
    case Left: return p.left;
    case Top: return p.top;
    case Width: return p.width;
    case Height: return p.height;
    case Visible: return p.visible ? std::optional<int32_t>(*p.visible ? 1 : 0) : std::nullopt;
    case ToFront: return p.toFront ? 1 : 0;
    }
    return std::nullopt;
}

struct Expect {
    const char *child;
    Field field;
    std::optional<int32_t> value; // none: left as it was
};

constexpr std::optional<int32_t> kKept = std::nullopt;
constexpr int32_t kShown = 1;
constexpr int32_t kHidden = 0;

TEST(EditorLayout, PlacesEveryChildFromTheEditorsState)
{
    struct Case {
        const char *what;
        std::function<void(Input &)> change;
        bool ran;
        std::vector<Expect> expected;
    };
    // Base: slider at 12000 - 75 - 2300 = 9625; content 15, 15, 9595 wide; label
    // to 405, tab strip to 765, pane 7970 - 390 - 360 = 7220 high.
    const Case cases[] = {
        {"before Init nothing moves", [](Input &in) { in.linked = false; }, false,
         {{"MoveSlider", Left, kKept}, {"MoveSlider", Visible, kKept}, {"Summaries", Visible, kKept},
          {"Label", Width, kKept}, {"General", Width, kKept}, {"FoodItemsGrid", ToFront, 0},
          {"NutrientBtn", Visible, kKept}}},
        {"no database control, nothing moves", [](Input &in) { in.hasDatabaseControl = false; }, false,
         {{"General", Width, kKept}, {"rect", Width, kKept}}},
        {"no open database, nothing moves", [](Input &in) { in.databaseOpen = false; }, false,
         {{"General", Width, kKept}, {"rect", Width, kKept}}},
        {"panel shown", nullptr, true,
         {{"MoveSlider", Left, 9625}, {"MoveSlider", Top, 0}, {"MoveSlider", Width, 75}, {"MoveSlider", Height, 8000},
          {"MoveSlider", Visible, kShown}, {"rect", Width, 9624}, {"rect", Height, 8000}, {"rect", Visible, kShown},
          {"Label", Left, 15}, {"Label", Top, 15}, {"Label", Width, 9595}, {"Label", Height, kKept},
          {"CXTabStrip", Top, 405}, {"CXTabStrip", Width, 9595}, {"Summaries", Left, 9700}, {"Summaries", Top, 0},
          {"Summaries", Width, 2300}, {"Summaries", Height, 8000}, {"Summaries", Visible, kShown},
          {"Summaries", ToFront, 1}, {"AnalysisBarCloseBtn", Left, 11760}, {"AnalysisBarCloseBtn", Top, 30},
          {"AnalysisBarCloseBtn", Visible, kHidden}, {"General", Left, 15}, {"General", Top, 765},
          {"General", Width, 9595}, {"General", Height, 7220}}},
        {"hidden panel, full width", [](Input &in) { in.showSummary = false; }, true,
         {{"MoveSlider", Visible, kHidden}, {"rect", Width, 12000}, {"Label", Width, 11970},
          {"CXTabStrip", Width, 11970}, {"Summaries", Visible, kHidden}, {"Summaries", Width, kKept},
          {"AnalysisBarCloseBtn", Left, kKept}, {"General", Width, 11970}, {"DocInfo", Width, 11920}}},
        {"an editor narrower than the panel", [](Input &in) { in.scaleWidth = in.width = 2000; }, true,
         {{"MoveSlider", Left, 0}, {"rect", Width, 0}, {"Label", Width, 0}, {"General", Width, 0},
          {"NameBox", Width, 0}, {"DescriptionBox", Width, 0}, {"Summaries", Left, 75}}},
        {"a stored width of 0 leaves the panel no room", [](Input &in) { in.analysisWidth = 0; }, true,
         {{"MoveSlider", Left, 11925}, {"Summaries", Left, 12000}, {"Summaries", Width, 0}}},
        {"a negative stored width counts as 0", [](Input &in) { in.analysisWidth = -500; }, true,
         {{"MoveSlider", Left, 11925}, {"Summaries", Width, 0}}},
        {"fields stop at 7320 while DocInfo spans", nullptr, true,
         {{"NameBox", Width, 6070}, {"NameBox", Left, kKept}, {"UID", Left, 7370}, {"IListPane", Width, 7320},
          {"PersonInfo", Width, 7320}, {"DescriptionBox", Width, 6070}, {"DocInfo", Left, 0},
          {"DocInfo", Width, 9545}}},
        {"a narrow pane's fields follow it",
         [](Input &in) {
             in.showSummary = false;
             in.scaleWidth = in.width = 6000;
         },
         true, {{"NameBox", Width, 4720}, {"UID", Left, 6020}, {"IListPane", Width, 5970}, {"DocInfo", Width, 5920}}},
        {"description at most 3000", nullptr, true,
         {{"IListPane", Top, 1598}, {"PersonInfo", Top, 1598}, {"InterviewFrame", Top, 2474}, {"DLabel", Top, 2524},
          {"DescriptionBox", Left, 1200}, {"DescriptionBox", Top, 2524}, {"DescriptionBox", Height, 3000},
          {"DocInfo", Top, 5524}}},
        {"description between the limits", [](Input &in) { in.scaleHeight = in.height = 6000; }, true,
         {{"General", Height, 5220}, {"DescriptionBox", Height, 1938}, {"DocInfo", Top, 4462}}},
        {"description at least 500", [](Input &in) { in.scaleHeight = in.height = 3000; }, true,
         {{"General", Height, 2220}, {"DescriptionBox", Height, 500}, {"DocInfo", Top, 3024}}},
        {"no warnings: the list hides and the pane keeps the room", nullptr, true,
         {{"Warnings", Left, 65}, {"Warnings", Top, 7565}, {"Warnings", Width, 9545}, {"Warnings", Height, kKept},
          {"Warnings", Visible, kHidden}, {"General", Height, 7220}}},
        {"warnings shrink the pane", [](Input &in) { in.warningCount = 3; }, true,
         {{"Warnings", Top, 7565}, {"Warnings", Visible, kShown}, {"Warnings", ToFront, 1},
          {"General", Height, 6800}}},
        {"recipe: ingredient declarations under the based-on row", [](Input &in) { in.style = 1; }, true,
         {{"IListPane", Visible, kShown}, {"PersonInfo", Visible, kHidden}, {"DLabel", Top, 2524},
          {"BLabel", Visible, kShown}, {"BasedOnBox", Visible, kShown}, {"UID", Visible, kHidden}}},
        {"food record: person details in their place", [](Input &in) { in.style = 2; }, true,
         {{"IListPane", Visible, kHidden}, {"PersonInfo", Visible, kShown}, {"PersonInfo", Top, 1598},
          {"InterviewFrame", Top, 4823}, {"DLabel", Top, 4873}}},
        {"developer mode shows the id", [](Input &in) { in.developerMode = true; }, true, {{"UID", Visible, kShown}}},
        {"Menuvo keeps the based-on row hidden; the panes below keep their places",
         [](Input &in) { in.menuvo = true; }, true,
         {{"BLabel", Visible, kHidden}, {"BasedOnBox", Visible, kHidden}, {"ChangeTemplateCmd", Visible, kHidden},
          {"IListPane", Visible, kShown}, {"DLabel", Top, 2524}}},
        {"interview mode: no title, frame, panel or based-on row",
         [](Input &in) {
             in.interviewMode = true;
             in.warningCount = 2;
         },
         true,
         {{"rect", Visible, kHidden}, {"MoveSlider", Visible, kHidden}, {"Summaries", Visible, kHidden},
          {"Label", Visible, kHidden}, {"CXTabStrip", Top, 15}, {"CXTabStrip", Width, 11970},
          {"Warnings", Visible, kHidden}, {"General", Top, 375}, {"General", Height, 7610},
          {"BLabel", Visible, kHidden}, {"BasedOnBox", Visible, kHidden}, {"IListPane", Top, 788},
          {"InterviewFrame", Left, 15}, {"InterviewFrame", Top, 1664}, {"InterviewFrame", Width, 11970},
          {"InterviewFrame", Visible, kShown}, {"DLabel", Top, 2638}}},
        {"a visible editor places only the pane shown",
         [](Input &in) {
             in.paneVisible = {};
             in.paneVisible[static_cast<int>(Pane::MethodBox)] = true;
         },
         true,
         {{"MethodBox", Left, 15}, {"MethodBox", Top, 765}, {"MethodBox", Width, 9595}, {"MethodBox", Height, 7220},
          {"General", Width, kKept}, {"NameBox", Width, kKept}, {"FoodItemsGrid", Width, kKept},
          {"FoodItemsGrid", ToFront, 1}, {"NutrientBtn", Visible, kHidden}, {"GoalsGrid", Width, kKept}}},
        {"a hidden editor places every pane",
         [](Input &in) {
             in.editorVisible = false;
             in.paneVisible = {};
         },
         true,
         {{"General", Width, 9595}, {"NameBox", Width, 6070}, {"FoodItemsGrid", Left, 15},
          {"FoodItemsGrid", Height, 7220}, {"MeasuresCC", Width, 9595}, {"NotesBox", Width, 9595},
          {"MethodBox", Width, 9595}, {"DescriptionPane", Width, 9595}, {"Advanced", Width, 9595},
          {"Settings", Top, 765}, {"OverridesGrid", Left, 115}, {"OverridesGrid", Width, 9395},
          {"OverridesGrid", ToFront, 1}, {"GoalsGrid", Left, 0}, {"GoalsGrid", Top, 0}, {"GoalsGrid", Width, 9595},
          {"GoalsGrid", Height, 7220}}},
        {"halves round to the even twip",
         [](Input &in) {
             in.twipsPerPixelX = in.twipsPerPixelY = 12.5;
         },
         true,
         {{"Label", Left, 12}, {"Label", Top, 12}, {"Label", Width, 9600}, {"CXTabStrip", Top, 400},
          {"General", Height, 7228}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Input in = Editor();
        if (c.change)
            c.change(in);
        const Result r = EditorLayout::Resize(in);
        EXPECT_EQ(r.ran, c.ran);
        EXPECT_EQ(r.applyUserIdConfig, c.ran && r.pane(Pane::General).Moved());
        for (const Expect &e : c.expected) {
            SCOPED_TRACE(std::string(e.child) + " field " + std::to_string(e.field));
            EXPECT_EQ(Read(Child(r, QString::fromLatin1(e.child)), e.field), e.value);
        }
    }
}

TEST(EditorLayout, InterviewModeTurnsTheAnalysisPanelOff)
{
    Input in = Editor();
    in.interviewMode = true;
    EXPECT_FALSE(EditorLayout::Resize(in).showSummary);
    in.interviewMode = false;
    EXPECT_TRUE(EditorLayout::Resize(in).showSummary);
    in.linked = false;
    in.interviewMode = true;
    EXPECT_TRUE(EditorLayout::Resize(in).showSummary) << "a layout that does not run changes nothing";
}

TEST(EditorSplitter, DragStopsTwentyTwipsFromEitherEdge)
{
    struct Case {
        const char *what;
        int button;
        double x;
        int32_t scaleWidth;
        std::optional<int32_t> left;
    };
    // The slider stands at 9625, 75 wide, grabbed at 30.
    const Case cases[] = {
        {"a small move", 1, 130, 12000, 9725},
        {"a fractional pointer rounds halves to even", 1, 30.5, 12000, 9626},
        {"to the left edge", 1, -9620, 12000, 20},
        {"exactly at the left stop", 1, -9575, 12000, 20},
        {"to the right edge", 1, 2500, 12000, 11905},
        {"exactly at the right stop", 1, 2310, 12000, 11905},
        {"a narrow editor: the left stop comes first", 1, -9600, 80, 20},
        {"a narrow editor: the right stop is 0", 1, -9500, 80, 0},
        {"the right button", 2, 130, 12000, std::nullopt},
        {"both buttons", 3, 130, 12000, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto place = EditorLayout::SplitterMouseMove(c.button, c.x, 30, 9625, 75, 0, c.scaleWidth, 7000);
        ASSERT_EQ(place.has_value(), c.left.has_value());
        if (!place)
            continue;
        EXPECT_EQ(place->left, c.left);
        EXPECT_EQ(place->top, 0);
        EXPECT_EQ(place->width, 75);
        EXPECT_EQ(place->height, 7000);
        EXPECT_TRUE(place->toFront);
    }
}

TEST(EditorSplitter, GrabTakesTheWholeTwipUnderTheLeftButton)
{
    EXPECT_EQ(EditorLayout::SplitterMouseDown(1, 37.4), 37);
    EXPECT_EQ(EditorLayout::SplitterMouseDown(1, 10.5), 10);
    EXPECT_EQ(EditorLayout::SplitterMouseDown(1, 11.5), 12);
    EXPECT_EQ(EditorLayout::SplitterMouseDown(2, 37), std::nullopt);
    EXPECT_EQ(EditorLayout::SplitterMouseUp(2, 100, 75, 12000).has_value(), false);
}

class EditorSplitterSettings : public EditorTest::UserSettingsInTestFolder {};

TEST_F(EditorSplitterSettings, DropStoresTheAnalysisWidthForTheNextLayout)
{
    struct Case {
        const char *what;
        int32_t sliderLeft;
        int32_t storedLeft;
        int32_t stored;
    };
    const Case cases[] = {
        {"within the editor", 8000, 8000, 3925},
        {"at the right edge", 11925, 11925, 0},
        {"past the edge", 11990, 11990, 0},
        {"left of the editor", -40, 0, 11925},
    };
    EXPECT_EQ(EditorLayout::ReadAnalysisWidth(), 3150) << "nothing stored yet: room for the longest names beside the widest amounts";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto drop = EditorLayout::SplitterMouseUp(1, c.sliderLeft, 75, 12000);
        ASSERT_TRUE(drop.has_value());
        EXPECT_EQ(drop->sliderLeft, c.storedLeft);
        EXPECT_EQ(drop->analysisWidth, c.stored);
        EditorLayout::StoreAnalysisWidth(drop->analysisWidth);
        EXPECT_EQ(Win32API::ReadSettingLong(QStringLiteral("Window"), QStringLiteral("AnalysisWidth"), -7), c.stored);

        Input in = Editor();
        in.analysisWidth = EditorLayout::ReadAnalysisWidth();
        const Result r = EditorLayout::Resize(in);
        EXPECT_EQ(r.summaries.width, c.stored);
        EXPECT_EQ(r.moveSlider.left, 12000 - 75 - c.stored);
    }
}

TEST_F(EditorSplitterSettings, ANegativeStoredWidthReadsAsZero)
{
    Win32API::WriteSetting(QStringLiteral("Window"), QStringLiteral("AnalysisWidth"), Variant(int32_t(-1)));
    EXPECT_EQ(EditorLayout::ReadAnalysisWidth(), 0);
    Win32API::WriteSetting(QStringLiteral("Window"), QStringLiteral("AnalysisWidth"), Variant(QStringLiteral("wide")));
    EXPECT_EQ(EditorLayout::ReadAnalysisWidth(), 3150) << "a value that is not a number is as none";
}

} // namespace
} // namespace EditorLayoutTest
