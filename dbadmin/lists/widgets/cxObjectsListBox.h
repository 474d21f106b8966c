// A plain single-choice list of one kind of database object or program file
// (the database template files for the new-database dialogs). Setting the kind
// or binding a database control refills it; id is the chosen item's data.
#pragma once

#include "dbadmin/lists/widgets/cxObjectsControl.h"

#include <memory>

class QListWidget;
class SortedListWidgetList;

class cxObjectsListBox : public cxObjectsControl {
    Q_OBJECT

public:
    explicit cxObjectsListBox(QWidget *parent = nullptr);
    ~cxObjectsListBox() override;

    // Stores the kind and refills.
    void setObjectType(int16_t kind);
    int16_t ObjectType16() const { return int16_t(ObjectType()); }

    // The current item's text; let makes the item with that text current, and
    // a text no item has keeps the current item.
    QString Text() const;
    void setText(const QString &text);
    int16_t ListIndex() const;
    void setListIndex(int16_t index);
    int16_t ListCount() const;
    // The current item's data; 0 with no current item. Let makes the first
    // item with that data current; an id not listed keeps the current item.
    int32_t id() const;
    void setId(int32_t id);
    // Binds the database control (its session is asked at every fill; null
    // unbinds) and refills.
    void SetDB(DatabaseControl *control);
    // Fills the list again for the kind and the session bound.
    void Refill();

    QListWidget *List() const { return list_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void Layout() override;

private:
    QListWidget *list_;
    std::unique_ptr<SortedListWidgetList> items_;
};
