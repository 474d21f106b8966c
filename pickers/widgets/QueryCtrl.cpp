// The Query view: its children, the data-source choice shared with the food
// picker over the view's own settings, the arrangement in twips worked out by the
// layout rules and placed in pixels, and the nutrient menu over the value columns.
#include "pickers/widgets/QueryCtrl.h"

#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/StartupFlags.h"
#include "common/widgets/WindowPlacementUi.h"
#include "analysis/widgets/Summaries2.h"
#include "dbcontrol/DBCC.h"
#include "nutrients/model/Nutrients.h"
#include "pickers/ChoiceSettings.h"
#include "pickers/ListKeys.h"
#include "pickers/NutrientMenu.h"
#include "pickers/QueryLayout.h"
#include "pickers/widgets/ChoiceAdapters.h"
#include "session/DBClass.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/controls/CxTitle.h"
#include "ui/controls/HResizer.h"
#include "ui/controls/NutrientChooserPort.h"
#include "ui/controls/TextBox2.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

// A one-pixel rectangle round a pane, in the pane border colour, blind to the mouse.
class PaneFrame : public QWidget {
public:
    explicit PaneFrame(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // A pane border colour that was never set is invalid, and the palette's Mid tone then
        // takes its place.
        const QColor colour = MainModule::PaneBorderColour.isValid() ? MainModule::PaneBorderColour
                                                         : QApplication::palette().color(QPalette::Mid);
        p.setPen(colour);
        // A one-pixel pen draws the right and bottom edges one pixel outside the given rectangle,
        // so it is shrunk by one each way; without that both edges would be clipped off.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Twips in one pixel across; at 96 dpi this is 1440 / 96 = 15. It is asked afresh on every use, so
// no value is kept that could go stale.
int tpx()
{
    return Win32API::TwipsPerPixelX();
}

int tpy()
{
    return Win32API::TwipsPerPixelY();
}

// Converts by integer division, which cuts fractions off: at 15 twips to the pixel 5000 becomes
// 333. It serves the fixed places inside the bottom frame, whereas computed panes go through
// placeTwips.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(left / tpx(), top / tpy(), width / tpx(), height / tpy());
}

// Puts a widget where the layout rules want it, rounding each number to the nearest pixel: 100
// twips at 15 to the pixel become 7, where twipsRect would give 6. Left and width are rounded
// separately, so the right edge may differ by a pixel from the rounded sum.
void placeTwips(QWidget *w, const TwipRect &r)
{
    const int x = tpx();
    const int y = tpy();
    w->setGeometry(int(std::lround(double(r.left) / x)), int(std::lround(double(r.top) / y)),
                   int(std::lround(double(r.width) / x)), int(std::lround(double(r.height) / y)));
    // Visibility comes from the layout as well, so a pane shown or hidden elsewhere is set back at
    // the next arrangement.
    w->setVisible(r.visible);
}

} // namespace

// The children must exist before they are connected. No database is bound yet: choice_ and
// activeDB_ stay null until Init, and the handlers have to cope with that.
QueryCtrl::QueryCtrl(QWidget *parent) : UserControl(QStringLiteral("QueryCtrl"), parent)
{
    setObjectName(QStringLiteral("QueryCtrl"));
    buildChildren();
    connectChildren();
}

// Defaulted here because the header only forward-declares the types held by unique_ptr. Members go
// in reverse order of declaration, so choice_ goes before the stores and adapters it was built on,
// and the child widgets follow later with the base class.
QueryCtrl::~QueryCtrl() = default;

