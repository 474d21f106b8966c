/*
 * Keeps a tree of answers beside the meal checklist and carries ticks and clicks between the two.
 * A checklist event adds its node here the first time and afterwards only updates tick and
 * expansion, while a checklist click moves the selection. In the other direction, moveTo and
 * UserChangedCheck send a node's tick back under its base key. The selected node is the state the
 * methods share: additions are filed under it, and GotoNext and GotoPrevious start from it.
 */
#include "interview/dietaryhistory/AnswerSummary.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "document/DocumentClass.h"
#include "interview/dietaryhistory/MealChecklist.h"

namespace {
const QString kSummaryModule = QStringLiteral("TIVENSummaryCtl");
} // namespace

AnswerSummary::AnswerSummary(QObject *parent) : QObject(parent), tree_(this) {}

void AnswerSummary::setTIVENChecklist(MealChecklist *checklist)
{
    // Both bindings go before the pointer changes, so a null checklist leaves the summary unbound
    // and a repeated set does not double each event.
    disconnect(checkConnection_);
    disconnect(clickConnection_);
    checklist_ = checklist;
    if (!checklist)
        return;
    // A direct connection mirrors the node before the checklist's emit returns, so the node
    // pointer is not held past the event.
    checkConnection_ = connect(
        checklist, &MealChecklist::NodeCheck, this,
        [this](InterviewNode *node) {
            DebugMod::RunEntryPoint(-1, kSummaryModule, QStringLiteral("mCL_NodeCheck"),
                                    [&] { mirrorChecklistNode(node); });
        },
        Qt::DirectConnection);
    clickConnection_ = connect(
        checklist, &MealChecklist::NodeClick, this,
        [this](InterviewNode *node) {
            DebugMod::RunEntryPoint(-1, kSummaryModule, QStringLiteral("mCL_NodeClick"),
                                    [&] { followChecklistClick(node); });
        },
        Qt::DirectConnection);
}

DocumentClass *AnswerSummary::document() const
{
    // The guarded pointer turns null when the checklist is destroyed, so a summary that outlives
    // its checklist simply has no document.
    return checklist_ ? checklist_->Doc() : nullptr;
}

DBClass *AnswerSummary::DB() const
{
    DocumentClass *doc = document();
    return doc ? doc->db2() : nullptr;
}

QString AnswerSummary::BaseKey(const InterviewNode *node)
{
    const QString &key = node->Key();
    const qsizetype dash = key.indexOf(QLatin1Char('-'));
    // K12-K7 gives K12, and a key without a dash is its own base key.
    return dash < 0 ? key : key.left(dash);
}

bool AnswerSummary::IsAdditionNode(const InterviewNode *node)
{
    WER::ReportAssert(node && !node->Key().isEmpty(), QStringLiteral("ADF827872738"));
    return node && node->Key().contains(QLatin1Char('-'));
}

CheckListNode *AnswerSummary::cln(const InterviewNode *node)
{
    CheckListNode *record = node ? node->Record() : nullptr;
    WER::ReportAssert(record != nullptr, QStringLiteral("ADF273982"));
    return record;
}

bool AnswerSummary::IsAnswerStop(const InterviewNode *node)
{
    if (!node->Checked())
        return false;
    if (!node->HasChildren())
        return true;
    // A ticked group that holds only foods is passed over, but a food stays a stop after additions
    // were put under it. With K12 under K5 and K12-K7 under K12, all ticked, the stops are K12 and
    // K12-K7, not K5.
    for (const InterviewNode *child : node->Children())
        if (child->Key().contains(QLatin1Char('-')))
            return true;
    return false;
}

void AnswerSummary::mirrorChecklistNode(InterviewNode *checklistNode)
{
    if (!checklistNode)
        return;
    // An untick does not remove the node: it is found again here and loses only its tick, so its
    // record and additions are still there when the food is ticked again.
    InterviewNode *node = tree_.FindNode(checklistNode->Key());
    if (!node) {
        // A food ticked before its group has no group node to go under here; it
        // stands at the top level rather than being lost.
        InterviewNode *parent = checklistNode->Parent() ? tree_.FindNode(checklistNode->Parent()->Key()) : nullptr;
        node = tree_.Add(parent, checklistNode->Key(), checklistNode->Text());
        if (!node)
            return;
        // The node gets a copy, so answers written to its record leave the checklist's record
        // alone.
        node->SetRecord(checklistNode->Record() ? checklistNode->Record()->Copy() : CheckListNode());
    }
    node->SetChecked(checklistNode->Checked());
    node->SetExpanded(node->Checked());
}

void AnswerSummary::followChecklistClick(InterviewNode *checklistNode)
{
    if (!checklistNode)
        return;
    InterviewNode *node = tree_.FindNode(checklistNode->Key());
    // A food that was never mirrored has nothing to select, so the cursor stays where it was and
    // no signal is raised.
    if (!node)
        return;
    // Unlike moveTo, this does not tell the checklist, which is where the click started.
    tree_.Select(node);
    emit NodeClick(node);
    emit AfterNodeClick(node);
}

