// The older food search list: the same job as FoodList2 (a hit grid "Foods"
// under a type-ahead search, a status line, an options menu) on the same search
// engine with the older list's rules: a trimmed filter whose repetition cancels
// a waiting search, "/" words set aside, wildcards, group rows above the hits
// and a probe prompt in a strip above the grid. It has no interview mode.
#pragma once

#include "common/ControlLookups.h"
#include "common/Variant.h"
#include "foods/OlderListRules.h"
#include "ui/controls/UserControl.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Composition;
class DBCC;
class GridModel;
class GridView;
class IList;
class NutList;
class OmImageList;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QTimer;

class FoodList : public UserControl {
    Q_OBJECT
public:
    explicit FoodList(QWidget *parent = nullptr);
    ~FoodList() override;

    // ---- Members hosts reach by name
    QString Nutrient() const { return QString::number(nutrientId_); }
    void setNutrient(const QString &id);
    void Sort(int32_t col, bool descending);
    QString Quantity() const { return quantity_; }
    void setQuantity(const QString &text) { quantity_ = text; }
    QString foodid() const;
    // Refuses every assignment (error 393).
    void setfoodid(const QString &key);
    // The grid's rows, the header row included.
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
    // The search text: the trimmed text of the last assignment that took one.
    QString Filter() const { return searchText_; }
    void setFilter(const QString &text);
    void setIsSearchDataSources(bool) {}
    QString FindFilter(const QString &text);
    void setSmartFilter(const QString &text);
    int32_t Mode() const { return mode_; }
    void setMode(int32_t mode);
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name);
    void SetDatabaseControl(DBCC *control) { database_ = control; }
    bool Dirty2() const { return false; }
    bool Dirty() const { return false; }
    void Clear();
    void Update(QObject *documentControl = nullptr, bool first = false, bool second = false);
    bool IsFilterComplete() const { return searchComplete_; }

    // ---- Scope and the chosen food's values
    int32_t SearchIncludeStatusSettings() const { return includeStatus_; }
    void setSearchIncludeStatusSettings(int32_t bits);
    int32_t SearchExcludeStatusSettings() const { return excludeStatus_; }
    void setSearchExcludeStatusSettings(int32_t bits);
    void SetNutrientFilter(const QVector<int32_t> &, const QVector<float> &, const QVector<float> &) {}
    void ClearNutrientFilter() {}
    bool isShadow() const { return shadow_; }
    void setisShadow(bool on);
    int32_t ExcludeDocID() const { return excludeDocId_; }
    void setExcludeDocID(int32_t docId) { excludeDocId_ = docId; }
    void ResetDataSources();
    void AddDataSource(int32_t dataSourceId);
    bool DocumentsExist() const { return false; }
    bool isShowWizards() const { return showWizards_; }
    void setisShowWizards(bool on) { showWizards_ = on; }
    Q_INVOKABLE bool IsWizardSelected() const;
    QString OpenWizard();
    Q_INVOKABLE double NutrientValue(int32_t NutId, const QString &perunit);
    Q_INVOKABLE bool IsLiquid();
    Q_INVOKABLE bool IsServes();
    Q_INVOKABLE std::shared_ptr<::IList> IList();
    Q_INVOKABLE int32_t Style() const { return 0; }

    // ---- Value columns, options and keywords
    Q_INVOKABLE int32_t NutrientDerivation(int32_t NutId);
    Q_INVOKABLE std::shared_ptr<NutList> NutLabelDefs() const { return nullptr; }
    Q_INVOKABLE bool IsRecalculating() const { return false; }
    int32_t NutrientColLeft() const;
    int32_t NutrientColRight() const;
    int32_t NameColWidth() const;
    void Reset() { rowSelected_ = false; }
    QString RegKey() const;
    void setRegKey(const QString &key) { regKey_ = key; }
    bool IsShowKeyWords() const;
    void setIsShowKeyWords(bool on);
    bool IsAutoSelectFirst() const;
    void setIsAutoSelectFirst(bool on);
    bool IsSingleClickSelect() const;
    void setIsSingleClickSelect(bool on);
    bool IsShowOptionsButton() const { return showOptionsButton_; }
    void setIsShowOptionsButton(bool on);
    bool IsShowAll() const { return showAll_; }
    void setIsShowAll(bool on) { showAll_ = on; }
    bool IsShowBorder() const { return showBorder_; }
    void setIsShowBorder(bool on);
    QStringList xxKeyWords();
    QString BaseQName() const { return baseQName_; }
    QStringList words();
    void DisableUI() override;

    // The children, for hosts that place them and for tests.
    GridView *Foods() const { return foods_; }
    QWidget *TopFrame() const { return topFrame_; }
    QLabel *Label() const { return label_; }
    QWidget *Frame() const { return frame_; }
    QLineEdit *Info() const { return info_; }
    QPushButton *OptionsCmd() const { return optionsCmd_; }
    QMenu *OptionsMenu() const { return optionsMenu_; }
    QTimer *FilterTimer() const { return filterTimer_; }
    QTimer *NutrientTimer() const { return nutrientTimer_; }
    QTimer *RowChangeTimer() const { return rowChangeTimer_; }

    // Where the developer-mode reading of the probe prompt goes (the log by
    // default; tests put a recorder in its place, null restores the log).
    using SpeechRunner = std::function<void(const QString &caption)>;
    static void SetSpeechRunner(SpeechRunner runner);
    // How a drag of the current food runs once its data is made (a QDrag by
    // default; null restores it).
    using DragRunner = std::function<void(QMimeData *data, Qt::DropActions actions)>;
    static void SetDragRunner(DragRunner runner);

