// The update window and its service. The service is a function so that the check
// itself (what is shown, what is stored) does not depend on a network. This
// build has no update server to ask: the built-in service says so, which finds
// no newer release and records no check; tests install services that answer.
#include "support/UpdateServiceFrm.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/SettingsStore.h"
#include "common/Variant.h"
#include "common/widgets/DialogPreparation.h"
#include "ui/controls/BottomPane.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::optional<bool> builtInService(int, QString &error)
{
    error = QStringLiteral("No update service is set up for this copy of Cibolux.");
    return std::nullopt;
}

UpdateServiceFrm::Service &currentService()
{
    static UpdateServiceFrm::Service service = builtInService;
    return service;
}

int gChecksMade = 0;

} // namespace

UpdateServiceFrm::UpdateServiceFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UpdateServiceFrm"));
    setWindowTitle(QStringLiteral("Cibolux Updates"));
    resize(420, 180);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    outcome_ = new QLabel(this);
    outcome_->setObjectName(QStringLiteral("OutcomeLbl"));
    outcome_->setTextFormat(Qt::PlainText);
    outcome_->setWordWrap(true);
    outcome_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *margin = new QVBoxLayout;
    margin->setContentsMargins(16, 16, 16, 16);
    margin->addWidget(outcome_);
    layout->addLayout(margin, 1);

    auto *pane = new BottomPane(this);
    auto *buttons = new QHBoxLayout(pane);
    buttons->addStretch(1);
    auto *close = new QPushButton(QStringLiteral("Close"), pane);
    close->setObjectName(QStringLiteral("CloseCmd"));
    close->setDefault(true);
    buttons->addWidget(close);
    layout->addWidget(pane);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    GlobalX::PrepareDialog(this);
}

void UpdateServiceFrm::CheckForUpdate(int timeoutSeconds)
{
    ++gChecksMade;
    QString error;
    std::optional<bool> newer;
    try {
        newer = currentService()(timeoutSeconds, error);
    } catch (const CxError &e) {
        newer.reset();
        error = e.Description();
    }

    if (!newer) {
        // The previous answer stands; only the text says the check failed.
        QString text = QStringLiteral("Unable to determine if an update is available.");
        if (!error.isEmpty())
            text += QStringLiteral("\n\n") + error;
        outcome_->setText(GlobalX::SubstituteProductName(text));
        return;
    }

    updateAvailable_ = *newer;
    outcome_->setText(GlobalX::SubstituteProductName(
        updateAvailable_ ? QStringLiteral("A new release of Cibolux is available.")
                         : QStringLiteral("This version of ") + GlobalX::ProductTitle() + QStringLiteral(" is up to date.")));
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    Win32API::WriteSetting(QStringLiteral("UpdateService"), QStringLiteral("LastCheckedDate"),
                           Variant(DateValue::FromDateTime(today)));
}

QString UpdateServiceFrm::OutcomeText() const
{
    return outcome_->text();
}

UpdateServiceFrm::Service UpdateServiceFrm::SetService(Service service)
{
    Service previous = currentService();
    currentService() = service ? std::move(service) : Service(builtInService);
    return previous;
}

int UpdateServiceFrm::ChecksMade()
{
    return gChecksMade;
}
