// The start-up template choice of the database properties dialog.
#include "mainwin/StartUpTemplateDialog.h"

#include "common/diagnostics/DebugMod.h"
#include "data/access/MyDatabase.h"
#include "dbdialogs/widgets/CompactAndRepairDlg.h"
#include "dbcontrol/DBCC.h"
#include "session/DBClass.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

// Fills a combo box with the database's templates and writes the picked one back when OK is
// pressed. The constructor pairs each name with its numeric id, and accept() reads only that id,
// so the wording shown never reaches the SQL. The database control may be null: the list then
// stays empty and OK just closes the dialog. MainWinDatabaseDialogs runs this dialog modally and
// hands the outcome back through its cancelled flag.
StartUpTemplateDialog::StartUpTemplateDialog(DBCC *db, QWidget *owner) : QDialog(owner), db_(db)
{
    setObjectName(QStringLiteral("DBPropertiesDlg"));
    setWindowTitle(QStringLiteral("Database Properties"));
    templates_ = new QComboBox(this);
    templates_->setObjectName(QStringLiteral("StartUpTemplate"));
    if (std::optional<KeyedCollection<QString>> list = db_ ? db_->GetTemplates(-1) : std::nullopt) {
        for (const QString &key : list->Keys())
            templates_->addItem(list->Item(key), key.toInt());
        // Adding the first item to an empty combo box selects it, so the current template must be
        // set explicitly. If the stored id is not in the list, findData gives -1, nothing is
        // selected and accept() leaves the record alone.
        templates_->setCurrentIndex(templates_->findData(db_->StartUpTemplateID()));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("&Start-up template:"), templates_);
    layout->addRow(buttons);
}

void StartUpTemplateDialog::accept()
{
    const QVariant chosen = templates_->currentData();
    ::DBClass *session = db_ ? db_->DBClass() : nullptr;
    if (chosen.isValid() && session && session->DB()) {
        // The id comes from the database's own list, never from typed text.
        session->DB()->Execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID = ") +
                               QString::number(chosen.toInt()));
        // Comes after the update, because the session sees the new id only once the database has
        // been read again.
        db_->Refresh(false);
    }
    QDialog::accept();
}

void MainWinDatabaseDialogs::ShowPropertiesDialog(DatabaseControl *control, QObject *owner, int32_t tab,
                                                  const QString &nutrientGroup, bool &cancelled)
{
    (void)tab, (void)nutrientGroup;
    // A control of another type casts to null, which the dialog accepts.
    StartUpTemplateDialog dialog(dynamic_cast<DBCC *>(control), qobject_cast<QWidget *>(owner));
    cancelled = dialog.exec() != QDialog::Accepted;
}

void MainWinDatabaseDialogs::CompactAndRepairDatabase(DBClass &session, const QString &path, bool iscompact)
{
    // Loaded hidden, shown by the run once the file is this process's alone,
    // unloaded when the run returns.
    QWidget *owner = QApplication::activeWindow();
    CompactAndRepairDlg dialog(owner);
    dialog.CompactAndRepairDatabase(session, path, iscompact);
}
