// The food checklist of one meal page of the dietary-history interview, without
// its window: the checklist of the document's template (the rows of
// DocChecklistNodesC) as a tree of food groups and foods, every node with a
// tick. The interviewer ticks what the respondent had; each tick is announced
// (NodeCheck first, then one structure event), and the answer summary, the
// refinement question and the question pane tick and look up nodes through the
// members below. Every meal page shows the same checklist; the meal name only
// serves the panes that keep answers per meal.
//
// The control TIVENMealChecklistCtl shows Tree() and hands the user's acts to
// UserChangedCheck, UserClickedNode and DigitKey. Signals are meant for direct
// connections: SetNodeCheck's NodeCheck reaches its listeners before it returns.
#pragma once

#include "document/DocumentClass.h"
#include "interview/dietaryhistory/InterviewTree.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One row of a template's checklist as the loader reads it.
struct ChecklistRow {
    QString name;            // Null reads as ""
    int16_t level = 0;       // 0 for a top-level node; Null reads as 0
    std::optional<int32_t> nodeId;
    std::optional<int32_t> parentNodeId;
    int32_t additionsId = 0; // Null reads as 0
};

class DBClass;

class MealChecklist : public QObject {
    Q_OBJECT
public:
    // Fore colours (0x00BBGGRR) given when the user changes a tick.
    static constexpr int32_t TickedLeafColour = 0xFF0000;   // RGB(0, 0, 255)
    static constexpr int32_t ChangedNodeColour = 0x000000;  // black
    static constexpr int32_t UntickedColour = 0x8C8C64;     // RGB(100, 140, 140)

    explicit MealChecklist(QObject *parent = nullptr);

    InterviewTree &Tree() { return tree_; }
    const InterviewTree &Tree() const { return tree_; }

    // Keeps the document (also none) and empties the tree; with a document it
    // keeps the meal name and loads the checklist of the document's template.
    // A failing query (no table, a missing column) reaches the caller, except in
    // developer mode, where the tree stays empty without a message.
    void Init(DocumentClass *document, const QString &mealName);
    DocumentClass *Doc() const { return doc_.data(); }
    QString MealName() const { return mealName_; }

    // Empties the tree and builds it from rows in SeqNo order, as Init does from
    // the table: a row whose parent has not been loaded before it stands at the
    // top level, a row without an id or with an id loaded already is passed
    // over; every node closed, its record filled from the row, its key a
    // cut-off key.
    void LoadRows(const std::vector<ChecklistRow> &rows);
    // The rows of a template's checklist, in SeqNo order; a failing query
    // raises.
    static std::vector<ChecklistRow> ReadRows(DBClass &session, int32_t templateId);

    // The template whose checklist a document shows: its own id for a saved
    // document in the templates folder, else the template it was made from (-1
    // when it records none).
    static int32_t ChecklistTemplateId(DocumentClass &document);
    // "K" followed by the id in decimal: the key of a checklist row's node.
    static QString NodeKey(int32_t id);

    // ---- Members the other panes call
    // Sets the path separator to ", " and gives the node's full path.
    QString ShortFullName(const InterviewNode *node);
    // The NodeID of the node's record; 0 for a node without one.
    int32_t NodeID(const InterviewNode *node) const;
    // The next ticked leaf after the node in the node collection, and its path.
    InterviewNode *GetNextCheckedNode(const InterviewNode *node) const { return tree_.NextCheckedLeaf(node); }
    QString GetNextCheckedNodePath(const InterviewNode *node) const { return tree_.NextCheckedLeafPath(node); }
    bool IsBefore(int32_t, int32_t) const { return false; }
    // Selects the node keyed "K" and the id; an empty id or one without a node does nothing.
    void SetNode(const QString &rowid);
    // Exactly the top-level nodes: every loaded node's key is a cut-off key.
    bool IsPass1(const InterviewNode *node) const { return InterviewTree::IsPass1(node, passOneCutoffs_); }
    const QSet<QString> &PassOneCutoffs() const { return passOneCutoffs_; }
    // A new, empty cut-off collection (what reading the saved properties does).
    void ResetPassOneCutoffs() { passOneCutoffs_.clear(); }
    // Ticks or unticks the node of the key from code: where the tick changes,
    // opens a closed parent; selects a pass-1 node; then raises NodeCheck, also
    // when nothing changed. No structure event, no colours. An unknown key does nothing.
    void SetNodeCheck(const QString &key, bool checked);
    // The node of the key, or null.
    InterviewNode *getNode(const QString &key) const { return tree_.FindNode(key); }

    // ---- What the user does in the tree (handed over by the control)
    // The user set the node's check box to checked: NodeCheck, the node opened
    // or closed, one structure event, the colours.
    void UserChangedCheck(InterviewNode *node, bool checked);
    // The user clicked the node: it becomes the selected node and NodeClick follows.
    void UserClickedNode(InterviewNode *node);
    // A digit key on the selected node: 1 to 9 sets the weekly frequency
    // (" [5 per week]") and ticks and opens the node, 0 removes it and unticks
    // the node; no event and no colour. True when the key was used, and the
    // control then moves the selection one node down; false for no selection.
    bool DigitKey(int digit);

signals:
    // Full paths from the top-level text down, joined by the path separator.
    void InsertNode(const QString &NodeName, const QString &InsertBeforeNodeName);
    void DeleteNode(const QString &NodeName);
    void ReplaceNode(const QString &NodeName, const QString &ReplacedNodeName);
    void NodeCheck(InterviewNode *Node);
    void NodeClick(InterviewNode *Node);

private:
    void loadChecklist();
    void raiseStructureEvent(InterviewNode *node);
    void colourAfterCheck(InterviewNode *node);
    bool isAnySiblingChecked(const InterviewNode *node) const;

    InterviewTree tree_;
    QPointer<DocumentClass> doc_;
    QString mealName_;
    QSet<QString> passOneCutoffs_;
};
