#include "interview/dietaryhistory/MealChecklist.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "interview/dietaryhistory/DietHistoryTables.h"
#include "session/DBClass.h"

namespace {

// A node's text without its weekly-frequency suffix: the part before the first " [".
QString checklistBaseText(const QString &text)
{
    const qsizetype at = text.indexOf(QStringLiteral(" ["));
    return at < 0 ? text : text.left(at);
}

} // namespace

MealChecklist::MealChecklist(QObject *parent) : QObject(parent), tree_(this) {}

QString MealChecklist::NodeKey(int32_t id)
{
    return QStringLiteral("K") + QString::number(id);
}

int32_t MealChecklist::ChecklistTemplateId(DocumentClass &document)
{
    DBClass *session = document.db2();
    if (session && document.FolderID() == session->TemplatesFolderID() && !document.isnew())
        return document.docid();
    return document.BasedOnTemplateID();
}

void MealChecklist::Init(DocumentClass *document, const QString &mealName)
{
    doc_ = document;
    tree_.Clear();
    if (!document)
        return;
    mealName_ = mealName;
    loadChecklist();
}

void MealChecklist::loadChecklist()
{
    passOneCutoffs_.clear();
    DBClass *session = doc_->db2();
    if (!session)
        throw CxError(91);
    const int32_t templateId = ChecklistTemplateId(*doc_);

    InterviewTree::BulkChange filling(tree_);
    try {
        auto rows = session->OpenRecordset(QStringLiteral("SELECT * FROM ") + DietHistoryTables::ChecklistNodes +
                                           QStringLiteral(" WHERE DocID=") + QString::number(templateId) +
                                           QStringLiteral(" ORDER BY SeqNo"));
        auto fields = rows->Fields();
        auto name = fields->Item(QStringLiteral("Name"));
        auto level = fields->Item(QStringLiteral("level"));
        auto nodeId = fields->Item(QStringLiteral("NodeID"));
        auto parentId = fields->Item(QStringLiteral("ParentNodeID"));
        auto additionsId = fields->Item(QStringLiteral("AdditionsID"));
        for (; !rows->EOF_(); rows->MoveNext()) {
            const Variant id = nodeId->value();
            // A row without an id cannot be keyed; it is passed over.
            if (id.IsNull() || id.IsEmpty())
                continue;
            const QString text = GlobalX::NullToText(name->value());
            // A row whose parent has not been loaded before it stands at the top
            // level, where the interviewer still sees it.
            InterviewNode *parent = nullptr;
            if (GlobalX::IntegerOrDefault(level->value(), 0) != 0)
                parent = tree_.FindNode(NodeKey(GlobalX::LongOrDefault(parentId->value(), 0)));
            InterviewNode *node = tree_.Add(parent, NodeKey(id.ToInt32()), text);
            // A repeated id is passed over: the first row of it keeps its node.
            if (!node)
                continue;
            passOneCutoffs_.insert(node->Key());
            CheckListNode record;
            record.FullName = text;
            record.ShortName = text;
            record.NodeID = id.ToInt32();
            record.AdditionsID = GlobalX::LongOrDefault(additionsId->value(), 0);
            record.IsPass1CutoffNode = true;
            node->SetRecord(record);
        }
        rows->CloseRS();
    } catch (const CxError &) {
        if (!DebugMod::DeveloperMode)
            throw;
        tree_.Clear();
        passOneCutoffs_.clear();
    }
    tree_.CollapseAll();
}

QString MealChecklist::ShortFullName(const InterviewNode *node)
{
    tree_.SetPathSeparator(QStringLiteral(", "));
    return tree_.FullPath(node);
}

int32_t MealChecklist::NodeID(const InterviewNode *node) const
{
    return node && node->Record() ? node->Record()->NodeID : 0;
}

void MealChecklist::SetNode(const QString &rowid)
{
    if (rowid.isEmpty())
        return;
    if (InterviewNode *node = tree_.FindNode(QStringLiteral("K") + rowid))
        tree_.Select(node);
}

void MealChecklist::SetNodeCheck(const QString &key, bool checked)
{
    InterviewNode *node = tree_.FindNode(key);
    if (!node)
        return;
    if (node->Checked() != checked) {
        node->SetChecked(checked);
        if (node->Parent() && !node->Parent()->Expanded())
            node->Parent()->SetExpanded(true);
    }
    if (IsPass1(node))
        tree_.Select(node);
    emit NodeCheck(node);
}

void MealChecklist::UserChangedCheck(InterviewNode *node, bool checked)
{
    if (!node)
        return;
    node->SetChecked(checked);
    emit NodeCheck(node);
    node->SetExpanded(node->Checked());
    raiseStructureEvent(node);
    colourAfterCheck(node);
}

void MealChecklist::UserClickedNode(InterviewNode *node)
{
    if (!node)
        return;
    tree_.Select(node);
    emit NodeClick(node);
}

bool MealChecklist::DigitKey(int digit)
{
    InterviewNode *node = tree_.Selected();
    if (!node || digit < 0 || digit > 9)
        return false;
    const QString base = checklistBaseText(node->Text());
    if (digit == 0) {
        node->SetText(base);
        node->SetChecked(false);
    } else {
        node->SetText(base + QStringLiteral(" [") + QString::number(digit) + QStringLiteral(" per week]"));
        node->SetChecked(true);
        node->SetExpanded(true);
    }
    return true;
}

bool MealChecklist::isAnySiblingChecked(const InterviewNode *node) const
{
    const auto &row = node->Parent() ? node->Parent()->Children() : tree_.TopLevel();
    for (const InterviewNode *sibling : row)
        if (sibling->Text().compare(node->Text(), Qt::CaseInsensitive) != 0 && sibling->Checked())
            return true;
    return false;
}

void MealChecklist::raiseStructureEvent(InterviewNode *node)
{
    const QString path = tree_.FullPath(node);
    if (!node->Parent()) {
        if (node->Checked())
            emit InsertNode(path, tree_.NextCheckedLeafPath(node));
        else
            emit DeleteNode(path);
        return;
    }
    const bool another = isAnySiblingChecked(node);
    if (node->Checked()) {
        if (another)
            emit InsertNode(path, tree_.NextCheckedLeafPath(node));
        else
            emit ReplaceNode(path, tree_.FullPath(node->Parent()));
    } else {
        if (another)
            emit DeleteNode(path);
        else
            emit ReplaceNode(tree_.FullPath(node->Parent()), path);
    }
}

void MealChecklist::colourAfterCheck(InterviewNode *node)
{
    node->SetForeColour(node->Checked() && !node->HasChildren() ? TickedLeafColour : ChangedNodeColour);
    for (int i = 0; i < tree_.Count(); ++i) {
        InterviewNode *walked = tree_.At(i);
        if (!walked->Checked())
            walked->SetForeColour(UntickedColour);
        if (walked->Key().compare(node->Key(), Qt::CaseInsensitive) == 0)
            break;
    }
}
