// The control's children, its load and save, the wiring of the core's events to
// the control's own, and the members hosts call by name.
#include "document/grid/widgets/FooditemsArray.h"

#include "document/grid/widgets/GridViewEditPorts.h"
#include "document/grid/widgets/GridViewScreen.h"
#include "document/grid/widgets/PromptCtl.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "document/gridcalc/widgets/ToolWindowSupport.h"
#include "document/widgets/DocumentControl.h"
#include "foods/widgets/FoodList2.h"
#include "ui/controls/TextWidthCtl.h"
#include "ui/grid/widgets/GridView.h"

#include "common/ControlLookups.h"
#include "common/ProductVariant.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/TextBoxCommands.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <iterator>

namespace {

const QString kFooditemsArrayModule = QStringLiteral("FooditemsArray");

} // namespace

// The core as this control hosts it: a box the rules want focused gets the focus.
class FooditemsArray::ControlCore final : public FooditemsArrayCore {
public:
    explicit ControlCore(FooditemsArray &control) : mControl(control) {}
    void FocusBox(ServeBox box, bool selectAll) override
    {
        FooditemsArrayCore::FocusBox(box, selectAll);
        mControl.focusBox(box, selectAll);
    }

private:
    FooditemsArray &mControl;
};

FooditemsArray::FooditemsArray(QWidget *parent) : QWidget(parent), mCore(std::make_unique<ControlCore>(*this))
{
    setObjectName(QStringLiteral("FooditemsArray"));
    buildChildren();
    placeDesignPositions();
    mScreen = std::make_unique<GridViewScreen>(*mGrid, *this);
    Core().SetScreen(mScreen.get());
    installEditPorts();
    buildMenus();
    connectCore();
    connectGrid();
    connectEditor();
    // Only another control of the same window takes the focus from the control.
    // A menu or a dialog over it (the food list's "Create New" dialog among
    // them) leaves the edit open, as a window the user switches to does: the
    // focus comes back to the edit box when it closes. The menu bar is such a
    // menu when its menu is opened by its Alt letter; the keyboard going from
    // it to another control ends the edit it left open.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (!old || !now || now == this || isAncestorOf(now) || now->window() != window() ||
            qobject_cast<QMenuBar *>(now))
            return;
        if (isAncestorOf(old) || (qobject_cast<QMenuBar *>(old) && mEditCtrl->isVisible()))
            commitWhenFocusLeaves();
    });
    ReadProperties(QString());
    watchChildren(this);
}

FooditemsArray::~FooditemsArray()
{
    // The core goes before the children: nothing may reach it through them.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(mCore.get(), nullptr, this, nullptr);
    mGrid->SetGridModel(nullptr);
    removeEditPorts();
    Core().SetScreen(nullptr);
}

FooditemsArrayCore &FooditemsArray::Core() const
{
    return *mCore;
}

// ---- Children

void FooditemsArray::buildChildren()
{
    mGrid = new GridView(this);
    mGrid->setObjectName(QStringLiteral("FoodItemsGrid"));
    mGrid->SetGridModel(&Core().Model());
    // A marked cell's tooltip says why the row is marked.
    mGrid->SetCellNotes([this](int32_t row, int32_t col) { return Core().CellNote(row, col); });
    // The control given the focus (as the editor does when it shows the food
    // items) hands it to its grid, so that typing reaches the cells.
    setFocusProxy(mGrid);

    mEditCtrl = new QLineEdit(this);
    mEditCtrl->setObjectName(QStringLiteral("FIGridEditCtrl"));
    mEditCtrl->hide();
    // The Edit commands in a cell are the grid's, which close the edit first.
    TextBoxCommands::LeaveToItsPane(mEditCtrl);

    mFoodList = new FoodList2(this);
    mFoodList->setObjectName(QStringLiteral("FIEditLB"));
    mFoodList->hide();
    // A newly placed control lists names only.
    mFoodList->setMode(0);
    // The text box over the cell keeps the focus while the list pops up under
    // it: a click on a hit chooses it, the typing goes on in the box.
    mFoodList->setFocusPolicy(Qt::NoFocus);
    for (QWidget *part : mFoodList->findChildren<QWidget *>())
        part->setFocusPolicy(Qt::NoFocus);

    mMeasures = new MeasuresListBox(this);
    mMeasures->setObjectName(QStringLiteral("FIMeasuresLB"));
    mMeasures->hide();

    mCalendar = new QCalendarWidget(this);
    mCalendar->setObjectName(QStringLiteral("Calendar"));
    mCalendar->hide();

    // The prompt bar floats over the grid, hidden until the interview shows it.
    mPrompt = new PromptCtl(this);
    mPrompt->setObjectName(QStringLiteral("Prompt"));
    mPrompt->hide();

    buildPane();

    mPane1 = new QWidget(this);
    mPane1->setObjectName(QStringLiteral("pane1"));
    mPane1->hide();

    mTextWidth = new TextWidthCtl(this);
    mTextWidth->setObjectName(QStringLiteral("TextWidthCtl"));

    mDDButton = new QPushButton(this);
    mDDButton->setObjectName(QStringLiteral("DDButton"));
    mDDButton->setFocusPolicy(Qt::NoFocus);
    mDDButton->hide();
}

