// The properties dialog's frame: tabs and frames, the variant forms, the
// read-only lock, the modified state and the ordered save in one transaction.
#include "dbdialogs/widgets/DBPropertiesDlg.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "data/access/MyDatabase.h"
#include "dbadmin/GetDBDlg.h"
#include "dbcontrol/DBCC.h"
#include "dbdialogs/PropertiesSettings.h"
#include "dbdialogs/widgets/ComponentsPages.h"
#include "dbdialogs/widgets/DBPropertiesGeneralPages.h"
#include "dbdialogs/widgets/FoodSelectionPage.h"
#include "dbdialogs/widgets/LocalCopiesPage.h"
#include "session/DBClass.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Entry i belongs to the tab with position i + 1, so this order has to match the numbers behind
// PropertiesTab: the third caption goes with position 3. The doubled ampersand makes the strip
// draw a plain "&" instead of taking the next character as a shortcut.
const char *const kCaptions[] = {"General",     "Food Selections", "Nutrients && Components",
                                 "Local Copies", "Measures",        "Advanced"};

// The order the validation and the save visit the pages.
constexpr PropertiesSaveStep kSaveSteps[] = {PropertiesSaveStep::DataSourceSelection, PropertiesSaveStep::Components,
                                             PropertiesSaveStep::Measures, PropertiesSaveStep::TemplateRestrictions};

// The engine's own errors; anything below is the program's.
constexpr int32_t kFirstEngineError = 3001;

} // namespace

// Builds strip, frames, buttons and pages without any database; SetDB supplies that later. The
// signals are connected last, so adding tabs does not run TabClicked while pages are still
// missing.
DBPropertiesDlg::DBPropertiesDlg(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DBPropertiesDlg"));
    setWindowTitle(QStringLiteral("Database Properties"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    constexpr int kLeft = 8, kWidth = 600, kBarHeight = 26, kPageHeight = 430;
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->setDrawBase(true);
    for (int i = 0; i < 6; ++i) {
        const int at = tabs_->addTab(QString::fromLatin1(kCaptions[i]));
        // The tab's data carries its fixed position, 1 to 6, because the strip index can't:
        // General has index 0 and position 1, and indexes shift when SetDB removes tabs. Lookups
        // elsewhere compare this data.
        tabs_->setTabData(at, i + 1);
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("TabFrames"));
        frame->setProperty("Index", i + 1);
        // The frame's Tag is its tab's caption, the ampersand doubled as the strip holds it.
        frame->setProperty("Tag", tabs_->tabText(at));
        (new QVBoxLayout(frame))->setContentsMargins(8, 8, 8, 8);
        frames_.push_back(frame);
    }
    tabs_->setGeometry(kLeft, 8, kWidth, kBarHeight + kPageHeight);

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Qt makes push buttons in a dialog auto-default, so Enter could press whichever had the
        // focus last. Turning that off leaves the choice to SetDB, which names OK or Close as the
        // default.
        b->setAutoDefault(false);
        return b;
    };
    copyFrom_ = button("CopyFromCmd", QStringLiteral("Reset..."));
    ok_ = button("OKCmd", QStringLiteral("OK"));
    cancel_ = button("CancelCmd", QStringLiteral("&Cancel"));
    apply_ = button("ApplyCmd", QStringLiteral("&Apply"));
    close_ = button("CloseCmd", QStringLiteral("&Close"));
    // With a bar of 26 and frames of 430, the buttons start at 8 + 26 + 430 + 10 = 474. OK, Cancel
    // and Apply begin at 326, 422 and 518, so Apply ends at 608, flush with the frames' right
    // edge.
    const int buttonsTop = 8 + kBarHeight + kPageHeight + 10;
    copyFrom_->setGeometry(kLeft, buttonsTop, 90, 26);
    ok_->setGeometry(kLeft + kWidth - 3 * 96 + 6, buttonsTop, 90, 26);
    cancel_->setGeometry(kLeft + kWidth - 2 * 96 + 6, buttonsTop, 90, 26);
    apply_->setGeometry(kLeft + kWidth - 96 + 6, buttonsTop, 90, 26);
    close_->setGeometry(apply_->geometry());
    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottom"));
    bottom->setGeometry(kLeft + kWidth, buttonsTop + 26, 8, 8);

    infoTimer_ = new QTimer(this);
    infoTimer_->setObjectName(QStringLiteral("InfoTimer"));
    infoTimer_->setInterval(400);
    infoTimer_->setSingleShot(true);
    testTimer_ = new QTimer(this);
    testTimer_->setObjectName(QStringLiteral("TestTimer"));
    testTimer_->setInterval(1000);

    AddPage(std::make_unique<DBPropertiesGeneralPage>());
    auto foodSelections = std::make_unique<FoodSelectionPage>();
    auto components = std::make_unique<ComponentsPage>();
    // The nutrients a data source offers change with the ticked sources, so a
    // tick drops the components page's list until it shows again.
    foodSelections->DataSourcesChanged = [page = components.get()] { page->DropAvailableNutrients(); };
    // The move hands over ownership only; the page objects stay at their address, so the raw
    // pointer held by the callback above still points to the components page.
    AddPage(std::move(foodSelections));
    AddPage(std::move(components));
    AddPage(std::make_unique<LocalCopiesPage>());
    AddPage(std::make_unique<MeasuresPage>());
    AddPage(std::make_unique<DBPropertiesAdvancedPage>());

    GlobalX::FitFormToBottomMarker(this);
    // The strip keeps only its bar; the frames lie below it.
    tabs_->setGeometry(kLeft, 8, kWidth, kBarHeight);
    for (QWidget *frame : frames_)
        frame->setGeometry(kLeft, 8 + kBarHeight, kWidth, kPageHeight);
    if (auto *general = dynamic_cast<DBPropertiesGeneralPage *>(Page(PropertiesTab::General)))
        general->ShowType(DebugMod::IdeMode && DebugMod::DeveloperMode);

    connect(tabs_, &QTabBar::currentChanged, this, &DBPropertiesDlg::TabClicked);
    connect(ok_, &QPushButton::clicked, this, &DBPropertiesDlg::OK);
    connect(apply_, &QPushButton::clicked, this, &DBPropertiesDlg::Apply);
    connect(cancel_, &QPushButton::clicked, this, &DBPropertiesDlg::Cancel);
    connect(close_, &QPushButton::clicked, this, &DBPropertiesDlg::CloseVariant);
    connect(copyFrom_, &QPushButton::clicked, this, &DBPropertiesDlg::ResetFromTemplate);
    // The timer rests while OK runs, because a save or a message box may run an event loop in
    // which another tick would start a second OK. It goes on only if the dialog is still visible,
    // that is, when OK did not close it.
    connect(testTimer_, &QTimer::timeout, this, [this] {
        testTimer_->stop();
        OK();
        if (isVisible())
            testTimer_->start();
    });
    if (DebugMod::StressTestRunning)
        testTimer_->start();
}

