// The standard measures list of the database properties dialog: every
// standard unit of the open database with a tick for each one it offers; the
// user ticks and unticks, and SaveChanges writes the ticks back. The host takes
// Click as a change.
#pragma once

#include "ui/controls/UserControl.h"

#include <memory>

class DBClass;
class Measures;
class QListWidget;

class StandardMeasuresLB : public UserControl {
    Q_OBJECT
public:
    explicit StandardMeasuresLB(QWidget *parent = nullptr);
    ~StandardMeasuresLB() override;

    DBClass *DB() const { return db_; }
    // Shows the session's units (none for null).
    void setDB(DBClass *session);
    // Refills the list from the session's units: the ticks shown are the flags
    // last saved or read, not the ones ticked since.
    void Refresh();
    // Writes the ticks to the database; the session reads them from then on.
    void SaveChanges();

    QListWidget *List() const { return list_; }
    // The full name of the item's unit, without the factor Refresh added.
    QString ItemMeasureName(int index) const;

signals:
    // The user selected or ticked an item (not while Refresh fills the list).
    void Click();

protected:
    void Layout() override;

private:
    Measures &measures();

    QListWidget *list_ = nullptr;
    DBClass *db_ = nullptr;
    std::unique_ptr<Measures> measures_;
    bool filling_ = false;
};