// Creates the children in stacking order: Qt puts a later sibling above an earlier one, so the two
// frames come first and lie beneath the panes they surround. All of them are owned by the view or
// by a child of it.
void QueryCtrl::buildChildren()
{
    rectL_ = new PaneFrame(this);
    rectL_->setObjectName(QStringLiteral("REctL"));
    rect_ = new PaneFrame(this);
    rect_->setObjectName(QStringLiteral("rect"));

    tlFrame_ = new CxTitle(this);
    tlFrame_->setObjectName(QStringLiteral("TLFrame"));
    dataSources_ = new DatasourceSelListBox2(this);
    dataSources_->setObjectName(QStringLiteral("DataSources"));
    blFrame_ = new QWidget(this);
    blFrame_->setObjectName(QStringLiteral("BLFrame"));
    checkLocalData_ = new QCheckBox(QStringLiteral("Show documents from this database"), blFrame_);
    checkLocalData_->setObjectName(QStringLiteral("CheckLocalData"));
    selectCmd_ = new QPushButton(QStringLiteral("&Select Data Sources"), blFrame_);
    selectCmd_->setObjectName(QStringLiteral("SelectCmd"));

    nameBox_ = new TextBox2(this);
    nameBox_->setObjectName(QStringLiteral("NameBox"));
    PropertyBag nameBag;
    nameBag.WriteProperty(QStringLiteral("DefaultText"), QStringLiteral("Search"), QString());
    nameBox_->LoadProperties(nameBag);
    nameBox_->setDefaultText(QStringLiteral("Search"));
    // The filter sits on the inner edit, which gets the key presses, and not on the surrounding
    // control; eventFilter compares against the same Box().
    nameBox_->Box()->installEventFilter(this);
    optionsCmd_ = new QPushButton(QStringLiteral("Options >"), this);
    optionsCmd_->setObjectName(QStringLiteral("OptionsCmd"));
    nutrientBtn_ = new QPushButton(QStringLiteral("By Weight"), this);
    nutrientBtn_->setObjectName(QStringLiteral("NutrientBtn"));
    nutrientBtn_->setToolTip(QStringLiteral("Select type of analysis"));
    foodsLB_ = new FoodList2(this);
    foodsLB_->setObjectName(QStringLiteral("FoodsLB"));

    analysisLabel_ = new CxTitle(this);
    analysisLabel_->setObjectName(QStringLiteral("AnalysisLabel"));
    analysis_ = new Summaries2(this);
    analysis_->setObjectName(QStringLiteral("Analysis"));
    PropertyBag analysisBag;
    analysisBag.WriteProperty(QStringLiteral("View"), Variant(int32_t(2)), Variant(int32_t(0)));
    analysis_->LoadProperties(analysisBag);

    hResizerL_ = new HResizer(this);
    hResizerL_->setObjectName(QStringLiteral("HResizerL"));
    hResizer_ = new HResizer(this);
    hResizer_->setObjectName(QStringLiteral("HResizer"));

    // The other controls take their designed properties now, before the view binds them.
    for (UserControl *control : std::initializer_list<UserControl *>{tlFrame_, dataSources_, foodsLB_, analysisLabel_,
                                                                     hResizerL_, hResizer_})
        control->LoadProperties(PropertyBag());

    nutrientsMenu_ = new QMenu(this);
    nutrientsMenu_->setObjectName(QStringLiteral("NutrientsMenu"));
    selectMenu_ = new QMenu(this);
    selectMenu_->setObjectName(QStringLiteral("SelectMenu"));
    QAction *selectDefault = selectMenu_->addAction(QStringLiteral("Default"));
    selectDefault->setObjectName(QStringLiteral("SelectDefault"));
    QAction *selectAll = selectMenu_->addAction(QStringLiteral("All"));
    selectAll->setObjectName(QStringLiteral("SelectAll"));
    QAction *selectNone = selectMenu_->addAction(QStringLiteral("None"));
    selectNone->setObjectName(QStringLiteral("SelectNone"));
    connect(selectDefault, &QAction::triggered, this, [this] {
        Guard(QStringLiteral("SelectDefault_Click"), [this] {
            // The menu exists from construction on, but choice_ only after Init with an open
            // database; until then the three entries do nothing.
            if (choice_)
                choice_->SelectDefault();
        });
    });
    connect(selectAll, &QAction::triggered, this, [this] {
        Guard(QStringLiteral("SelectAll_Click"), [this] {
            if (choice_)
                choice_->SelectAll();
        });
    });
    connect(selectNone, &QAction::triggered, this, [this] {
        Guard(QStringLiteral("SelectNone_Click"), [this] {
            if (choice_)
                choice_->SelectNone();
        });
    });
}