// The choice above the nutrient list is written back however the dialog was closed, Cancel
// included. The control is used here, so it must outlive the dialog; a dialog that was never bound
// writes nothing.
DBPropertiesDlg::~DBPropertiesDlg()
{
    if (control_)
        if (auto *components = dynamic_cast<ComponentsPage *>(Page(PropertiesTab::NutrientsAndComponents)))
            control_->SaveUserSetting(QStringLiteral("General"), QStringLiteral("ShowWhichNutrients"),
                                      Variant(int16_t(components->ShowAvailableNutrients()->currentIndex())));
    // The pages' widgets belong to their frames; only the interface objects that
    // are not widgets are ours to delete.
    for (std::unique_ptr<DBPropertiesPage> &page : pages_)
        if (QWidget *frame = page->Frame(); frame && dynamic_cast<DBPropertiesPage *>(frame) == page.get())
            (void)page.release();
}

// Takes ownership of the page. A position outside 1 to 6 or a tab already taken returns early,
// which destroys the page passed in. Otherwise the page's widget moves into its frame, position 3
// into frames_[2], and the page learns its host before it joins the list.
void DBPropertiesDlg::AddPage(std::unique_ptr<DBPropertiesPage> page)
{
    const int position = static_cast<int>(page->Tab());
    if (position < 1 || position > 6)
        return;
    for (auto it = pages_.begin(); it != pages_.end(); ++it)
        if ((*it)->Tab() == page->Tab())
            return; // the first page given for a tab keeps it
    QWidget *frame = frames_[position - 1];
    if (QWidget *content = page->Frame())
        frame->layout()->addWidget(content);
    page->SetHost(this);
    pages_.push_back(std::move(page));
}

