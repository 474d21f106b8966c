// The document editor's Overrides tab: the user's own nutrient values and notes
// on a tree of the database's nutrients, the presence-code pickers over it, the
// final moisture, and what the analysis is based on, for the whole document and
// per nutrient group. The values live in an OverrideSet; the food-items grid
// reads them through OverridesPane while it recalculates.
#pragma once

#include "document/gridcalc/GridHosts.h"
#include "overrides/OverrideSet.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class Composition;
class DBClass;
class DBCC;
class DocumentControl;
class GridView;
class ListBoxEx;
class Nutrients;
class OverridesBaseOnSetUC;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPainter;
class QPushButton;

// One presence-code picker floating over the grid: option labels that take no
// focus, so a click leaves the cursor and the focus in the grid.
class CodePicker : public QFrame {
    Q_OBJECT
public:
    CodePicker(const QString &name, QWidget *parent);
    // An option: its caption and the tag naming its code.
    QLabel *AddOption(const QString &caption, const QString &tag, bool shown = true);
    QList<QLabel *> Options() const { return options_; }
    // The option background: the matching one light grey, the hovered one darker.
    void Shade(const QString &cellText, int hoverIndex);

signals:
    void OptionClicked(int index);
    void OptionHovered(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QLabel *> options_;
};

class Overrides : public QWidget, public OverridesPane {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    explicit Overrides(QWidget *parent = nullptr);
    ~Overrides() override;

    // ---- What the food-items grid reads while it recalculates
    QString DataSource() const override { return dataSource_; }
    int16_t count() const override { return set_.count(); }
    double NutrientValue(int32_t NutId, float weight) const override;
    QString NutrientNote(int32_t NutId) const override;

    void setNutrientValue(int32_t NutId, float weight, float value);
    void setNutrientNote(int32_t NutId, const QString &note);

    // ---- Binding: the document control loads (save false) and stores (save true)
    void setDataSource(const QString &value);
    bool Dirty() const { return set_.Dirty(); }
    void setDirty(bool value) { set_.setDirty(value); }
    bool Dirty2() const { return set_.Dirty(); }
    Q_INVOKABLE void Update(DocumentControl *doc, bool save = false, bool force = false);
    Q_INVOKABLE void DisableUI();
    // The stress test's entries: keys typed into every row, or into row 1 only.
    Q_INVOKABLE void TestModify();
    Q_INVOKABLE void TestModifyQuick();
    // Rebuilds the tree from the held set and shows the per-group choices again.
    void Refresh2();
    // The analysis before the overrides (Default column) and the final one
    // (Result column, colours, the analysis traces read).
    void SetDefaultAnalysesA(std::shared_ptr<Composition> analysis);
    void SetDefaultAnalyses(std::shared_ptr<Composition> analysis);
    std::shared_ptr<Composition> CurrentAnalysis() const { return current_; }
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor &colour);
    QString moisture() const;

    // ---- Parts
    GridView *grid() const { return grid_; }
    QWidget *AdvancedPaneTop() const { return advancedPaneTop_; }
    QComboBox *CalcMethods() const { return calcMethods_; }
    QPushButton *BrowseFoodsCmd() const { return browseFoodsCmd_; }
    ListBoxEx *NutrientCategories() const { return categories_; }
    OverridesBaseOnSetUC *AdvancedPaneBottomB() const { return baseOnSet_; }
    QWidget *AdvancedPaneBottomA() const { return advancedPaneBottomA_; }
    QLineEdit *MoistureTB() const { return moistureTB_; }
    CodePicker *YesNoLFTip() const { return yesNoLFTip_; }
    CodePicker *YesNoTip() const { return yesNoTip_; }
    CodePicker *NoYesTip() const { return noYesTip_; }
    QPushButton *SetAllergensToNoCmd() const { return setAllergensToNoCmd_; }
    QMenu *DragDropMenu() const { return dragDropMenu_; }

