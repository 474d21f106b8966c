// The four rework operations of the food-description tree. Each scan walks the
// nodes in the order of adding; bubble leaves, merge nodes and the fold start
// their scan again after every change and end when a whole scan changes
// nothing. Texts are compared, and matched against patterns, letter case ignored.
#include "curation/fddtree/FDDTree.h"

#include "common/TextConversions.h"
#include "data/access/JetText.h"

#include <QStringList>

namespace {

// "other" and "dk" leaves say nothing a group should list.
bool fddReworkIsOtherOrDontKnow(const QString &text)
{
    return JetText::Equal(text, u"other") || JetText::Equal(text, u"dk");
}

// Inner braces go as well as the outer pair, which flattens nested groups: "{a|{b|c}}" becomes
// "a|b|c".
QString fddReworkWithoutBraces(QString text)
{
    text.remove(QLatin1Char('{'));
    text.remove(QLatin1Char('}'));
    return text;
}

// Each brace as a "|", so that every alternative stands between two bars.
QString fddReworkBracesAsBars(QString text)
{
    text.replace(QLatin1Char('{'), QLatin1Char('|'));
    text.replace(QLatin1Char('}'), QLatin1Char('|'));
    return text;
}

} // namespace

bool FDDTree::belowLevelOne(Id node) const
{
    const Id parent = nodes_.Parent(node);
    return parent != FDDTreeNodes::None && parent != root_;
}

// Answers true at the second child that counts. Under PlainLeafAmongSubtrees only children with
// children count, so the caller must already have found the plain leaf; two plain leaves without
// subtrees beside them stay ungrouped.
bool FDDTree::bubbleTriggered(Id parent) const
{
    int32_t count = 0;
    for (const Id child : nodes_.Children(parent)) {
        const bool counts = rules_.bubbleTrigger == FDDTreeHostRules::BubbleTrigger::PlainLeaves
                                ? nodes_.IsPlainLeaf(child)
                                : nodes_.ChildCount(child) > 0;
        if (counts && ++count > 1)
            return true;
    }
    return false;
}

void FDDTree::BubbleLeaves()
{
    // Each grouping removes at least the plain leaf that set it off and adds a group, which is not
    // a plain leaf, so the scans come to an end.
    scanUntilUnchanged([this](Id node) {
        if (!nodes_.IsPlainLeaf(node))
            return false;
        const Id parent = nodes_.Parent(node);
        // The root's own leaves are never grouped.
        if (parent == FDDTreeNodes::None || parent == root_ || !bubbleTriggered(parent))
            return false;
        GroupLeaves(parent);
        return true;
    });
}

void FDDTree::GroupLeaves(Id parent)
{
    QStringList joined;
    QStringList childless;
    for (const Id child : nodes_.Children(parent)) {
        if (nodes_.ChildCount(child) > 0)
            continue;
        // Every childless child is removed, whether or not its text is joined. With AllChildless,
        // "raw", "other" and "{a|b}" become "{raw|{a|b}}"; "other" and "dk" alone leave "{}".
        childless << nodes_.Key(child);
        const bool joins = rules_.groupJoin == FDDTreeHostRules::GroupJoin::AllChildless || nodes_.IsPlainLeaf(child);
        if (joins && !fddReworkIsOtherOrDontKnow(nodes_.Text(child)))
            joined << nodes_.Text(child);
    }
    // Removing changes the child list, so the keys were gathered first and the removal waits until
    // the loop over Children is done.
    for (const QString &key : childless)
        nodes_.Remove(key);
    const Id group = addNode(parent, QLatin1Char('{') + joined.join(QLatin1Char('|')) + QLatin1Char('}'));
    nodes_.SetExpanded(group, true);
}

bool FDDTree::IsSubsetGroup(const QString &a, const QString &b)
{
    const QString alternatives = fddReworkWithoutBraces(a);
    // A group without alternatives, "{}", counts as a subset of any other.
    if (alternatives.isEmpty())
        return true;
    // The bars make whole alternatives match, in any order: "{raw|dried}" is held by
    // "|dried|raw|smoked|", while "*|raw|*" does not match "|raw ham|".
    const QString within = fddReworkBracesAsBars(b);
    // Each alternative is part of a pattern: its wildcard characters act as such.
    for (const QString &alternative : alternatives.split(QLatin1Char('|')))
        if (!JetText::Like(within, QStringLiteral("*|") + alternative + QStringLiteral("|*")))
            return false;
    return true;
}

void FDDTree::FixSubsets()
{
    // One pass is made, without a restart. Only texts change here, so the scan and the loop over
    // the siblings stay valid.
    for (Id node = nodes_.Next(FDDTreeNodes::None); node != FDDTreeNodes::None; node = nodes_.Next(node)) {
        if (!nodes_.IsGroup(node))
            continue;
        const Id parent = nodes_.Parent(node);
        if (parent == FDDTreeNodes::None || !belowLevelOne(parent))
            continue;
        QString text = nodes_.Text(node);
        // The parent is among these siblings; when the node is its only child, the texts are equal
        // and it is passed over.
        for (const Id sibling : nodes_.Children(nodes_.Parent(parent))) {
            if (nodes_.ChildCount(sibling) != 1)
                continue;
            const Id only = nodes_.FirstChild(sibling);
            const QString other = nodes_.Text(only);
            if (JetText::Equal(other, text))
                continue;
            if (IsSubsetGroup(text, other)) {
                nodes_.SetText(node, other);
                // Later siblings are compared with the widened text: "{raw}" can grow to
                // "{raw|dried}" at one sibling and to "{raw|dried|smoked}" at the next.
                text = other;
            } else if (IsSubsetGroup(other, text)) {
                nodes_.SetText(only, text);
            }
        }
    }
}