void FooditemsArray::buildPane()
{
    mPane = new QFrame(this);
    mPane->setObjectName(QStringLiteral("Pane"));
    mPane->setAutoFillBackground(true);

    auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, mPane);
        b->setObjectName(name);
        return b;
    };
    auto box = [this](const QString &name) {
        auto *b = new QLineEdit(mPane);
        b->setObjectName(name);
        return b;
    };
    mInfo = box(QStringLiteral("Info"));
    mInfo->setText(QStringLiteral("Info"));
    mInfo->setReadOnly(true);
    mInfo->setFrame(false);
    mInfo->setAutoFillBackground(true);
    mInfo->setFocusPolicy(Qt::NoFocus);
    mServesButton = button(QStringLiteral("ServesButton"), QStringLiteral("Number of serves"));
    mServes = box(QStringLiteral("Serves"));
    mYieldButton = button(QStringLiteral("YieldButton"), QStringLiteral("Yield (%)"));
    mYield = box(QStringLiteral("Yield"));
    mYieldWizard = button(QStringLiteral("YieldWizard"), QStringLiteral("..."));
    mServesPerPackLabel = new QLabel(QStringLiteral("Serves per pack:"), mPane);
    mServesPerPackLabel->setObjectName(QStringLiteral("ServesPerPackLabel"));
    mServesPerPackBox = box(QStringLiteral("ServesPerPackBox"));
    mNutrientColToggle = button(QStringLiteral("NutrientColToggle"), QStringLiteral("%"));
    mNutrientColToggle->hide();
    mQuickCodeCmd = button(QStringLiteral("QuickCodeCmd"), QStringLiteral("Start QuickCode"));
    mQuickCodeCmd->hide();

    // The boxes forward what is typed; a key the box does not take is dropped,
    // and a paste keeps what the same rule takes.
    const std::pair<QLineEdit *, FoodItemsGridCore::ServeBox> boxes[] = {
        {mServes, FoodItemsGridCore::ServeBox::Serves},
        {mServesPerPackBox, FoodItemsGridCore::ServeBox::ServesPerPack},
        {mYield, FoodItemsGridCore::ServeBox::Yield}};
    for (const auto &[edit, which] : boxes) {
        edit->setProperty("ServeBox", int(which));
        TextBoxCommands::SetTypedRule(edit, [this, which = which](int16_t character, const QString &text) {
            return Core().IsBoxKeyAllowed(which, character, text);
        });
        connect(edit, &QLineEdit::textEdited, this, [this, which = which](const QString &text) {
            if (mSyncingBoxes)
                return;
            switch (which) {
            case FoodItemsGridCore::ServeBox::Serves: Core().SetServesText(text); break;
            case FoodItemsGridCore::ServeBox::ServesPerPack: Core().SetServesPerPackText(text); break;
            case FoodItemsGridCore::ServeBox::Yield: Core().SetYieldText(text); break;
            case FoodItemsGridCore::ServeBox::None: break;
            }
        });
    }
    connect(mServesButton, &QPushButton::clicked, this, [this] {
        Core().ServesButton_Click();
        syncBoxes();
    });
    connect(mYieldButton, &QPushButton::clicked, this, [this] {
        Core().YieldButton_Click();
        syncBoxes();
    });
    connect(mYieldWizard, &QPushButton::clicked, this, [this] {
        Core().YieldWizard_Click();
        syncBoxes();
    });
}

void FooditemsArray::connectCore()
{
    FooditemsArrayCore &core = Core();
    connect(&core, &FoodItemsGridCore::AnalysisChanged, this, [this] {
        syncBoxes();
        emit AnalysisChanged();
    });
    connect(&core, &FoodItemsGridCore::AnalysisChangedA, this, &FooditemsArray::AnalysisChangedA);
    connect(&core, &FoodItemsGridCore::BeforeRecalc, this, &FooditemsArray::BeforeRecalc);
    connect(&core, &FoodItemsGridCore::RequestOpenDocument, this, &FooditemsArray::RequestOpenDocument);
    connect(&core, &FoodItemsGridCore::Change, this, &FooditemsArray::Change);
    connect(&core, &FoodItemsGridCore::RequestSaveAndClose, this, &FooditemsArray::RequestSaveAndClose);
    connect(&core, &FoodItemsGridCore::StatusMsgChanged, this, &FooditemsArray::StatusMsgChanged);
    connect(&core, &FoodItemsGridCore::SelectedNutrientChanged, this, &FooditemsArray::SelectedNutrientChanged);
    connect(&core, &FoodItemsGridCore::InfoLineChanged, this, &FooditemsArray::showInfoLine);
    connect(&core, &FooditemsArrayCore::LayoutRequested, this, &FooditemsArray::runLayout);
    connect(&core, &FooditemsArrayCore::SimulatedDownKey, this, &FooditemsArray::simulateDownKey);
}

