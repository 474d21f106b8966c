// The links to catering and manufacturing programs as the database control
// asks for them: whether such a program's database lies beside the database,
// its name, automatic synchronising, one synchronisation in the "Updating
// Linked Data" window and the modal mapping of its items to foods. The loader
// installs them at start-up.
#pragma once

#include "dbcontrol/ApplicationLinks.h"

class ProgramApplicationLinks : public ApplicationLinks {
public:
    bool IsLinked(DBCC &control) override;
    QString LinkName(DBCC &control) override;
    bool CanAutoSynchronise(DBCC &control) override;
    bool ReadyToSynchroniseUnasked(DBCC &control) override;
    void Synchronise(DBCC &control, bool IsUpdateAll, bool isnewingredient, qintptr hWnd) override;
    void MapIngredients(DBCC &control) override;
};

// Installs the links and the synchronisation window the link runs.
void InstallApplicationLinks();
