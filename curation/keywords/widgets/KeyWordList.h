// The keyword list down the Edit Keywords window's left edge: every base
// keyword of the open database in alphabetical order. A click on an entry
// raises Click and the window reads the chosen keyword from value(). The strip
// at the bottom holds the hidden "set caps" button, which rewrites the capitals
// of every document name.
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>

class DBClass;
class QListWidget;
class QPushButton;

class KeyWordList : public UserControl {
    Q_OBJECT
public:
    explicit KeyWordList(QWidget *parent = nullptr);
    ~KeyWordList() override;

    // The selected entry's text; "" when no entry is selected.
    QString value() const;
    ::DBClass *DB() const { return session_; }
    // Keeps the session and fills the list afresh, nothing selected. A failing
    // query passes to the caller, the list left empty.
    void SetDB(::DBClass *session);

    QListWidget *List() const;
    QWidget *BPane() const { return bPane_; }
    QPushButton *SetCapsCmd() const { return setCapsCmd_; }

signals:
    // The editor chose an entry, by a click or a key.
    void Click();

protected:
    void Layout() override;

private:
    class SortedList;

    void LoadList();
    void SetCapsCmd_Click();

    ::DBClass *session_ = nullptr;
    SortedList *list_ = nullptr;
    QWidget *bPane_ = nullptr;
    QPushButton *setCapsCmd_ = nullptr;
};
