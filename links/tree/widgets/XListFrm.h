// The "Food/Ingredient Tree" window: a small tool window beside the main window
// that holds one tree control over its client area, follows the editor it is
// given, keeps its place under "RelationshipsWindow" and tells its host when it
// unloads. The tree's context menu offers Copy, Save, Page Setup and Print.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class CiboluxCC1;
class QMenu;

namespace IngredientTree {
class XListCtl;
}

class XListFrm : public QWidget {
    Q_OBJECT

public:
    // Loads the window: its caption and fonts, then its stored place (without
    // one, its design size centred on the screen).
    explicit XListFrm(QWidget *owner = nullptr);
    ~XListFrm() override;

    // Follows that editor (null unbinds); the tree binds and rebuilds.
    void SetDoc(CiboluxCC1 *editor);
    CiboluxCC1 *Doc() const;
    // The tree's selected nutrient (the tree otherwise learns it from the editor).
    void SetNutId(int32_t nutrientId);
    Q_INVOKABLE void DisableUI();
    // The commands by name: "Copy", "Save", "PageSetup" and "Print".
    void RunCommand(const QString &name);

    IngredientTree::XListCtl *XListCtl() const { return tree_; }
    QMenu *ContextMenu() const { return menu_; }

signals:
    // Raised while the window unloads (its place already saved); a handler
    // that sets cancel keeps it open.
    void WindowUnloaded(bool &cancel);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void LayoutTree();
    void run(const QString &procedure, const std::function<void()> &body);

    IngredientTree::XListCtl *tree_ = nullptr;
    QMenu *menu_ = nullptr;
    QPointer<CiboluxCC1> mDoc;
    QMetaObject::Connection docLink_;
};
