// The utilities window. The tasks are made anew for every run and bound before
// the step's code is dispatched; the window's own actions (the template
// upgrade, the obfuscation) work on the session given to Init.
#include "dbdialogs/widgets/DBUtilsFrm.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "dbdialogs/UtilitySteps.h"
#include "session/DBClass.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DBUtilsFrm::DBUtilsFrm(QWidget *owner, std::function<DBClass *()> currentSession)
    : QDialog(owner, Qt::Window), currentSession_(std::move(currentSession))
{
    setObjectName(QStringLiteral("DBUtilsFrm"));
    setWindowTitle(QStringLiteral("Database Utilities"));
    setModal(false);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Tool:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List"));
    list_->setSortingEnabled(false);
    label->setBuddy(list_);
    layout->addWidget(list_, 1);
    bar_ = new ProgressBarEx(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    // The bar places its bar and status line itself: room for both.
    bar_->setMinimumHeight(2 * fontMetrics().height() + 16);
    bar_->hide();
    layout->addWidget(bar_);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    run_ = new QPushButton(QStringLiteral("Run"), this);
    run_->setObjectName(QStringLiteral("UtilCmd"));
    run_->setDefault(true);
    run_->setAutoDefault(true);
    row->addWidget(run_);
    layout->addLayout(row);
    resize(520, 420);
    connect(run_, &QPushButton::clicked, this, &DBUtilsFrm::UtilCmd_Click);
}

void DBUtilsFrm::Init(DBClass &session)
{
    kept_ = &session;
    list_->clear();
    for (const UtilityStep &step : UtilitySteps(DebugMod::DeveloperMode)) {
        auto *item = new QListWidgetItem(step.caption, list_);
        item->setData(Qt::UserRole, step.code);
    }
}

void DBUtilsFrm::UtilCmd_Click()
{
    DBClass *session = currentSession_ ? currentSession_() : kept_;
    QListWidgetItem *item = list_->currentItem();
    if (!session || !item || !item->isSelected())
        return;
    const int32_t code = item->data(Qt::UserRole).toInt();
    try {
        runSelected(*session, code);
    } catch (const CxError &e) {
        bar_->hide();
        WER::ReportRuntimeError(QStringLiteral("DBUtilsFrm"), QStringLiteral("UtilCmd_Click"), 0, e);
    }
    bar_->hide();
}

void DBUtilsFrm::runSelected(DBClass &session, int32_t code)
{
    std::unique_ptr<UtilityTasks> tasks = NewUtilityTasks();
    tasks->Init(session, bar_);
    bar_->show();
    switch (RunUtilityStep(code, *tasks)) {
    case UtilityAction::None:
        break;
    case UtilityAction::HideAndMatchFoods:
        hide();
        tasks->ShowFoodDescriptionMatching(parent());
        break;
    case UtilityAction::NameTree:
        if (kept_)
            tasks->ShowNameTree(*kept_);
        break;
    case UtilityAction::UpgradeTemplates:
        UpgradeDatabaseTemplates_Click();
        break;
    case UtilityAction::ProductCodeData:
        tasks->ShowProductCodeData(this);
        break;
    case UtilityAction::DataManager:
        if (kept_)
            tasks->ShowDataManager(this, *kept_);
        break;
    case UtilityAction::Obfuscate:
        ObfuscatedataCmd();
        break;
    case UtilityAction::Recipes:
        session.ReportRecipes();
        break;
    }
}

void DBUtilsFrm::UpgradeDatabaseTemplates_Click()
{
    // Opening a template brings it up to the current schema; one that cannot
    // be written (an installed, read-only folder) is passed over.
    for (const QString &file : UpgradableTemplates(GlobalX::TemplatesFolder())) {
        if (!QFileInfo(file).isWritable())
            continue;
        DBClass session;
        bool opened = false;
        session.OpenDb(file, opened, true);
        if (opened)
            session.CloseDB();
    }
}

void DBUtilsFrm::ObfuscatedataCmd()
{
    if (!DebugMod::IdeMode) {
        GlobalX::InformationBox(QStringLiteral("This command is unavailable. Please contact Ombrix technical support."));
        return;
    }
    if (!kept_)
        return;
    const QString crlf = QStringLiteral("\r\n");
    const QString warning =
        QStringLiteral("Warning: This command will obfuscate all data in this database. This change cannot be undone.");
    if (!GlobalX::AskYesNo(warning + crlf + crlf + QStringLiteral("You should backup this database before continuing.") +
                           crlf + crlf + QStringLiteral("Continue?")))
        return;
    if (!GlobalX::AskYesNo(QStringLiteral("Obfuscate database?") + crlf + crlf + crlf + warning + crlf + crlf +
                           QStringLiteral("Click yes to continue.")))
        return;
    kept_->Obfuscate();
    GlobalX::InformationBox(QStringLiteral("Obfuscation complete."));
}
