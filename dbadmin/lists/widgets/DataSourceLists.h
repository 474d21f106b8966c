// The older pair of database-bound lists: DataSourceListBox, the names of the
// database template files beside the program once it is given a database, and
// DataSourceSelListBox, the installed data sources a database may choose, each
// with a tick. Both sort their rows ignoring case and pass the usual list
// members through to their inner list, which is named "ListBox".
#pragma once

#include "dbadmin/browser/CXListModule.h"
#include "ui/controls/UserControl.h"

#include <cstdint>

class DBClass;
class DatabaseControl;
class ObjectListControl;
class QListWidget;

// Its DataSource is deliberately no Qt property: a database control that
// updates the controls bound to it by name passes this one over, as it has
// nothing to update.
class DataSourceListBox : public UserControl {
    Q_OBJECT

public:
    explicit DataSourceListBox(QWidget *parent = nullptr);

    QString Text() const;
    void SetText(const QString &text);
    int32_t ListIndex() const;
    void SetListIndex(int32_t index);
    int32_t ListCount() const;
    int32_t SelCount() const;
    bool Selected(int32_t index) const;
    void SetSelected(int32_t index, bool selected);
    QString List(int32_t index) const;
    // The row's number as decimal text.
    QString ItemData(int32_t index) const;
    int32_t Style() const { return 0; }

    // Only kept for the host; the control is bound through SetDB or SetDB2.
    QString DataSource() const { return dataSource_; }
    void SetDataSource(const QString &name);
    // The control's session (none while it has no open database), then a refill.
    void SetDB(DatabaseControl *control);
    void SetDB2(DBClass *db);
    // The template files' names; without a session the rows stay as they are.
    void FillListWithFolderNames();

signals:
    void Click();
    void DblClick();
    void PropertyChanged(const QString &name);

protected:
    void Layout() override;

private:
    QListWidget *list_;
    QString dataSource_;
    DBClass *db_ = nullptr;
};

class DataSourceSelListBox : public UserControl {
    Q_OBJECT

public:
    explicit DataSourceSelListBox(QWidget *parent = nullptr);

    // Keeps the session and lists what it may choose, every row unticked.
    void SetDB(DBClass *db);
    bool IsBorder() const { return isBorder_; }
    void SetIsBorder(bool isBorder);

    QString Text() const;
    void SetText(const QString &text);
    int32_t ListIndex() const;
    void SetListIndex(int32_t index);
    int32_t ListCount() const;
    int32_t SelCount() const;
    bool Selected(int32_t index) const;
    void SetSelected(int32_t index, bool ticked);
    QString List(int32_t index) const;
    QString ItemData(int32_t index) const;
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Refills another checked list the same way, keeping its ticks.
    static void xxxxFillListWithDataSources(ObjectListControl &lb, DBClass *currentDB,
                                            CXListModule::RememberedTicks *currentlySelectedButHidden, int32_t country);

    Q_INVOKABLE void DisableUI() override;

signals:
    void Click();
    void ItemCheck();
    void DblClick();
    // The key arguments are the inner list's: a host that sets one to 0 keeps
    // the key from the list.
    void KeyDown(int &keyCode, int shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int &keyCode, int shift);
    void PropertyChanged(const QString &name);

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillListWithDataSources();

    QListWidget *list_;
    DBClass *db_ = nullptr;
    bool isBorder_ = false;
};