// Wires the children to the view. Each handler runs its body inside Guard under a procedure name,
// so a new handler should be wrapped the same way.
void QueryCtrl::connectChildren()
{
    // One handler serves both signals of the selector, since a click on a row and a change of its
    // tick both have to be applied to the search.
    const auto apply = [this] {
        Guard(QStringLiteral("DataSources_Click"), [this] {
            if (choice_)
                choice_->Apply();
        });
    };
    connect(dataSources_, &DatasourceSelListBox2::Click, this, apply);
    connect(dataSources_, &DatasourceSelListBox2::ItemCheck, this, apply);
    for (auto signal : {&FoodList2::ListChanged, &FoodList2::Click, &FoodList2::DblClick, &FoodList2::Change})
        connect(foodsLB_, signal, this,
                [this] { Guard(QStringLiteral("FoodsLB_Change"), [this] { showSelectedFood(); }); });
    // The column positions are input to the layout, so a dragged column border calls for a new
    // arrangement.
    connect(foodsLB_, &FoodList2::ColResize, this,
            [this] { Guard(QStringLiteral("FoodsLB_ColResize"), [this] { arrangePanes(); }); });
    connect(nameBox_, &TextBox2::Change, this, [this] {
        Guard(QStringLiteral("NameBox_Change"), [this] {
            // A change of letter case alone does not search again.
            const QString text = nameBox_->Text();
            if (text.compare(foodsLB_->Filter(), Qt::CaseInsensitive) != 0)
                foodsLB_->setFilter(text);
        });
    });
    connect(analysis_, &Summaries2::Change, this, [this] {
        Guard(QStringLiteral("Analysis_Change"), [this] {
            // A row of the analysis that stands for no nutrient yields an empty optional; the
            // caption and the list then keep the nutrient they had.
            if (const std::optional<int32_t> nutrient = NutrientOfAnalysisRow(analysis_->NutrientId())) {
                showNutrientCaption(*nutrient);
                foodsLB_->setNutrient(QString::number(*nutrient));
            }
        });
    });
    connect(hResizer_, &HResizer::Moved, this, [this] {
        Guard(QStringLiteral("HResizer_Moved"), [this] {
            // The width is saved before arranging because arrangePanes reads it back from
            // QueryPaneWidths; the other way round the panes would be laid out with the old width.
            // The view's width goes along because the right pane is measured from the right edge,
            // and it is converted to twips to match Right().
            QueryPaneWidths::SaveRightPaneWidth(width() * tpx(), hResizer_->Right());
            arrangePanes();
        });
    });
    connect(hResizerL_, &HResizer::Moved, this, [this] {
        Guard(QStringLiteral("HResizerL_Moved"), [this] {
            // Saved first for the same reason as on the right; the resizer's left position alone
            // gives this pane's width.
            QueryPaneWidths::SaveLeftPaneWidth(hResizerL_->Left());
            arrangePanes();
        });
    });
    connect(optionsCmd_, &QPushButton::clicked, this, [this] {
        Guard(QStringLiteral("OptionsCmd_Click"), [this] {
            optionsShown_ = !optionsShown_;
            arrangePanes();
        });
    });
    // Bound to clicked and not to toggled: clicked comes from the user, so the setChecked call in
    // Init does not come back here as a new choice.
    connect(checkLocalData_, &QCheckBox::clicked, this, [this] {
        Guard(QStringLiteral("CheckLocalData_Click"), [this] {
            if (choice_)
                choice_->ShowLocalDocuments(checkLocalData_->isChecked());
        });
    });
    connect(selectCmd_, &QPushButton::clicked, this, [this] {
        Guard(QStringLiteral("SelectCmd_Click"), [this] {
            // The button sits inside blFrame_, so its position counts from that frame; adding the
            // frame's own offset gives the button's top right corner in the view's coordinates.
            const QPoint corner(blFrame_->x() + selectCmd_->x() + selectCmd_->width(),
                                blFrame_->y() + selectCmd_->y());
            selectMenu_->popup(mapToGlobal(corner));
        });
    });
    connect(nutrientBtn_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("NutrientBtn_Click"), [this] { nutrientButtonClick(); }); });
}

