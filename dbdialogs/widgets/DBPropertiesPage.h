// A page of the "Database Properties" dialog as the dialog hosts it: the page
// binds its lists to the database control, loads from a database (the open one
// or a template's), takes part in the validation and the one-transaction save,
// and locks itself for a read-only database. Each page calls the host's
// SetModified(true) on every change the user makes.
#pragma once

#include "dbdialogs/PropertiesSettings.h"

#include <cstdint>

class DBCC;
class DBClass;
class QWidget;

// Tab positions, fixed whatever tabs a variant removes.
enum class PropertiesTab : int32_t {
    General = 1,
    FoodSelections = 2,
    NutrientsAndComponents = 3,
    LocalCopies = 4,
    Measures = 5,
    Advanced = 6,
};

// What the dialog offers its pages.
class DBPropertiesHost {
public:
    virtual ~DBPropertiesHost() = default;
    // A change of the user's: enables OK and Apply unless the database is read-only.
    virtual void SetModified(bool modified) = 0;
    // Whether the dialog currently shows the tab at that position.
    virtual bool HasTab(PropertiesTab tab) const = 0;
    virtual void SelectTab(PropertiesTab tab) = 0;
    virtual bool IsReadOnly() const = 0;
};

// The steps of the save after the Properties record, in the order the dialog
// runs them, all inside its one transaction.
enum class PropertiesSaveStep {
    DataSourceSelection, // "DELETE FROM SelectFromDataSources;" and the ticked rows
    Components,
    Measures,            // run only for a file format above 3
    TemplateRestrictions,
};

class DBPropertiesPage {
public:
    virtual ~DBPropertiesPage() = default;

    virtual PropertiesTab Tab() const = 0;
    // The page's content; the dialog puts it into the frame of its tab.
    virtual QWidget *Frame() = 0;

    virtual void SetHost(DBPropertiesHost *host) = 0;
    // Binds the page's database lists to the dialog's control.
    virtual void Bind(DBCC &control) = 0;
    // Fills the page from a database's Properties record and tables; fromTemplate
    // is true for Reset..., where the source is a template and not the open database.
    virtual void LoadSettingsFrom(DBClass &source, bool fromTemplate) = 0;
    // Called whenever the page's tab is selected.
    virtual void Shown() {}

    virtual void FillValidation(PropertiesValidationInput &input) const { (void)input; }
    // Runs before the Properties record is written, inside the transaction (a
    // folder typed but not yet existing is created here).
    virtual void PrepareSave(DBCC &control) { (void)control; }
    virtual void FillProperties(PropertiesFields &fields) const { (void)fields; }
    // One step of the save inside the transaction; a database error throws and
    // the dialog rolls everything back.
    virtual void Save(PropertiesSaveStep step, DBCC &control) { (void)step, (void)control; }
    // After the commit (the country filter, the edition code).
    virtual void Saved(DBCC &control) { (void)control; }

    // Read-only database: inputs read-only where they can be, else disabled.
    virtual void LockReadOnly() = 0;
    // Refreshes the page's own enabling after every SetModified.
    virtual void UpdateEnabling() {}
};