// Gives a borrowed pointer, or null if no page was added for the tab. A page is still found after
// its tab has left the strip; ask HasTab whether the user can reach it.
DBPropertiesPage *DBPropertiesDlg::Page(PropertiesTab tab) const
{
    for (const std::unique_ptr<DBPropertiesPage> &page : pages_)
        if (page->Tab() == tab)
            return page.get();
    return nullptr;
}

// Binds the dialog to a database and must run before setCurrentTab, since it puts the strip back
// on the first tab. A null control or one without a session leaves the dialog unbound, and
// SaveProperties then has nothing to write.
void DBPropertiesDlg::SetDB(DBCC *control)
{
    WER::ReportAssert(control != nullptr, QStringLiteral("DBP989"));
    if (!control || !control->DBClass())
        return;
    control_ = control;
    DBClass &session = *control->DBClass();
    menuvo_ = MainModule::IsMenuvo();

    auto *general = dynamic_cast<DBPropertiesGeneralPage *>(Page(PropertiesTab::General));
    if (general)
        general->SetMenuvo(menuvo_);
    close_->setVisible(menuvo_);
    ok_->setVisible(!menuvo_);
    cancel_->setVisible(!menuvo_);
    apply_->setVisible(!menuvo_);
    copyFrom_->setVisible(!menuvo_);
    close_->setGeometry(apply_->geometry());
    (menuvo_ ? close_ : ok_)->setDefault(true);

    tabs_->setCurrentIndex(0);
    storedComponentsChoice_ = control->GetUserSettingLong(QStringLiteral("General"), QStringLiteral("ShowWhichNutrients"), 1);
    if (storedComponentsChoice_ < 0)
        storedComponentsChoice_ = 1;
    setWindowTitle(session.DatabaseName() + QStringLiteral(" Properties"));
    // Binding comes before loading because pages use the control while they load: the General page
    // takes the edition from it and would otherwise fall back to code 0.
    for (const std::unique_ptr<DBPropertiesPage> &page : pages_)
        page->Bind(*control);
    LoadSettingsFrom(session, false);
    if (control->IsReadOnly())
        LockReadOnly();
    if (menuvo_) {
        // Index 1 is removed again and again, as the tabs behind it move up, until only General is
        // left.
        while (tabs_->count() > 1)
            tabs_->removeTab(1);
        if (general)
            general->ShowType(false);
    } else if (session.DatabaseApplicationEdition() == 3) {
        // Only the tab goes. The Advanced page stays in the list and still loads, validates and
        // fills its field, and it asks HasTab to learn that the user can't see it.
        for (int i = 0; i < tabs_->count(); ++i)
            if (tabs_->tabData(i).toInt() == static_cast<int>(PropertiesTab::Advanced))
                tabs_->removeTab(i);
    }
    // Called directly because setCurrentIndex(0) sends no signal when the strip already stands on
    // index 0, and the first frame would not be brought up.
    TabClicked();
    // Filling the controls sets off their change signals, which mark the dialog as modified.
    // Clearing the state has to be the last step, or OK and Apply would be enabled before the user
    // touched anything.
    SetModified(false);
}

// The source may be the open database or a template that ResetFromTemplate closes right
// afterwards, so a page must copy what it needs and not hold on to the source.
void DBPropertiesDlg::LoadSettingsFrom(DBClass &source, bool fromTemplate)
{
    for (const std::unique_ptr<DBPropertiesPage> &page : pages_)
        page->LoadSettingsFrom(source, fromTemplate);
}

// Searches by position, not by strip index: 5 normally selects index 4, while in the Menuvo
// variant no tab carries 5 and General is shown. SelectTab differs in leaving the strip alone when
// nothing matches.
void DBPropertiesDlg::setCurrentTab(int32_t position)
{
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->tabData(i).toInt() == position) {
            tabs_->setCurrentIndex(i);
            return;
        }
    tabs_->setCurrentIndex(0);
}

void DBPropertiesDlg::setCurrentNutrientGroup(const QString &group)
{
    nutrientGroup_ = group;
    if (group.isEmpty())
        return;
    if (auto *components = dynamic_cast<ComponentsPage *>(Page(PropertiesTab::NutrientsAndComponents)))
        components->ShowNutrientGroup(group);
}