// Sets the designed state of the view and its list from constants; the bag is not read. The
// nutrient starts as "0", and whether the options pane starts open depends on the product variant.
void QueryCtrl::ReadProperties(const PropertyBag &)
{
    dataSources_->setIsBorder(false);
    optionsShown_ = MainModule::IsCibolux();
    tlFrame_->SetCaption(QStringLiteral("Search In"));
    // Qt does not paint the Window colour of a child widget by itself, so without this the palette
    // set below would have no visible effect.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 250, 250));
    setPalette(pal);
    foodsLB_->setIsShowBorder(false);
    foodsLB_->setMode(1);
    foodsLB_->setisShadow(false);
    foodsLB_->setIsShowAll(true);
    foodsLB_->setNutrient(QStringLiteral("0"));
}

// Binds in a fixed order: the list gets its database, the analysis gets the list, then the
// selector gets its database, and only then is the choice built over both. It may be called again
// to change the database.
void QueryCtrl::Init(DBCC *db, std::shared_ptr<::RDIS> rdis, QObject *goals)
{
    // The choice refers to the adapters and stores that are replaced below, so it has to go first.
    // While it is null, a signal from the selector during rebinding is ignored by the handlers.
    choice_.reset();
    activeDB_ = db ? db->DBClass() : nullptr;
    // Reached both for a null control and for a control whose database is not open. choice_ stays
    // null here, so the selection menu and the check box have no effect until a later Init
    // succeeds.
    if (!activeDB_) {
        dataSources_->setDB(nullptr);
        foodsLB_->Clear();
        return;
    }
    foodsLB_->SetDatabaseControl(db);
    foodsLB_->setIsAutoSelectFirst(false);
    foodsLB_->setIsShowKeyWords(false);
    foodsLB_->setIsSingleClickSelect(true);
    analysis_->Init(activeDB_, foodsLB_, std::move(rdis), goals);
    dataSources_->setDB(activeDB_);
    ticks_ = std::make_unique<SelectorTicks>(*dataSources_);
    scope_ = std::make_unique<FoodListScope>(*foodsLB_);
    // Two stores with different reach: the ticks are kept with the database, the local-documents
    // choice with the user.
    tickStore_ = std::make_unique<DatabaseBooleanSettings>(*db);
    localStore_ = std::make_unique<UserBooleanSettings>();
    choice_ = std::make_unique<DataSourceChoice>(DataSourceChoice::QuerySection(), *ticks_, *scope_, *tickStore_,
                                                 *localStore_, FoodSelectionDefaultsOf(activeDB_));
    // Restore must precede the check box, which shows the restored state, and the filter, whose
    // search should run over the restored sources.
    choice_->Restore();
    checkLocalData_->setChecked(choice_->LocalDocumentsShown());
    foodsLB_->setFilter(nameBox_->Text());
    analysis_->Refresh2(true);
}

// The list is the one holder of the current nutrient and keeps it as text; text that is no number
// reads as 0.
int32_t QueryCtrl::Nutrient() const
{
    return foodsLB_->Nutrient().toInt();
}

// Changes the list only. The private setNutrient, which differs just in its first letter, also
// rewrites the button's caption.
void QueryCtrl::SetNutrient(int32_t id)
{
    foodsLB_->setNutrient(QString::number(id));
}

// ---- Showing the food and the nutrient

void QueryCtrl::showSelectedFood()
{
    analysisLabel_->SetCaption(foodsLB_->FoodName());
    analysis_->Refresh2(false);
}

// What a choice from the menu or the chooser runs. The list goes first, because showing the
// caption arranges the panes and that reads the list's nutrient column.
void QueryCtrl::setNutrient(int32_t id)
{
    foodsLB_->setNutrient(QString::number(id));
    showNutrientCaption(id);
}

