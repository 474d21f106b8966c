// The food-selection page. The hidden template list holds the page's ticks;
// "Select Templates" lists the same templates in the same order, so ticks are
// copied by position. Ticks changed while the page loads start no details.
#include "dbdialogs/widgets/FoodSelectionPage.h"

#include "common/SettingsStore.h"
#include "common/WindowPlacement.h"
#include "dbdialogs/widgets/PageHandlers.h"
#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"
#include "dbcontrol/DBCC.h"
#include "dbdialogs/FoodSelections.h"
#include "dbdialogs/widgets/DBSelectTemplatesDlg.h"
#include "session/DBClass.h"
#include "session/DataSources.h"
#include "ui/controls/CountriesDropDownList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using PageHandlers::Guarded;

FoodSelectionPage::FoodSelectionPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabFrames2"));
    auto *grid = new QGridLayout(this);
    auto *heading = new QLabel(QStringLiteral("Allow food and ingredient selections from the following data sources:"), this);
    heading->setObjectName(QStringLiteral("Label22"));
    grid->addWidget(heading, 0, 0, 1, 3);
    profiles_ = new cxObjectsSelListBox(this);
    profiles_->setObjectName(QStringLiteral("Profiles"));
    profiles_->InitNew();
    profiles_->setObjectType(3);
    grid->addWidget(profiles_, 1, 0, 1, 3);
    auto *showFor = new QLabel(QStringLiteral("Show for:"), this);
    showFor->setObjectName(QStringLiteral("Label6"));
    grid->addWidget(showFor, 2, 0);
    country_ = new CountriesDropDownList(this);
    country_->setObjectName(QStringLiteral("Country"));
    // Read now, so that the countries are listed before the first load chooses one.
    country_->LoadProperties(PropertyBag());
    grid->addWidget(country_, 2, 1);
    includeDB_ = new QCheckBox(QStringLiteral("Also allow selections from the current database"), this);
    includeDB_->setObjectName(QStringLiteral("IncludeDB"));
    grid->addWidget(includeDB_, 3, 0, 1, 3);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("DSDescription"));
    description_->setReadOnly(true);
    description_->setMaximumHeight(90);
    grid->addWidget(description_, 4, 0, 1, 3);
    auto *only = new QLabel(
        QStringLiteral("Only allow selection of foods from the above data sources in the following documents:"), this);
    only->setObjectName(QStringLiteral("Label5"));
    only->setWordWrap(true);
    grid->addWidget(only, 5, 0, 1, 3);
    templatesBox_ = new QLineEdit(this);
    templatesBox_->setObjectName(QStringLiteral("TemplatesBox"));
    templatesBox_->setReadOnly(true);
    grid->addWidget(templatesBox_, 6, 0, 1, 2);
    change_ = new QPushButton(QStringLiteral("&Change..."), this);
    change_->setObjectName(QStringLiteral("AdvancedFoodSelectionsCmd"));
    grid->addWidget(change_, 6, 2);
    templates_ = new cxObjectsSelListBox(this);
    templates_->setObjectName(QStringLiteral("TemplatesLB"));
    templates_->InitNew();
    templates_->setObjectType(8);
    templates_->hide();
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    infoTimer_.setObjectName(QStringLiteral("InfoTimer"));
    infoTimer_.setSingleShot(true);
    infoTimer_.setInterval(400);
    connect(&infoTimer_, &QTimer::timeout, this, [this] { showDetails(); });
    connect(country_, &CountriesDropDownList::Changed, this,
            [this] { Guarded("Country_Changed", [this] { profiles_->setCountry(country_->Country()); }); });
    connect(includeDB_, &QCheckBox::clicked, this, [this] { Guarded("IncludeDB_Click", [this] { modified(); }); });
    connect(profiles_, &cxObjectsSelListBox::Click, this, [this] {
        Guarded("Profiles_Click", [this] {
            if (!loading_)
                infoTimer_.start();
        });
    });
    connect(profiles_, &cxObjectsSelListBox::ItemCheck, this, [this] {
        Guarded("Profiles_ItemCheck", [this] {
            if (loading_)
                return;
            modified();
            if (DataSourcesChanged)
                DataSourcesChanged();
        });
    });
    connect(change_, &QPushButton::clicked, this,
            [this] { Guarded("AdvancedFoodSelectionsCmd_Click", [this] { chooseTemplates(); }); });
}

void FoodSelectionPage::modified()
{
    if (host_)
        host_->SetModified(true);
}

void FoodSelectionPage::saveCountry(DBClass &session, int32_t country)
{
    const QString stored = FoodSelections::CountrySettingFor(country, Win32API::GetCountryCode());
    session.SaveUserSetting(QString::fromLatin1(FoodSelections::kCountrySection),
                            QString::fromLatin1(FoodSelections::kCountryKey),
                            stored.isEmpty() ? Variant(QString()) : Variant(stored.toInt()));
}

