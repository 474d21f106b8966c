// The pane's spine: its children, the binding by Init, the refresh scheduling
// on one 20 ms timer, the view dispatcher, the remembered view and the members
// hosts call by name.
#include "analysis/widgets/Summaries2.h"

#include "analysis/AnalysisPaneSpine.h"
#include "common/ControlLookups.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "document/ReferenceGoals.h"
#include "session/DBClass.h"
#include "ui/controls/TabStrip2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/widgets/MakeXPButtonMod.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kRefreshInterval = 20;
constexpr int kBusyInterval = 250;

} // namespace

Summaries2::Summaries2(QWidget *parent) : UserControl(QStringLiteral("Summaries"), parent)
{
    setObjectName(QStringLiteral("Summaries2"));
    topRowByView_.fill(-1);
    auto named = [](QObject *object, const char *name) { object->setObjectName(QString::fromLatin1(name)); };
    tabStrip_ = new TabStrip2(this);
    named(tabStrip_, "CXTabStrip");
    analyses_ = new GridView(this);
    named(analyses_, "Analyses");
    viewButton_ = new QPushButton(QStringLiteral("Ratios"), this);
    named(viewButton_, "AnalysesViewButton");
    previousButton_ = new QPushButton(this);
    named(previousButton_, "PreviousViewButton");
    nextButton_ = new QPushButton(this);
    named(nextButton_, "NextViewButton");
    dropDownButton_ = new QPushButton(this);
    named(dropDownButton_, "DropDownBtn");
    nutrientButton_ = new QPushButton(QStringLiteral("By Weight"), this);
    named(nutrientButton_, "NutrientBtn");
    nipNutrientsButton_ = new QPushButton(QStringLiteral("Nutrients..."), this);
    named(nipNutrientsButton_, "NIPNutrientsBtn");
    nipNutrientsButton_->hide();
    noNRVsMessage_ = new QPlainTextEdit(this);
    named(noNRVsMessage_, "NoNRVsMessage");
    noNRVsMessage_->setReadOnly(true);
    noNRVsMessage_->hide();
    msg_ = new QLabel(this);
    named(msg_, "Msg");
    msg_->hide();
    infoPane_ = new QFrame(this);
    named(infoPane_, "InfoPane");
    info_ = new QLabel(infoPane_);
    named(info_, "Info");
    infoPane_->hide();
    refreshTimer_ = new QTimer(this);
    named(refreshTimer_, "RefreshTimer");
    refreshTimer_->setInterval(20);
    extendedInfoTimer_ = new QTimer(this);
    named(extendedInfoTimer_, "ExtendedInfoTimer");
    extendedInfoTimer_->setInterval(1000);
    extendedInfoShowTimer_ = new QTimer(this);
    named(extendedInfoShowTimer_, "ExtendedInfoShowTimer");
    extendedInfoShowTimer_->setInterval(500);
    listMenu_ = new QMenu(this);
    named(listMenu_, "ListMenu");
    nutrientsMenu_ = new QMenu(this);
    named(nutrientsMenu_, "NutrientsMenu");
    profilesMenu_ = new QMenu(this);
    named(profilesMenu_, "ProfilesMenu");

    setUpSpine();
    setUpDrawing();
    setUpInfo();
    setUpMenus();
}

Summaries2::~Summaries2()
{
    Guard(QStringLiteral("UserControl_Terminate"), [this] {
        refreshTimer_->stop();
        for (QPushButton *button : {nextButton_, previousButton_, dropDownButton_})
            MakeXPButtonMod::UnmakeXPButton(button);
    });
}

GridModel &Summaries2::Table() const { return *analyses_->Model(); }

QAction *Summaries2::Profiles(int32_t index) const
{
    return index >= 0 && index < profiles_.size() ? profiles_.at(index) : nullptr;
}

void Summaries2::setUpSpine()
{
    // The buttons' starting sizes: the layout takes the arrow button's width and
    // the view button's height as the pane's button width and row height.
    previousButton_->setText(QStringLiteral("\u2039"));
    nextButton_->setText(QStringLiteral("\u203A"));
    dropDownButton_->setText(QStringLiteral("\u25BE"));
    for (QPushButton *button : {previousButton_, nextButton_, dropDownButton_}) {
        button->setProperty("Style", 1);
        button->resize(20, 23);
    }
    viewButton_->resize(120, 23);
    nutrientButton_->resize(120, 23);
    nutrientButton_->hide();
    // Restarting one timer is what gathers a burst of requests into one refresh,
    // so it must not fire early.
    refreshTimer_->setTimerType(Qt::PreciseTimer);
    refreshTimer_->setInterval(kRefreshInterval);
    connect(refreshTimer_, &QTimer::timeout, this,
            [this] { Guard(QStringLiteral("RefreshTimer_Timer"), [this] { RefreshTimer_Timer(); }); });
}

