// The food search list: the control that finds a food while the user types. A
// host sets Filter; a timer turns a burst of keystrokes into one ranked search
// (foods/FoodSearch.h) over the food-name cache or the list's own data sources,
// the hits are shown one row a food in the grid "Foods", and events tell the
// host when the list changed and when the user chose a row. It is also an
// analysis source: the analysis pane asks it, by member name, the values of the
// food in its current row.
//
// One control, written one side a file:
//   FoodList2.cpp          children, properties, the filter and its timers, the
//                          search pass, binding, the members hosts read, events,
//                          clicks and the options menu, the relaxing searches;
//   FoodList2Display.cpp   the hit grid: columns by mode, the row writers, value
//                          cells and their timer, status line, layout, hover,
//                          header sort and drag start;
//   FoodList2Scope.cpp     status masks, own data sources, the excluded document,
//                          new-document rows and the chosen food's values;
//   FoodList2Analysis.cpp  the selected composition and the column geometry;
//   FoodList2Options.cpp   the stored options, run-time switches, DisableUI and
//                          the developer-mode font check.
//   FoodList2Flush.cpp     running a search still waiting on the filter timer.
//   KeywordPromptSide.cpp  the probing prompt shown above the rows.
//   FoodList2Dormant.cpp   routines kept complete that nothing in the program
//                          calls: the two-tier search, the value-column fillers
//                          and the brand question.
#pragma once

#include "common/ControlLookups.h"
#include "common/Variant.h"
#include "ui/controls/UserControl.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class Composition;
class DBCC;
class GridModel;
class GridView;
class IList;
class NutList;
class OmImageList;
class QMimeData;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class FoodListKeywordSide;

class FoodList2 : public UserControl {
    Q_OBJECT
public:
    explicit FoodList2(QWidget *parent = nullptr);
    ~FoodList2() override;

    // Row kinds of the grid (TType): hits and new-document rows are 1; the
    // keyword rows of the other half hold -1 (a choice) and -2 (a confirmation).
    static constexpr int32_t HitRowKind = 1;

