/*
 * Decides which questions a summary node needs, whether Next may be pressed, and where each part
 * of the pane goes. The node's state is first reduced to a plain CurrentNode, so the rules work on
 * flags and a count; the resulting Questions can then feed both NextEnabled and ArrangeSteps.
 * Nothing is kept between calls.
 */
#include "interview/dietaryhistory/QuestionPane.h"

#include "common/TextConversions.h"
#include "interview/dietaryhistory/AnswerSummary.h"
#include "interview/dietaryhistory/MealChecklist.h"

#include <cmath>

namespace QuestionPane {

Questions ChooseQuestions(const CurrentNode &node)
{
    const bool leaf = !node.answersChecklistNode || !node.checklistNodeHasChildren;
    Questions shown;
    shown.frequency = leaf;
    shown.quantity = leaf;
    // Additions and refinement exclude each other here, since one needs a checklist node without
    // children and the other a node with them.
    shown.additions = node.answersChecklistNode && !node.checklistNodeHasChildren && node.additionsOffered > 0;
    shown.refinement = node.answersChecklistNode && node.checklistNodeHasChildren && node.isPass1Cutoff;
    return shown;
}

Questions ChooseQuestions(const InterviewNode *summaryNode, const MealChecklist *checklist, int additionsOffered)
{
    CurrentNode node;
    // Summary and checklist nodes are matched by key; without a match only frequency and quantity
    // are asked.
    const InterviewNode *answered = summaryNode && checklist ? checklist->getNode(summaryNode->Key()) : nullptr;
    const CheckListNode *record = summaryNode ? AnswerSummary::cln(summaryNode) : nullptr;
    node.answersChecklistNode = answered != nullptr;
    node.checklistNodeHasChildren = answered && answered->HasChildren();
    node.isPass1Cutoff = record && record->IsPass1CutoffNode;
    node.additionsOffered = additionsOffered;
    return ChooseQuestions(node);
}

bool NextEnabled(const Questions &shown, const QString &frequencyValue, const QString &quantityValue)
{
    return (!shown.frequency || !frequencyValue.isEmpty()) && (!shown.quantity || !quantityValue.isEmpty());
}

StepsLayout ArrangeSteps(const StepsInput &input)
{
    StepsLayout out;
    const int32_t gap = 4 * input.twipsPerPixelY;
    const int32_t left = input.leftEdge;
    const int32_t width = GlobalX::NonNegative(input.innerWidth - left - 150);

    out.navigation = {left, 0, width, input.navigationHeight};
    int32_t y = input.navigationHeight + gap;

    auto placeStep = [&](int32_t top) {
        // The index stays within the four labels because stack runs once per question.
        StepLabel &label = out.steps[static_cast<size_t>(out.stepCount)];
        label.left = 0;
        label.top = top;
        label.width = left;
        ++out.stepCount;
    };
    auto stack = [&](TwipsRect &place, int32_t height, bool shown) {
        // A hidden question still gets a rectangle but leaves y alone, so the next one takes the
        // same top. At 15 twips per pixel the gap is 60, so a shown frequency question at 480 with
        // height 1000 puts the quantity at 1540.
        place = {left, y, width, height};
        if (shown) {
            y += height + gap;
            placeStep(place.top);
        }
    };
    stack(out.frequency, input.frequencyHeight, input.shown.frequency);
    stack(out.quantity, input.quantityHeight, input.shown.quantity);

    int32_t freeHeight = GlobalX::NonNegative(input.innerHeight - y - 100 - input.bottomBarHeight);
    if (input.shown.additions && input.shown.refinement)
        freeHeight = static_cast<int32_t>(std::nearbyint(freeHeight / 2.0));
    stack(out.refinement, freeHeight, input.shown.refinement);
    stack(out.additions, freeHeight, input.shown.additions);

    out.bottomBar = {left, y, width, input.bottomBarHeight};
    out.bottomBarVisible = out.stepCount > 0;
    for (int i = 0; i < static_cast<int>(out.steps.size()); ++i) {
        StepLabel &label = out.steps[static_cast<size_t>(i)];
        label.visible = i < out.stepCount;
        label.caption = label.visible ? QString::number(i + 1) : QString();
    }
    return out;
}

} // namespace QuestionPane