// ---- Public members

void Summaries2::Init(::DBClass *session, QObject *source, std::shared_ptr<::RDIS> rdis, QObject *goals)
{
    db_ = session;
    source_ = AnalysisSourceCalls(source);
    rdiSource_ = std::move(rdis);
    goalsSource_ = GoalsCalls(goals);
    if (db_)
        view_ = ReadRememberedView(view_);
}

void Summaries2::Refresh2(bool full) { ScheduleRefresh(full); }

void Summaries2::RefreshSoon(bool full) { scheduleRefreshIn(full, 0); }

void Summaries2::setView(int32_t value)
{
    // A host asking for a negative view gets the first one.
    view_ = AnalysisPane::ViewFromProperty(value);
    SetView(view_);
    ScheduleRefresh(false);
}

void Summaries2::SetDefaultView()
{
    if (!db_)
        return;
    view_ = ReadRememberedView(AnalysisPane::DefaultView(IsEnergyEnabled()));
}

Variant Summaries2::NutrientId() const { return AnalysisPane::NutrientId(Table(), Table().Row()); }

QString Summaries2::iname() const { return AnalysisPane::IngredientName(Table(), Table().Row()); }

void Summaries2::Update() { WER::ReportAssert(false, QStringLiteral("SU8899")); }

// The program's standard switch-off: the pane, then every child through its own
// DisableUI and Enabled; the timers stop with it, as a disabled timer does.
void Summaries2::DisableUI() { GlobalX::DisableControlAndChildren(this); }

void Summaries2::TestCycleTabs()
{
    try {
        tabStrip_->setFocus();
    } catch (...) {
    }
    for (int32_t tab = 1; tab < tabStrip_->TabCount(); ++tab) {
        tabStrip_->SetSelectedTab(int16_t(tab));
        Publics::TestPause(20);
        for (int32_t entry = 0; entry < profiles_.size(); ++entry) {
            Profiles_Click(entry);
            Publics::TestPause(50);
        }
    }
}

// ---- Creation, loading and saving

void Summaries2::InitProperties()
{
    ResetGrid();
    view_ = 0;
    SetView(0);
    Refresh2(false);
}

void Summaries2::ReadProperties(const PropertyBag &bag)
{
    topRowByView_.fill(-1);
    for (QPushButton *button : {nextButton_, previousButton_, dropDownButton_})
        MakeXPButtonMod::MakeXPButton(button);
    analyses_->SetAppearance(0);
    analyses_->SetBorderStyle(0);
    // The host's colours and font from the start, not only from its first change.
    AmbientChanged(QStringLiteral("BackColor"));
    ResetGrid();
    // The saved view gives way at once: a pane without a session (hosts bind
    // later) opens on All Components, one with a session on its remembered view.
    (void)bag.ReadProperty(QStringLiteral("View"), Variant(int32_t(0)));
    view_ = db_ ? ReadRememberedView(AnalysisPane::DefaultView(IsEnergyEnabled())) : int32_t(AllComponentsView);
    SetGridRedraw(true);
    SetView(view_);
    Refresh2(false);
}

void Summaries2::WriteProperties(PropertyBag &bag)
{
    bag.WriteProperty(QStringLiteral("View"), Variant(view_), Variant(int32_t(0)));
}

// ---- Refresh scheduling

void Summaries2::ScheduleRefresh(bool full)
{
    scheduleRefreshIn(full, kRefreshInterval);
}

void Summaries2::scheduleRefreshIn(bool full, int milliseconds)
{
    ++refreshRequests_;
    lastRefreshFull_ = full;
    if (full && !fullRefreshPending_)
        fullRefreshPending_ = true;
    refreshTimer_->stop();
    refreshTimer_->setInterval(milliseconds);
    refreshTimer_->start();
}

