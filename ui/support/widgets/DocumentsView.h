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
    // What the list shows: a folder id, -1 for all standard folders but the
    // hidden ones ("_" names), -2 for all of them.
    virtual int32_t FolderID() const = 0;
    // A folder other than the current one, or -1 or -2, is stored and the list
    // reloads when its 100 ms timer runs.
    virtual void setFolderID(int32_t folderId) = 0;
    // Shows that folder at once; the folder a later deferred reload returns to
    // stays as it was.
    virtual void SetFolder(int32_t folderId) = 0;
    // -2 with the hidden folders, else -1.
    void ShowContentsOfAllFolders(bool includeHidden) { setFolderID(includeHidden ? -2 : -1); }
    // The words that narrow the list; a change reloads 100 ms later.
    virtual QString Filter() const = 0;
    virtual void setFilter(const QString &text) = 0;
    // Reloads at once.
    virtual void Refresh() = 0;
    // The database control reloads every list bound to it by name after it opens
    // a database; the arguments are not used.
    void Update() { Refresh(); }
    // Runs a reload the timer still waits for at once.
    virtual void FlushReload() = 0;
    // The Delete and Rename commands of the list's menu and keys.
    virtual void DocDelete() = 0;
    virtual void DocRename() = 0;
    // The selected document; none when no document is selected.
    virtual std::optional<int32_t> docid() const = 0;
    // The selected document's id in decimal; "" when none.
    QString value() const
    {
        const std::optional<int32_t> id = docid();
        return id ? QString::number(*id) : QString();
    }
    // The selected document's text; "" when none.
    virtual QString DocName() const = 0;
    // Clears the selection, then selects the first document from the top whose
    // text begins with the given one (in any case) and scrolls to it.
    virtual void Find(const QString &text) = 0;
    // The number of documents listed, and the selected one's position from 1
    // (-1 when none is selected).
    virtual int32_t count() const = 0;
    virtual int32_t CurrentIndex() const = 0;
    // Disables the list and every child.
    void DisableUI()
    {
        setEnabled(false);
        for (QWidget *child : findChildren<QWidget *>())
            child->setEnabled(false);
    }
    // The size in twips.
    int32_t Width2() const;
    int32_t Height2() const;

    // Test automation: the next document (wrapping to the first) with Enter, the
    // first document, renaming and deleting the selected one by its keys.
    virtual void GotoNextItem() {}
    void GotoRandomItem() {}
    virtual void GotoFirstItem() {}
    virtual void TestRenameCurrentItem() {}
    virtual void TestDeleteCurrentItem() {}

signals:
    // The left button was released over a document while one is selected, or
    // Enter was pressed in the list.
    void Click();
    // Any double click in the list.
    void DblClick();
    // Declared for the windows that handle it; the list does not raise it.
    void Change();
    // Keys in the list: a key the list took itself (Delete, F2) comes with code 0.
    void KeyDown(int16_t &keyCode, int16_t &shift);
    void KeyPress(int16_t &keyAscii);
    void KeyUp(int16_t &keyCode, int16_t &shift);
    // What the user did through the list: 1 renamed (the id in decimal, the new
    // name as typed), 3 deleted for good, 4 moved to the deleted items (both
    // texts empty).
    void UserAction(int16_t action, const QString &text1, const QString &text2);
    // Declared for the windows that handle it; the list does not raise it.
    void RequestOpenDocument(int32_t documentId);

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
    void SetFolder(int32_t folderId) override;
    QString Filter() const override { return filter_; }
    // Stored only: the least list does not narrow.
    void setFilter(const QString &text) override { filter_ = text; }
    void Refresh() override;
    void FlushReload() override;
    // The least list neither deletes nor renames.
    void DocDelete() override {}
    void DocRename() override {}
    std::optional<int32_t> docid() const override;
    QString DocName() const override;
    void Find(const QString &text) override;
    int32_t count() const override;
    int32_t CurrentIndex() const override;

private:
    void reload();

    DatabaseControl *control_ = nullptr;
    // Guards control_: the control may go before the list does.
    QPointer<QObject> controlObject_;
    QListWidget *list_ = nullptr;
    QTimer *reloadTimer_ = nullptr;
    int32_t folderId_ = -1;
    QString filter_;
};
