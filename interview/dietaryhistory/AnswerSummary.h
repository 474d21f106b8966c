// The answer summary of one meal of the dietary-history interview, without its
// window: a tree that mirrors the foods ticked in the meal's checklist, one
// answer record per food, addition nodes ("with " and the addition) under a
// food, and the interview's cursor (its selected node), which Back and Next
// walk from answer stop to answer stop. Its tree is kept per document and meal
// in DocTIVENResponsesD (LoadData, Save; ResponseTable.cpp).
//
// Keys: a mirrored node has its checklist node's key ("K" and the row id); an
// addition node has its food's key, "-" and the addition's key. The base key
// (up to the first "-") is the checklist node a summary node belongs to.
// An answer stop is a ticked node that has no children or has an addition
// child.
//
// The control TIVENSummaryCtl shows Tree() and hands the user's acts to
// UserClickedNode, UserChangedCheck and PopupCaption. Signals are meant for
// direct connections; NodeClick is always followed by AfterNodeClick.
#pragma once

#include "interview/dietaryhistory/InterviewTree.h"

#include <QObject>
#include <functional>
#include <QPointer>
#include <QString>
#include <optional>

class DBClass;
class DocumentClass;
class MealChecklist;

class AnswerSummary : public QObject {
    Q_OBJECT
public:
    explicit AnswerSummary(QObject *parent = nullptr);

    InterviewTree &Tree() { return tree_; }
    const InterviewTree &Tree() const { return tree_; }

    // The checklist this summary mirrors; setting it binds to its NodeCheck and
    // NodeClick (and drops the binding to the one before).
    MealChecklist *TIVENChecklist() const { return checklist_.data(); }
    void setTIVENChecklist(MealChecklist *checklist);
    // The session of the checklist's document; null without one.
    DBClass *DB() const;

    // ---- Answers and captions
    // The caption becomes the record's QuantifiedName; AfterUpdate follows.
    void UpdateNodeCaption(InterviewNode *node);
    // The same; the quantity text is not kept.
    void setqty(InterviewNode *node, const QString &quantity);
    // Adds or re-ticks the addition node (key: selected node's key, "-", the
    // addition key; caption "with " and the name) under the selected node. No
    // event, and the checklist is not told. Nothing without a selected node.
    void SetNodeAddition(const QString &additionKey, const QString &name, bool enabled);
    static bool IsAdditionNode(const InterviewNode *node);
    // The node's record.
    static CheckListNode *cln(const InterviewNode *node);
    static QString BaseKey(const InterviewNode *node);
    static bool IsAnswerStop(const InterviewNode *node);

    // ---- The cursor
    // Selects the next (previous) answer stop after the selected node, ticks its
    // base key's checklist node to the node's tick, then NodeClick and
    // AfterNodeClick. No stop, or no selected node: nothing at all.
    void GotoNext();
    void GotoPrevious();

    // ---- What the user does in the tree (handed over by the control)
    void UserClickedNode(InterviewNode *node);
    void UserChangedCheck(InterviewNode *node, bool checked);
    // The text of the right-click menu's one item, or none without a selected node.
    std::optional<QString> PopupCaption() const;

    // ---- The stored answers (ResponseTable.cpp)
    // Creates DocTIVENResponsesD when it is missing, empties the tree and
    // rebuilds it from the rows of the checklist's document and meal: every node
    // ticked, expanded, with an empty record, and its checklist node ticked.
    void LoadData();
    // Replaces the rows of the document and meal by the tree, in one
    // transaction; a failure leaves the old rows.
    void Save();

    // ---- Hand-over of answers: the questions pass each answer here; nothing is
    // stored, but the answer is announced for whoever takes it over.
    void setFoodFreq(const QString &nodeKey, const QString &frequency);
    void setFoodQuantity(const QString &nodeKey, const QString &quantity);
    // Never to be read: a read is a fatal report.
    QString FoodFreq(const QString &nodeKey) const;
    QString FoodQuantity(const QString &nodeKey) const;

    void Init() {}

    // Connects a question to this summary's clicks, directly, each handed to it
    // inside the question control's own entry point ("mSummaryCL_NodeClick").
    QMetaObject::Connection FollowNodeClicks(QObject *question, const QString &controlName,
                                             std::function<void(InterviewNode *)> clicked);

signals:
    void NodeCheck(InterviewNode *node);
    void NodeClick(InterviewNode *node);
    void AfterNodeClick(InterviewNode *node);
    void AfterUpdate(InterviewNode *node);
    void FoodFreqHandedOver(const QString &nodeKey, const QString &frequency);
    void FoodQuantityHandedOver(const QString &nodeKey, const QString &quantity);

private:
    void mirrorChecklistNode(InterviewNode *checklistNode);
    void followChecklistClick(InterviewNode *checklistNode);
    void moveTo(InterviewNode *node);
    void tellChecklist(const InterviewNode *node);
    void addStoredNode(const QString &key, const QString &parentKey, const QString &caption);
    DocumentClass *document() const;

    InterviewTree tree_;
    QPointer<MealChecklist> checklist_;
    QMetaObject::Connection checkConnection_;
    QMetaObject::Connection clickConnection_;
};
