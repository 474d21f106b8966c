// The recently opened databases in a plain list box headed by "More Files...",
// read once from the recent list of the settings section "RecentDatabases"
// (entries 1 to 11). The host reads the chosen item, also after the list has
// lost the focus to one of the host's buttons, and hears double-clicks.
#pragma once

#include <QWidget>
#include <cstdint>

class QListWidget;

class RecentDatabasesLB : public QWidget {
    Q_OBJECT

public:
    explicit RecentDatabasesLB(QWidget *parent = nullptr);

    // The current item; while the list shows none, the item it last had.
    int16_t ListIndex() const;
    // The full path behind the item, read again from the recent list; "" for
    // "More Files..." and outside the list.
    QString List(int16_t index) const;
    // The number of items, "More Files..." included, as decimal text.
    QString ListCount() const;
    bool IsMoreFilesSelected() const;
    Q_INVOKABLE void DisableUI();

    QListWidget *mList() const { return list_; }

signals:
    void DblClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();

    QListWidget *list_;
    int16_t remembered_ = -1;
};
