// The keyword grid: every food-description name under one base keyword as a
// row of terms, edited in place, with the status box of the current row below.
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>

class DBClass;

class KeyWordListGrid : public UserControl {
    Q_OBJECT
public:
    explicit KeyWordListGrid(QWidget *parent = nullptr);
    ~KeyWordListGrid() override;

    // Setting the session reloads the current keyword, dropping unsaved edits.
    ::DBClass *DB() const { return session_; }
    void SetDB(::DBClass *session);
    QString BaseKeyWord() const { return baseKeyWord_; }
    // With unsaved edits this asks "Save changes?" first and may keep the old keyword.
    void SetBaseKeyWord(const QString &keyword);

signals:
    // The save committed its changes; the grid reloads right after.
    void Saved();

private:
    ::DBClass *session_ = nullptr;
    QString baseKeyWord_;
};
