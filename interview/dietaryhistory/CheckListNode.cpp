/*
 * Copies an answer record field by field and builds a node's caption from its name and answers.
 */
#include "interview/dietaryhistory/CheckListNode.h"

CheckListNode CheckListNode::Copy() const
{
    // A field added to the class must be added here too, or copies carry its default.
    CheckListNode copy;
    copy.NodeID = NodeID;
    copy.AdditionsID = AdditionsID;
    copy.Qty = Qty;
    copy.Fq = Fq;
    copy.FullName = FullName;
    copy.ShortName = ShortName;
    copy.IsPass1CutoffNode = IsPass1CutoffNode;
    copy.IsFoodNode = IsFoodNode;
    return copy;
}

QString CheckListNode::QuantifiedName() const
{
    if (Fq.isEmpty())
        return FullName;
    QString caption = FullName + QStringLiteral(" [") + Fq;
    if (!Qty.isEmpty())
        caption += QStringLiteral(", ") + Qty;
    return caption + QLatin1Char(']');
}
