// The recall interview's prompt bar: the question, instruction line and answer
// buttons that the current cell, the pass and the row flags ask for, rebuilt on
// each tick of the prompt timer, put on the bar beside the cell or in the
// grid's corner, and the Food and Quantity columns shown once the detail pass
// begins. Building the prompt reads the grid; only putting it on the bar
// changes anything.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/diagnostics/DebugMod.h"
#include "document/grid/FooditemsArrayCore.h"
#include "ui/grid/GridModel.h"

#include <algorithm>

namespace {

const QString kFoodItemsGridPromptsModule = QStringLiteral("FooditemsArray");

using PromptCol = FoodItemsGridCore::Column;

// Where the bar goes, in twips.
constexpr int32_t kPromptGapRightOfColumn = 140;
constexpr int32_t kPromptGapBelowCell = 50;
constexpr int32_t kPromptRightMargin = 250;
constexpr int32_t kPromptCornerRightMargin = 350;
// Keeps the bar clear of the pane under the grid; also the corner bar's top
// when the cell would be under it.
constexpr int32_t kPromptBottomMargin = 750;

constexpr int32_t kLowestPass = RecallPassCode::QuickList;
constexpr int32_t kHighestPass = RecallPassCode::End;

// The forgotten-foods passes: the question while the pass is fresh, and the
// one asked again after an entry.
struct ForgottenFoodsQuestion {
    int32_t pass;
    const char *first;
    const char *repeat;
};
constexpr ForgottenFoodsQuestion kForgottenFoodsQuestions[] = {
    {2, "In addition to the foods you have already told me about did you have any tea, coffee, soft drinks, milk or "
        "juice?",
     "Did you have any other tea, coffee, soft drinks, milk or juice?"},
    {4, "In addition to the foods you have already told me about did you have any beer, wines, spirits or other "
        "drinks?",
     "Did you have any other beer, wines, spirits or other drinks?"},
    {8, "In addition to the foods you have already told me about did you have any biscuits, ice cream, lollies, "
        "chocolate or other sweet foods?",
     "Did you have any other biscuits, ice cream, lollies, chocolate or other sweet foods?"},
    {16, "In addition to the foods you have already told me about did you have any potato chips, nuts, crackers or "
         "other snack foods?",
     "Did you have any other chips, nuts, crackers or other snack foods?"},
    {32, "In addition to the foods you have already told me about did you have any fruits, vegetables or cheese?",
     "Did you have any other fruits, vegetables or cheese?"},
    {64, "In addition to the foods you have already told me about did you have any bread or bread rolls?",
     "Did you have any other bread or bread rolls?"},
    {128, "In addition to the foods you have already told me about did you have any vitamin, mineral or other "
          "supplements?",
     "Did you have anything other vitamin, mineral or other supplements?"},
    {256, "In addition to the foods you have already told me about did you have anything else?",
     "Did you have anything else?"},
};

QString PromptText(const char *text)
{
    return QString::fromUtf8(text);
}

const QString &PromptLineBreak()
{
    static const QString lineBreak = QStringLiteral("\r\n");
    return lineBreak;
}

// What the rebuild carries from step to step.
struct PromptSteps {
    InterviewPrompt prompt;
    // A question has been chosen; the pass's own prompt is not asked.
    bool handled = false;
    // The cursor is away from where the pass asks: the prompt offers to go back.
    bool resume = false;

