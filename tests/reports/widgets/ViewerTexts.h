// The texts a report viewer's shown surface draws, in page order, after its
// pending refresh has run: what a user reads in a preview.
#pragma once

#include "reports/surface/KeptPage.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/CXReportsCtl.h"

#include <QMetaObject>
#include <QStringList>
#include <QTimer>

namespace ReportTest {

inline QStringList ViewerTexts(CXReportsCtl *viewer)
{
    CXPrinter *shown = viewer->IsScreenView() ? viewer->CXPrinterScreen() : viewer->CXPrinterPrint();
    QMetaObject::invokeMethod(shown->UpdateTimer(), "timeout");
    QStringList texts;
    for (const ReportSurface::KeptPage &page : shown->Core().vsPrinterCtlA().Pages())
        for (const ReportSurface::PageItem &item : page.items)
            if (item.kind == ReportSurface::PageItem::Kind::Text)
                texts << item.text;
    return texts;
}

} // namespace ReportTest