    // ---- The pane's own operations, public for its host and tests
    DocumentControl *DocControl();
    ::DBClass *DocDBClass();
    std::shared_ptr<::Nutrients> DocNutrients();
    void BuildNutrientTree();
    void RecalcBoundGrids();
    // Lays the parts out in the pane.
    void Arrange();
    void PlacePickers();
    void HidePickers();
    bool IsCodeRow(int32_t row);
    bool HasUnknownAllergen();
    void ClearLaneMarks();
    void TraceDerivation(int32_t id, bool reset, bool towardSources);
    int16_t TraceDepth() const { return traceDepth_; }
    // What a drop on the "Base analysis on:" list would do with the data; the
    // right button asks through DragDropMenu first.
    bool AcceptsDrop(const QMimeData *data) const;
    void DropOnCalcMethods(const QMimeData *data, bool rightButton);
    // The mapped entry's text for a food key, "Invalid-" and the key when it names nothing.
    QString MappedEntryText(const QString &key);
    // The menu a right-button drop opens; tests replace it (null: DragDropMenu at the cursor).
    using MenuRunner = std::function<QAction *(QMenu &)>;
    static void SetMenuRunner(MenuRunner runner);
    static QAction *RunMenu(QMenu &menu);

signals:
    // The moisture box changed the document.
    void Changed();
    // The Result column shows the final analysis given (none: the columns only).
    void AnalysisShown();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildPickers();
    void applyStyle();
    void guarded(const QString &procedure, const std::function<void()> &body);
    // Grid handlers
    void beforeEdit(int32_t row, int32_t col, bool &cancel);
    void keyPressEdit(int32_t row, int32_t col, int &keyAscii);
    void keyDownEdit(int32_t row, int32_t col, int &keyCode, int shift);
    void afterEdit(int32_t row, int32_t col);
    void gridKeyDown(int &keyCode, int shift);
    void rowColChange();
    void afterCollapse(int32_t row, int16_t state);
    void afterUserResize();
    void drawCell(QPainter *painter, int32_t row, int32_t col, int left, int top, int right, int bottom);
    bool codeLetter(int keyCode, int shift);
    void storeCode(int32_t row, NutVal code);
    void optionClicked(CodePicker *picker, int index);
    void setAllergensToNo();
    void categoryClick();
    int32_t nutrientDataType(int32_t id);
    // Column widths and folds kept per database
    void restoreWidths();
    void restoreFolds();
    void fillValueColumn(int col, const std::shared_ptr<Composition> &analysis, bool colours);
    bool hasDefaultAnalysis();
    void showColumns();
    // Base analysis on
    void fillCalcMethods();
    void showCalcMethod(int16_t method, const QString &key);
    void calcMethodsClick();
    void browseFoods();
    QString pickFood(const QString &filter, const QString &caption);
    void applyMappedFood(const QString &key);
    void moistureChanged();

    OverrideSet set_;
    QString dataSource_;
    QPointer<DocumentControl> docControl_;
    bool loading_ = false;
    bool layingOut_ = false;
    bool gridHasFocus_ = false;
    bool showingMethod_ = false;
    std::shared_ptr<Composition> current_;
    QColor backColor_;
    int16_t traceDepth_ = 0;
    bool restoringFolds_ = false;
    // The right button was held at the last drag over the list.
    bool rightButton_ = false;

    GridView *grid_ = nullptr;
    QWidget *advancedPaneTop_ = nullptr;
    QLabel *baseAnalysisOnLabel_ = nullptr;
    QComboBox *calcMethods_ = nullptr;
    QPushButton *browseFoodsCmd_ = nullptr;
    ListBoxEx *categories_ = nullptr;
    OverridesBaseOnSetUC *baseOnSet_ = nullptr;
    QWidget *advancedPaneBottomA_ = nullptr;
    QLineEdit *moistureTB_ = nullptr;
    CodePicker *yesNoLFTip_ = nullptr;
    CodePicker *yesNoTip_ = nullptr;
    CodePicker *noYesTip_ = nullptr;
    QPushButton *setAllergensToNoCmd_ = nullptr;
    QMenu *dragDropMenu_ = nullptr;
};
