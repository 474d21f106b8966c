// The program's file dialog typed into as a user types: the name written into
// its name box once the dialog has read its folder, then Enter, or the dialog
// cancelled; each step for a ModalScript.
#pragma once

#include "ModalScript.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace CommonTest {

// The dialog reads its folder in the background, and once it has, it selects
// the proposed file in its list: a user types after that, so the script waits
// for the folder.
inline bool FolderRead(QFileDialog *dialog)
{
    auto *files = dialog->findChild<QFileSystemModel *>();
    if (!files)
        return false;
    const QModelIndex folder = files->index(dialog->directory().absolutePath());
    return folder.isValid() && files->rowCount(folder) > 0;
}

// Presses Enter once the name box holds the name typed and the list selects no
// other file. A selection the dialog made after the typing (its proposed file,
// once the folder was read) would be what Enter takes: the name is typed again
// first, which clears it, as typing clears it for a user.
inline void EnterWhenTyped(QFileDialog *dialog, QLineEdit *box, const QString &name)
{
    bool otherSelected = false;
    if (auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"))) {
        for (const QModelIndex &row : list->selectionModel()->selectedRows())
            otherSelected = otherSelected || row.data().toString() != QFileInfo(name).fileName();
    }
    if (box->text() != name || otherSelected) {
        box->clear();
        box->setText(name);
        QTimer::singleShot(20, box, [dialog, box, name] { EnterWhenTyped(dialog, box, name); });
        return;
    }
    QTest::keyClick(box, Qt::Key_Return);
}

// Types the name into the dialog's name box and presses Enter.
inline ModalScript::Step TypeName(const QString &name, QStringList &seen)
{
    return [name, &seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog || !FolderRead(dialog))
            return false;
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!box)
            return false;
        seen << QStringLiteral("dialog");
        box->setText(name);
        ModalScript::Later([dialog, box, name] { EnterWhenTyped(dialog, box, name); });
        return true;
    };
}

inline ModalScript::Step Cancel(QStringList &seen)
{
    return [&seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        seen << QStringLiteral("dialog");
        ModalScript::Later([dialog] { dialog->reject(); });
        return true;
    };
}

} // namespace CommonTest