void AnswerSummary::UpdateNodeCaption(InterviewNode *node)
{
    if (!node)
        return;
    if (CheckListNode *record = cln(node))
        node->SetText(record->QuantifiedName());
    // Raised also for a node without a record, whose caption stays as it was.
    emit AfterUpdate(node);
}

void AnswerSummary::setqty(InterviewNode *node, const QString &)
{
    UpdateNodeCaption(node);
}

void AnswerSummary::SetNodeAddition(const QString &additionKey, const QString &name, bool enabled)
{
    InterviewNode *food = tree_.Selected();
    if (!food)
        return;
    // With K12 selected and the addition K7, the key is K12-K7, and its base key leads back to the
    // food.
    const QString key = food->Key() + QLatin1Char('-') + additionKey;
    for (InterviewNode *child : food->Children()) {
        // A child found by its key is only re-ticked and keeps its caption and record, so ticking
        // an addition again makes no second node.
        if (child->Key().compare(key, Qt::CaseInsensitive) == 0) {
            child->SetChecked(enabled);
            return;
        }
    }
    InterviewNode *addition = tree_.Add(food, key, QStringLiteral("with ") + name);
    if (!addition)
        return;
    addition->SetChecked(enabled);
    CheckListNode record;
    record.FullName = name;
    addition->SetRecord(record);
    food->SetExpanded(true);
}

void AnswerSummary::tellChecklist(const InterviewNode *node)
{
    if (checklist_)
        checklist_->SetNodeCheck(BaseKey(node), node->Checked());
}

void AnswerSummary::moveTo(InterviewNode *node)
{
    // The selection must change before the signals go out, because a handler that calls
    // SetNodeAddition works on the selected node.
    tree_.Select(node);
    tellChecklist(node);
    emit NodeClick(node);
    emit AfterNodeClick(node);
}

void AnswerSummary::GotoNext()
{
    InterviewNode *node = tree_.Selected();
    while (node) {
        // Stepping before testing keeps the current stop from being found again. When the walk
        // runs out, node is null and the loop ends with the selection unchanged.
        node = InterviewTree::NextNodeInTreeOrder(node);
        if (node && IsAnswerStop(node)) {
            moveTo(node);
            return;
        }
    }
}

void AnswerSummary::GotoPrevious()
{
    InterviewNode *node = tree_.Selected();
    while (node) {
        node = InterviewTree::PreviousNodeInMirrorOrder(node);
        if (node && IsAnswerStop(node)) {
            moveTo(node);
            return;
        }
    }
}

void AnswerSummary::UserClickedNode(InterviewNode *node)
{
    if (!node)
        return;
    moveTo(node);
}

void AnswerSummary::UserChangedCheck(InterviewNode *node, bool checked)
{
    if (!node)
        return;
    // Set first, because tellChecklist reads the tick from the node.
    node->SetChecked(checked);
    tellChecklist(node);
    node->SetExpanded(node->Checked());
    emit NodeCheck(node);
}

std::optional<QString> AnswerSummary::PopupCaption() const
{
    const InterviewNode *node = tree_.Selected();
    if (!node)
        return std::nullopt;
    const CheckListNode *record = cln(node);
    if (!record)
        return std::nullopt;
    // Gives for example "Toast  qty=2 slices  fq=3W"; a missing answer leaves its label with
    // nothing after it.
    return record->FullName + QStringLiteral("  qty=") + record->Qty + QStringLiteral("  fq=") + record->Fq;
}

void AnswerSummary::setFoodFreq(const QString &nodeKey, const QString &frequency)
{
    if (DocumentClass *doc = document())
        (void)doc->FoodItems();
    emit FoodFreqHandedOver(nodeKey, frequency);
}

void AnswerSummary::setFoodQuantity(const QString &nodeKey, const QString &quantity)
{
    if (DocumentClass *doc = document())
        (void)doc->FoodItems();
    emit FoodQuantityHandedOver(nodeKey, quantity);
}

QString AnswerSummary::FoodFreq(const QString &) const
{
    WER::ReportFatal(QStringLiteral("TIVEN98298"));
    return {};
}

QString AnswerSummary::FoodQuantity(const QString &) const
{
    WER::ReportFatal(QStringLiteral("TIVEN98298"));
    return {};
}

QMetaObject::Connection AnswerSummary::FollowNodeClicks(QObject *question, const QString &controlName,
                                                        std::function<void(InterviewNode *)> clicked)
{
    // The question is the context object, so the connection ends with it; the returned handle lets
    // the question drop it sooner. The name and the handler are captured by value because the
    // lambda outlives this call.
    return connect(
        this, &AnswerSummary::NodeClick, question,
        [controlName, clicked = std::move(clicked)](InterviewNode *node) {
            DebugMod::RunEntryPoint(-1, controlName, QStringLiteral("mSummaryCL_NodeClick"), [&] { clicked(node); });
        },
        Qt::DirectConnection);
}