    // ---- Members hosts reach by name (FoodList2.cpp)
    QString Nutrient() const;
    void setNutrient(const QString &id);
    // Sorts the hits on the column; see the list's rule for the order.
    void Sort(int32_t col, bool descending);
    QString Quantity() const { return quantity_; }
    void setQuantity(const QString &text);
    int32_t TType() const;
    QString foodid() const;
    // Refuses every assignment (error 393).
    void setXXfoodid(const QString &key);
    int32_t ListCount() const;
    int32_t ListIndex() const;
    void setListIndex(int32_t index);
    bool IsTreeView() const { return isTreeView_; }
    void setIsTreeView(bool on);
    QString ListItem() const;
    // Not supported: a caller error.
    void AddItem(const QString &item);
    QString FoodName() const;
    Variant value() const;
    QString Filter() const { return filter_; }
    void setFilter(const QString &text);
    QString FindFilter(const QString &text);
    void setSmartFilter(const QString &text);
    int32_t Mode() const { return mode_; }
    void setMode(int32_t mode);
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name);
    void SetDatabaseControl(DBCC *control);
    bool Dirty2() const { return false; }
    bool Dirty() const { return false; }
    void Clear();
    // Repaints; the list is not searched again.
    void Update(QObject *documentControl = nullptr, bool first = false, bool second = false);
    bool IsFilterComplete() const { return searchComplete_; }
    // The interruptible flag: set by the filter timer and by FindFilter, never cleared.
    bool CanInterruptSearch() const { return canInterruptSearch_; }

    // The children, for hosts that place or test them.
    GridView *Foods() const { return foods_; }
    QLabel *Prompt() const { return prompt_; }
    QLineEdit *Info() const { return info_; }
    QPushButton *OptionsCmd() const { return optionsCmd_; }
    QMenu *OptionsMenu() const { return optionsMenu_; }
    QTimer *FilterTimer() const { return filterTimer_; }
    QTimer *NutrientTimer() const { return nutrientTimer_; }
    QTimer *RowChangeTimer() const { return rowChangeTimer_; }
    QWidget *BottomFrame() const { return bottomFrame_; }
    // The row icons, indexed from 1 by the icon number the name lists hold.
    const OmImageList &ImageList() const { return *imageList_; }
    // How a drag of the current food runs once its data is made: a QDrag by
    // default; tests put a recorder in its place (null restores the QDrag).
    using DragRunner = std::function<void(QMimeData *data, Qt::DropActions actions)>;
    static void SetDragRunner(DragRunner runner);

    // ---- Search scope, new-document rows and the chosen food's values (FoodList2Scope.cpp)
    int32_t SearchIncludeStatusSettings() const { return includeStatus_; }
    void setSearchIncludeStatusSettings(int32_t bits);
    int32_t SearchExcludeStatusSettings() const { return excludeStatus_; }
    void setSearchExcludeStatusSettings(int32_t bits);
    void ResetDataSources();
    void AddDataSource(int32_t dataSourceId);
    // The own data sources, slot 0 unused.
    const QVector<int32_t> &OwnDataSources() const { return ownDataSources_; }
    int32_t ExcludeDocID() const { return excludeDocId_; }
    void setExcludeDocID(int32_t docId);
    bool isShowWizards() const { return showWizards_; }
    void setisShowWizards(bool on);
    bool DocumentsExist() const { return false; }
    bool isShadow() const { return shadow_; }
    void setisShadow(bool on);
    void SetNutrientFilter(const QVector<int32_t> &nutrientIds, const QVector<float> &minimums,
                           const QVector<float> &maximums);
    void ClearNutrientFilter();
    bool IsNutrientFilterOn() const { return nutrientFilterOn_; }
    Q_INVOKABLE bool IsWizardSelected() const;
    // The new document's id as text, or "" (cancelled, or no new-document row).
    QString OpenWizard();
    Q_INVOKABLE double NutrientValue(int32_t NutId, const QString &perunit);
    Q_INVOKABLE bool IsLiquid();
    Q_INVOKABLE bool IsServes();
    Q_INVOKABLE std::shared_ptr<::IList> IList();
    Q_INVOKABLE int32_t Style() const { return 0; }

    // ---- The selected composition and the column geometry (FoodList2Analysis.cpp)
    Q_INVOKABLE int32_t NutrientDerivation(int32_t NutId);
    Q_INVOKABLE std::shared_ptr<NutList> NutLabelDefs() const { return nullptr; }
    Q_INVOKABLE bool IsRecalculating() const { return false; }
    int32_t NameColWidth() const;
    int32_t NutrientColLeft() const;
    int32_t NutrientColRight() const;

    // ---- Options and run-time switches (FoodList2Options.cpp)
    QString RegKey() const;
    void setRegKey(const QString &key) { regKey_ = key; }
    bool IsShowKeyWords() const;
    void setIsShowKeyWords(bool on);
    bool IsAutoSelectFirst() const;
    void setIsAutoSelectFirst(bool on);
    bool IsSingleClickSelect() const;
    void setIsSingleClickSelect(bool on);
    bool IsShowOptionsButton() const;
    void setIsShowOptionsButton(bool on) { showOptionsButton_ = on; }
    bool IsShowAll() const { return showAll_; }
    void setIsShowAll(bool on) { showAll_ = on; }
    bool IsShowBorder() const { return showBorder_; }
    void setIsShowBorder(bool on);
    bool IsInterviewMode() const { return interviewMode_; }
    void setIsInterviewMode(bool on) { interviewMode_ = on; }
    bool HasSelectedRow() const { return hasSelectedRow_; }
    void Reset();
    // The keywords of the last grouping, and the word index of the cache's names.
    QStringList &xxKeyWords();
    // Whether the last search left a keyword list (xxKeyWords makes one when read).
    bool HasKeyWords() const { return keyWords_ != nullptr; }
    QStringList &words();
    QString BaseQName() const { return baseQName_; }
    QString HeaderPrompt() const { return headerPrompt_; }
    void setHeaderPrompt(const QString &text);
    bool isSetAsAbove() const { return setAsAbove_; }
    void setisSetAsAbove(bool on) { setAsAbove_ = on; }
    bool isSetAsBelow() const { return setAsBelow_; }
    void setisSetAsBelow(bool on) { setAsBelow_ = on; }
    QString StatusMessage() const { return statusMessage_; }
    void DisableUI() override;

    // ---- The probing prompt (KeywordPromptSide.cpp)
    // The text in the prompt label, navy for a question, and the control laid
    // out again so that the label's height follows the text.
    void ShowPrompt(const QString &text, bool isQuestion);

    // ---- Routines nothing in the program calls (FoodList2Dormant.cpp)
    // The older two-tier search over the arrays, written into the grid.
    void TwoTierSearch(const Publics::FoodNameArrays &arrays, const QString &searchText, bool &cancelled);
    // The value cells of a row whose column 4 is still empty, whatever the Mode.
    void FillRowValues(int32_t row);
    // Every row, stepping the shared progress bar, or the rows on screen.
    void FillValueColumns(bool withProgress);
    void ClearValueColumns();
    // The probing question in its brand form, shown in the prompt label.
    void UpdateBrandProbePrompt();

    // ---- A search still waiting on the filter timer, run at once (FoodList2Flush.cpp)
    // For hosts that read the chosen food right after setting the filter: the
    // search runs whole, without giving way to input.
    void FlushPendingSearch();

