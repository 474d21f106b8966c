// The inert upload form: an ordinary window whose upload stops at its fatal
// report. With no transfer client there is no state change to answer either.
#include "exchange/export/widgets/PublishFileFrm.h"

#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"

PublishFileFrm::PublishFileFrm() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PublishFileFrm"));
    setWindowTitle(QStringLiteral("Form1"));
}

PublishFileFrm::~PublishFileFrm() = default;

bool PublishFileFrm::PublishFile(const QString &fname)
{
    (void)fname;
    WER::ReportFatal(QStringLiteral("PFF56658498348"));
    // Where fatal reports return (the tests' hook), the upload would go on;
    // there is nothing here to upload with, so the file stays where it is.
    return false;
}

void PublishFileFrm::DisableUI()
{
    try {
        GlobalX::DisableControlAndChildren(this);
    } catch (...) {
        // Disabling is best effort: a control that refuses stays as it is.
    }
}
