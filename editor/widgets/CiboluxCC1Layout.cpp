// The editor's layout: the rules in EditorLayout work in twips, this file feeds
// them the editor's state and applies their places to the children. The
// splitter's drag moves only the bar; the drop stores the width and lays out.
#include "editor/widgets/CiboluxCC1.h"

#include "analysis/widgets/Summaries2.h"
#include "common/ProductVariant.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/WindowPlacementUi.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/EditorLayout.h"
#include "editor/widgets/DocInfo.h"
#include "editor/widgets/EditorPanes.h"
#include "overrides/widgets/Overrides.h"
#include "editor/widgets/WarningsCtl.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/CxTextBox.h"
#include "ui/controls/CxTitle.h"
#include "ui/controls/NutrientTabButton.h"
#include "ui/controls/ResizerBar.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Module name that Resize hands to the error handler along with its procedure number.
const QString kCiboluxCC1LayoutModule = QStringLiteral("CiboluxCC1");
constexpr int32_t kProcResize = 191020;

// Twips per pixel on each axis; 15 is the value at 96 dpi. Results are rounded to the nearest
// whole number, so at 15 a place of 1507 twips lands on pixel 100, while 100 pixels go in as 1500
// twips and come back as 100.
struct Scale {
    double x = 15;
    double y = 15;
    int ToPixelsX(int32_t twips) const { return qRound(twips / x); }
    int ToPixelsY(int32_t twips) const { return qRound(twips / y); }
    int32_t ToTwipsX(int pixels) const { return qRound(pixels * x); }
    int32_t ToTwipsY(int pixels) const { return qRound(pixels * y); }
};

// Callers take one Scale at their start and use it in both directions, so the sizes fed to the
// rules and the places applied afterwards share the same factor.
Scale ScreenScale()
{
    return Scale{double(Win32API::TwipsPerPixelX()), double(Win32API::TwipsPerPixelY())};
}

// Applies one place: what is unset stays as it is.
void Apply(QWidget *w, const EditorLayout::Place &p, const Scale &s)
{
    // A child that does not exist is skipped, so callers may pass a null pointer here.
    if (!w)
        return;
    if (p.Moved()) {
        // Parts the rules left unset are filled from the present geometry, so one setGeometry call
        // does the whole move. With only left = 3000 at 15 twips per pixel, the child goes to x =
        // 200 and keeps its top, width and height.
        const QRect g = w->geometry();
        const int left = p.left ? s.ToPixelsX(*p.left) : g.left();
        const int top = p.top ? s.ToPixelsY(*p.top) : g.top();
        const int width = p.width ? s.ToPixelsX(*p.width) : g.width();
        const int height = p.height ? s.ToPixelsY(*p.height) : g.height();
        w->setGeometry(left, top, width, height);
    }
    // Visibility is independent of the move: a place may only show or hide a child.
    if (p.visible)
        w->setVisible(*p.visible);
}

} // namespace

void CiboluxCC1::Layout()
{
    Resize();
}