    void Button(int index, const QString &caption, bool visible, const QString &action)
    {
        InterviewPromptButton &button = prompt.buttons[index];
        button.caption = caption;
        button.visible = visible;
        button.action = action;
    }
    void Message(const QString &message, const QString &info = QString())
    {
        prompt.message = message;
        prompt.info = info;
    }
};

// The time of the food, or a meal's time read back to be confirmed.
void AskPromptTime(FoodItemsGridEditor &editor, PromptSteps &s, int32_t row)
{
    const FooditemsArrayCore &grid = editor.Grid();
    const QString meal = grid.MealName(row);
    if (!meal.isEmpty()) {
        const QString below = row + 1 < grid.RowCount() ? grid.QuickCode(row + 1) : QString();
        s.Message(QStringLiteral("You said you had ") + below + QStringLiteral(" at ") + meal +
                  QStringLiteral(". Is that correct?"));
        s.Button(0, QStringLiteral("Yes"), true, QStringLiteral("CORRECTTIME"));
        s.handled = true;
    } else if (!grid.QuickCode(row).isEmpty()) {
        s.Message(QStringLiteral("What time did you start to consume the ") + grid.QuickCode(row) + QStringLiteral("?"),
                  QStringLiteral("Enter time as AM or PM. For multiple times, enter times separated with a comma.") +
                      PromptLineBreak() + PromptLineBreak() +
                      QStringLiteral("If the time is not known enter BREAKFAST, MID-MORNING, LUNCH, MID-AFTERNOON, "
                                     "DINNER or SUPPER."));
        s.Button(0, QStringLiteral("Same As Above"), !grid.FindMealName(row).isEmpty(),
                 QStringLiteral("SAMETIMEASABOVE"));
        s.handled = true;
    }
}

// A food's next detail question, on the empty row under it where the answer
// goes, or on the food's own quick-list cell.
void AskPromptProbe(FoodItemsGridEditor &editor, PromptSteps &s, int32_t row, int32_t col, int32_t pass)
{
    const FooditemsArrayCore &grid = editor.Grid();
    const int32_t food = grid.ParentFoodRow(row);
    if (food == -1)
        return;
    const auto question = [&](int32_t asked) {
        const int32_t category = grid.FirstProbeCategory(editor.GetRowFlags(asked));
        const bool first = editor.IsRowFlagsPositive(asked);
        s.Message(grid.ProbeQuestionText(category, grid.QuickCode(asked), grid.FoodName(asked), first));
        return grid.ProbeAnswerMode(category, first);
    };
    if (grid.RowIsEmpty3(row) && row != food && editor.HasPendingProbes(food) && col == PromptCol::Description) {
        if (question(food) == 1) {
            s.Button(0, QStringLiteral("No"), true, QStringLiteral("ADDITIONNO"));
            s.Button(1, QStringLiteral("DK"), true, QStringLiteral("ADDITIONDK"));
        } else {
            s.Button(0, QStringLiteral("DK"), true, QStringLiteral("ADDITIONDK"));
        }
        s.handled = true;
    } else if (col == PromptCol::Description && editor.HasPendingProbes(row)) {
        if (question(row) == 1)
            s.Button(0, editor.IsRowFlagsPositive(row) ? QStringLiteral("No") : QStringLiteral("No More"), true,
                     QStringLiteral("ADDITIONNO"));
        else
            s.Button(0, QStringLiteral("DK"), true, QStringLiteral("ADDITIONDK"));
        s.handled = true;
    } else if (pass >= RecallPassCode::FinalReview && col != PromptCol::Description) {
        // The final passes edit the quick list.
        s.resume = true;
    }
}

void AskListingPass(PromptSteps &s, int32_t pass, bool fresh)
{
    if (pass == RecallPassCode::QuickList) {
        if (fresh) {
            s.Message(QStringLiteral("First we will make a list of the foods you ate and drank yesterday.") +
                          QStringLiteral(" It may help you remember what you ate by thinking about where you were, "
                                         "who you were with, or what you were doing yesterday, like going to work, "
                                         "eating out, or watching television.") +
                          PromptLineBreak() + PromptLineBreak() +
                          QStringLiteral(" Please tell me everything you had to eat or drink yesterday, from "
                                         "midnight to midnight.") +
                          QStringLiteral(" Include everything you had at home and away, even snacks, coffee, drinks "
                                         "and alcoholic drinks.") +
                          QStringLiteral(" I will ask you for specific details and amounts for foods in a few "
                                         "minutes. At this time just tell me what you had."),
                      QStringLiteral("Type foods into the Quick List column, one per line."));
            // Read out while typing begins: nothing to click.
            s.Button(0, QStringLiteral("OK"), false, QStringLiteral("NEXTQL"));
        } else {
            s.Message(QStringLiteral("Did you have anything else?"));
            s.Button(0, QStringLiteral("No"), true, QStringLiteral("NEXT"));
        }
        return;
    }
    for (const ForgottenFoodsQuestion &q : kForgottenFoodsQuestions) {
        if (q.pass == pass) {
            s.Message(PromptText(fresh ? q.first : q.repeat));
            s.Button(0, QStringLiteral("No"), true, QStringLiteral("NEXT"));
            return;
        }
    }
}

void AskTimesPass(FoodItemsGridEditor &editor, PromptSteps &s)
{
    if (!editor.AreAllTimesConfirmed()) {
        s.resume = true;
    } else if (editor.AreMealsInTimeOrder()) {
        s.Message(QString(), QStringLiteral("Now review the information you have collected so far.") +
                                 QStringLiteral(" For example, check for simple spelling mistakes and that the times "
                                                "you entered are correct.") +
                                 PromptLineBreak() + PromptLineBreak() +
                                 QStringLiteral("When ready, click Continue to start the next pass."));
        s.Button(0, QStringLiteral("Continue"), true, QStringLiteral("SORTTIMESANDNEXT"));
    } else {
        s.Message(QString(), QStringLiteral("You have now collected times for all foods entered so far. ") +
                                 QStringLiteral("When ready, click Sort to sort into chronological order and "
                                                "continue."));
        s.Button(0, QStringLiteral("Sort"), true, QStringLiteral("SORTTIMES"));
    }
}

// The times all confirmed and the meals in order, or what stands in the way:
// a sort, or times still to collect. False when something stands in the way.
bool PromptTimesInOrder(FoodItemsGridEditor &editor, PromptSteps &s, const QString &sortInfo)
{
    if (!editor.AreAllTimesConfirmed()) {
        s.Message(QString(), QStringLiteral("Some food items have not been assigned a time when consumed."));
        s.Button(0, QStringLiteral("Resume"), true, QStringLiteral("RESUMEPROBES"));
        return false;
    }
    if (!editor.AreMealsInTimeOrder()) {
        s.Message(QString(), sortInfo);
        s.Button(0, QStringLiteral("Sort"), true, QStringLiteral("SORTTIMES"));
        s.prompt.placement = PromptPlacement::Corner;
        return false;
    }
    return true;
}

void AskDetailIntroduction(FoodItemsGridEditor &editor, PromptSteps &s)
{
    if (!PromptTimesInOrder(editor, s, QStringLiteral("You must sort again before the next questions can be asked.")))
        return;
    s.Message(QStringLiteral("I will now be asking you more detailed questions about the foods reported so far as "
                             "well as about additional foods and drinks you may have had.") +
              PromptLineBreak() + PromptLineBreak() +
              QStringLiteral("When I ask you how much you ate you can use the drawings and food photos from the Food "
                             "Model Booklet to help."));
    s.Button(0, QStringLiteral("Continue"), true, QStringLiteral("NEXT"));
}

// The detail pass where no food's probe was asked: which food to start on, and
// the three questions of a meal.
void AskDetailPass(FoodItemsGridEditor &editor, PromptSteps &s, int32_t row, int32_t col)
{
    const FooditemsArrayCore &grid = editor.Grid();
    const QString meal = grid.MealName(row);
    if (col == PromptCol::Food && !grid.QuickCode(row).isEmpty() && grid.FoodName(row).isEmpty()) {
        s.Message(QString(), QStringLiteral("To start probing questions for ") + grid.QuickCode(row) +
                                 QStringLiteral(" press Enter"));
        s.Button(0, QString(), false, QString());
        // Out of the way of the food list that Enter opens.
        s.prompt.barVisible = !editor.FoodList().Visible();
    } else if (col == PromptCol::Meal && !meal.isEmpty() && editor.NeedsBeforeMealProbe(row)) {
        if (!PromptTimesInOrder(editor, s,
                                QStringLiteral("You must sort again before all meal questions can be asked.")))
            return;
        s.Message(editor.BetweenMealsQuestion(row));
        s.Button(0, QStringLiteral("No"), true, QStringLiteral("BEFOREMEALNO"));
        s.Button(1, QStringLiteral("Yes"), true, QStringLiteral("BEFOREMEALYES"));
    } else if (col == PromptCol::Meal && !meal.isEmpty() && editor.HasRowFlags(row, InterviewFlag::MealReview)) {
        // The interviewer reads out the meal's foods and amounts in place of the mark.
        const QString reviewed = QStringLiteral(" you had <list foods and amounts>.  Is this correct? Did you have "
                                                "anything else at ");
        s.Message(QStringLiteral("At ") + meal + reviewed + meal + QStringLiteral("?"));
        s.Button(0, QStringLiteral("No Changes"), true, QStringLiteral("MEALREVIEWOK"));
        s.prompt.placement = PromptPlacement::Corner;
    } else if (col == PromptCol::Meal && !meal.isEmpty() && editor.HasRowFlags(row, InterviewFlag::AfterLastMeal)) {
        s.Message(QStringLiteral("Did you have anything to eat or drink after the ") + editor.MealFoodList(row) +
                  QStringLiteral(" at ") + meal + QStringLiteral(" and before midnight yesterday?"));
        s.Button(0, QStringLiteral("No"), true, QStringLiteral("AFTERLASTMEALNO"));
        s.Button(1, QStringLiteral("Yes"), true, QStringLiteral("AFTERLASTMEALYES"));
    } else {
        s.resume = true;
    }
}

// The last questions, asked on the empty quick-list cell below the list once
// nothing else is left to ask.
void AskFinalPass(FoodItemsGridEditor &editor, PromptSteps &s, int32_t row, int32_t col, int32_t pass, bool fresh)
{
    const FooditemsArrayCore &grid = editor.Grid();
    if (!grid.RowIsEmpty3(row) || col != PromptCol::Description) {
        s.resume = true;
    } else if (!editor.IsProbingComplete()) {
        s.prompt.backToDetails = true;
        s.resume = true;
    } else if (row < grid.UsedRowCount()) {
        s.resume = true;
    } else if (pass == RecallPassCode::FinalReview && fresh) {
        s.Message(QStringLiteral("Do you remember anything else you ate or drank yesterday, even small amounts, "
                                 "anything you ate in the car, in meetings, or while shopping, cooking or cleaning "
                                 "up?"));
        s.Button(0, QStringLiteral("No"), true, QStringLiteral("FINISHED"));
    } else {
        s.Message(QStringLiteral("Thank-you."));
        s.Button(0, QStringLiteral("Save"), true, QStringLiteral("SAVEANDNEXT"));
    }
}

// The way back to the question the pass is on; a sort first when the meals
// have fallen out of time order in the later passes.
void AskPromptResume(FoodItemsGridEditor &editor, PromptSteps &s, int32_t startPass)
{
    s.prompt.message.clear();
    InterviewPromptButton &button = s.prompt.buttons[0];
    button.visible = true;
    if (startPass < RecallPassCode::Details || editor.AreMealsInTimeOrder()) {
        s.prompt.info = QStringLiteral("To resume probing questions click Resume.");
        button.caption = QStringLiteral("Resume");
        button.action = QStringLiteral("RESUMEPROBES");
        s.prompt.barVisible =
            !editor.EditBox().Visible() && !editor.FoodList().Visible() && !editor.MeasuresList().Visible();
    } else {
        s.prompt.info = QStringLiteral("You must sort again to continue.");
        button.caption = QStringLiteral("Sort");
        button.action = QStringLiteral("SORTTIMES");
    }
    s.prompt.placement = PromptPlacement::Corner;
}

PromptGeometry PromptGeometryNow(FoodItemsGridEditor &editor)
{
    FoodItemsGridScreen &screen = editor.Grid().Screen();
    const GridModel &cells = editor.Cells();
    const int32_t row = cells.Row();
    const int32_t col = cells.Col();
    const QRect cell = screen.CellRect(row, col);
    const int32_t besideCol = InterviewPrompts::BesideColumn(col);
    const QRect column = besideCol == col ? cell : screen.CellRect(row, besideCol);
    const GridPromptBar &bar = editor.PromptBar();
    PromptGeometry geometry;
    geometry.gridLeft = screen.GridLeft();
    geometry.gridTop = screen.GridTop();
    geometry.gridWidth = screen.GridWidth();
    geometry.controlHeight = screen.ControlHeight();
    geometry.cellTop = cell.top();
    geometry.cellHeight = cell.height();
    geometry.columnLeft = column.left();
    geometry.columnWidth = column.width();
    geometry.barWidth = bar.Width();
    geometry.barHeight = bar.Height();
    return geometry;
}

// Food and Quantity follow the pass, but not under the cursor's feet: never
// while it stands in one of them or in the Note column they make room in.
void ApplyPromptFoodColumns(FooditemsArrayCore &grid, bool hidden)
{
    const GridModel &cells = grid.Model();
    const int32_t col = cells.Col();
    if (cells.ColHidden(PromptCol::Food) == hidden || col == PromptCol::Marker || col == PromptCol::Food ||
        col == PromptCol::Quantity || col == PromptCol::Note)
        return;
    grid.SetColumnVisible(PromptCol::Food, !hidden, -1);
    grid.SetColumnVisible(PromptCol::Quantity, !hidden, -1);
    grid.FitNoteColumn(-1);
}

} // namespace