void Summaries2::RefreshTimer_Timer()
{
    refreshTimer_->stop();
    if (!source_.IsBound())
        return;
    if (source_.IsRecalculating()) {
        // Polled more slowly until the next request sets the interval back.
        refreshTimer_->setInterval(kBusyInterval);
        refreshTimer_->start();
        return;
    }
    if (refreshProbe_)
        refreshProbe_();
    RefreshAnalyses();
}

// ---- The view dispatcher

void Summaries2::ShowView(int16_t step, bool skipHidden)
{
    noNRVsMessage_->hide();
    const AnalysisPane::ViewStep next = AnalysisPane::StepView(view_, step, skipHidden, [this](int32_t entry) {
        const QAction *action = Profiles(entry);
        return action && action->isVisible();
    });
    view_ = next.view;
    if (!skipHidden)
        WER::ReportAssert(!next.wrongStep, QStringLiteral("SU9819081"));

    SetGridRedraw(false);
    Table().Clear();
    if (view_ > LastViewEntry)
        view_ = 0;
    appendIngredients_ = false;
    switch (view_) {
    case GeneralView: SetupGeneralView(); break;
    case ProfileView: SetupProfileView(); break;
    case AllComponentsView: SetupAllComponentsView(); break;
    case EARAIULView: SetupEARAIULView(); break;
    case SDTView: SetupSDTView(); break;
    case RDIView: SetupRDIView(); break;
    case GoalsView: SetupGoalsView(); break;
    case LabelView:
        SetupLabelView();
        appendIngredients_ = true;
        break;
    case IngredientListView: SetupIngredientListView(); break;
    case DailyIntakesView: SetupDailyIntakesView(); break;
    default: SetupCategoryView(); break;
    }
    if (viewBuiltProbe_)
        viewBuiltProbe_(view_);
    baseRowCount_ = int16_t(std::min<int32_t>(Table().Rows(), INT16_MAX));
    if (const QAction *entry = Profiles(view_))
        viewButton_->setText(entry->text());

    // The grid keeps a current row while it has rows; asking for none is allowed to fail.
    auto noCurrentRow = [this] {
        try {
            Table().SetRow(-1);
        } catch (...) {
        }
    };
    noCurrentRow();
    SetGridRedraw(true);
    noCurrentRow();
    // A view not scrolled before opens at its first row, not where the last one was.
    const int16_t top = ViewTopRow(view_);
    if (Table().Rows() > 0)
        analyses_->SetTopRow(top != -1 && top < Table().Rows() ? top : 0);
    if (db_)
        SaveRememberedView();
    ArrangeControls();
}

// ---- Small operations

bool Summaries2::IsEnergyEnabled() const { return AnalysisPane::IsEnergyEnabled(DBNutrients().get()); }

bool Summaries2::IsFoodRecordStyle() const { return source_.IsBound() && source_.Style() == QLatin1String("1"); }

NutrientsRef Summaries2::DBNutrients() const { return db_ ? db_->Nutrients() : nullptr; }

int16_t Summaries2::ViewTopRow(int32_t view) const
{
    WER::ReportAssert(view < int32_t(topRowByView_.size()) - 1, QStringLiteral("SU84737"));
    return view >= 0 && view < int32_t(topRowByView_.size()) ? topRowByView_[size_t(view)] : int16_t(-1);
}

void Summaries2::SetViewTopRow(int32_t view, int16_t row)
{
    WER::ReportAssert(view < int32_t(topRowByView_.size()) - 1, QStringLiteral("SU84737"));
    if (view >= 0 && view < int32_t(topRowByView_.size()))
        topRowByView_[size_t(view)] = row;
}

void Summaries2::SetGridRedraw(bool on) { vsFlexArrayFunctions::SetRedraw(*analyses_, on); }

bool Summaries2::IsGridRedraw() const { return vsFlexArrayFunctions::GetRedraw(*analyses_); }

QString Summaries2::RememberedViewName() const { return AnalysisPane::RememberedViewValueName(IsFoodRecordStyle()); }

int32_t Summaries2::ReadRememberedView(int32_t defaultView) const
{
    const QString text = db_->GetUserSetting(AnalysisPane::RememberedViewSection(), RememberedViewName(),
                                             Variant(defaultView), Win32API::SettingType::Long);
    // A stored number out of range is put right by the dispatcher; a negative one is 0.
    return AnalysisPane::ViewFromProperty(Variant(text).ToInt32());
}

void Summaries2::SaveRememberedView()
{
    db_->SaveUserSetting(AnalysisPane::RememberedViewSection(), RememberedViewName(), Variant(view_));
}
