// The least forms of the report's stand-ins and the slots their owners install
// theirs in: the questions that need a window say they are not available.
#include "reports/PrinterDialogs.h"
#include "reports/ReportCore.h"

#include "common/MessageBoxes.h"

namespace {

// One slot for each Service type, made empty on first use and kept until the program ends. It is
// handed out by reference, so the same call serves to read the slot and to assign to it.
template <class Service>
std::shared_ptr<Service> &installed()
{
    static std::shared_ptr<Service> service;
    return service;
}

// Each method tells the user first and then returns an empty or false answer, so callers need no
// null check before asking.
class UnavailablePrinterDialogs : public PrinterDialogs {
public:
    PrinterAndCopies AskPrinterAndCopies(const QString &, QWidget *) override
    {
        GlobalX::ErrorBox(QStringLiteral("The print dialog is not available yet."));
        return {};
    }
    QString AskPDFFileName(const QString &, QWidget *) override
    {
        GlobalX::ErrorBox(QStringLiteral("Printing to a PDF file is not available yet."));
        return {};
    }
    bool ShowPrintDlg(ReportEditor &, const QString &, QWidget *) override
    {
        GlobalX::ErrorBox(QStringLiteral("The print dialog is not available yet."));
        return false;
    }
    bool ShowReportDesignWindow(ReportEditor &, QWidget *) override
    {
        GlobalX::ErrorBox(QStringLiteral("The Design Report window is not available yet."));
        return false;
    }
};

} // namespace

PrinterDialogs &InstalledPrinterDialogs()
{
    static UnavailablePrinterDialogs least;
    const auto &dialogs = installed<PrinterDialogs>();
    return dialogs ? *dialogs : least;
}

void SetPrinterDialogs(std::shared_ptr<PrinterDialogs> dialogs)
{
    installed<PrinterDialogs>() = std::move(dialogs);
}
