// The report options a print asks first: the Print dialog and the Design Report
// window over the bound editor, each saving its choices in the print settings
// on OK. The report designer installs its own; until then both are the label
// print dialog, whose OK stores "DeviceName" and "Copies".
#pragma once

#include <QString>
#include <memory>

class PrintSettings;
class QWidget;

class ReportDesignDialogs {
public:
    virtual ~ReportDesignDialogs() = default;
    // The "Print" dialog under the caption ("Print" or "Print Preview"), modal
    // over owner; true on OK (the choices are then saved), false when cancelled.
    virtual bool ShowPrintDlg(PrintSettings &settings, const QString &caption, const QString &printerName,
                              QWidget *owner);
    // The "Design Report" window; true on OK.
    virtual bool ShowReportDesignWindow(PrintSettings &settings, const QString &printerName, QWidget *owner);
};

ReportDesignDialogs &InstalledReportDesignDialogs();
void SetReportDesignDialogs(std::shared_ptr<ReportDesignDialogs> dialogs);
