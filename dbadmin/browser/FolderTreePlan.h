// The folder tree worked out without a window: which nodes a reload shows and in
// what order, which node stays selected across a reload, and whether a drag over a
// node or a drop on it may move documents there.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class OLEDragDropObject;

namespace FolderTree {

// Node pictures; a node showing Folder is a standard folder.
enum Image : int { Folder = 1, OpenFolder = 2, DeletedItems = 3, Templates = 5 };

const QString &RootKey();  // "ROOT"
const QString &RootText(); // "All Folders"

// "X" and the id: the key of folder 17 is "X17".
QString FolderKey(int32_t folderId);
// -1 for "ROOT" and the empty key, else the number after the first character;
// none when that is not a whole signed 32-bit number.
std::optional<int32_t> FolderIdFromKey(const QString &key);

// One row of the folders query.
struct FolderRow {
    int32_t id = 0;
    QString name; // a Null name reads as ""
    int folderType = 0;
};

// The query of a reload: every folder, by type and name. Which of them show is
// the plan's choice, since the special folders are known by their ids.
QString FoldersQuery();

// Whether the path names a template file: its extension is "CXT" in any case.
bool IsTemplateFile(const QString &databasePath);

struct NodePlan {
    QString key;
    QString text;
    int image = Folder;
    int selectedImage = OpenFolder;
    QString parentKey; // RootKey() for a standard folder under the root, else ""
};

struct TreePlan {
    QList<NodePlan> nodes; // in the order they stand in the tree, the root first
};

struct PlanOptions {
    bool showAllFolders = false;
    bool showHiddenFolders = false;
    bool showStandard = true;
    bool showDeletedItems = true;
    bool showTemplates = true;
    // The special folders as the database's settings record names them; they
    // are shown as what they are whatever folder type their rows carry.
    int32_t deletedItemsFolderId = -1;
    int32_t templatesFolderId = -1;
    QString databasePath;
};

// The tree a reload builds from the query's rows: the kinds the flags let
// through, by kind, then in the rows' order. Standard folders go under the root,
// or at the top level without it; the special folders each go straight after the
// root, or at the end without it. Folders named "_..." are left out unless hidden
// folders are shown or the database is a template file; a folder without a name
// shows as "Folder" and its key. Rows of any other folder type are left out.
TreePlan PlanTree(const QList<FolderRow> &rows, const PlanOptions &options);

// What a reload remembers of the selection: the selected key and the key of its
// next sibling, else its previous one.
struct KeptSelection {
    QString key;
    QString neighbour;
};
KeptSelection KeepSelection(const QString &selectedKey, const QString &nextSiblingKey,
                            const QString &previousSiblingKey);

// The key to select after a reload, given the keys of the nodes in tree order:
// the kept key, else its neighbour, else the only node. Without a kept key, the
// first node (the second when the first has no key). "" selects nothing.
QString KeyToSelect(const KeptSelection &kept, const QStringList &nodeKeys);

// Drop effects, as the drag source reads them.
enum DropEffect : int { DropNone = 0, DropCopy = 1, DropMove = 2 };

// While dragging: the effect offered over a node (no node: nodeKey none). The
// payload is not read; the root and the templates folder take nothing.
int DragOverEffect(const std::optional<QString> &nodeKey, bool offersFormat, int32_t templatesFolderId);

// On the drop: whether the payload may be moved into the node's folder at all.
// No node, no format, an invalid payload, another database's payload, the root or
// a keyless node: no.
bool DropIsForUs(const std::optional<QString> &nodeKey, bool offersFormat, const OLEDragDropObject &payload,
                 const QString &databasePath);

// A dropped id as a document id; none for anything but a whole signed 32-bit
// number (a food key "5:123" is no document).
std::optional<int32_t> DocumentIdFromText(const QString &text);

} // namespace FolderTree
