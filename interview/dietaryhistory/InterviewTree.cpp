/*
 * Stores the interview's nodes once, in the order added, and links them by raw pointers into
 * sibling rows and a key index. Nodes are appended one by one and removed only all together, which
 * keeps both of their stored indexes valid without renumbering. Changes are signalled to views one
 * at a time, except during a BulkChange, which replaces them with a single Reset.
 */
#include "interview/dietaryhistory/InterviewTree.h"

#include "common/diagnostics/WER.h"

#include <QStringList>

InterviewNode::InterviewNode(InterviewTree *tree, InterviewNode *parent, const QString &key, const QString &text,
                             int index)
    : tree_(tree), parent_(parent), key_(key), text_(text), index_(index)
{
}

void InterviewNode::SetText(const QString &text)
{
    if (text_ == text)
        return;
    text_ = text;
    tree_->changed(this);
}

void InterviewNode::SetChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    tree_->changed(this);
}

void InterviewNode::SetExpanded(bool expanded)
{
    if (expanded_ == expanded)
        return;
    expanded_ = expanded;
    tree_->changed(this);
}

void InterviewNode::SetForeColour(int32_t colour)
{
    if (foreColour_ == colour)
        return;
    foreColour_ = colour;
    tree_->changed(this);
}

// Keeps a copy and sends no signal. A second call destroys the earlier record, so a pointer taken
// from Record() must not be held across it.
void InterviewNode::SetRecord(const CheckListNode &record)
{
    record_ = std::make_unique<CheckListNode>(record);
}

const std::vector<InterviewNode *> &InterviewNode::siblings() const
{
    return parent_ ? parent_->children_ : tree_->topLevel_;
}

InterviewNode *InterviewNode::NextSibling() const
{
    const auto &row = siblings();
    const size_t next = static_cast<size_t>(siblingIndex_) + 1;
    return next < row.size() ? row[next] : nullptr;
}

InterviewNode *InterviewNode::PreviousSibling() const
{
    return siblingIndex_ > 0 ? siblings()[static_cast<size_t>(siblingIndex_) - 1] : nullptr;
}

InterviewTree::InterviewTree(QObject *parent) : QObject(parent) {}

InterviewTree::~InterviewTree() = default;

InterviewNode *InterviewTree::Add(InterviewNode *parent, const QString &key, const QString &text)
{
    if (key.isEmpty() || byKey_.contains(key))
        return nullptr;
    // Count() is evaluated before the node is stored, so it equals the new node's index: the first
    // node gets 0.
    nodes_.push_back(std::unique_ptr<InterviewNode>(new InterviewNode(this, parent, key, text, Count())));
    InterviewNode *node = nodes_.back().get();
    auto &row = parent ? parent->children_ : topLevel_;
    node->siblingIndex_ = static_cast<int>(row.size());
    row.push_back(node);
    byKey_.insert(key, node);
    // Emitted last, when the node can already be found by key and through its parent.
    if (bulkDepth_ == 0)
        emit NodeAdded(node);
    return node;
}

void InterviewTree::Clear()
{
    if (nodes_.empty())
        return;
    // No SelectionChanged is sent here. By the time Reset goes out the nodes are destroyed, so a
    // listener may only discard the pointers it holds, not read through them.
    selected_ = nullptr;
    topLevel_.clear();
    byKey_.clear();
    nodes_.clear();
    if (bulkDepth_ == 0)
        emit Reset();
}

void InterviewTree::CollapseAll()
{
    for (const auto &node : nodes_)
        node->SetExpanded(false);
}

InterviewNode *InterviewTree::FindNode(const QString &key) const
{
    return byKey_.value(key, nullptr);
}

void InterviewTree::Select(InterviewNode *node)
{
    if (selected_ == node)
        return;
    selected_ = node;
    if (bulkDepth_ == 0)
        emit SelectionChanged(node);
}

QString InterviewTree::FullPath(const InterviewNode *node) const
{
    QStringList texts;
    for (; node; node = node->Parent())
        texts.prepend(node->Text());
    return texts.join(pathSeparator_);
}

InterviewNode *InterviewTree::NextNodeInTreeOrder(const InterviewNode *node)
{
    if (!node)
        return nullptr;
    if (node->HasChildren())
        return node->Children().front();
    // The climb starts at the node itself, so its own next sibling is tried before those of its
    // ancestors.
    for (; node; node = node->Parent())
        if (InterviewNode *next = node->NextSibling())
            return next;
    return nullptr;
}

InterviewNode *InterviewTree::PreviousNodeInMirrorOrder(const InterviewNode *node)
{
    if (!node)
        return nullptr;
    if (node->HasChildren())
        return node->Children().back();
    for (; node; node = node->Parent())
        if (InterviewNode *previous = node->PreviousSibling())
            return previous;
    return nullptr;
}

InterviewNode *InterviewTree::NextCheckedLeaf(const InterviewNode *node) const
{
    if (!node)
        return nullptr;
    // This follows the order of adding, not the shape of the tree. If A, B and then a child of A
    // are added, a search from B can find that child, although it stands above B in the tree.
    for (int i = node->Index() + 1; i < Count(); ++i) {
        InterviewNode *candidate = At(i);
        if (!candidate->HasChildren() && candidate->Checked())
            return candidate;
    }
    return nullptr;
}

QString InterviewTree::NextCheckedLeafPath(const InterviewNode *node) const
{
    const InterviewNode *next = NextCheckedLeaf(node);
    return next ? FullPath(next) : QString();
}

bool InterviewTree::IsPass1(const InterviewNode *node, const QSet<QString> &cutoffKeys)
{
    WER::ReportAssert(node != nullptr, QStringLiteral("AMCL787877"));
    if (!node)
        return false;
    // Starts at the parent: a node whose own key is a cut-off still counts as pass 1 if nothing
    // above it is one.
    for (const InterviewNode *up = node->Parent(); up; up = up->Parent())
        if (cutoffKeys.contains(up->Key()))
            return false;
    return true;
}

void InterviewTree::changed(InterviewNode *node)
{
    if (bulkDepth_ == 0)
        emit NodeChanged(node);
}

InterviewTree::BulkChange::BulkChange(InterviewTree &tree) : tree_(tree)
{
    ++tree_.bulkDepth_;
}

InterviewTree::BulkChange::~BulkChange()
{
    // When bulk changes are nested, only the end of the outermost one brings the count to 0 and
    // sends Reset.
    if (--tree_.bulkDepth_ == 0)
        emit tree_.Reset();
}