void FDDTree::FixSingleNodes()
{
    static const JetText::LikePattern severalAlternatives(u"*|*");
    static const JetText::LikePattern innerNot(u"* not *");
    static const JetText::LikePattern leadingNot(u"not *");
    for (Id node = nodes_.Next(FDDTreeNodes::None); node != FDDTreeNodes::None; node = nodes_.Next(node)) {
        if (!nodes_.IsGroup(node) || severalAlternatives.Matches(nodes_.Text(node)))
            continue;
        QString single = fddReworkWithoutBraces(nodes_.Text(node));
        // "fried not battered" is the negation of "fried battered".
        if (innerNot.Matches(single))
            single = QStringLiteral("not ") + GlobalX::ReplaceAll(single, QStringLiteral(" not "), QStringLiteral(" "));
        // The positive form comes first either way: "fried" and "not fried" both give "fried|not
        // fried", the latter by dropping the four characters of "not ". The new text holds a bar,
        // so another run leaves the group alone.
        if (leadingNot.Matches(single))
            single = single.mid(4) + QLatin1Char('|') + single;
        else
            single = single + QStringLiteral("|not ") + single;
        // Each changed group becomes the visible node, so VisibleNode gives the last one changed
        // after the run. Bold ends off, whatever it was before.
        nodes_.EnsureVisible(node);
        nodes_.SetBold(node, true);
        nodes_.SetText(node, QLatin1Char('{') + single + QLatin1Char('}'));
        nodes_.SetBold(node, false);
    }
}

// With "raw" and "dried" as siblings that each hold just "{peeled|whole}", one node "{raw|dried}"
// remains above a single "{peeled|whole}". The merged node is now a group itself, so a later scan
// can merge the level above by it.
void FDDTree::MergeNodes()
{
    scanUntilUnchanged([this](Id node) {
        if (!nodes_.IsGroup(node))
            return false;
        const Id parent = nodes_.Parent(node);
        if (parent == FDDTreeNodes::None || !belowLevelOne(parent))
            return false;
        const QString group = nodes_.Text(node);
        QStringList joined;
        // This is a copy, because Remove below shortens the list being walked.
        const std::vector<Id> siblings = nodes_.Children(nodes_.Parent(parent));
        for (const Id sibling : siblings) {
            if (nodes_.ChildCount(sibling) != 1 || !JetText::Equal(nodes_.Text(nodes_.FirstChild(sibling)), group))
                continue;
            joined << nodes_.Text(sibling);
            if (sibling != parent)
                nodes_.Remove(nodes_.Key(sibling));
        }
        QString texts = joined.join(QLatin1Char('|'));
        // When the parent is the sole match, joined is its own text and nothing has changed;
        // reporting a change would restart the scan for ever. The test comes before the braces are
        // altered, so an already merged "{raw|dried}" equals itself and stops.
        if (texts.isEmpty() || JetText::Equal(texts, nodes_.Text(parent)))
            return false;
        // "raw" and "{a|b}" merge to "{raw|a|b}" here, or to "{raw|{a|b}}" when inner braces are
        // kept.
        if (!rules_.keepInnerBraces)
            texts = fddReworkWithoutBraces(texts);
        nodes_.SetText(parent, QLatin1Char('{') + texts + QLatin1Char('}'));
        return true;
    });
    // The fold runs once merging has settled, and merging is not tried again on what it leaves.
    FoldFryingFats();
}

void FDDTree::FoldFryingFats()
{
    static const JetText::LikePattern butter(u"*|BUTTER|*");
    // An alternative has to end in a space and "oil": "olive oil" matches, "oil" alone does not.
    static const JetText::LikePattern oil(u"*|* OIL|*");
    scanUntilUnchanged([this](Id node) {
        if (!nodes_.IsGroup(node) || nodes_.ChildCount(node) > 0)
            return false;
        const QString alternatives = fddReworkBracesAsBars(nodes_.Text(node));
        // One matching alternative is enough for the whole group to go, so "{lard|butter}" folds
        // too.
        if (!butter.Matches(alternatives) && !oil.Matches(alternatives))
            return false;
        Id fried = FindAncestorByText(node, QStringLiteral("fried"));
        // An ancestor renamed by an earlier fold is found here, so further fat groups below it
        // fold as well. A plain "fried" is preferred even when a "fried*" is nearer.
        if (fried == FDDTreeNodes::None)
            fried = FindAncestorByText(node, QStringLiteral("fried*"));
        if (fried == FDDTreeNodes::None)
            return false;
        nodes_.SetText(fried, QStringLiteral("fried*"));
        nodes_.Remove(nodes_.Key(node));
        return true;
    });
}

// The step must return true only when it changed something, or the loop never ends. Starting over
// lets earlier nodes be tried again in the changed tree.
void FDDTree::scanUntilUnchanged(const std::function<bool(Id node)> &step)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (Id node = nodes_.Next(FDDTreeNodes::None); node != FDDTreeNodes::None; node = nodes_.Next(node)) {
            if (step(node)) {
                changed = true;
                break;
            }
        }
    }
}

FDDTree::Id FDDTree::FindAncestorByText(Id node, const QString &text) const
{
    // The node itself is not tested, but the root is. The texts are compared as they stand, so the
    // star in "fried*" is an ordinary character here.
    for (Id up = nodes_.Parent(node); up != FDDTreeNodes::None; up = nodes_.Parent(up))
        if (JetText::Equal(nodes_.Text(up), text))
            return up;
    return FDDTreeNodes::None;
}