// The caption's length decides the width handed to the layout, so a new text has to be followed by
// an arrangement. The reference stays in a local so that the raw pointer remains valid during the
// call; without a database that pointer is null.
void QueryCtrl::showNutrientCaption(int32_t id)
{
    const NutrientsRef nutrients = activeDB_ ? activeDB_->Nutrients() : NutrientsRef();
    nutrientBtn_->setText(NutrientButtonCaption(nutrients.get(), id));
    arrangePanes();
}

bool QueryCtrl::BuildNutrientsMenu()
{
    const NutrientsRef nutrients = activeDB_ ? activeDB_->Nutrients() : NutrientsRef();
    // An empty optional means there is nothing to offer. The menu is then left as it was, and the
    // caller must not open it.
    const auto entries = NutrientMenuEntries(nutrients.get(), Nutrient());
    if (!entries) {
        GlobalX::ErrorBox(NoNutrientsDefinedText());
        return false;
    }
    // Clearing deletes the actions the menu owns and their connections with them, so repeated
    // clicks do not pile up entries. Building anew each time also puts the check mark on the
    // current nutrient.
    nutrientsMenu_->clear();
    int index = 0;
    for (const NutrientMenuEntry &entry : *entries) {
        QAction *action = nutrientsMenu_->addAction(entry.caption);
        action->setObjectName(QStringLiteral("NutrientProfile%1").arg(index++));
        action->setData(entry.id);
        action->setCheckable(true);
        action->setChecked(entry.checked);
        // Copied because entry refers into a local list that is gone by the time the action is
        // triggered.
        const int32_t id = entry.id;
        connect(action, &QAction::triggered, this,
                [this, id] { Guard(QStringLiteral("NutrientProfile_Click"), [this, id] { setNutrient(id); }); });
    }
    nutrientsMenu_->addSeparator()->setObjectName(QStringLiteral("sep100"));
    QAction *other = nutrientsMenu_->addAction(QStringLiteral("Other Nutrient..."));
    other->setObjectName(QStringLiteral("OtherNutrientCmd"));
    connect(other, &QAction::triggered, this,
            [this] { Guard(QStringLiteral("OtherNutrientCmd_Click"), [this] { otherNutrient(); }); });
    return true;
}

void QueryCtrl::nutrientButtonClick()
{
    if (!BuildNutrientsMenu())
        return;
    // Opens at the button's lower left corner. The button is a direct child, so its position
    // already counts from the view.
    nutrientsMenu_->popup(mapToGlobal(QPoint(nutrientBtn_->x(), nutrientBtn_->y() + nutrientBtn_->height())));
}

void QueryCtrl::otherNutrient()
{
    std::unique_ptr<NutrientChooserPort> chooser = MakeNutrientChooser(this);
    chooser->SelectNutrient(activeDB_ ? activeDB_->Nutrients() : NutrientsRef(), true);
    // A cancelled chooser leaves both the list and the caption unchanged.
    if (!chooser->Cancelled())
        setNutrient(chooser->NutId());
}

// ---- The arrangement

void QueryCtrl::Layout()
{
    arrangePanes();
}