signals:
    // The list's events, in the order hosts count them from 1. QlistClick,
    // Scroll and AfterScroll are never raised.
    void QlistClick();
    void ListChanged();
    void ColResize();
    void Click();
    void DblClick();
    void Change();
    void MouseUp();
    void Scroll();
    void AfterScroll();
    void SmartFilterComplete(QString &filter);

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The live and the uncalled two-tier search write rows through it.
    class SearchHost;
    class RelaxHost;
    friend class SearchHost;
    friend class RelaxHost;
    // The keyword side writes its rows, groups and messages as the ranked pass does.
    friend class KeywordSide;

    // ---- FoodList2.cpp
    void buildChildren();
    // The host's font: into the control, its children, the grid and the grid's cells.
    void AmbientChanged(const QString &propertyName) override;
    void FilterTimer_Timer();
    void RowChangeTimer_Timer();
    bool RunSearch();
    bool SearchNameCache();
    bool SearchOwnSources();
    // The ranked pass over a name list, rows written into the grid.
    bool RankedSearch(const Publics::FoodNameArrays &arrays);
    DBCC *BindDatabaseControl();
    // The bound database control, found by DataSource when none is bound.
    DBCC *DatabaseControl();
    void RestartFilterTimer(int32_t milliseconds, bool discardOwnLists);
    bool HasOwnDataSources() const { return ownDataSources_.size() > 1; }
    void Foods_RowColChange();
    void Foods_Click(int32_t row);
    void Foods_DblClick(int32_t row);
    // A new-document row chosen: the wizard opened; false when the user cancelled.
    bool chooseWizardRow();
    void OptionsCmd_Click();
    // The current row of the grid, and whether it is a hit row.
    int32_t currentRow() const;
    bool isHitRowCurrent() const;
    // The names the list searches: its own lists or the shared cache.
    const Publics::FoodNameArrays &searchedArrays() const;

    // ---- FoodList2Display.cpp
    void setUpColumns();
    // The grid's hit rows read their cells from these arrays (the cache or the own lists).
    void useRowSource(const Publics::FoodNameArrays &arrays);
    // The row writer: the entry at the position of the searched arrays.
    void WriteHitRow(int32_t row, int32_t position);
    // First-row selection after a row was written.
    void selectFirstRowIfDue(bool requireCurrentRow);
    void FillNutrientCells(int32_t row);
    void NutrientTimer_Timer();
    void UpdateStatusLine();
    void Resize();
    void AddGroupRow(const QString &text, bool choice, bool heading);
    void AddCategoryRows();
    void SortByHeader(int32_t col);
    void Foods_MouseMove(int button, int shift, double x, double y);
    // Fills the drag data with the current food; nothing without a database control.
    void Foods_OLEStartDrag(QMimeData *data, int &allowedEffects);
    // A right-button drag over the current row: the data made and the drag run.
    void startRowDrag();
    // Twips of the control and pixels of the screen.
    int twipsToPixels(double twips) const;
    double pixelsToTwips(int pixels) const;
    void SetGridRedraw(bool on);
    // The current row is the list's one highlighted row, however it became
    // current (a click, the host's ListIndex, a new search).
    void showCurrentRowSelected();

    // ---- FoodList2Scope.cpp
    // The new-document rows after a complete pass, one a recipe or food template.
    void AppendNewDocumentRows();
    void WriteNewDocumentRow(int32_t row, int32_t templateId);
    // Loads the own name lists for the own data sources when they are empty.
    void loadOwnNameLists();

    // ---- FoodList2Analysis.cpp
    void LoadSelectedComposition();
    void forgetSelectedComposition() { selectedComposition_.reset(); }

    // ---- FoodList2Options.cpp
    void CheckGridFonts();
    bool readOption(const QString &name, bool defaultValue) const;
    void writeOption(const QString &name, bool value);
    // The keyword side of the list (groups, listing, prompts): the second half.
    FoodListKeywordSide &keywordSide();

    // Children.
    GridView *foods_ = nullptr;
    QLabel *prompt_ = nullptr;
    QWidget *bottomFrame_ = nullptr;
    QLineEdit *info_ = nullptr;
    QPushButton *optionsCmd_ = nullptr;
    QMenu *optionsMenu_ = nullptr;
    QAction *showKeyWordsToggle_ = nullptr;
    QAction *autoSelectFirstToggle_ = nullptr;
    QAction *singleClickSelectToggle_ = nullptr;
    QWidget *rect_ = nullptr;
    QLineEdit *notifyMsg_ = nullptr;
    QTimer *filterTimer_ = nullptr;
    QTimer *nutrientTimer_ = nullptr;
    QTimer *rowChangeTimer_ = nullptr;
    QTimer *floodingTimer_ = nullptr;
    QTimer *scrollTimer_ = nullptr;

    // State of 21.101.
    QString filter_;
    int32_t mode_ = 0;
    int32_t nutrientId_ = -1;
    QString quantity_;
    QString designFoodId_;
    QString dataSource_;
    DBCC *database_ = nullptr;
    bool searchComplete_ = false;
    bool canInterruptSearch_ = false;
    bool selectFirst_ = false;
    bool hasSelectedRow_ = false;
    QString selectedKey_;
    std::shared_ptr<Composition> selectedComposition_;
    // Monotonic milliseconds of the last cache check; -1 never.
    qint64 lastCacheCheck_ = -1;
    int16_t lastSortOrder_ = -99;
    int32_t headerSortCol_ = 0;
    int16_t headerSortOrder_ = 0;
    int32_t hoverRow_ = 0;
    int32_t hoverCol_ = 0;
    bool isTreeView_ = false;
    // A search the host waits for: it does not give way to pending input.
    bool searchWhole_ = false;
    std::unique_ptr<OmImageList> imageList_;

    // State of the scope.
    int32_t includeStatus_ = 0;
    int32_t excludeStatus_ = 0;
    QVector<int32_t> ownDataSources_{0};
    Publics::FoodNameArrays ownNames_;
    int32_t excludeDocId_ = -1;
    bool showWizards_ = false;
    bool shadow_ = false;
    bool nutrientFilterOn_ = false;
    QVector<int32_t> nutrientFilterIds_{0};
    QVector<float> nutrientFilterMinimums_{0};
    QVector<float> nutrientFilterMaximums_{0};

    // State of the options.
    QString regKey_;
    bool showBorder_ = true;
    bool showAll_ = false;
    bool showOptionsButton_ = false;
    bool interviewMode_ = false;
    bool setAsAbove_ = false;
    bool setAsBelow_ = false;
    QString headerPrompt_;
    QString baseQName_;
    QString statusMessage_;
    std::unique_ptr<QStringList> keyWords_;
    std::unique_ptr<QStringList> words_;
};
