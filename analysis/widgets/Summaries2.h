// The analysis pane ("cx.Summaries2"): one of ten views of a nutrient analysis,
// laid out by a builder and filled by the table refresh in the unit of the
// selected unit tab, with percentage bars against the person's references and
// goals, an information panel for the row under the pointer and the nutrient
// profile's menus. Hosts bind it with Init and drive it with Refresh2,
// SetDefaultView and View; it reads its analysis source by member name.
// One side a file: the spine and refresh scheduling (Summaries2.cpp), the layout
// (Layout), the table refresh and values (Refresh), the view builders (Views),
// the drawn cells (Draw), the information panel (Info), the menus, navigation
// and profile (Menus), and the routines no command reaches (Dormant).
#pragma once

#include "analysis/AnalysisSource.h"
#include "common/Variant.h"
#include "nutrients/model/Nutrients.h"
#include "ui/controls/UserControl.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class DBClass;
class DocumentControl;
class GridModel;
class GridView;
class IList;
class QAction;
class QFontMetricsF;
class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class RDIS;
class TabStrip2;
namespace AnalysisCells {
struct CellInputs;
}

class Summaries2 : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int32_t View READ View WRITE setView)

public:
    // The views, by the index of their entry in the view menu.
    enum Views : int32_t {
        GeneralView = 0,
        ProfileView = 1,
        AllComponentsView = 2,
        EARAIULView = 3,
        SDTView = 4,
        RDIView = 5,
        GoalsView = 6,
        LabelView = 7,
        IngredientListView = 8,
        DailyIntakesView = 9,
    };
    static constexpr int32_t LastViewEntry = 9;

    explicit Summaries2(QWidget *parent = nullptr);
    ~Summaries2() override;

    // ---- Public members hosts call by name (Summaries2.cpp)
    // Binds the session, the analysis source, the reference values and the goals
    // object (each may be null) and reads the remembered view; builds nothing.
    Q_INVOKABLE void Init(::DBClass *session, QObject *source, std::shared_ptr<::RDIS> rdis, QObject *goals);
    // Asks for a refresh 20 ms after the last request; full rebuilds the rows first.
    Q_INVOKABLE void Refresh2(bool full);
    // The same at the next turn of the event loop, for a request that already
    // ends a burst (the grid's finished pass, which waited for the typing).
    void RefreshSoon(bool full);
    int32_t View() const { return view_; }
    // Stores the view, builds it and asks for a refresh that is not full.
    void setView(int32_t value);
    // The remembered view of this kind of analysis (session only); builds nothing.
    Q_INVOKABLE void SetDefaultView();
    // The current row's nutrient id as text; the number -2 on an ingredient row;
    // empty text without rows or a current row.
    Q_INVOKABLE Variant NutrientId() const;
    // The current ingredient row's name; empty on any other row.
    Q_INVOKABLE QString iname() const;
    // Not part of the pane's binding: an assertion report ("SU8899").
    Q_INVOKABLE void Update();
    Q_INVOKABLE void DisableUI() override;
    // Stress test: every unit tab, every view.
    Q_INVOKABLE void TestCycleTabs();

    // ---- The drawn cells (Summaries2Draw.cpp)
    // A value bar 4 pixels high above the cell's last pixel row, to the value's
    // magnitude of the width, red when warning.
    Variant DrawBar(QPainter &dc, int32_t row, int32_t col, int32_t left, int32_t top, int32_t right,
                    int32_t bottom, bool done, float value, bool warning);

    // ---- The children, named as the hosts and tests find them
    GridView *Analyses() const { return analyses_; }
    GridModel &Table() const;
    TabStrip2 *CXTabStrip() const { return tabStrip_; }
    QPushButton *AnalysesViewButton() const { return viewButton_; }
    QPushButton *PreviousViewButton() const { return previousButton_; }
    QPushButton *NextViewButton() const { return nextButton_; }
    QPushButton *DropDownBtn() const { return dropDownButton_; }
    QPushButton *NutrientBtn() const { return nutrientButton_; }
    QPushButton *NIPNutrientsBtn() const { return nipNutrientsButton_; }
    QPlainTextEdit *NoNRVsMessage() const { return noNRVsMessage_; }
    QLabel *Msg() const { return msg_; }
    QFrame *InfoPane() const { return infoPane_; }
    QLabel *Info() const { return info_; }
    QTimer *RefreshTimer() const { return refreshTimer_; }
    QTimer *ExtendedInfoTimer() const { return extendedInfoTimer_; }
    QTimer *ExtendedInfoShowTimer() const { return extendedInfoShowTimer_; }
    QMenu *ListMenu() const { return listMenu_; }
    QMenu *NutrientsMenu() const { return nutrientsMenu_; }
    QMenu *ProfilesMenu() const { return profilesMenu_; }
    // The view entries Profiles(0) to Profiles(9) and the category entries.
    QAction *Profiles(int32_t index) const;
    const QVector<QAction *> &Categories() const { return categories_; }

    // ---- What the pane holds, for the hosts' tests
    bool FullRefreshPending() const { return fullRefreshPending_; }
    int32_t ByNutrientId() const { return byNutrientId_; }
    bool IsIngredientView() const { return isIngredientView_; }
    int32_t BaseRowCount() const { return baseRowCount_; }
    // How many refreshes hosts have asked for, and whether the last asked for a
    // rebuild (the timer gathers them into fewer refreshes).
    int32_t RefreshRequests() const { return refreshRequests_; }
    bool LastRefreshFull() const { return lastRefreshFull_; }