// Measures everything in twips, lets ArrangePanes decide, and converts back to pixels when
// placing. It runs after each change that moves a pane: a resize, a dragged border or column, the
// options button, or a new nutrient caption.
void QueryCtrl::arrangePanes()
{
    QueryLayoutInput in;
    in.width = width() * tpx();
    in.height = height() * tpy();
    in.twipsPerPixelX = tpx();
    in.twipsPerPixelY = tpy();
    in.rightPaneWidth = QueryPaneWidths::RightPaneWidth();
    in.leftPaneWidth = QueryPaneWidths::LeftPaneWidth();
    in.optionsShown = optionsShown_;
    // The four extra letters leave room around the text, so the button is wider than its bare
    // caption.
    in.nutrientCaptionWidth =
        QFontMetrics(font()).horizontalAdvance(nutrientBtn_->text() + QStringLiteral("aaaa")) * tpx();
    // The list tells its columns once it has its width: place it, then arrange with them.
    QueryLayout layout = ArrangePanes(in);
    placeTwips(foodsLB_, layout.foodList);
    in.nameColWidth = foodsLB_->NameColWidth();
    in.nutrientColLeft = foodsLB_->NutrientColLeft();
    in.nutrientColRight = foodsLB_->NutrientColRight();
    // The second pass replaces the first result as a whole; the first one served just to give the
    // list its width.
    layout = ArrangePanes(in);

    placeTwips(rect_, layout.foodFrame);
    placeTwips(rectL_, layout.optionsFrame);
    placeTwips(foodsLB_, layout.foodList);
    placeTwips(nameBox_, layout.nameBox);
    placeTwips(optionsCmd_, layout.optionsCmd);
    placeTwips(analysis_, layout.analysis);
    placeTwips(analysisLabel_, layout.analysisLabel);
    placeTwips(tlFrame_, layout.optionsTitle);
    placeTwips(dataSources_, layout.dataSources);
    placeTwips(blFrame_, layout.bottomFrame);
    placeTwips(nutrientBtn_, layout.nutrientBtn);
    // These two count from blFrame_, their parent. At 15 twips to the pixel the check box lands at
    // 3,3 and the button at 3,22 with a size of 130 by 19.
    checkLocalData_->setGeometry(twipsRect(48, 48, 5000, 240));
    selectCmd_->setGeometry(twipsRect(48, 336, 1956, 285));
    // The resizers take their position in twips and keep their own width, so placeTwips, which
    // would set the width too, is not used for them.
    hResizerL_->SetLeft(layout.leftResizer.left);
    hResizerL_->SetTop(layout.leftResizer.top);
    hResizerL_->resize(hResizerL_->width(), int(layout.leftResizer.height / tpy()));
    hResizerL_->setVisible(layout.leftResizer.visible);
    hResizer_->SetLeft(layout.rightResizer.left);
    hResizer_->SetTop(layout.rightResizer.top);
    hResizer_->resize(hResizer_->width(), int(layout.rightResizer.height / tpy()));
    hResizer_->setVisible(layout.rightResizer.visible);
    // The resizers lie on the borders between panes and have to be on top to receive the mouse
    // there.
    hResizerL_->raise();
    hResizer_->raise();
}

// ---- The name box's keys

void QueryCtrl::moveInList(int step)
{
    // As in the food picker: stop at the first or last hit.
    const int32_t rows = foodsLB_->ListCount();
    // The fixed rows at the top are headings, so the first food has this index and not 0.
    const int32_t first = foodsLB_->Foods()->Model()->FixedRows();
    // With no food in the list the lower bound would exceed the upper one, which std::clamp does
    // not allow.
    if (rows <= first)
        return;
    // With one fixed row and 20 rows in all, index 15 and a step of 10 give 25, held at 19; index
    // 1 and a step of -1 give 0, held at 1.
    foodsLB_->setListIndex(std::clamp(foodsLB_->ListIndex() + step, first, rows - 1));
}

bool QueryCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == nameBox_->Box() && event->type() == QEvent::KeyPress) {
        const int32_t step = ListIndexStepForKey(static_cast<QKeyEvent *>(event)->key());
        // A step of 0 means the key does not move the list and goes on to the edit as usual. A
        // moving key is swallowed even when the list is already at its end, so the text cursor
        // does not react to it.
        if (step != 0) {
            Guard(QStringLiteral("NameBox_KeyDown"), [this, step] { moveInList(step); });
            return true;
        }
    }
    return UserControl::eventFilter(watched, event);
}

void QueryCtrl::DisableUI()
{
    setEnabled(false);
    // Disabling the view already greys its children, but a child disabled by itself stays so if
    // the view is enabled again. Only direct children are visited: a nested UserControl handles
    // its own through DisableUI, and the widgets in blFrame_ follow their frame.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (auto *control = qobject_cast<UserControl *>(child))
            control->DisableUI();
        child->setEnabled(false);
    }
}
