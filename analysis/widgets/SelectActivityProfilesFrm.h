// The modal "Select Activity Level" dialog the person details pane opens beside
// its activity list: the activity levels of the database's reference-values
// source, and for the chosen one an example day of activities for the person's
// sex; OK hands back the chosen level's name, Cancel the empty text.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class DBClass;
class GridView;
class QLabel;
class QListWidget;
class QPushButton;
class ReferenceSource;

class SelectActivityProfilesFrm : public QDialog {
    Q_OBJECT

public:
    explicit SelectActivityProfilesFrm(QWidget *owner = nullptr);
    ~SelectActivityProfilesFrm() override;

    // True unless the dialog was closed with OK.
    bool IsCancelled() const { return isCancelled_; }
    // Fills the dialog and shows it modally over ownerfrm; activityLevel carries
    // the current level in (matched without regard to case) and the chosen one
    // out, the empty text meaning none. Without levels to offer: an error box,
    // no dialog and the empty text.
    void ShowFrm(DBClass *session, const QString &sex, QString &activityLevel, QWidget *ownerfrm = nullptr);
    Q_INVOKABLE void DisableUI();

    QListWidget *List() const { return list_; }
    GridView *Grid() const { return grid_; }
    QLabel *ProfileLabel() const { return profileLabel_; }
    QPushButton *OKCmd() const { return okCmd_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }

protected:
    // The database's reference-values source, none when it has none.
    virtual std::shared_ptr<ReferenceSource> SourceOf(DBClass *session);

private:
    void Form_Load();
    void List_Click();
    void OKCmd_Click();
    void CancelCmd_Click();
    void clearGrid();

    QLabel *label1_ = nullptr;
    QListWidget *list_ = nullptr;
    QLabel *profileLabel_ = nullptr;
    GridView *grid_ = nullptr;
    QPushButton *okCmd_ = nullptr;
    QPushButton *cancelCmd_ = nullptr;

    DBClass *session_ = nullptr;
    std::shared_ptr<ReferenceSource> source_;
    QString sex_;
    bool isCancelled_ = true;
};
