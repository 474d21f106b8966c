// The main window on a database from the standard template in developer mode,
// for the tests of an import the user chooses from its Tools menu: the import
// dialogs installed before the window opens (as at start-up), the file
// chooser answering with the test's file and keeping its title, the boxes an
// import showed as the user reads them, and a copy of the real release with
// one line of a table spoilt.
#pragma once

#include "../../../mainwin/ShippedDatabaseWindow.h"
#include "../../../session/SessionTestSupport.h"
#include "../SpoiltRelease.h"

#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/Importers.h"
#include "exchange/import/widgets/FoodTableImportDialogs.h"
#include "mainwin/CommonDialog.h"
#include "session/Importers.h"

#include <QAction>
#include <QTemporaryDir>

namespace MainWinDocumentTest {

class ToolsMenuImport : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        InstallImportDialogs();
        previous_ = CommonDialog::SetRunner([this](CommonDialog &d, bool, QWidget *) {
            openTitle_ = d.DialogTitle;
            return chosen_;
        });
        ShippedDatabaseWindow::SetUp();
        DebugMod::DeveloperMode = true;
        window_->RefreshCommandState();
    }
    void TearDown() override
    {
        DebugMod::DeveloperMode = false;
        CommonDialog::SetRunner(previous_);
        SetImporters(nullptr);
        SetFoodTableImporters(nullptr);
        ShippedDatabaseWindow::TearDown();
    }

    // The menu's command chosen, every box it shows answered OK; the boxes.
    QStringList ImportByCommand(const QString &command)
    {
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        Command(command)->trigger();
        return boxes.Texts();
    }

    // The real release copied into the folder with one line of the table
    // replaced (the table first written as UTF-8 when asked), and chosen by
    // its FOOD_DES.txt.
    void ChooseTheReleaseWithALine(const QTemporaryDir &release, const char *table, int line,
                                   const QByteArray &replacement, bool utf8 = false)
    {
        ASSERT_NO_FATAL_FAILURE(UsdaImportTest::WriteReleaseWithALine(release.path(), table, line, replacement, utf8));
        chosen_ = release.filePath(QStringLiteral("FOOD_DES.txt"));
    }

    CommonDialog::Runner previous_;
    QString openTitle_; // the chooser's, as it last opened
    QString chosen_;    // the file the chooser answers with
};

} // namespace MainWinDocumentTest
