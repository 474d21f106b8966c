// The main window over the shipped database with one printer, "PDF", and the
// program's real boxes, so that a print command meets the real Print dialog,
// file dialog and questions, which the test answers as a user would.
#pragma once

#include "ReportFakes.h"
#include "ShippedDatabaseWindow.h"

#include "common/widgets/MessageBoxPresenter.h"

namespace MainWinDocumentTest {

class PdfPrinterWindow : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        SetPrinterCatalogue(catalogue_);
        previousPresenter_ = GlobalX::SetMessagePresenter(GlobalX::PresentWithMessageBox);
        ShippedDatabaseWindow::SetUp();
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        GlobalX::SetMessagePresenter(previousPresenter_);
        SetPrinterCatalogue(nullptr);
    }

    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ =
        std::make_shared<ReportTest::FakePrinterCatalogue>(QStringList{QStringLiteral("PDF")});

private:
    GlobalX::MessagePresenter previousPresenter_;
};

} // namespace MainWinDocumentTest
