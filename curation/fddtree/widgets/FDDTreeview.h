// The food-description tree below the keyword grid: the names under one base
// keyword as an outline of their terms, condensed into groups of alternatives
// after every load. The five command buttons are on it but hidden; the tree
// fills the control.
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>

class DBClass;
class FDDTree;
class FDDTreeControls;
class QTreeWidget;

class FDDTreeview : public UserControl {
    Q_OBJECT
public:
    explicit FDDTreeview(QWidget *parent = nullptr);
    ~FDDTreeview() override;

    // Keeps the session and the keyword, loads the names under the keyword
    // afresh (every name when it is empty) and lays the tree out. A failure
    // passes to the caller.
    Q_INVOKABLE void Init(::DBClass *session, const QString &baseKeyword);
    // Loads the names under the keyword, then bubbles the leaves and merges nodes.
    void populatetreeview(const QString &baseKeyword);

    // What the tree holds and shows.
    const FDDTree &Model() const;
    QTreeWidget *View() const;

protected:
    void Layout() override;

private:
    FDDTreeControls *controls_;
};
