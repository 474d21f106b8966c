// The question pane's rules without its window: which of the four questions
// the current summary node needs, how they stack top to bottom with their step
// numbers (all sizes in twips), and when Next may be pressed. The control
// TIVENPromptsCtl places its children where ArrangeSteps says.
#pragma once

#include "common/TwipsRect.h"

#include <QString>
#include <array>
#include <cstdint>

class InterviewNode;
class MealChecklist;

namespace QuestionPane {

// Which questions are shown.
struct Questions {
    bool frequency = true;
    bool quantity = true;
    bool refinement = true;
    bool additions = true;
    friend bool operator==(const Questions &, const Questions &) = default;
};

// What decides the questions for a summary node.
struct CurrentNode {
    bool answersChecklistNode = false; // the checklist has a node of its key
    bool checklistNodeHasChildren = false;
    bool isPass1Cutoff = false;        // its record's IsPass1CutoffNode
    int additionsOffered = 0;          // the additions question's count
};

// Frequency and quantity for a leaf (a node that answers no checklist node, or
// one without children); additions for a checklist leaf with additions on
// offer; refinement for a checklist node with children that is a cut-off node.
Questions ChooseQuestions(const CurrentNode &node);
// The same for a summary node and the page's checklist.
Questions ChooseQuestions(const InterviewNode *summaryNode, const MealChecklist *checklist, int additionsOffered);

// Next (both buttons) is enabled when the frequency and the quantity question
// are each answered (a non-empty value) or hidden.
bool NextEnabled(const Questions &shown, const QString &frequencyValue, const QString &quantityValue);

struct StepsInput {
    int32_t innerWidth = 0;
    int32_t innerHeight = 0;
    int32_t leftEdge = 225;            // the frequency control's left, which the pane keeps
    int32_t twipsPerPixelY = 15;
    int32_t navigationHeight = 420;    // the top bar
    int32_t bottomBarHeight = 420;
    int32_t frequencyHeight = 0;       // the heights the two controls set themselves
    int32_t quantityHeight = 0;
    Questions shown;
};

struct StepLabel {
    bool visible = false;
    QString caption;                   // "1" to "4"
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;                 // the height is the label's own
};

struct StepsLayout {
    TwipsRect navigation;
    TwipsRect frequency;
    TwipsRect quantity;
    TwipsRect refinement;
    TwipsRect additions;
    TwipsRect bottomBar;
    bool bottomBarVisible = false;
    int stepCount = 0;
    std::array<StepLabel, 4> steps;
};

// The questions in the order frequency, quantity, refinement, additions, a gap
// of 4 pixels after each shown one, each numbered from 1 in the left margin; the
// refinement and additions share the height that is left above the bottom bar,
// which shows only when some question does. A pane narrower than the margin
// plus 150 gives the column width 0.
StepsLayout ArrangeSteps(const StepsInput &input);

} // namespace QuestionPane