signals:
    // The current row changed; hosts then read NutrientId and iname.
    void Change();

protected:
    // ---- Creation, loading and saving (Summaries2.cpp)
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    // ---- Layout and ambient changes (Summaries2Layout.cpp)
    void Layout() override;
    void AmbientChanged(const QString &propertyName) override;

private:
    friend class Summaries2TestAccess;

    // ---- The spine (Summaries2.cpp)
    void setUpSpine();
    void ScheduleRefresh(bool full);
    void scheduleRefreshIn(bool full, int milliseconds);
    void RefreshTimer_Timer();
    // The view dispatcher: step +1, -1 or 0; skipHidden steps over hidden entries.
    void ShowView(int16_t step, bool skipHidden);
    bool IsEnergyEnabled() const;
    bool IsFoodRecordStyle() const;
    NutrientsRef DBNutrients() const;
    int16_t ViewTopRow(int32_t view) const;
    void SetViewTopRow(int32_t view, int16_t row);
    void SetGridRedraw(bool on);
    bool IsGridRedraw() const;
    // "AnalysisA" for a food record's analysis, "AnalysisB" for any other.
    QString RememberedViewName() const;
    // The remembered view of this kind of analysis (a session must be bound).
    int32_t ReadRememberedView(int32_t defaultView) const;
    void SaveRememberedView();

    // ---- Layout (Summaries2Layout.cpp)
    void ArrangeControls();
    // The name column fitted to the names and to the value texts the rows show,
    // in the table's width the layout last gave, less the vertical scroll bar's
    // share when the rows need it. Run again when the values change.
    void FitNameColumn();
    // The ten columns, the last stretching to the table's edge.
    void ResetGrid();

    // ---- The table refresh and its values (Summaries2Refresh.cpp)
    void RefreshAnalyses();
    float AnalysisValue(int32_t nutId) const;
    int32_t AnalysisDerivation(int32_t nutId) const;
    QString UnitCode() const;
    bool HasUnitTab(const QString &key) const;
    void SelectUnitTab(const QString &key);
    void FillIngredientRows(int32_t &position, const std::shared_ptr<::IList> &list, int16_t depth, float factor,
                            bool treeForm);
    QWidget *FindParentControl(const QString &name) const;

    // ---- The view builders (Summaries2Views.cpp)
    void SetView(int32_t view);
    void SetupGeneralView();
    void SetupProfileView();
    void SetupAllComponentsView();
    void SetupEARAIULView();
    void SetupSDTView();
    void SetupRDIView();
    void SetupGoalsView();
    void SetupLabelView();
    void SetupIngredientListView();
    void SetupDailyIntakesView();
    // The message over the table, shown or hidden and brought to the front.
    void ShowNoNRVsMessage(const QString &text, bool visible);

    // ---- The drawn cells (Summaries2Draw.cpp)
    void setUpDrawing();
    void Analyses_DrawCell(QPainter &dc, int32_t row, int32_t col, int left, int top, int right, int bottom,
                           bool &done);
    void DrawAnalysisCell(QPainter &dc, int32_t row, int32_t col, int left, int top, int right, int bottom,
                          bool &done);
    // What the value cell of a row is drawn from, its texts measured by metrics;
    // nutrient keeps the ratio row's nutrient alive while the inputs are used.
    AnalysisCells::CellInputs ValueCellInputs(int32_t row, const QFontMetricsF &metrics, NutrientRef &nutrient) const;
    // The widest value text of the rows with the white box's margin, in twips.
    int32_t WidestValueText() const;

    // ---- The information panel (Summaries2Info.cpp)
    void setUpInfo();
    void Analyses_RowColChange();
    void Analyses_MouseMove(int button, int shift, double x, double y);
    void ExtendedInfoTimer_Timer();
    void ExtendedInfoShowTimer_Timer();
    void SetNutrientInfo(int16_t row);
    void HideInfoPane();

    // ---- Menus, navigation and the nutrient profile (Summaries2Menus.cpp)
    void setUpMenus();
    void NextViewButton_Click();
    void PreviousViewButton_Click();
    void AnalysesViewButton_MouseDown();
    void ShowProfilesMenu();
    void SetProfilesMenu();
    void SetListMenu();
    void Analyses_MouseDown(int button, int shift, double x, double y);
    void Analyses_KeyDown(int &keyCode, int shift);
    void Analyses_AfterScroll();
    void DropDownBtn_Click();
    void Profiles_Click(int32_t index);
    void Categories_Click(int32_t index);
    void NutrientBtn_Click();
    void ProfileNutrientMenuCmd_Click(int32_t index);
    void OtherNutrientMenuCmd_Click();
    void CXTabStrip_Click();
    void SetByNutrient(int32_t nutId);
    void ViewAddToSummaryCmd_Click();
    void ViewRemoveFromSummary_Click();
    void SelectSummaryCmd_Click();

    // ---- Routines no command of the system reaches (Summaries2Dormant.cpp)
