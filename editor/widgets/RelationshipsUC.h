// The relationships panel: two views of the document open in an editor in one
// place, the ingredient cross list and the where-used tree, with a toolbar
// along the bottom that chooses between them. It follows the editor's analysis
// changes and asks the editor to open a document the user picks in the tree.
#pragma once

#include "ui/controls/UserControl.h"

#include <QPointer>
#include <cstdint>
#include <memory>

class CiboluxCC1;
class DBCC;
class DocWhereUsedCtl;
class QAction;
class QFrame;
class QToolBar;
class ToolBarImageLists;
class XListCtl;

class RelationshipsUC : public UserControl {
    Q_OBJECT

public:
    explicit RelationshipsUC(QWidget *parent = nullptr);
    ~RelationshipsUC() override;

    // Follows that editor (null: none): the cross list gets it, and the tree
    // its document's database control and its document, shown in front; with
    // none the tree is left without a database control and so empty.
    void SetDoc(CiboluxCC1 *doc);
    CiboluxCC1 *Doc() const { return mDoc; }
    // Kept for hosts that bind every pane to a database; the views take theirs
    // from the editor.
    void SetDB(DBCC *control) { (void)control; }
    // The nutrient the cross list shows.
    void SetNutId(int32_t nutrientId);

    QToolBar *Toolbar() const { return toolbar_; }
    // The toolbar's button of that key (any case); null for none.
    QAction *ToolbarButton(const QString &key) const;
    DocWhereUsedCtl *WhereUsed() const { return whereUsed_; }
    ::XListCtl *XListCtl() const { return xList_; }
    QFrame *Rect() const { return rect_; }
    // Made at the first showing, with the toolbar's pictures.
    ToolBarImageLists *ToolbarImages() const { return toolbarImages_.get(); }

protected:
    void Layout() override;
    void showEvent(QShowEvent *event) override;

private:
    void LayoutViews();
    void mDoc_AnalysisChanged();
    void WhereUsed_OpenDocument(int32_t docid);
    void Toolbar_ButtonClick(const QString &key);

    QToolBar *toolbar_ = nullptr;
    DocWhereUsedCtl *whereUsed_ = nullptr;
    ::XListCtl *xList_ = nullptr;
    QFrame *rect_ = nullptr;
    QPointer<CiboluxCC1> mDoc;
    QMetaObject::Connection docLink_;
    std::unique_ptr<ToolBarImageLists> toolbarImages_;
};