signals:
    // The same ten events as FoodList2, in the same order; QlistClick, Scroll
    // and AfterScroll are never raised.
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
    void Layout() override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class SearchHost;
    class RelaxHost;
    friend class SearchHost;
    friend class RelaxHost;

    void buildChildren();
    void takeSearchText(const QString &text);
    void FilterTimer_Timer();
    bool RunSearch();
    bool SearchNameCache();
    bool SearchOwnSources();
    bool SearchAndRank(const Publics::FoodNameArrays &arrays);
    DBCC *DatabaseControl();
    void RestartFilterTimer(int32_t milliseconds, bool discardOwnLists);
    void UpdateStatusLine();
    void UpdateProbePrompt();
    void Resize();
    void SortByHeader(int32_t col);
    void setUpColumns();
    void WriteHitRow(int32_t row, int32_t position);
    void WriteGroupRow(int32_t row, const QString &text);
    void selectFirstRowIfDue();
    void FillRowNutrientValues(int32_t row);
    void FillNutrientValues(bool allRows);
    void ClearNutrientValues();
    void NutrientTimer_Timer();
    void SetGridRedraw(bool on);
    void AppendNewDocumentRows();
    void CalcSelectedComposition();
    void Foods_RowColChange();
    void Foods_AfterSelChange(int32_t oldRowSel);
    void Foods_Click(int32_t mouseRow);
    void Foods_DblClick(int32_t mouseRow);
    void Foods_MouseMove(int button);
    void Foods_OLEStartDrag(QMimeData *data, int &allowedEffects);
    void OptionsCmd_Click();
    bool chooseWizardRow();
    int32_t currentRow() const;
    bool isHitRowCurrent() const;
    bool readOption(const QString &name) const;
    void writeOption(const QString &name, bool value);

    // Children.
    QWidget *topFrame_ = nullptr;
    QLabel *label_ = nullptr;
    GridView *foods_ = nullptr;
    QLineEdit *notifyMsg_ = nullptr;
    QWidget *frame_ = nullptr;
    QLineEdit *info_ = nullptr;
    QPushButton *optionsCmd_ = nullptr;
    QMenu *optionsMenu_ = nullptr;
    QAction *showKeyWordsToggle_ = nullptr;
    QAction *autoSelectFirstToggle_ = nullptr;
    QAction *singleClickSelectToggle_ = nullptr;
    QTimer *filterTimer_ = nullptr;
    QTimer *floodingTimer_ = nullptr;
    QTimer *scrollTimer_ = nullptr;
    QTimer *rowChangeTimer_ = nullptr;
    QTimer *nutrientTimer_ = nullptr;
    std::unique_ptr<OmImageList> imageList_;

    // The control's state.
    DBCC *database_ = nullptr;
    QString dataSource_;
    int32_t nutrientId_ = -1;
    QString quantity_;
    QString designFoodId_;
    QString assignedFilter_;
    QString searchText_;
    int32_t mode_ = 0;
    int32_t excludeDocId_ = -1;
    int16_t methodSortOrder_ = -99;
    int32_t headerSortCol_ = 0;
    int16_t headerSortOrder_ = 0;
    bool searchComplete_ = false;
    bool selectFirst_ = false;
    bool rowSelected_ = false;
    QString rememberedKey_;
    std::shared_ptr<Composition> selectedComposition_;
    int32_t includeStatus_ = 0;
    int32_t excludeStatus_ = 0;
    QVector<int32_t> ownDataSources_{0};
    Publics::FoodNameArrays ownNames_;
    bool showWizards_ = false;
    bool shadow_ = false;
    bool isTreeView_ = false;
    bool canInterruptSearch_ = false;
    // Monotonic milliseconds of the last food-name cache check; -1 never.
    qint64 lastCacheCheck_ = -1;

    // Options and keywords.
    QString regKey_;
    bool showOptionsButton_ = false;
    bool showAll_ = false;
    bool showBorder_ = false;
    std::optional<QStringList> keyWords_;
    QString baseQName_;
    std::optional<QStringList> words_;
};
