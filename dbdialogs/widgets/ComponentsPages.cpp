// The components and measures pages. The list of offered nutrients is built
// once for the labelling choice and kept until the choice changes or a data
// source is ticked; the other two choices fill again at every showing.
#include "dbdialogs/widgets/ComponentsPages.h"

#include "common/diagnostics/WER.h"
#include "dbadmin/lists/widgets/NutListCtl.h"
#include "dbcontrol/DBCC.h"
#include "dbdialogs/ComponentsChoices.h"
#include "dbdialogs/widgets/PageHandlers.h"
#include "measures/widgets/StandardMeasuresLB.h"
#include "session/DBClass.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

// Builds the components and measures tabs and ties their lists to the bound database. On both
// pages Bind hands the session to the list, an edit marks the host as modified, and nothing is
// written until Save arrives with the page's own step. ComponentsPage keeps the offered nutrients
// in available_; while that is set FillComponentsPage returns at once, so whatever changes the
// offer must reset it first.
ComponentsPage::ComponentsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabFrames3"));
    auto *grid = new QGridLayout(this);
    auto *caption = new QLabel(QStringLiteral("Show Components:"), this);
    caption->setObjectName(QStringLiteral("Label21"));
    grid->addWidget(caption, 0, 0);
    choice_ = new QComboBox(this);
    choice_->setObjectName(QStringLiteral("ShowAvailableNutrients"));
    // The code travels as item data, which Bind and ShowComponentsChoice use, so entries can be
    // reordered without touching either.
    for (const auto &entry : ComponentsChoices::kEntries)
        choice_->addItem(QString::fromLatin1(entry.text), entry.code);
    grid->addWidget(choice_, 0, 1);
    list_ = new NutListCtl(this);
    list_->setObjectName(QStringLiteral("NutList"));
    list_->InitNew();
    grid->addWidget(list_, 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so the reset
    // in Bind does not start a fill here.
    connect(choice_, qOverload<int>(&QComboBox::activated), this, [this] {
        PageHandlers::Guarded("ShowAvailableNutrients_Click", [this] {
            if (!isVisible())
                return;
            // Without this reset the fill below would return early and the list would keep the
            // nutrients of the former choice.
            available_.reset();
            FillComponentsPage();
        });
    });
    connect(list_, &NutListCtl::Changed, this, [this] {
        PageHandlers::Guarded("NutList_Changed", [this] {
            if (host_)
                host_->SetModified(true);
        });
    });
}

void ComponentsPage::Bind(DBCC &control)
{
    control_ = &control;
    // Each bind goes back to the full choice, whatever was picked for the database before.
    choice_->setCurrentIndex(choice_->findData(ComponentsChoices::kAll));
    // Drops the nutrients of the previously bound session, so the next fill reads them from the
    // new one.
    available_.reset();
    list_->SetDatabase(control.DBClass());
}

int32_t ComponentsPage::ShowComponentsChoice() const
{
    // With nothing selected the item data is invalid and the answer would be 0, hence the report.
    WER::ReportAssert(choice_->currentIndex() >= 0, QStringLiteral("DBP7823782"));
    return choice_->currentData().toInt();
}

void ComponentsPage::ShowNutrientGroup(const QString &group)
{
    // Filled before the group is set, so the group also meets a filled list when the page has not
    // been shown yet. When the nutrients are already kept, this call costs nothing.
    FillComponentsPage();
    list_->SetNGroup(group);
}

void ComponentsPage::FillComponentsPage()
{
    if (available_)
        return;
    const int32_t code = ShowComponentsChoice();
    // This branch leaves available_ unset, so the next call comes through here again and repeats
    // the setting.
    if (code == ComponentsChoices::kSelected) {
        list_->SetOnlyShowSelectedNutrients(true);
        return;
    }
    DBClass *session = control_ ? control_->DBClass() : nullptr;
    NutrientsRef nutrients = session ? session->Nutrients() : nullptr;
    // Without a session or its nutrients the result is null: the list is handed null, and the next
    // call tries again instead of treating the page as filled.
    available_ = nutrients ? ComponentsChoices::OfferedNutrients(code, *nutrients) : nullptr;
    list_->SetAvailableNutrients(available_);
}

