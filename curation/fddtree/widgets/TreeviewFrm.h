// The stand-alone food-description tree window of the database utilities:
// every name of a database as an outline, with "populate" and the four rework
// commands as buttons in a row above the tree. It keeps no placement and sets
// no fonts of its own; the tree stays empty until "populate" is pressed.
#pragma once

#include <QWidget>

class DBClass;
class FDDTree;
class FDDTreeControls;
class QTreeWidget;

class TreeviewFrm : public QWidget {
    Q_OBJECT
public:
    explicit TreeviewFrm(QWidget *parent = nullptr);
    ~TreeviewFrm() override;

    // Keeps the session (which must outlive the window) and lays the window out.
    void Init(DBClass &session);
    // Loads every name of the database afresh, then bubbles the leaves.
    void populatetreeview();

    // The utilities' way in: the one tree window, made when none is open, bound
    // to the session and shown modeless without an owner; it goes when closed.
    static TreeviewFrm *ShowFor(DBClass &session);

    const FDDTree &Model() const;
    QTreeWidget *View() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayoutTree();

    FDDTreeControls *controls_;
};
