// The frame of a list of label publishing destinations: one grid over the
// whole control, bound to a database session. No window places it, and its
// editing members do nothing: the label publishing page keeps its one
// destination in its own settings.
#pragma once

#include <QWidget>

class DBClass;
class GridView;

class PLIDestinationsListBox : public QWidget {
    Q_OBJECT

public:
    explicit PLIDestinationsListBox(QWidget *parent = nullptr);

    // Keeps the session; the list has no rows to fill.
    void setDatabase(DBClass *session) { session_ = session; }
    DBClass *Database() const { return session_; }
    void SaveChanges() {}
    void AddNewDestination() {}
    void RemoveCurrentDestination() {}
    // Nothing sets it.
    bool IsModified() const { return modified_; }
    Q_INVOKABLE void DisableUI();

    GridView *ListBoxDest() const { return listBoxDest_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    DBClass *session_ = nullptr;
    bool modified_ = false;
    GridView *listBoxDest_;
};
