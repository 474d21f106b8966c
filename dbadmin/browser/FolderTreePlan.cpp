// The folder tree's node plan, kept selection and drop decision, kept apart from
// the tree widget so that each rule can be tried on plain rows and keys.
#include "dbadmin/browser/FolderTreePlan.h"

#include "common/OLEDragDropObject.h"
#include "session/DatabaseControls.h"

#include <QFileInfo>
#include <limits>

namespace FolderTree {

const QString &RootKey()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QString key = QStringLiteral("ROOT");
    return key;
}

const QString &RootText()
{
    static const QString text = QStringLiteral("All Folders");
    return text;
}

QString FolderKey(int32_t folderId)
{
    return QLatin1Char('X') + QString::number(folderId);
}

// The first character is dropped without a look at it, so "D17" gives 17 just as "X17" does. Since
// -1 counts as a value, a caller that needs a real folder has to rule out the root and the empty
// key itself.
std::optional<int32_t> FolderIdFromKey(const QString &key)
{
    if (key.isEmpty() || key == RootKey())
        return -1;
    return DocumentIdFromText(key.mid(1));
}

QString FoldersQuery()
{
    // PlanTree keeps the order of the rows within a kind, so the order by name in the tree comes
    // from this query.
    return QStringLiteral("SELECT Name,ID,FolderType  FROM Folders  ORDER BY FolderType,Name;");
}

bool IsTemplateFile(const QString &databasePath)
{
    // Only the last dot counts: "a.cxt" is a template file, "a.cxt.bak" is not, and a path without
    // a dot never is.
    const int dot = databasePath.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && databasePath.mid(dot + 1).compare(QLatin1String("CXT"), Qt::CaseInsensitive) == 0;
}

TreePlan PlanTree(const QList<FolderRow> &rows, const PlanOptions &options)
{
    // The kind each row shows as: the settings record's special folders first,
    // so that a file whose rows carry the two special types the other way round
    // still lists its templates as templates.
    auto kindOf = [&](const FolderRow &row) {
        // The ids are compared before the row's own type is used, and the deleted-items id wins if
        // both options name the same folder.
        if (row.id == options.deletedItemsFolderId)
            return 1;
        if (row.id == options.templatesFolderId)
            return 2;
        return row.folderType;
    };
    QList<FolderRow> ordered;
    // One pass for each kind puts standard folders first, then deleted items, then templates. A
    // row has one kind, so it is added at most once, and a type outside 0 to 2 is never added.
    for (int kind = 0; kind <= 2; ++kind) {
        const bool shown = kind == 0 ? options.showStandard : kind == 1 ? options.showDeletedItems : options.showTemplates;
        if (!shown)
            continue;
        for (const FolderRow &row : rows) {
            if (kindOf(row) == kind)
                ordered.append(row);
        }
    }

    TreePlan plan;
    // Standard folders keep the rows' order under the root; each special folder
    // goes straight after the root, so with the root the later kind stands first.
    QList<NodePlan> standard;
    QList<NodePlan> special;
    const bool templateFile = IsTemplateFile(options.databasePath);
    for (const FolderRow &row : ordered) {
        NodePlan node;
        node.key = FolderKey(row.id);
        // A nameless folder 17 shows as "FolderX17".
        node.text = row.name.isEmpty() ? QStringLiteral("Folder") + node.key : row.name;
        if (kindOf(row) == 0) {
            // Only standard folders can be hidden by their name; a special folder whose name
            // starts with "_" still shows.
            if (!options.showHiddenFolders && row.name.startsWith(QLatin1Char('_')) && !templateFile)
                continue;
            node.parentKey = options.showAllFolders ? RootKey() : QString();
            standard.append(node);
            continue;
        }
        // Both pictures are the same, so a special folder looks no different when selected.
        node.image = node.selectedImage = kindOf(row) == 1 ? DeletedItems : Templates;
        // Deleted items come first in `ordered`, so prepending puts templates above them when
        // there is a root; without one they keep the order deleted items, templates.
        if (options.showAllFolders)
            special.prepend(node);
        else
            special.append(node);
    }
    // The root has to stand first because the standard nodes that follow name it as their parent.
    if (options.showAllFolders)
        plan.nodes.append(NodePlan{RootKey(), RootText(), Folder, OpenFolder, QString()});
    plan.nodes.append(standard);
    plan.nodes.append(special);
    return plan;
}

KeptSelection KeepSelection(const QString &selectedKey, const QString &nextSiblingKey,
                            const QString &previousSiblingKey)
{
    // Leaves both keys empty even if siblings were given, which makes KeyToSelect start from the
    // first node.
    if (selectedKey.isEmpty())
        return {};
    return {selectedKey, !nextSiblingKey.isEmpty() ? nextSiblingKey : previousSiblingKey};
}

QString KeyToSelect(const KeptSelection &kept, const QStringList &nodeKeys)
{
    if (!kept.key.isEmpty()) {
        if (nodeKeys.contains(kept.key))
            return kept.key;
        if (!kept.neighbour.isEmpty() && nodeKeys.contains(kept.neighbour))
            return kept.neighbour;
        // With both remembered nodes gone, a tree of several nodes gets no selection at all; the
        // first node is the default only when nothing was selected before.
        return nodeKeys.size() == 1 ? nodeKeys.front() : QString();
    }
    if (nodeKeys.isEmpty())
        return {};
    if (nodeKeys.front().isEmpty() && nodeKeys.size() > 1)
        return nodeKeys.at(1);
    return nodeKeys.front();
}

int DragOverEffect(const std::optional<QString> &nodeKey, bool offersFormat, int32_t templatesFolderId)
{
    // The missing node is tested first, since the later tests read through nodeKey.
    if (!nodeKey || !offersFormat || nodeKey->isEmpty() || *nodeKey == RootKey())
        return DropNone;
    const std::optional<int32_t> folderId = FolderIdFromKey(*nodeKey);
    return folderId && *folderId != templatesFolderId ? DropMove : DropNone;
}

bool DropIsForUs(const std::optional<QString> &nodeKey, bool offersFormat, const OLEDragDropObject &payload,
                 const QString &databasePath)
{
    // The payload's validity is settled before its database path is read below.
    if (!nodeKey || !offersFormat || !payload.IsValid())
        return false;
    // Document ids count only within their own database; the same number elsewhere would name
    // another document.
    if (!DatabaseControls::SameDatabase(payload.dbpath(), databasePath))
        return false;
    // has_value alone would admit the root and the empty key, for which FolderIdFromKey gives -1.
    return !nodeKey->isEmpty() && *nodeKey != RootKey() && FolderIdFromKey(*nodeKey).has_value();
}

std::optional<int32_t> DocumentIdFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The number parser would skip blanks around the digits, so " 17" is turned away here by
    // comparing it with its trimmed form.
    if (trimmed.isEmpty() || trimmed != text)
        return std::nullopt;
    bool ok = false;
    // Parsing in 64 bits lets the range test below see the true value: 2147483648 is refused and
    // not wrapped to a negative id. Negative numbers within the range pass.
    const qlonglong value = trimmed.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

} // namespace FolderTree