// ---- The placement

int32_t InterviewPrompts::KnownPass(int32_t pass)
{
    if (pass <= kLowestPass)
        return kLowestPass;
    int32_t code = kHighestPass;
    while (code > pass)
        code /= 2;
    return code;
}

int32_t InterviewPrompts::BesideColumn(int32_t col)
{
    return col > PromptCol::CompoundFlag ? col : int32_t(PromptCol::Description);
}

QPoint InterviewPrompts::PromptPosition(PromptPlacement placement, const PromptGeometry &g)
{
    const int32_t cellBottom = g.gridTop + g.cellTop + g.cellHeight;
    int32_t left = 0;
    int32_t top = 0;
    if (placement == PromptPlacement::BesideCell) {
        left = g.gridLeft + g.columnLeft + g.columnWidth + kPromptGapRightOfColumn;
        const int32_t rightLimit = g.gridLeft + g.gridWidth - kPromptRightMargin;
        if (left + g.barWidth > rightLimit)
            left = rightLimit - g.barWidth;
        top = cellBottom + kPromptGapBelowCell;
    } else {
        left = std::max(0, g.gridWidth - g.barWidth - kPromptCornerRightMargin);
        top = std::max(0, g.controlHeight - g.barHeight - kPromptBottomMargin);
        // A cell that would be under the bar: the bar goes to the top instead.
        if (cellBottom + kPromptGapBelowCell >= top)
            top = kPromptBottomMargin;
    }
    if (g.controlHeight < top + g.barHeight + kPromptBottomMargin)
        top = std::max(0, g.controlHeight - g.barHeight - kPromptBottomMargin);
    return QPoint(left, top);
}

