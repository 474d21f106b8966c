// Checklists built by code the way the loader builds them from a template's
// rows, the events a checklist or a summary announces written down in order,
// and the nodes of a tree named by their texts.
#pragma once

#include "tests/common/PrintQString.h"

#include "interview/dietaryhistory/AnswerSummary.h"
#include "interview/dietaryhistory/MealChecklist.h"

#include <QStringList>
#include <vector>

namespace DietHistoryTest {

// A row of id, name and parent id (0 for a top-level node).
struct NodeRow {
    int32_t id;
    const char *name;
    int32_t parent = 0;
    int32_t additions = 0;
};

inline std::vector<ChecklistRow> ChecklistRows(const std::vector<NodeRow> &nodes)
{
    std::vector<ChecklistRow> rows;
    for (const NodeRow &n : nodes) {
        ChecklistRow row;
        row.name = QString::fromUtf8(n.name);
        row.level = n.parent ? 1 : 0;
        row.nodeId = n.id;
        if (n.parent)
            row.parentNodeId = n.parent;
        row.additionsId = n.additions;
        rows.push_back(row);
    }
    return rows;
}

// Bread K1 with White K2 and Wholemeal K3, Milk K4.
inline std::vector<NodeRow> BreadAndMilk()
{
    return {{1, "Bread"}, {2, "White", 1}, {3, "Wholemeal", 1}, {4, "Milk", 0, 7}};
}

// Every node's texts as "a > b" paths with a trailing "*" when ticked, in the
// order shown (depth first, children in order).
inline QStringList Shape(const InterviewTree &tree)
{
    QStringList out;
    std::function<void(const InterviewNode *, const QString &)> walk = [&](const InterviewNode *n,
                                                                          const QString &prefix) {
        const QString path = prefix.isEmpty() ? n->Text() : prefix + QStringLiteral(" > ") + n->Text();
        out << path + (n->Checked() ? QStringLiteral("*") : QString());
        for (const InterviewNode *c : n->Children())
            walk(c, path);
    };
    for (const InterviewNode *top : tree.TopLevel())
        walk(top, QString());
    return out;
}

// The checklist's announcements, one text each.
class ChecklistEvents {
public:
    explicit ChecklistEvents(MealChecklist &checklist)
    {
        QObject::connect(&checklist, &MealChecklist::InsertNode, &checklist,
                         [this](const QString &a, const QString &b) {
                             seen << QStringLiteral("Insert(%1|%2)").arg(a, b);
                         });
        QObject::connect(&checklist, &MealChecklist::DeleteNode, &checklist,
                         [this](const QString &a) { seen << QStringLiteral("Delete(%1)").arg(a); });
        QObject::connect(&checklist, &MealChecklist::ReplaceNode, &checklist,
                         [this](const QString &a, const QString &b) {
                             seen << QStringLiteral("Replace(%1|%2)").arg(a, b);
                         });
        QObject::connect(&checklist, &MealChecklist::NodeCheck, &checklist,
                         [this](InterviewNode *n) { seen << QStringLiteral("Check(%1)").arg(n->Key()); });
        QObject::connect(&checklist, &MealChecklist::NodeClick, &checklist,
                         [this](InterviewNode *n) { seen << QStringLiteral("Click(%1)").arg(n->Key()); });
    }
    QStringList Take()
    {
        QStringList out = seen;
        seen.clear();
        return out;
    }
    QStringList seen;
};

// The summary's announcements, one text each.
class SummaryEvents {
public:
    explicit SummaryEvents(AnswerSummary &summary)
    {
        QObject::connect(&summary, &AnswerSummary::NodeCheck, &summary,
                         [this](InterviewNode *n) { seen << QStringLiteral("Check(%1)").arg(n->Key()); });
        QObject::connect(&summary, &AnswerSummary::NodeClick, &summary,
                         [this](InterviewNode *n) { seen << QStringLiteral("Click(%1)").arg(n->Key()); });
        QObject::connect(&summary, &AnswerSummary::AfterNodeClick, &summary,
                         [this](InterviewNode *n) { seen << QStringLiteral("After(%1)").arg(n->Key()); });
        QObject::connect(&summary, &AnswerSummary::AfterUpdate, &summary,
                         [this](InterviewNode *n) { seen << QStringLiteral("Update(%1)").arg(n->Key()); });
    }
    QStringList Take()
    {
        QStringList out = seen;
        seen.clear();
        return out;
    }
    QStringList seen;
};

// A checklist and a summary wired as a meal page wires them, over rows built by code.
struct WiredMeal {
    MealChecklist checklist;
    AnswerSummary summary;
    explicit WiredMeal(const std::vector<NodeRow> &nodes)
    {
        checklist.LoadRows(ChecklistRows(nodes));
        summary.setTIVENChecklist(&checklist);
    }
    InterviewNode *Listed(const char *key) { return checklist.getNode(QString::fromUtf8(key)); }
    InterviewNode *Summarised(const char *key) { return summary.Tree().FindNode(QString::fromUtf8(key)); }
    // The user ticks (or unticks) a checklist node.
    void Tick(const char *key, bool on = true) { checklist.UserChangedCheck(Listed(key), on); }
};

} // namespace DietHistoryTest
