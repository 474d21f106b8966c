// The main window's Query view: the data sources to search on the left under
// "Search In", the name box over the food search list with one nutrient's values
// in the middle, and the selected food's analysis on the right, between two
// resizers. The view's ticks are kept per database under "Query\DSList", its
// pane widths and local-documents choice per user in section "Query".
#pragma once

#include "ui/controls/UserControl.h"

#include <QVector>
#include <cstdint>
#include <memory>

class BooleanSettings;
class CxTitle;
class DBCC;
class DBClass;
class DataSourceChoice;
class DatasourceSelListBox2;
class FoodList2;
class FoodListScope;
class HResizer;
class QCheckBox;
class QMenu;
class QPushButton;
class RDIS;
class SelectorTicks;
class Summaries2;
class TextBox2;

class QueryCtrl : public UserControl {
    Q_OBJECT

public:
    explicit QueryCtrl(QWidget *parent = nullptr);
    ~QueryCtrl() override;

    // Binds the view to the open database, restores its ticks and its
    // local-documents choice and searches again with the typed name. A control
    // without an open database empties the selector and the list.
    void Init(DBCC *db, std::shared_ptr<::RDIS> rdis, QObject *goals);
    int32_t Nutrient() const;
    void SetNutrient(int32_t id);
    void DisableUI() override;

    DBClass *ActiveDB() const { return activeDB_; }
    bool IsOptionsPaneShown() const { return optionsShown_; }
    DataSourceChoice *Choice() const { return choice_.get(); }
    DatasourceSelListBox2 *DataSources() const { return dataSources_; }
    FoodList2 *FoodsLB() const { return foodsLB_; }
    TextBox2 *NameBox() const { return nameBox_; }
    QPushButton *OptionsCmd() const { return optionsCmd_; }
    QPushButton *NutrientBtn() const { return nutrientBtn_; }
    CxTitle *TLFrame() const { return tlFrame_; }
    QWidget *BLFrame() const { return blFrame_; }
    QCheckBox *CheckLocalData() const { return checkLocalData_; }
    QPushButton *SelectCmd() const { return selectCmd_; }
    CxTitle *AnalysisLabel() const { return analysisLabel_; }
    Summaries2 *Analysis() const { return analysis_; }
    HResizer *HResizerL() const { return hResizerL_; }
    HResizer *RightResizer() const { return hResizer_; }
    QWidget *REctL() const { return rectL_; }
    QWidget *FoodFrame() const { return rect_; }
    QMenu *NutrientsMenu() const { return nutrientsMenu_; }
    QMenu *SelectMenu() const { return selectMenu_; }
    // Builds the nutrient menu as a click on the nutrient button does, without
    // showing it; false (after the message) when there are no nutrients.
    bool BuildNutrientsMenu();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChildren();
    void connectChildren();
    void arrangePanes();
    void showSelectedFood();
    void showNutrientCaption(int32_t id);
    void setNutrient(int32_t id);
    void nutrientButtonClick();
    void otherNutrient();
    void moveInList(int step);

    DatasourceSelListBox2 *dataSources_ = nullptr;
    FoodList2 *foodsLB_ = nullptr;
    TextBox2 *nameBox_ = nullptr;
    QPushButton *optionsCmd_ = nullptr;
    QPushButton *nutrientBtn_ = nullptr;
    CxTitle *tlFrame_ = nullptr;
    QWidget *blFrame_ = nullptr;
    QCheckBox *checkLocalData_ = nullptr;
    QPushButton *selectCmd_ = nullptr;
    CxTitle *analysisLabel_ = nullptr;
    Summaries2 *analysis_ = nullptr;
    HResizer *hResizerL_ = nullptr;
    HResizer *hResizer_ = nullptr;
    QWidget *rectL_ = nullptr;
    QWidget *rect_ = nullptr;
    QMenu *nutrientsMenu_ = nullptr;
    QMenu *selectMenu_ = nullptr;

    DBClass *activeDB_ = nullptr;
    bool optionsShown_ = true;
    std::unique_ptr<SelectorTicks> ticks_;
    std::unique_ptr<FoodListScope> scope_;
    std::unique_ptr<BooleanSettings> tickStore_;
    std::unique_ptr<BooleanSettings> localStore_;
    std::unique_ptr<DataSourceChoice> choice_;
};