// ---- Load and save

void FooditemsArray::ReadProperties(const QString &dataSource)
{
    DebugMod::RunEntryPoint(-1, kFooditemsArrayModule, QStringLiteral("UserControl_ReadProperties"), [&] {
        FooditemsArrayCore &core = Core();
        core.BuildProbeTables();
        mQuickCodeCmd->hide();
        mFoodList->setRegKey(QStringLiteral("EditFoods"));
        mFoodList->setIsShowOptionsButton(true);
        connectAppEvents();
        // Only the Cibolux variant sets retention factors.
        core.MenuItem(QStringLiteral("RetentionFactorsCmd")).visible = MainModule::IsCibolux();
        setDataSource(dataSource);
        mCalendar->setSelectedDate(QDate::currentDate());
        core.SetupColumns();
        // Day and meal names run on over the empty Day, Meal and Time cells
        // beside them, never into the description or the food; an interview
        // keeps every text in its cell.
        mGrid->SetSpillText(!core.IsInterviewMode());
        mGrid->SetSpillCols(QList<int32_t>(std::begin(FooditemsArrayCore::MergeableColumns),
                                           std::end(FooditemsArrayCore::MergeableColumns)));
        core.setNutrient(-1);
        core.UndoRecorder().Clear();
        core.MenuItem(QStringLiteral("ShowGridLines(0)")).tag = QStringLiteral("4");
        core.MenuItem(QStringLiteral("ShowGridLines(1)")).tag = QStringLiteral("1");
        core.MenuItem(QStringLiteral("ShowGridLines(2)")).tag = QStringLiteral("0");
        applyStandardLook();
        core.SetGridRedraw(true);
        // The user widens and narrows the columns by their header lines.
        mGrid->SetAllowUserResizing(1);
        mirrorMenuItems();
    });
}

QVariantMap FooditemsArray::WriteProperties() const
{
    QVariantMap stored;
    if (!DataSource().isEmpty())
        stored.insert(QStringLiteral("DataSource"), DataSource());
    return stored;
}

void FooditemsArray::setDataSource(const QString &name)
{
    auto *found = qobject_cast<DocumentControl *>(Publics::FindDocumentControl(parentWidget(), name));
    Core().setDataSource(name, found);
}

// ---- Members hosts call by name

void FooditemsArray::Update(DocumentControl *docControl, bool save, bool force)
{
    Core().Update(docControl, save, force);
    if (!save) {
        syncBoxes();
        runLayout();
    }
}

double FooditemsArray::NutrientValue(int32_t NutId, const QString &perunit) const
{
    return Core().NutrientValue(NutId, perunit);
}

int32_t FooditemsArray::NutrientDerivation(int32_t NutId) const
{
    return Core().NutrientDerivation(NutId);
}

std::shared_ptr<::IList> FooditemsArray::IList() const
{
    return Core().IList();
}

std::shared_ptr<NutList> FooditemsArray::NutLabelDefs() const { return Core().NutLabelDefs(); }

bool FooditemsArray::IsSelectedAnalysis() const
{
    return Core().IsSelectedAnalysis();
}

std::shared_ptr<Composition> FooditemsArray::NutrientsC() const
{
    return Core().NutrientsC();
}

int FooditemsArray::Style() const
{
    return Core().Style();
}

void FooditemsArray::setStyle(int style)
{
    Core().setStyle(style);
    runLayout();
}

bool FooditemsArray::IsLiquid() const
{
    return Core().IsLiquid();
}

bool FooditemsArray::IsServes() const
{
    return Core().IsServes();
}

bool FooditemsArray::IsRecalculating() const
{
    return Core().IsRecalculating();
}

void FooditemsArray::Refresh2(bool recalcAll, bool immediate)
{
    Core().Refresh2(recalcAll, immediate);
}

void FooditemsArray::CancelRefresh()
{
    Core().CancelRefresh();
}

void FooditemsArray::CancelSelection()
{
    Core().CancelSelection();
}

bool FooditemsArray::IsModifyDesign() const
{
    return Core().IsModifyDesign();
}

void FooditemsArray::setIsModifyDesign(bool value)
{
    Core().setIsModifyDesign(value);
}

void FooditemsArray::FindQty(int32_t NutId, float NutVal, int32_t &IngredRowNum, bool &success)
{
    Core().FindQty(NutId, NutVal, IngredRowNum, success);
}

void FooditemsArray::CreateMissingDocuments(QObject *form, bool &cancel)
{
    Core().CreateMissingDocuments(form, cancel);
}

void FooditemsArray::ShowDietHistoryWizard()
{
    Core().ShowDietHistoryWizard();
}

void FooditemsArray::FindFood(const QString &foodKey)
{
    Core().FindFood(foodKey);
}

void FooditemsArray::DisableUI()
{
    GridTools::DisableWindowAndControls(this);
}

QObject *FooditemsArray::Parent() const
{
    return parentWidget();
}
