// The document list of one folder as the windows that embed it see it, and its
// least form: the folder's documents by name in one column, reloaded 100 ms
// after the folder changes, with a prefix search from the top.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "session/DatabaseControls.h"

class QListWidget;
class QTimer;

class DocumentsView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)

public:
    explicit DocumentsView(QWidget *parent = nullptr) : QWidget(parent) {}
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name) { dataSource_ = name; }

    // Binds the list to the control (null or a control without a database: no
    // documents), clears DataSource and sets FolderID to -1.
    Q_INVOKABLE virtual void SetDataSource(DatabaseControl *control) = 0;
    virtual int32_t FolderID() const = 0;
    // A folder other than the current one, or -1, is stored and the list
    // reloads when its 100 ms timer runs.
    virtual void setFolderID(int32_t folderId) = 0;
    // Runs a reload the timer still waits for at once.
    virtual void FlushReload() = 0;
    // The selected document; none when no document is selected.
    virtual std::optional<int32_t> docid() const = 0;
    // The selected document's name; "" when none.
    virtual QString DocName() const = 0;
    // Clears the selection, then selects the first document from the top whose
    // name begins with the text (in any case) and scrolls to it.
    virtual void Find(const QString &text) = 0;

signals:
    // The left button was released over a document while one is selected, or
    // Enter was pressed in the list.
    void Click();
    // Any double click in the list.
    void DblClick();
    // Declared for the windows that handle it; the list does not raise it.
    void Change();

private:
    QString dataSource_;
};

// The least form, until the database browser installs its own list.
class LeastDocumentsView : public DocumentsView {
public:
    explicit LeastDocumentsView(QWidget *parent = nullptr);
    void SetDataSource(DatabaseControl *control) override;
    int32_t FolderID() const override { return folderId_; }
    void setFolderID(int32_t folderId) override;
    void FlushReload() override;
    std::optional<int32_t> docid() const override;
    QString DocName() const override;
    void Find(const QString &text) override;

private:
    void reload();

    DatabaseControl *control_ = nullptr;
    // Guards control_: the control may go before the list does.
    QPointer<QObject> controlObject_;
    QListWidget *list_ = nullptr;
    QTimer *reloadTimer_ = nullptr;
    int32_t folderId_ = -1;
};
