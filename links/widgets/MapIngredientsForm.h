// The modal "Map Ingredients/Foods To Foods" window: the items of the open
// database (links/IngredientMapping.h) one a row with their method letter and
// the food they map to, and an in-cell editor over the "Maps to Food" cell with
// the food search list below it, which searches for the item's own name by
// itself when the cell is opened empty. Every choice is stored at once.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class DBCC;
class DBClass;
class FoodList2;
class GridModel;
class GridView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class MapIngredientsForm : public QDialog {
    Q_OBJECT
public:
    // Columns of the grid "Ingredients".
    enum Column : int32_t { IdCol = 0, IngredientCol = 1, CalcCol = 2, MapsToFoodCol = 3 };

    explicit MapIngredientsForm(QWidget *owner = nullptr);
    ~MapIngredientsForm() override;

    // Binds the window to the database control and loads the items; the first
    // item becomes current, in "Maps to Food". Called once, before it is shown.
    void Init(DBCC *db);
    void DisableUI();

    // What the database control's MapIngredients does: the window shown modally
    // for the control's database, unloaded when it closes.
    static void ShowModal(DBCC &control, QWidget *owner = nullptr);
    // Called once the window is up, before the user acts (tests drive it from here).
    static void SetShownHook(std::function<void(MapIngredientsForm &)> hook);

    // The children, for tests and hosts that look at them.
    GridView *Ingredients() const { return Ingredients_; }
    GridModel &Grid() const;
    QLineEdit *EditBox() const { return EditBox_; }
    QLineEdit *Searchlabel() const { return Searchlabel_; }
    FoodList2 *Foods() const { return Foods_; }
    QLineEdit *FindBox() const { return FindBox_; }
    QLabel *Info() const { return Info_; }
    QCheckBox *ShowNotMappedIngredientsToggle() const { return ShowNotMappedIngredientsToggle_; }
    QCheckBox *ShowInUseIngredientsToggle() const { return ShowInUseIngredientsToggle_; }
    QPushButton *CloseCmd() const { return CloseCmd_; }
    QPushButton *RefreshCmd() const { return RefreshCmd_; }
    QTimer *StartEditTimer() const { return StartEditTimer_; }
    QWidget *BottomBar() const { return BottomBar_; }

    // The method a row's "Calc" letter stands for.
    int32_t GetRowCalcMethod(int32_t row) const;

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void guarded(const char *procedure, const std::function<void()> &body);

    void LoadItems();
    void StartEdit(const QString &startText);
    void PlaceEditor();
    void EndEdit();
    void AutoSearch();
    void ShowPosition();
    // The current item's row when there is one (row 1 or more).
    bool HasCurrentItem() const;
    // Stores the choice for the current row; false when its document has gone,
    // in which case the items are loaded again and nothing is stored.
    bool SetMapping(int32_t method, const QString &key, int32_t &stored);
    // Row "row" of the grid becomes current without closing the editor, the
    // edited row kept within the first eight rows in view.
    void MoveEditTo(int32_t row);
    void KeepWithinView();
    QString PlainFoodName(const QString &key) const;
    // The open database of the bound control; error 91 without one.
    DBClass &session() const;

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void Ingredients_KeyDown(int &keyCode, int shift);
    void Ingredients_KeyPress(int &keyAscii);
    void Ingredients_RowColChange();
    void Ingredients_LeaveCell();
    bool EditBox_KeyDown(int keyCode, Qt::KeyboardModifiers modifiers);
    void EditBox_Change();
    void Foods_Click();
    void FindBox_Change();

    GridView *Ingredients_ = nullptr;
    QWidget *BottomBar_ = nullptr;
    QPushButton *CloseCmd_ = nullptr;
    QPushButton *RefreshCmd_ = nullptr;
    QCheckBox *ShowNotMappedIngredientsToggle_ = nullptr;
    QCheckBox *ShowInUseIngredientsToggle_ = nullptr;
    QLabel *FindLabel_ = nullptr;
    QLineEdit *FindBox_ = nullptr;
    QLabel *Info_ = nullptr;
    QLineEdit *EditBox_ = nullptr;
    QLineEdit *Searchlabel_ = nullptr;
    FoodList2 *Foods_ = nullptr;
    QTimer *StartEditTimer_ = nullptr;

    DBCC *db_ = nullptr;
    bool suppress_ = false;
    int32_t previousRow_ = 0;
    bool unloaded_ = false;
    // The list announced that the last try of the automatic search found foods.
    bool smartTryFound_ = false;
};