// ---- The rebuild

void FoodItemsGridEditor::UpdatePromptTimer_Timer()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridPromptsModule, QStringLiteral("UpdatePromptTimer_Timer"), [this] {
        // One rebuild for each start of the timer.
        mGrid.UpdatePromptTimer().Stop();
        UpdatePromptsAction();
    });
}

InterviewPrompt FoodItemsGridEditor::CurrentCellPrompt()
{
    PromptSteps s;
    if (!mGrid.IsInterviewMode())
        return s.prompt;
    s.prompt.interview = true;
    const GridModel &cells = Cells();
    const int32_t row = cells.Row();
    const int32_t col = cells.Col();
    // Nothing is asked of the caption row or of several rows at once.
    if (row < 1 || row >= cells.Rows() || cells.RowSel() != row)
        return s.prompt;
    s.prompt.reachedShow = true;

    const int32_t pass = InterviewPrompts::KnownPass(mGrid.RecallPass());
    const bool fresh = mGrid.IsRecallRunning();
    s.prompt.foodColumnsHidden = pass < RecallPassCode::Details;

    // The listing passes ask only on an empty quick-list cell.
    if (pass < RecallPassCode::TimeIntroduction && (!mGrid.QuickCode(row).isEmpty() || col != PromptCol::Description)) {
        s.resume = true;
        s.handled = true;
    }
    if (pass >= RecallPassCode::Times && !s.handled && !IsTimeConfirmed(row) && col == PromptCol::Meal)
        AskPromptTime(*this, s, row);
    if (pass >= RecallPassCode::Details && !s.handled && mGrid.MealName(row).isEmpty())
        AskPromptProbe(*this, s, row, col, pass);

    if (!s.handled) {
        s.Button(0, QStringLiteral("No"), true, QString());
        if (pass < RecallPassCode::TimeIntroduction) {
            AskListingPass(s, pass, fresh);
        } else if (pass == RecallPassCode::TimeIntroduction) {
            s.Message(QStringLiteral("I am now going to ask about the time you ate each food."));
            s.Button(0, QStringLiteral("Continue"), true, QStringLiteral("NEXT"));
        } else if (pass == RecallPassCode::Times) {
            AskTimesPass(*this, s);
        } else if (pass == RecallPassCode::DetailIntroduction) {
            AskDetailIntroduction(*this, s);
        } else if (pass == RecallPassCode::Details) {
            AskDetailPass(*this, s, row, col);
        } else {
            AskFinalPass(*this, s, row, col, pass, fresh);
        }
    }
    if (s.resume)
        AskPromptResume(*this, s, pass);
    return s.prompt;
}

void FoodItemsGridEditor::UpdatePromptsAction()
{
    const InterviewPrompt prompt = CurrentCellPrompt();
    if (!prompt.interview)
        return;
    GridPromptBar &bar = PromptBar();
    bar.SetVisible(false);
    if (!prompt.reachedShow)
        return;
    if (prompt.backToDetails)
        mGrid.SetRecallPass(RecallPassCode::Details);

    // The buttons first: the bar lays itself out when it takes its texts.
    for (int16_t index = 0; index < 2; ++index) {
        const InterviewPromptButton &button = prompt.buttons[index];
        if (!button.caption.isEmpty())
            bar.SetButtontext(index, button.caption);
        bar.SetButtonVisible(index, button.visible);
        bar.SetButtonAction(index, button.action);
    }
    bar.SetPrompt(prompt.message, prompt.info);
    bar.ZOrder();
    const QPoint at = InterviewPrompts::PromptPosition(prompt.placement, PromptGeometryNow(*this));
    bar.Move(at.x(), at.y());
    bar.SetVisible(prompt.barVisible);
    mPromptPlaced = true;

    ApplyPromptFoodColumns(mGrid, prompt.foodColumnsHidden);
}