void ComponentsPage::LoadSettingsFrom(DBClass &source, bool fromTemplate)
{
    (void)fromTemplate;
    DBClass *open = control_ ? control_->DBClass() : nullptr;
    NutrientsRef mine = open ? open->Nutrients() : nullptr;
    NutrientsRef theirs = source.Nutrients();
    // The references are compared because both databases may share one nutrients object, and then
    // there is nothing to carry over. This runs before the list takes over the source's settings.
    if (mine && theirs && mine != theirs)
        ComponentsChoices::KeepCoreNutrients(*mine, *theirs);
    list_->UpdateSettingsFrom(&source, false);
}

void ComponentsPage::Save(PropertiesSaveStep step, DBCC &control)
{
    (void)control;
    // Save may be called with the steps of other pages; those pass through without effect.
    if (step == PropertiesSaveStep::Components)
        list_->Save();
}

void ComponentsPage::LockReadOnly()
{
    // Locks the list but leaves the choice box usable, so the components of a read-only database
    // can still be filtered.
    list_->SetLocked(true);
}

MeasuresPage::MeasuresPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabFrames5"));
    auto *grid = new QGridLayout(this);
    auto *caption = new QLabel(QStringLiteral("Available Reference Measures:"), this);
    caption->setObjectName(QStringLiteral("Label18"));
    grid->addWidget(caption, 0, 0);
    measures_ = new StandardMeasuresLB(this);
    measures_->setObjectName(QStringLiteral("StandardMeasuresLB"));
    measures_->InitNew();
    grid->addWidget(measures_, 1, 0);
    auto *explain = new QLabel(QStringLiteral("Select the measures to show when setting the quantity of a food or recipe."),
                               this);
    explain->setObjectName(QStringLiteral("Label16"));
    explain->setWordWrap(true);
    grid->addWidget(explain, 2, 0);
    auto *volumes = new QLabel(QStringLiteral("Volumes will only be shown if the density of the food/recipe is known. In "
                                              "addition to these measures, measures defined for the specific "
                                              "food/recipe will also be shown."),
                               this);
    volumes->setObjectName(QStringLiteral("Label13"));
    volumes->setWordWrap(true);
    grid->addWidget(volumes, 3, 0);
    v3Msg_ = new QLabel(QStringLiteral("To change available measures, you first need to convert this database to the "
                                       "latest version. To do this: click the General tab, then click Convert to Latest "
                                       "Version."),
                        this);
    v3Msg_->setObjectName(QStringLiteral("V3Msg"));
    v3Msg_->setWordWrap(true);
    // Hidden until Bind knows the version of the database.
    v3Msg_->hide();
    grid->addWidget(v3Msg_, 4, 0);
    grid->setRowStretch(1, 1);
    connect(measures_, &StandardMeasuresLB::Click, this, [this] {
        PageHandlers::Guarded("StandardMeasuresLB_Click", [this] {
            if (host_)
                host_->SetModified(true);
        });
    });
}

void MeasuresPage::Bind(DBCC &control)
{
    DBClass *session = control.DBClass();
    measures_->setDB(session);
    // The limit must agree with the one in Save: version 3 shows the message and saves nothing,
    // version 4 hides it and saves. Without a session the message stays hidden.
    v3Msg_->setVisible(session && session->AccessVersion() < 4);
}

void MeasuresPage::Save(PropertiesSaveStep step, DBCC &control)
{
    DBClass *session = control.DBClass();
    // Measures of a database below version 4 are not written, even if the list was clicked and the
    // host marked as modified.
    if (step == PropertiesSaveStep::Measures && session && session->AccessVersion() > 3)
        measures_->SaveChanges();
}

void MeasuresPage::LockReadOnly()
{
    measures_->setEnabled(false);
}
