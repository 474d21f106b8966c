// The answer record of the dietary-history interview. Every node of the meal
// checklist, the answer summary and the additions tree carries one: the
// checklist loader fills the names and ids from the checklist row, the summary
// copies it when it mirrors a ticked food, and the frequency and quantity
// questions read and write its answers, which make the node's caption.
#pragma once

#include <QString>
#include <cstdint>

class CheckListNode {
public:
    QString FullName;   // the name the questions ask about
    QString ShortName;  // the food's short name
    int32_t NodeID = 0; // id of the checklist row
    int32_t AdditionsID = 0; // additions list offered for the food; 0 for none
    int32_t foodid = 0; // nothing in the interview sets or reads it
    QString Qty;        // amount, a blank and the measure, trimmed; empty for no amount
    QString Fq;         // the frequency answer
    bool IsPass1CutoffNode = false; // the node ends the checklist's first pass
    bool IsFoodNode = false;

    // A new record with every field but foodid.
    CheckListNode Copy() const;
    // The caption of a node: "Toast [3W, 2 slices]", "Toast [3W]", or "Toast"
    // when there is no frequency (a quantity alone is not shown).
    QString QuantifiedName() const;
};
