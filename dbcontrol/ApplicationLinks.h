// What the database control asks of the links to catering and manufacturing
// applications, which the loader installs at start-up: whether such an
// application's database sits beside the program database, its name, and the
// synchronisation and ingredient mapping. A program part run without start-up
// (a tool, a test) has none installed: then no application is linked, and the
// mapping command stays disabled.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class DBCC;

class ApplicationLinks {
public:
    virtual ~ApplicationLinks() = default;
    virtual bool IsLinked(DBCC &control) = 0;
    // "" when none is linked.
    virtual QString LinkName(DBCC &control) = 0;
    virtual bool CanAutoSynchronise(DBCC &control) = 0;
    // Whether a synchronisation the user did not start (the one after the
    // database opens) should run: not when it could only say that a template
    // is missing, which a synchronisation the user starts says.
    virtual bool ReadyToSynchroniseUnasked(DBCC &control)
    {
        (void)control;
        return true;
    }
    // Copies the linked application's ingredients and recipes into documents;
    // refreshes the control itself when anything changed.
    virtual void Synchronise(DBCC &control, bool IsUpdateAll, bool isnewingredient, qintptr hWnd) = 0;
    // Shows the ingredient mapping window modally for the control's database.
    virtual void MapIngredients(DBCC &control) = 0;
};

// The installed application links, or nullptr when none are.
ApplicationLinks *InstalledApplicationLinks();
void SetApplicationLinks(std::shared_ptr<ApplicationLinks> links);