void FoodSelectionPage::Bind(DBCC &control)
{
    control_ = &control;
    country_->SetCountry(-1);
    if (DBClass *session = control.DBClass())
        saveCountry(*session, -1);
    profiles_->SetDB(&control);
    templates_->setObjectType(8);
    templates_->SetDB(&control);
    DBClass *session = control.DBClass();
    for (int16_t i = 0; session && i < templates_->ListCount(); ++i)
        templates_->setSelected(i, session->AllowFoodSelectionsFromDataSourcesFor(templates_->ItemData(i).toInt()));
    rebuildSummary();
}

void FoodSelectionPage::rebuildSummary()
{
    QStringList names;
    for (int16_t i = 0; i < templates_->ListCount(); ++i)
        if (templates_->Selected(i))
            names << templates_->List(i);
    templatesBox_->setText(FoodSelections::TemplatesSummary(names));
}

void FoodSelectionPage::LoadSettingsFrom(DBClass &source, bool fromTemplate)
{
    (void)fromTemplate;
    includeDB_->setChecked(FoodSelections::AllowsSelectionFromDatabase(source));
    country_->SetCountry(-1);
    profiles_->setCountry(-1);
    loading_ = true;
    const QVector<int32_t> selected = FoodSelections::SelectedDataSources(source);
    for (int16_t i = 0; i < profiles_->ListCount(); ++i)
        profiles_->setSelected(i, selected.contains(profiles_->ItemData(i).toInt()));
    loading_ = false;
    const int32_t user = Win32API::GetCountryCode();
    QString stored;
    if (control_ && control_->DBClass())
        stored = control_->DBClass()->GetUserSetting(QString::fromLatin1(FoodSelections::kCountrySection),
                                                     QString::fromLatin1(FoodSelections::kCountryKey),
                                                     Variant(QString::number(user)), Win32API::SettingType::Text);
    country_->SetCountry(FoodSelections::CountryFromSetting(stored, user));
    profiles_->setCountry(country_->Country());
    description_->setPlainText(FoodSelections::ExplanationText());
}

void FoodSelectionPage::FillProperties(PropertiesFields &fields) const
{
    fields[QStringLiteral("IsAllowSelectionFromDatabase")] = includeDB_->isChecked();
}

void FoodSelectionPage::Save(PropertiesSaveStep step, DBCC &control)
{
    DBClass *session = control.DBClass();
    if (!session)
        return;
    if (step == PropertiesSaveStep::DataSourceSelection) {
        QVector<int32_t> ticked;
        for (int16_t i = 0; i < profiles_->ListCount(); ++i)
            if (profiles_->Selected(i))
                ticked << profiles_->ItemData(i).toInt();
        FoodSelections::SaveDataSources(*session, ticked);
    } else if (step == PropertiesSaveStep::TemplateRestrictions) {
        QVector<QPair<int32_t, bool>> ticks;
        for (int16_t i = 0; i < templates_->ListCount(); ++i)
            ticks.append({templates_->ItemData(i).toInt(), templates_->Selected(i)});
        FoodSelections::SaveTemplateTicks(*session, ticks);
    }
}

void FoodSelectionPage::Saved(DBCC &control)
{
    if (DBClass *session = control.DBClass())
        saveCountry(*session, country_->Country());
}

void FoodSelectionPage::LockReadOnly()
{
    profiles_->setEnabled(false);
    country_->setEnabled(false);
    includeDB_->setEnabled(false);
    change_->setEnabled(false);
}

void FoodSelectionPage::showDetails()
{
    infoTimer_.stop();
    const int16_t index = profiles_->ListIndex();
    if (index < 0)
        return;
    const int32_t id = profiles_->ItemData(index).toInt();
    DataSourceServer *server = InstalledDataSources().Server();
    const QString name = server ? server->dsname(id) : QString();
    if (name.isEmpty()) {
        description_->clear();
        return;
    }
    FoodSelections::DataSourceDetails details;
    details.name = name;
    details.id = id;
    details.revision = server->DSRevision(id);
    description_->setPlainText(FoodSelections::DetailsText(details));
}

void FoodSelectionPage::chooseTemplates()
{
    DBSelectTemplatesDlg dialog(window());
    dialog.SetDB(control_);
    cxObjectsSelListBox *theirs = dialog.TemplatesLB();
    for (int16_t i = 0; i < theirs->ListCount() && i < templates_->ListCount(); ++i)
        theirs->setSelected(i, templates_->Selected(i));
    dialog.exec();
    if (dialog.IsCancelled)
        return;
    for (int16_t i = 0; i < theirs->ListCount() && i < templates_->ListCount(); ++i)
        templates_->setSelected(i, theirs->Selected(i));
    rebuildSummary();
    modified();
}