// Works in three steps: gather the editor's state in twips, let EditorLayout::Resize work out the
// places, then apply them. No child is moved before the rules have answered, so they see one
// consistent state.
void CiboluxCC1::Resize()
{
    DebugMod::RunWithHandler(kProcResize, kCiboluxCC1LayoutModule, QStringLiteral("Resize"), [this] {
        using EditorLayout::Pane;
        const Scale s = ScreenScale();
        // The database control is asked for only when there is a document control; without one the
        // rules get no database at all.
        DBCC *db = doc_ ? DB() : nullptr;

        EditorLayout::Input in;
        in.linked = !mAppEvents.isNull();
        in.hasDatabaseControl = db != nullptr;
        in.databaseOpen = db && db->DBClass();
        in.scaleWidth = s.ToTwipsX(width());
        in.scaleHeight = s.ToTwipsY(height());
        in.width = in.scaleWidth;
        in.height = in.scaleHeight;
        in.twipsPerPixelX = s.x;
        in.twipsPerPixelY = s.y;
        in.borderWidth = rect_->lineWidth();
        in.showSummary = showSummary_;
        in.interviewMode = IsInterviewMode();
        in.developerMode = DebugMod::DeveloperMode;
        in.menuvo = MainModule::IsMenuvo();
        in.style = style_;
        // An editor inside a form that is not shown yet still counts as visible unless it was
        // hidden itself, so a layout that runs before the form appears is worked out for a visible
        // editor.
        in.editorVisible = isVisibleTo(parentWidget()) || (parentWidget() && !parentWidget()->isVisible() && !isHidden());
        // The same table reads the panes' visibility below and applies their places later, so a
        // new pane needs its row only here. These pointers are used without a null check when
        // visibility is read.
        const std::pair<Pane, QWidget *> panes[] = {
            {Pane::General, general_},           {Pane::FoodItemsGrid, foodItemsGrid_},
            {Pane::MeasuresCC, measuresCC_},     {Pane::NotesBox, notesBox_},
            {Pane::MethodBox, methodBox_},       {Pane::DescriptionPane, descriptionPane_},
            {Pane::Advanced, advanced_},         {Pane::Settings, settings_},
            {Pane::OverridesGrid, overridesGrid_}, {Pane::GoalsGrid, goalsGrid_},
        };
        // isHidden asks for the pane's own state; isVisible would also be false whenever the form
        // around it is not on screen.
        for (const auto &[pane, w] : panes)
            in.paneVisible[static_cast<int>(pane)] = !w->isHidden();
        // Read again on each layout, which is how a width stored by MoveSlider_MouseUp takes
        // effect.
        in.analysisWidth = EditorLayout::ReadAnalysisWidth();
        in.warningCount = warnings_->count();
        in.moveSliderWidth = s.ToTwipsX(moveSlider_->width());
        in.analysisBarCloseBtnWidth = s.ToTwipsX(analysisBarCloseBtn_->width());
        // From here on the children's present sizes and positions go in, so a child that changed
        // its own height is laid out with the new one.
        in.labelHeight = s.ToTwipsY(label_->height());
        in.tabStripHeight = s.ToTwipsY(tabStrip_->height());
        in.warningsHeight = s.ToTwipsY(warnings_->height());
        in.iListPaneHeight = s.ToTwipsY(iListPane_->height());
        in.personInfoHeight = s.ToTwipsY(personInfo_->height());
        in.interviewFrameHeight = s.ToTwipsY(interviewFrame_->height());
        in.docInfoHeight = s.ToTwipsY(docInfo_->height());
        in.nameBoxLeft = s.ToTwipsX(nameBox_->x());
        in.descriptionBoxLeft = s.ToTwipsX(descriptionBox_->x());
        in.basedOnBoxTop = s.ToTwipsY(basedOnBox_->y());
        in.basedOnBoxHeight = s.ToTwipsY(basedOnBox_->height());
        in.userIdBox0Top = s.ToTwipsY(userIdBox_[0]->y());
        in.userIdBox0Height = s.ToTwipsY(userIdBox_[0]->height());

        EditorLayout::Result r = EditorLayout::Resize(in);
        // When the rules decline to run, nothing is applied and showSummary_ keeps its value.
        if (!r.ran)
            return;
        // The rules may change whether the summary shows; their answer is the input of the next
        // layout.
        showSummary_ = r.showSummary;

        Apply(analysisBarCloseBtn_, r.analysisBarCloseBtn, s);
        Apply(moveSlider_, r.moveSlider, s);
        Apply(rect_, r.rect, s);
        Apply(label_, r.label, s);
        Apply(tabStrip_, r.tabStrip, s);
        Apply(summaries_, r.summaries, s);
        Apply(warnings_, r.warnings, s);
        for (const auto &[pane, w] : panes)
            Apply(w, r.pane(pane), s);
        Apply(nutrientBtn_, r.nutrientBtn, s);
        Apply(uid_, r.uid, s);
        Apply(nameBox_, r.nameBox, s);
        Apply(iListPane_, r.iListPane, s);
        Apply(personInfo_, r.personInfo, s);
        Apply(bLabel_, r.bLabel, s);
        Apply(basedOnBox_, r.basedOnBox, s);
        Apply(changeTemplateCmd_, r.changeTemplateCmd, s);
        Apply(interviewFrame_, r.interviewFrame, s);
        Apply(dLabel_, r.dLabel, s);
        Apply(descriptionBox_, r.descriptionBox, s);
        Apply(docInfo_, r.docInfo, s);
        // Has to follow the places above: it reads the Name box's position, which has just been
        // applied, to line up the user-ID row.
        if (r.applyUserIdConfig)
            ApplyUserIdConfig();

        // The order in which the layout brings children to the front.
        const std::pair<const EditorLayout::Place *, QWidget *> fronts[] = {
            {&r.summaries, summaries_},
            {&r.analysisBarCloseBtn, analysisBarCloseBtn_},
            {&r.warnings, warnings_},
            {&r.interviewFrame, interviewFrame_},
            {&r.pane(Pane::FoodItemsGrid), foodItemsGrid_},
            {&r.pane(Pane::OverridesGrid), overridesGrid_},
        };
        // raise() puts a widget above its siblings, so of two raised rows the later one ends on
        // top. Children whose toFront is unset are not raised here.
        for (const auto &[place, w] : fronts)
            if (place->toFront)
                w->raise();
        placeDietHistoryWizard();
        // Raised last, so that the splitter bar stays above the panes and can still be grabbed.
        moveSlider_->raise();
    });
}

// Keeps where inside the bar the mouse took hold; MoveSlider_MouseMove needs it to hold that point
// under the pointer. When the rules answer nothing, the previous value stays.
void CiboluxCC1::MoveSlider_MouseDown(short button, short shift, float x, float y)
{
    (void)shift;
    (void)y;
    if (const std::optional<int32_t> grab = EditorLayout::SplitterMouseDown(button, x))
        splitterGrab_ = *grab;
}

void CiboluxCC1::MoveSlider_MouseMove(short button, short shift, float x, float y)
{
    (void)shift;
    (void)y;
    const Scale s = ScreenScale();
    // Works from the bar's present position, because x is relative to the bar, which moves during
    // the drag.
    const std::optional<EditorLayout::Place> place = EditorLayout::SplitterMouseMove(
        button, x, splitterGrab_, s.ToTwipsX(moveSlider_->x()), s.ToTwipsX(moveSlider_->width()), 0,
        s.ToTwipsX(width()), s.ToTwipsY(height()));
    if (!place)
        return;
    Apply(moveSlider_, *place, s);
    moveSlider_->raise();
}

// The drop goes by where the bar stands after the drag, not by the mouse position.
void CiboluxCC1::MoveSlider_MouseUp(short button, short shift, float x, float y)
{
    (void)shift;
    (void)x;
    (void)y;
    const Scale s = ScreenScale();
    const std::optional<EditorLayout::SplitterDrop> drop = EditorLayout::SplitterMouseUp(
        button, s.ToTwipsX(moveSlider_->x()), s.ToTwipsX(moveSlider_->width()), s.ToTwipsX(width()));
    if (!drop)
        return;
    moveSlider_->move(s.ToPixelsX(drop->sliderLeft), moveSlider_->y());
    // Stored before the layout, because Resize reads the width back from the store; the other way
    // round it would lay out with the old width.
    EditorLayout::StoreAnalysisWidth(drop->analysisWidth);
    Guard(QStringLiteral("UserControl_Resize"), [this] { Resize(); });
}
