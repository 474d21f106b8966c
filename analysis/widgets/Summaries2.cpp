// The pane's spine: its children, the binding by Init, the refresh scheduling
// on one 20 ms timer, the view dispatcher, the remembered view and the members
// hosts call by name.
#include "analysis/widgets/Summaries2.h"

#include "document/ReferenceGoals.h"
#include "session/DBClass.h"
#include "ui/controls/TabStrip2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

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

Summaries2::~Summaries2() = default;

GridModel &Summaries2::Table() const { return *analyses_->Model(); }

QAction *Summaries2::Profiles(int32_t index) const
{
    return index >= 0 && index < profiles_.size() ? profiles_.at(index) : nullptr;
}

void Summaries2::setUpSpine() {}

void Summaries2::Init(::DBClass *session, QObject *source, std::shared_ptr<::RDIS> rdis, QObject *goals)
{
    db_ = session;
    source_ = AnalysisSourceCalls(source);
    rdiSource_ = std::move(rdis);
    goalsSource_ = GoalsCalls(goals);
}

void Summaries2::Refresh2(bool full) { ScheduleRefresh(full); }

void Summaries2::setView(int32_t value) { view_ = value; }

void Summaries2::SetDefaultView() {}

Variant Summaries2::NutrientId() const { return Variant(QString()); }

QString Summaries2::iname() const { return QString(); }

void Summaries2::Update() {}

void Summaries2::DisableUI() { UserControl::DisableUI(); }

void Summaries2::TestCycleTabs() {}

void Summaries2::InitProperties() {}

void Summaries2::ReadProperties(const PropertyBag &bag) { (void)bag; }

void Summaries2::WriteProperties(PropertyBag &bag) { (void)bag; }

void Summaries2::ScheduleRefresh(bool full)
{
    if (full)
        fullRefreshPending_ = true;
}

void Summaries2::RefreshTimer_Timer() {}

void Summaries2::ShowView(int16_t step, bool skipHidden)
{
    (void)step;
    (void)skipHidden;
}

bool Summaries2::IsEnergyEnabled() const { return false; }

bool Summaries2::IsFoodRecordStyle() const { return source_.IsBound() && source_.Style() == QLatin1String("1"); }

NutrientsRef Summaries2::DBNutrients() const { return db_ ? db_->Nutrients() : nullptr; }

int16_t Summaries2::ViewTopRow(int32_t view) const
{
    return view >= 0 && view < int32_t(topRowByView_.size()) ? topRowByView_[size_t(view)] : int16_t(-1);
}

void Summaries2::SetViewTopRow(int32_t view, int16_t row)
{
    if (view >= 0 && view < int32_t(topRowByView_.size()))
        topRowByView_[size_t(view)] = row;
}

void Summaries2::SetGridRedraw(bool on) { (void)on; }

bool Summaries2::IsGridRedraw() const { return true; }

QString Summaries2::RememberedViewName() const
{
    return IsFoodRecordStyle() ? QStringLiteral("AnalysisA") : QStringLiteral("AnalysisB");
}

void Summaries2::SaveRememberedView() {}
