// A list of the open database's folders with a check box each, the templates and
// deleted-items folders left out; the host names the per-database setting that
// keeps which folders were ticked ("12|40|7") and saves and restores it.
// Binding again refills in place, so the ticks of unchanged folders stay.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class DatabaseControl;
class DBClass;
class ListWidgetList;
class QListWidget;

class FoldersLB : public QWidget {
    Q_OBJECT

public:
    explicit FoldersLB(QWidget *parent = nullptr);
    ~FoldersLB() override;

    // The current item; -1 for none.
    int16_t ListIndex() const;
    void setListIndex(int16_t index);
    int16_t ListCount() const;
    // The number of ticked items.
    int16_t SelCount() const;
    bool Selected(int16_t index) const;
    void setSelected(int16_t index, bool ticked);
    // Check boxes: always 1.
    int16_t Style() const { return 1; }

    // Binds the session of the control (none open: nothing changes), then refills.
    void SetDB(DatabaseControl *control);
    // Binds the session, then refills.
    void SetDB2(DBClass *db);

    // The folder name of an item.
    QString List(int16_t index) const;
    // The folder id of an item, as decimal text.
    QString ItemData(int16_t index) const;

    QString RegKey() const { return regKey_; }
    void setRegKey(const QString &key) { regKey_ = key; }
    // The ticked folders' ids, in list order, joined by "|", in the per-database
    // setting "XMLPublisher" under RegKey.
    void SaveSettings();
    // Ticks the folders the setting names (parts that are no number are
    // skipped; nothing is unticked) and leaves no current item.
    void GetSettings();

    void TickFolder(int32_t folderId);
    void ClearTicks();
    Q_INVOKABLE void DisableUI();

    QListWidget *ListBox() const { return listBox_; }

signals:
    void Click();
    void ItemCheck();
    void DblClick();
    void KeyDown(int &keyCode, int &shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int &keyCode, int &shift);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Above 0 while the list changes by code: no Click nor ItemCheck then.
    struct QuietScope {
        explicit QuietScope(int &depth) : depth_(depth) { ++depth_; }
        ~QuietScope() { --depth_; }
        int &depth_;
    };

    void Refill();

    QListWidget *listBox_ = nullptr;
    std::unique_ptr<ListWidgetList> items_;
    DBClass *db_ = nullptr;
    QString regKey_;
    int quiet_ = 0;
};
