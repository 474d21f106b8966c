// The additions question without its window: what is usually eaten with a
// food, as a tree of possible additions with ticks; a tick or an untick is
// handed to the summary, which adds the addition under its selected food or
// re-ticks it there. Nothing fills the tree yet (LoadAdditions returns before
// reading anything), so count() stays 0 and the question pane keeps the
// question hidden; the tree's members are ready for a filled tree, whose nodes
// take the checklist's form (key "K" and an id, a record, a tick).
//
// The control TIVENAdditions shows Tree(), sets its caption from Question()
// and lays out on QuestionChanged, and hands the user's ticks to UserChangedCheck.
#pragma once

#include "interview/dietaryhistory/InterviewTree.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>

class AnswerSummary;
class MyDatabase;

class AdditionsQuestion : public QObject {
    Q_OBJECT
public:
    explicit AdditionsQuestion(QObject *parent = nullptr);

    InterviewTree &Tree() { return tree_; }
    const InterviewTree &Tree() const { return tree_; }
    QString Question() const { return question_; }

    AnswerSummary *SummaryChecklist() const { return summary_.data(); }
    void setSummaryChecklist(AnswerSummary *summary);
    // Kept and given back; setting it empties the tree.
    std::shared_ptr<MyDatabase> DB() const { return db_; }
    void setDB(const std::shared_ptr<MyDatabase> &db);

    int32_t AdditionID() const { return additionId_; }
    // Shows the additions of the id: the tree emptied and loaded again.
    void setAdditionID(int32_t id);
    int16_t count() const { return static_cast<int16_t>(tree_.Count()); }

    // Nothing adds a cut-off key, so every node is in pass 1.
    bool IsPass1(const InterviewNode *node) const { return InterviewTree::IsPass1(node, passOneCutoffs_); }
    // Gives the node of the key the tick (also the tick it has), selects it when
    // it is in pass 1 and raises NodeCheck; an unknown key does nothing.
    void SetNodeCheck(const QString &key, bool checked);
    // The user ticked or unticked an addition: handed to the summary.
    void UserChangedCheck(InterviewNode *node, bool checked);
    // The user clicked a node.
    void UserClickedNode(InterviewNode *node);

    // What the summary's NodeClick does (bound by setSummaryChecklist).
    void NodeClicked(InterviewNode *summaryNode);

signals:
    void NodeCheck(InterviewNode *node);
    void NodeClick(InterviewNode *node);
    void QuestionChanged();

private:
    void loadAdditions(int32_t id);

    InterviewTree tree_;
    QPointer<AnswerSummary> summary_;
    QMetaObject::Connection clickConnection_;
    std::shared_ptr<MyDatabase> db_;
    int32_t additionId_ = 0;
    QSet<QString> passOneCutoffs_;
    QString question_;
};
