// Loading the food-description tree: the names' query, one path of term nodes
// a name, the cap on the tree's size and the follow-up rework of the host.
#include "curation/fddtree/FDDTree.h"

#include "common/TextConversions.h"
#include "data/access/JetSql.h"
#include "data/access/JetText.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

namespace {

// A term after the first is "dk": such a name stands for an unknown food.
bool fddTreeIsDontKnowName(const QString &name)
{
    static const JetText::LikePattern inner(u"*,dk,*");
    static const JetText::LikePattern last(u"*,dk");
    return inner.Matches(name) || last.Matches(name);
}

} // namespace

FDDTree::FDDTree(const FDDTreeHostRules &rules) : rules_(rules) {}

QString FDDTree::NamesStatement(int32_t templatesFolderId, int32_t deletedItemsFolderId, const QString &baseKeyword)
{
    QString sql = QStringLiteral("SELECT d.ID AS ID,d.Name AS name");
    sql += QStringLiteral(" FROM Documents d, Folders f");
    sql += QStringLiteral(" WHERE d.FolderId<>") + QString::number(templatesFolderId);
    sql += QStringLiteral(" AND d.FolderId<>") + QString::number(deletedItemsFolderId);
    sql += QStringLiteral(" AND d.FolderId=f.ID");
    sql += QStringLiteral(" AND NOT f.Name LIKE '_*'");
    if (!baseKeyword.isEmpty())
        sql += QStringLiteral(" AND (d.Name LIKE ") + JetSql::Quote(JetText::LiteralPattern(baseKeyword) + QStringLiteral(",*")) +
               QStringLiteral(" OR d.Name=") + JetSql::Quote(baseKeyword) + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY d.Name;");
    return sql;
}

void FDDTree::Reset()
{
    nodes_.Clear();
    nodeCounter_ = 0;
    root_ = addNode(FDDTreeNodes::None, QStringLiteral("root"));
    nodes_.SetExpanded(root_, true);
}

void FDDTree::populatetreeview(DBClass &session, const QString &baseKeyword)
{
    Reset();
    const auto names = session.OpenRecordset(
        NamesStatement(session.TemplatesFolderID(), session.DeletedItemsFolderID(), baseKeyword));
    // Tested before each name: the last one may take the tree past the cap by
    // the number of its new terms.
    while (!names->EOF_() && nodeCounter_ < MaximumNodes) {
        const QString name = GlobalX::NullToText(names->FValue(QStringLiteral("Name")));
        if (!fddTreeIsDontKnowName(name))
            AddNamePath(name);
        names->MoveNext();
    }
    names->CloseRS();
    BubbleLeaves();
    if (rules_.mergeAfterLoad)
        MergeNodes();
}

FDDTree::Id FDDTree::addNode(Id parent, const QString &text)
{
    const Id node = nodes_.Add(parent, QStringLiteral("k") + QString::number(nodeCounter_), text);
    ++nodeCounter_;
    return node;
}

void FDDTree::AddNamePath(const QString &name)
{
    Id current = root_;
    for (const QString &term : name.split(QLatin1Char(','))) {
        const Id child = FindChildByText(current, term);
        if (child != FDDTreeNodes::None) {
            current = child;
            continue;
        }
        const bool levelOne = current == root_;
        const Id added = addNode(current, term);
        nodes_.SetExpanded(added, levelOne == rules_.expandLevel1);
        current = added;
    }
}

FDDTree::Id FDDTree::FindChildByText(Id parent, const QString &text) const
{
    for (const Id child : nodes_.Children(parent))
        if (JetText::Equal(nodes_.Text(child), text))
            return child;
    return FDDTreeNodes::None;
}
