/*
 * Loads a meal's checklist from its template's rows into a tree and turns ticks, clicks and digit
 * keys into signals about the chosen foods. Init runs the load: it finds the template, reads the
 * rows and rebuilds the tree from them. Ticks arrive by two paths: UserChangedCheck also reports
 * how the list of chosen paths changes and recolours nodes, while SetNodeCheck only ticks, reveals
 * and announces. Event paths are built from node texts, so a text changed by a digit key changes
 * the paths sent afterwards.
 */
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
    // "Toast [3 per week]" gives "Toast". A name that itself contains " [" is cut there too.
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
    // A saved document in the templates folder is itself the template, so its own id is used; a
    // new one there, or a document in another folder, uses the template it is based on.
    if (session && document.FolderID() == session->TemplatesFolderID() && !document.isnew())
        return document.docid();
    return document.BasedOnTemplateID();
}

void MealChecklist::Init(DocumentClass *document, const QString &mealName)
{
    doc_ = document;
    // Cleared before the null test, so that passing no document leaves an empty checklist.
    tree_.Clear();
    if (!document)
        return;
    mealName_ = mealName;
    loadChecklist();
}

std::vector<ChecklistRow> MealChecklist::ReadRows(DBClass &session, int32_t templateId)
{
    std::vector<ChecklistRow> out;
    // The order matters to LoadRows, which can attach a row only to a parent that came earlier.
    auto rows = session.OpenRecordset(QStringLiteral("SELECT * FROM ") + DietHistoryTables::ChecklistNodes +
                                      QStringLiteral(" WHERE DocID=") + QString::number(templateId) +
                                      QStringLiteral(" ORDER BY SeqNo"));
    auto fields = rows->Fields();
    auto name = fields->Item(QStringLiteral("Name"));
    auto level = fields->Item(QStringLiteral("level"));
    auto nodeId = fields->Item(QStringLiteral("NodeID"));
    auto parentId = fields->Item(QStringLiteral("ParentNodeID"));
    auto additionsId = fields->Item(QStringLiteral("AdditionsID"));
    auto idOf = [](const Variant &value) {
        // A null or empty id becomes no value rather than 0, so LoadRows can tell a missing id
        // from a real one.
        return value.IsNull() || value.IsEmpty() ? std::nullopt : std::optional<int32_t>(value.ToInt32());
    };
    for (; !rows->EOF_(); rows->MoveNext()) {
        ChecklistRow row;
        row.name = GlobalX::NullToText(name->value());
        row.level = GlobalX::IntegerOrDefault(level->value(), 0);
        row.nodeId = idOf(nodeId->value());
        if (row.level != 0)
            row.parentNodeId = idOf(parentId->value());
        row.additionsId = GlobalX::LongOrDefault(additionsId->value(), 0);
        out.push_back(std::move(row));
    }
    rows->CloseRS();
    return out;
}

void MealChecklist::LoadRows(const std::vector<ChecklistRow> &rows)
{
    // Begun before the Clear, so views get a single Reset when the function returns, with the new
    // nodes in place and collapsed.
    InterviewTree::BulkChange filling(tree_);
    tree_.Clear();
    passOneCutoffs_.clear();
    for (const ChecklistRow &row : rows) {
        if (!row.nodeId)
            continue;
        // A row whose parent has not been loaded before it stands at the top
        // level, where the interviewer still sees it.
        InterviewNode *parent =
            row.level != 0 && row.parentNodeId ? tree_.FindNode(NodeKey(*row.parentNodeId)) : nullptr;
        InterviewNode *node = tree_.Add(parent, NodeKey(*row.nodeId), row.name);
        // A repeated id: the first row of it keeps its node.
        if (!node)
            continue;
        // Every loaded key becomes a cut-off, so against this set InterviewTree::IsPass1 holds for
        // top-level nodes only.
        passOneCutoffs_.insert(node->Key());
        CheckListNode record;
        record.FullName = row.name;
        record.ShortName = row.name;
        record.NodeID = *row.nodeId;
        record.AdditionsID = row.additionsId;
        record.IsPass1CutoffNode = true;
        node->SetRecord(record);
    }
    tree_.CollapseAll();
}

void MealChecklist::loadChecklist()
{
    passOneCutoffs_.clear();
    DBClass *session = doc_->db2();
    // Thrown outside the try below, so a missing session is reported in developer mode as well.
    if (!session)
        throw CxError(91);
    std::vector<ChecklistRow> rows;
    try {
        rows = ReadRows(*session, ChecklistTemplateId(*doc_));
    } catch (const CxError &) {
        // In developer mode a database without the checklist shows it empty.
        if (!DebugMod::DeveloperMode)
            throw;
    }
    LoadRows(rows);
}

QString MealChecklist::ShortFullName(const InterviewNode *node)
{
    // The separator stays set on the tree, so paths built later, those in the structure events
    // included, are joined with ", " too.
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
    // Only a real change opens the parent, and only that one level. The selection and NodeCheck
    // below follow even when the tick was already as asked.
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
    // The tick must be set first, because the expansion, the structure event and the colour are
    // all derived from it. NodeCheck listeners run before those three steps.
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
    // Selected before the signal, so a listener that reads the tree's selection finds the clicked
    // node.
    tree_.Select(node);
    emit NodeClick(node);
}

bool MealChecklist::DigitKey(int digit)
{
    InterviewNode *node = tree_.Selected();
    if (!node || digit < 0 || digit > 9)
        return false;
    // Starting from the bare name keeps suffixes from piling up: 3 and then 5 on "Toast" gives
    // "Toast [5 per week]". Neither branch below emits NodeCheck or a structure event.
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
    // The node is told from its siblings by text, not by pointer, so a sibling with the same text
    // in another case is passed over as well.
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
    // A parent stands for itself until a child is ticked. Ticking the first child replaces the
    // parent's path with the child's, a second child is inserted beside it, and unticking the last
    // one puts the parent's path back. For an insertion the second path is that of the next ticked
    // leaf, or "" if none follows.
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
    // If the node was unticked, the walk below reaches it and recolours it, so ChangedNodeColour
    // remains only on a ticked node that has children.
    node->SetForeColour(node->Checked() && !node->HasChildren() ? TickedLeafColour : ChangedNodeColour);
    for (int i = 0; i < tree_.Count(); ++i) {
        InterviewNode *walked = tree_.At(i);
        if (!walked->Checked())
            walked->SetForeColour(UntickedColour);
        // The walk ends at the changed node, so unticked nodes added after it keep the colour they
        // had.
        if (walked->Key().compare(node->Key(), Qt::CaseInsensitive) == 0)
            break;
    }
}
