// What the folder combo and the drop-down list share: a drop-down list that
// takes no typing, bound to a session, that keeps its selection over a refill
// and refills on every folder-changed notice while it is placed on a form.
// Setting the kind only stores it; the next binding, id or notice refills.
#pragma once

#include "dbadmin/lists/widgets/cxObjectsControl.h"

#include <memory>

class QComboBox;
class SortedComboBoxList;

class cxObjectsComboControl : public cxObjectsControl {
    Q_OBJECT

public:
    ~cxObjectsComboControl() override;

    // Only stores the kind.
    void setObjectType(int32_t kind);
    // The text shown.
    QString Text() const;
    bool Selected() const;
    // The selected item's data; -1 with none.
    int32_t id() const;
    // Refills with the kind, then selects the first item with that data; an id
    // not listed leaves the selection as the refill left it.
    virtual void setId(int32_t id);
    QString value() const { return Text(); }
    virtual void setValue(const QString &text) = 0;
    // Binds the database control's session (looked up at every fill), or a session.
    void SetDB(DatabaseControl *control);
    void SetDB2(DBClass *db);
    // The refill of a notice, for hosts that changed folders without one.
    void Refresh();
    // True while the combo finds its selection again after a refill.
    bool IsRefilling() const { return refilling_; }

    QComboBox *Combo() const { return combo_; }

protected:
    cxObjectsComboControl(const QString &errorTag, QWidget *parent);

    // The refill with the selection found again, as each combo finds it.
    virtual void Refill() = 0;
    virtual void SessionChanged() {}
    // Fills for the kind; the selection is what the fill left: the item selected
    // before when it is still there, else none. Gives that item's position.
    int32_t Fill();
    // Selects by code (-1 for none) and tells the host with Click.
    void SelectByCode(int32_t index);
    void SetRefilling(bool refilling) { refilling_ = refilling; }
    SortedComboBoxList &Items() const { return *items_; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;

private:
    void Subscribe();

    QComboBox *combo_;
    std::unique_ptr<SortedComboBoxList> items_;
    bool refilling_ = false;
    int filling_ = 0;
    bool subscribed_ = false;
};