bool DBPropertiesDlg::HasTab(PropertiesTab tab) const
{
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->tabData(i).toInt() == static_cast<int>(tab))
            return true;
    return false;
}

void DBPropertiesDlg::SelectTab(PropertiesTab tab)
{
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->tabData(i).toInt() == static_cast<int>(tab))
            tabs_->setCurrentIndex(i);
}

bool DBPropertiesDlg::IsReadOnly() const
{
    return control_ && control_->IsReadOnly();
}

// Runs for each change of tab and once from SetDB. The frame is switched first, then the page is
// told it is showing, which is when the components page fills its list. An empty strip has index
// -1 and is ignored.
void DBPropertiesDlg::TabClicked()
{
    if (tabs_->currentIndex() < 0)
        return;
    GlobalX::ShowSelectedTabFrame(this);
    const auto shown = static_cast<PropertiesTab>(tabs_->tabData(tabs_->currentIndex()).toInt());
    if (DBPropertiesPage *page = Page(shown))
        page->Shown();
}

// The modified state is kept nowhere but in the enabling of OK and Apply. For a read-only database
// both stay disabled even when a page reports a change.
void DBPropertiesDlg::SetModified(bool modified)
{
    const bool enabled = modified && !IsReadOnly();
    apply_->setEnabled(enabled);
    ok_->setEnabled(enabled);
    for (const std::unique_ptr<DBPropertiesPage> &page : pages_)
        page->UpdateEnabling();
}

void DBPropertiesDlg::LockReadOnly()
{
    // The search goes through all levels, so it also reaches the controls inside the pages. Text
    // fields become read-only instead of disabled so their text can still be selected and copied;
    // buttons and combo boxes are disabled.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(w) || w == tabs_ || w->objectName() == QLatin1String("TabFrames"))
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setReadOnly(true);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
            plain->setReadOnly(true);
        else if (auto *text = qobject_cast<QTextEdit *>(w))
            text->setReadOnly(true);
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            spin->setReadOnly(true);
        else if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w))
            w->setEnabled(false);
    }
    // The pages lock their own controls after the sweep. The sweep has also disabled the way out,
    // so Cancel or Close is enabled again last.
    for (const std::unique_ptr<DBPropertiesPage> &page : pages_)
        page->LockReadOnly();
    (menuvo_ ? close_ : cancel_)->setEnabled(true);
    tabs_->setEnabled(true);
}

bool DBPropertiesDlg::ValidateSettings()
{
    PropertiesValidationInput input;
    for (const std::unique_ptr<DBPropertiesPage> &page : pages_)
        page->FillValidation(input);
    // The leading :: picks the free function that holds the rules; without it the call would mean
    // this method. On a failure the tab at fault is brought up before the message, so the user
    // sees the field concerned behind it.
    const auto failure = ::ValidateSettings(input, HasTab(PropertiesTab::Advanced));
    if (!failure)
        return true;
    SelectTab(static_cast<PropertiesTab>(failure->tab));
    GlobalX::InformationBox(failure->message);
    return false;
}