public:
    void CopyToClipboardCommand_Click();
    void NIPNutrientsBtn_Click();
    void QuickFactsCmd_Click();
    void DefineProfileCmd_Click();
    void DeleteProfileCmd_Click();
    void DeleteRows_Click();
    void RenameprofileCmd_Click();
    void Profiles2_Click(int16_t index);
    void TabStrip_Click();
    void AnalysesUnitButton_Click();
    void SetupCategoryView();
    void SetupNRVView();
    void SetupFoldersView();
    void SetupMinMaxGoalsView();
    void SetupEmptyView(GridModel &table);
    void AddIngredientsHeadingRow(GridModel &table, int16_t row);
    void SetSectionHidden(int16_t row, bool hidden);
    void FitSectionsToView();
    void RequestRefresh();
    DocumentControl *FindDocumentControl(const QString &name) const;

private:
    // ---- Children
    GridView *analyses_ = nullptr;
    TabStrip2 *tabStrip_ = nullptr;
    QPushButton *viewButton_ = nullptr;
    QPushButton *previousButton_ = nullptr;
    QPushButton *nextButton_ = nullptr;
    QPushButton *dropDownButton_ = nullptr;
    QPushButton *nutrientButton_ = nullptr;
    QPushButton *nipNutrientsButton_ = nullptr;
    QPlainTextEdit *noNRVsMessage_ = nullptr;
    QLabel *msg_ = nullptr;
    QFrame *infoPane_ = nullptr;
    QLabel *info_ = nullptr;
    QTimer *refreshTimer_ = nullptr;
    QTimer *extendedInfoTimer_ = nullptr;
    QTimer *extendedInfoShowTimer_ = nullptr;
    QMenu *listMenu_ = nullptr;
    QMenu *nutrientsMenu_ = nullptr;
    QMenu *profilesMenu_ = nullptr;
    QVector<QAction *> profiles_;
    QAction *profilesSeparator_ = nullptr;
    QVector<QAction *> categories_;
    QVector<QAction *> profileNutrientMenuCmd_;

    // ---- Members
    ::DBClass *db_ = nullptr;
    AnalysisSourceCalls source_;
    std::shared_ptr<::RDIS> rdiSource_;
    GoalsCalls goalsSource_;
    int32_t view_ = 0;
    int16_t baseRowCount_ = 0;
    std::array<int16_t, 21> topRowByView_{};
    int16_t hoverRow_ = 0;
    bool fullRefreshPending_ = false;
    int32_t byNutrientId_ = 0;
    bool appendIngredients_ = false;
    bool isIngredientView_ = false;
    // The table's width in twips as the layout last placed it.
    int32_t tableWidth_ = 0;
    // Raised while the refresh selects a unit tab it has just rebuilt.
    int16_t tabNesting_ = 0;

    // ---- What tests watch of the spine (Summaries2TestAccess): each run of the
    // table refresh from the timer, and each view just built, before its values.
    std::function<void()> refreshProbe_;
    std::function<void(int32_t)> viewBuiltProbe_;
    int32_t refreshRequests_ = 0;
    bool lastRefreshFull_ = false;
};
