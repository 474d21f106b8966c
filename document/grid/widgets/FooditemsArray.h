// The food-items grid control: a grid view over the core's model, the bottom
// pane with the info line and the recipe's serve and yield boxes, the pop-ups of
// the in-cell editor and the edit menu. It holds what the user sees and forwards
// what they do to FooditemsArrayCore, re-raising the core's events as its own;
// its in-cell editor is the core's editor over the control's own widgets. Hosts
// reach its members by name (Update, Dirty, NutrientValue, the edit protocol ...).
#pragma once

#include "document/grid/FooditemsArrayCore.h"
#include "document/widgets/SubRecipeGrid.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/NutList.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class AppEvents;
class FoodList2;
class FoodSearchListPort;
class GridViewCalendar;
class GridViewClipboard;
class GridViewEditBox;
class GridView;
class GridViewScreen;
class MeasuresListBox;
class PromptBarPort;
class PromptCtl;
class QAction;
class QCalendarWidget;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class TextWidthCtl;
class VerbatimDialogPort;

class FooditemsArray : public QWidget, public SubRecipeGrid {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource DESIGNABLE true)
    Q_PROPERTY(bool Dirty READ DirtyAfterCommit WRITE SetDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(bool IsModifyDesign READ IsModifyDesign WRITE setIsModifyDesign)
    Q_PROPERTY(bool ShowMenuBar READ ShowMenuBar WRITE setShowMenuBar)

public:
    // Builds the children, then loads as a container loading its form does, with
    // no stored DataSource.
    explicit FooditemsArray(QWidget *parent = nullptr);
    ~FooditemsArray() override;

    FooditemsArrayCore &Core() const;

    // ---- The design-time property and the container's load and save
    QString DataSource() const { return Core().DataSource(); }
    // Binds to the document control of that name among the container's controls
    // (none when there is no such control).
    void setDataSource(const QString &name);
    // The load: probe tables, column set-up, menus, look; dataSource is the stored
    // value ("" when none). It does not bind: the container's Update does.
    void ReadProperties(const QString &dataSource);
    // The stored properties: "DataSource" unless it is "".
    QVariantMap WriteProperties() const;

    // ---- Members hosts call by name
    Q_INVOKABLE void Update(DocumentControl *docControl, bool save = false, bool force = false);
    bool DirtyAfterCommit() { return Core().DirtyAfterCommit(); }
    void SetDirty(bool dirty) { Core().SetDirty(dirty); }
    bool Dirty2() const { return Core().Dirty2(); }
    Q_INVOKABLE double NutrientValue(int32_t NutId, const QString &perunit) const;
    Q_INVOKABLE int32_t NutrientDerivation(int32_t NutId) const;
    Q_INVOKABLE std::shared_ptr<::IList> IList() const;
    // The label nutrient list of the bound document (null without one).
    Q_INVOKABLE std::shared_ptr<NutList> NutLabelDefs() const;
    Q_INVOKABLE bool IsSelectedAnalysis() const;
    Q_INVOKABLE std::shared_ptr<Composition> NutrientsC() const;
    Q_INVOKABLE int Style() const;
    Q_INVOKABLE void setStyle(int style);
    Q_INVOKABLE bool IsLiquid() const;
    Q_INVOKABLE bool IsServes() const;
    Q_INVOKABLE bool IsRecalculating() const;
    Q_INVOKABLE void Refresh2(bool recalcAll, bool immediate);
    Q_INVOKABLE void CancelRefresh() override;
    Q_INVOKABLE void CancelSelection();
    Q_INVOKABLE bool IsModifyDesign() const;
    Q_INVOKABLE void setIsModifyDesign(bool value);
    Q_INVOKABLE void FindQty(int32_t NutId, float NutVal, int32_t &IngredRowNum, bool &success);
    Q_INVOKABLE void CreateMissingDocuments(QObject *form, bool &cancel);
    Q_INVOKABLE void ShowDietHistoryWizard();
    Q_INVOKABLE void FindFood(const QString &foodKey);
    // Disables the control, then every control on it (by its own DisableUI where
    // it has one).
    Q_INVOKABLE void DisableUI();
    Q_INVOKABLE QObject *Parent() const;

    // ---- The edit protocol: the document editor forwards its Edit commands and
    // their enabling tests by name to the pane that has the focus.
    Q_INVOKABLE void EditUndo();
    Q_INVOKABLE void EditRedo();
    Q_INVOKABLE void EditCut();
    Q_INVOKABLE void EditCopy();
    Q_INVOKABLE void EditPaste();
    Q_INVOKABLE void EditDelete();
    Q_INVOKABLE void EditDeleteRow();
    Q_INVOKABLE void EditInsert();
    // An empty row at that row, without an undo step.
    Q_INVOKABLE void Insert(int row);
    // Kept by name for its callers; it does nothing.
    Q_INVOKABLE void DleteRow(int row);
    Q_INVOKABLE QString UndoCaption() const;
    Q_INVOKABLE QString RedoCaption() const;
    Q_INVOKABLE bool CanUndo() const;
    Q_INVOKABLE bool CanRedo() const;
    Q_INVOKABLE bool CanCut() const;
    Q_INVOKABLE bool CanCopy() const;
    Q_INVOKABLE bool CanPaste() const;
    Q_INVOKABLE bool CanDelete() const;
    Q_INVOKABLE bool CanInsert() const;
    Q_INVOKABLE bool CanInsertRow() const;
    Q_INVOKABLE bool CanDeleteRow() const;
    bool ShowMenuBar() const;
    void setShowMenuBar(bool value);
    // The recall interview's whole-grid steps, which the editor forwards by name.
    Q_INVOKABLE void SortFoodsIntoTimeOrder();
    Q_INVOKABLE void RestartInterview();

    // ---- The sub-recipe pane's grid
    QWidget *GridWidget() override { return this; }
    void SetIsModifyDesign(bool value) override { setIsModifyDesign(value); }
    void SetStyle(int16_t value) override { setStyle(value); }

    // ---- The children, for the host and the tests
    GridView *Grid() const { return mGrid; }
    // The in-cell editor's text box.
    QLineEdit *EditBox() const { return mEditCtrl; }
    QMenu *EditMenu() const { return mEditMenu; }
    QMenu *ColumnsMenu() const { return mColumnsMenu; }
    // The interview's prompt bar.
    PromptCtl *PromptBar() const { return mPrompt; }
    // The menu item of that name ("SelectAllCmd", "ShowGridLines(1)" ...).
    QAction *MenuAction(const QString &name) const { return mActions.value(name); }

signals:
    // The container's events, in their order.
    void AnalysisChanged();
    void AnalysisChangedA();
    void BeforeRecalc(bool &Cancel);
    void RequestOpenDocument(const QString &DocPath, bool IsRequestNewWindow);
    void Change();
    void RequestSaveAndClose();
    void StatusMsgChanged(QString &message);
    void SelectedNutrientChanged(int32_t NutId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class ControlCore;
    // ---- Building (FooditemsArray.cpp)
    void buildChildren();
    void buildPane();
    void connectCore();
    void connectGrid();
    // ---- Layout and the container's ambient look (FooditemsArrayLayout.cpp)
    void runLayout();
    void applyLayout(const FoodItemsLayout &layout);
    void placeDesignPositions();
    void applyStandardLook();
    void applyAmbientFont();
    void applyAmbientBackColour();
    void showInfoLine();
    void syncBoxes();
    void focusBox(FoodItemsGridCore::ServeBox box, bool selectAll);
    QRect toPixels(const QRect &twips) const;
    QRect toTwips(const QRect &pixels) const;
    // ---- Keys, focus and the grid's mouse (FooditemsArrayEvents.cpp)
    void watchChildren(QObject *object);
    bool controlKey(QKeyEvent *event, QWidget *receiver);
    // The widget is the pane under the grid or one of its boxes and buttons.
    bool isInPane(const QWidget *widget) const;
    // The Edit commands are the grid's: the focus is not in the pane under it.
    bool isGridsEdit() const;
    void commitWhenFocusLeaves();
    void gridMouseUp(int button, int shift, double x, double y);
    void simulateDownKey();
    // ---- The in-cell editor's widgets and events (FooditemsArrayEditor.cpp)
    void installEditPorts();
    void removeEditPorts();
    void connectEditor();
    void connectAppEvents();
    // The edit box's keys, handed to the editor first; true when it used them.
    bool editBoxKey(QKeyEvent *event);
    void sendSyntheticTab();
    void postSyntheticDown();
    void drawCellMarks(QPainter *painter, int32_t row, int32_t col, int left, int top, int right, int bottom);
    // ---- The edit menu and the "Columns" menu (FooditemsArrayMenus.cpp)
    void buildMenus();
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut = {});
    void addSeparator(QMenu *menu, const QString &name);
    QMenu *addSubmenu(QMenu *menu, const QString &name, const QString &caption);
    void connectMenuCommands();
    // Copies the core's item states onto the actions just before a menu pops up.
    void mirrorMenuItems();
    void popMenu(QMenu *menu, double x, double y);

    std::unique_ptr<ControlCore> mCore;
    std::unique_ptr<GridViewScreen> mScreen;
    GridView *mGrid = nullptr;
    QLineEdit *mEditCtrl = nullptr;
    FoodList2 *mFoodList = nullptr;
    MeasuresListBox *mMeasures = nullptr;
    QCalendarWidget *mCalendar = nullptr;
    PromptCtl *mPrompt = nullptr;
    QFrame *mPane = nullptr;
    QPushButton *mServesButton = nullptr;
    QLineEdit *mServes = nullptr;
    QPushButton *mYieldButton = nullptr;
    QLineEdit *mYield = nullptr;
    QPushButton *mYieldWizard = nullptr;
    QLabel *mServesPerPackLabel = nullptr;
    QLineEdit *mServesPerPackBox = nullptr;
    QPushButton *mNutrientColToggle = nullptr;
    QPushButton *mQuickCodeCmd = nullptr;
    QLineEdit *mInfo = nullptr;
    QWidget *mPane1 = nullptr;
    TextWidthCtl *mTextWidth = nullptr;
    QPushButton *mDDButton = nullptr;
    QMenu *mEditMenu = nullptr;
    QMenu *mColumnsMenu = nullptr;
    QHash<QString, QAction *> mActions;
    QPointer<AppEvents> mAppEvents;
    std::shared_ptr<GridViewEditBox> mEditBoxPort;
    std::shared_ptr<GridViewCalendar> mCalendarPort;
    std::shared_ptr<FoodSearchListPort> mFoodListPort;
    std::shared_ptr<GridViewClipboard> mClipboardPort;
    std::shared_ptr<PromptBarPort> mPromptBarPort;
    std::shared_ptr<VerbatimDialogPort> mVerbatimPort;
    // A key the editor changed, sent on to the edit box as the key typed.
    bool mForwardingKey = false;
    bool mSendingTab = false;
    // The boxes are being filled from the core: their change is not typing.
    bool mSyncingBoxes = false;
    // The key the control-level handler saw last, and the child it went to.
    struct KeySeen {
        const QKeyEvent *event = nullptr;
        int key = 0;
        quint64 timestamp = 0;
        QPointer<QWidget> receiver;
    } mKeySeen;
};
