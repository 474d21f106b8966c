// The dialogs of the food-table imports, each a stepped import window over its
// importer's steps: the USDA Standard Reference release, the NUTTAB database
// (and its older form, which keeps every food in "Foods"), and a published
// data-source file.
#pragma once

#include "exchange/import/widgets/StepImportDialog.h"
#include "session/Importers.h"

#include <memory>

class MyDatabase;

class ImportUSDAStandardReferenceFrm : public StepImportDialog, public FoodTableImportForm {
    Q_OBJECT
public:
    ImportUSDAStandardReferenceFrm();
    void Import(QObject *owner, DBClass &db, const std::shared_ptr<MyDatabase> &fromdb) override;
};

class ImportPellagoFrm : public StepImportDialog, public FoodTableImportForm {
    Q_OBJECT
public:
    ImportPellagoFrm();
    void Import(QObject *owner, DBClass &db, const std::shared_ptr<MyDatabase> &fromdb) override;
};

class ImportNuttabFrm : public StepImportDialog, public FoodTableImportForm {
    Q_OBJECT
public:
    ImportNuttabFrm();
    void Import(QObject *owner, DBClass &db, const std::shared_ptr<MyDatabase> &fromdb) override;
};

class ImportFromDataSourceDlg : public StepImportDialog {
    Q_OBJECT
public:
    ImportFromDataSourceDlg();
    // Imports every food of the data-source file at that path into db.
    void Import(QWidget *owner, DBClass &db, const QString &path);
};

// The food-table dialogs for the session and the data-source dialog for the
// database control, installed at start-up.
void InstallImportDialogs();
