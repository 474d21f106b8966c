// What the document list's offscreen tests share: a shown list bound to the
// database made by code, waits for its deferred reload and batches, readers of
// its items, and the user's clicks and keys on them.
#pragma once

#include "DocumentListDatabase.h"

#include "dbadmin/browser/widgets/BrowserDocumentsView.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace DocumentListTest {

inline QListWidget *DocsOf(BrowserDocumentsView &view)
{
    return view.findChild<QListWidget *>(QStringLiteral("Docs"));
}

inline QStringList Texts(BrowserDocumentsView &view)
{
    QStringList texts;
    QListWidget *docs = DocsOf(view);
    for (int i = 0; i < docs->count(); ++i)
        texts << docs->item(i)->text();
    return texts;
}

inline QStringList SelectedTexts(BrowserDocumentsView &view)
{
    QStringList texts;
    QListWidget *docs = DocsOf(view);
    for (int i = 0; i < docs->count(); ++i)
        if (docs->item(i)->isSelected())
            texts << docs->item(i)->text();
    return texts;
}

// Waits out the deferred reload and every batch.
inline void WaitLoaded(BrowserDocumentsView &view)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.findChild<QTimer *>(QStringLiteral("Timer"))->isActive() == false &&
                                             view.IsLoaded(); },
                                3000));
}

inline QRect RowRect(BrowserDocumentsView &view, int row)
{
    QListWidget *docs = DocsOf(view);
    docs->scrollToItem(docs->item(row));
    return docs->visualItemRect(docs->item(row));
}

inline void ClickRow(BrowserDocumentsView &view, int row, Qt::KeyboardModifiers modifiers = {},
                     Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(DocsOf(view)->viewport(), button, modifiers, RowRect(view, row).center());
}

inline int RowOf(BrowserDocumentsView &view, const QString &text)
{
    const QStringList texts = Texts(view);
    return static_cast<int>(texts.indexOf(text));
}

class DocumentListWidgetTest : public DocumentListDatabase {
protected:
    // Binds a shown list to the database and lists the folder.
    void show(int32_t folderId)
    {
        // A database that did not open leaves nothing to list.
        ASSERT_NO_FATAL_FAILURE(open());
        view_.resize(300, 400);
        view_.show();
        view_.SetDataSource(&control_);
        view_.setFolderID(folderId);
        WaitLoaded(view_);
    }
    void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(DocsOf(view_), static_cast<Qt::Key>(key), modifiers);
    }

    BrowserDocumentsView view_;
};

} // namespace DocumentListTest
