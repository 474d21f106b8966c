// A list of one kind of database object with a check box on every item: the
// data sources a database offers, the templates a restriction applies to, the
// folders to publish. Data-source ticks hidden by the country filter are kept
// and come back when the source is listed again.
#pragma once

#include "dbadmin/browser/CXListModule.h"
#include "dbadmin/lists/widgets/cxObjectsControl.h"

#include <memory>

class QListWidget;
class SortedListWidgetList;

class cxObjectsSelListBox : public cxObjectsControl {
    Q_OBJECT

public:
    explicit cxObjectsSelListBox(QWidget *parent = nullptr);
    ~cxObjectsSelListBox() override;

    // Stores the kind and refills.
    void setObjectType(int32_t kind);
    // The current item's text; let makes the item with that text current (a
    // text no item has keeps the current item).
    QString Text() const;
    void setText(const QString &text);
    int16_t ListIndex() const;
    void setListIndex(int16_t index);
    int16_t ListCount() const;
    int16_t SelCount() const;
    // An item's tick; a position outside the list raises "Subscript out of range".
    bool Selected(int16_t index) const;
    void setSelected(int16_t index, bool ticked);
    // Check boxes: always 1.
    int16_t Style() const { return 1; }
    // Keeps the control's session (none while no database is open) and refills.
    void SetDB(DatabaseControl *control);
    void SetDB2(DBClass *db);
    // An item's text, and its data as decimal text.
    QString List(int16_t index) const;
    QString ItemData(int16_t index) const;
    // The data sources' country: 0 all, a dialling code that country's (and
    // those above 1024 with none), -1 all with the country's abbreviation.
    int32_t Country() const { return country_; }
    void setCountry(int32_t country);

    QListWidget *ListBox() const { return list_; }

signals:
    void ItemCheck();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void Layout() override;

private:
    struct QuietScope {
        explicit QuietScope(int &depth) : depth_(depth) { ++depth_; }
        ~QuietScope() { --depth_; }
        int &depth_;
    };

    void Refill();
    void CheckIndex(int16_t index) const;

    QListWidget *list_;
    std::unique_ptr<SortedListWidgetList> items_;
    CXListModule::RememberedTicks remembered_;
    int32_t country_ = 0;
    int quiet_ = 0;
};
