// The document's folder box on the editor's general pane: a drop-down list of
// the open database's folders, of one of three kinds, that reports the chosen
// folder's id. Its fourth kind lists the database's templates instead.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

class DatabaseControl;
class DBClass;
class QComboBox;

class cxObjectsComboBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId)
    Q_PROPERTY(QString Text READ Text)

public:
    // The list kinds.
    enum : int32_t {
        OrdinaryFolders = 4, // every folder but the templates and deleted-items folders
        AllFolders = 5,
        OrdinaryAndHiddenFolders = 6, // the ordinary folders with those named "_..."
        Templates = 7, // the documents of the templates folder; id is a document id
    };

    explicit cxObjectsComboBox(QWidget *parent = nullptr);

    // Binds the box to the database control and fills it.
    void SetDB(DatabaseControl *control);
    int32_t ObjectType() const { return objectType_; }
    // Writing the kind fills the list again, keeping the chosen folder when it is listed.
    void setObjectType(int32_t kind);
    // The chosen folder's id; -1 with none.
    int32_t id() const;
    // Chooses the folder of that id; an id not listed leaves the box empty.
    void setId(int32_t folderId);
    // The text shown.
    QString Text() const;
    void setText(const QString &text);
    // Fills the list again from the database.
    void Refresh();

    QComboBox *Combo() const { return combo_; }

signals:
    // The text changed, other than while the box fills itself.
    void Change();
    // The user chose a folder; id already answers it.
    void Click();
    void KeyPress(int &KeyAscii);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ::DBClass *session() const;
    void fill();

    QComboBox *combo_;
    QPointer<QObject> controlObject_;
    DatabaseControl *control_ = nullptr;
    int32_t objectType_ = OrdinaryFolders;
    bool filling_ = false;
};