// Returns true when there is nothing to write, for an unbound or read-only dialog, and false when
// the dialog should stay open. The first validation runs before the transaction starts, so a plain
// input error never opens one.
bool DBPropertiesDlg::SaveProperties()
{
    if (!control_ || IsReadOnly())
        return true;
    if (!ValidateSettings())
        return false;
    DBClass &session = *control_->DBClass();
    std::shared_ptr<MyDatabase> db = session.DB();
    if (!db)
        return false;
    // Kept outside the try block so the handler knows whether the busy state was already set and
    // clears it only then.
    bool busy = false;
    try {
        PropertiesSaveScope scope(*db);
        for (const std::unique_ptr<DBPropertiesPage> &page : pages_)
            page->PrepareSave(*control_);
        // Checked again because PrepareSave may have changed what the pages hold. This still comes
        // before the busy state is set, so the early return has nothing to clear.
        if (!ValidateSettings())
            return false; // the scope rolls back
        GlobalX::SetBusy(this, true);
        busy = true;
        PropertiesFields fields;
        // Each page adds its own fields to one shared map, and the Properties record is then
        // written in a single call. General supplies the description and start-up template,
        // Advanced the reference source.
        for (const std::unique_ptr<DBPropertiesPage> &page : pages_)
            page->FillProperties(fields);
        WritePropertiesFields(*db, fields);
        const bool measuresKept = session.AccessVersion() > 3;
        // Steps are the outer loop, so a step is finished on all pages before the next begins,
        // whatever order the pages were added in. With file version 3 the measures step is left
        // out; from 4 on it runs.
        for (PropertiesSaveStep step : kSaveSteps) {
            if (step == PropertiesSaveStep::Measures && !measuresKept)
                continue;
            for (const std::unique_ptr<DBPropertiesPage> &page : pages_)
                page->Save(step, *control_);
        }
        scope.Commit();
    } catch (const CxError &error) {
        if (busy)
            GlobalX::SetBusy(this, false);
        // Error 3000 and below is passed on to the caller, while 3001 and above is shown to the
        // user and keeps the dialog open with its entries.
        if (error.Number() < kFirstEngineError)
            throw;
        GlobalX::ErrorBox(QStringLiteral("Unable to save changes: ") + error.Description());
        return false;
    }
    // Follows the commit, so what a page does here is not part of the transaction; the General
    // page changes the database edition at this point. The refresh comes after all pages are done.
    for (const std::unique_ptr<DBPropertiesPage> &page : pages_)
        page->Saved(*control_);
    control_->Refresh(false);
    apply_->setEnabled(false);
    GlobalX::SetBusy(this, false);
    return true;
}

void DBPropertiesDlg::Apply()
{
    (void)SaveProperties();
}

void DBPropertiesDlg::OK()
{
    if (IsReadOnly() || !ValidateSettings())
        return;
    if (SaveProperties()) {
        cancelled_ = false;
        hide();
        done(QDialog::Accepted);
    }
}

// Hides the window and lets the pending events run first, so it is gone from the screen before a
// refresh starts. Settings already saved with Apply are not taken back.
void DBPropertiesDlg::Cancel()
{
    cancelled_ = true;
    hide();
    QApplication::processEvents();
    if (resetApplied_ && control_)
        control_->Refresh(false);
    done(QDialog::Rejected);
}

void DBPropertiesDlg::CloseVariant()
{
    cancelled_ = true;
    hide();
    done(QDialog::Rejected);
}

// Fills the controls from a chosen template and writes nothing itself; the values reach the
// database only through OK or Apply. No path, a failed open or a different edition leaves the
// controls as they were.
void DBPropertiesDlg::ResetFromTemplate()
{
    if (!control_ || !control_->DBClass())
        return;
    const QString path = GetDBDlg::GetDBTemplate(QStringLiteral("Database Configuration"),
                                                 QStringLiteral("Select the type of database on which to base this database:"),
                                                 this);
    if (path.isEmpty())
        return;
    DBClass source;
    source.OpenDB2(path);
    if (!source.iserror()) {
        if (source.DatabaseApplicationEdition() == control_->DBClass()->DatabaseApplicationEdition()) {
            // The description belongs to this database, not to the template, so it is read before
            // the load overwrites it and put back afterwards.
            auto *description = findChild<QLineEdit *>(QStringLiteral("DescriptionBox"));
            const QString kept = description ? description->text() : QString();
            LoadSettingsFrom(source, true);
            resetApplied_ = true;
            if (description)
                description->setText(kept);
        } else {
            GlobalX::InformationBox(
                QStringLiteral("Cannot apply these setting: the database editions are incompatible."));
        }
    }
    source.CloseDB(false);
}

// Esc goes through the button's click, so the steps of Cancel or CloseVariant run instead of
// QDialog's own reject, which would leave cancelled_ unset. In a read-only dialog without a
// focused control, keys are dropped here.
void DBPropertiesDlg::keyPressEvent(QKeyEvent *event)
{
    if (IsReadOnly() && focusWidget() == nullptr)
        return;
    // Esc is the cancel button's, or Close's in the Menuvo variant.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        (menuvo_ ? close_ : cancel_)->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DBPropertiesDlg::closeEvent(QCloseEvent *event)
{
    // The close box saves nothing, so the caller hears a cancel: a start-up
    // with a missing template must not go on as if one had been chosen.
    cancelled_ = true;
    event->accept();
    done(QDialog::Rejected);
}
