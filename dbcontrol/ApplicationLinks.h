// What the database control asks of the links to catering and manufacturing
// applications, which install their own at start-up: whether such an
// application's database sits beside the program database, its name, and the
// synchronisation and ingredient mapping. The least default finds no linked
// application: not linked, no name, no automatic synchronisation, nothing to
// synchronise and no mapping window.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class DBCC;

class ApplicationLinks {
public:
    virtual ~ApplicationLinks() = default;
    virtual bool IsLinked(DBCC &control)
    {
        (void)control;
        return false;
    }
    // "" when none is linked.
    virtual QString LinkName(DBCC &control)
    {
        (void)control;
        return {};
    }
    virtual bool CanAutoSynchronise(DBCC &control)
    {
        (void)control;
        return false;
    }
    // Copies the linked application's ingredients and recipes into documents;
    // refreshes the control itself when anything changed.
    virtual void Synchronise(DBCC &control, bool IsUpdateAll, bool isnewingredient, qintptr hWnd)
    {
        (void)control, (void)IsUpdateAll, (void)isnewingredient, (void)hWnd;
    }
    // Shows the ingredient mapping window modally for the control's database;
    // without one (the least default) its command stays disabled.
    virtual bool IngredientMappingAvailable() const { return false; }
    virtual void MapIngredients(DBCC &control) { (void)control; }
};

// The application links once installed, else the least default.
ApplicationLinks &InstalledApplicationLinks();
// Null goes back to the least default.
void SetApplicationLinks(std::shared_ptr<ApplicationLinks> links);
