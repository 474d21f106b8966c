// The folder box: the database's folders of the chosen kind, or its templates, by name.
#include "editor/widgets/cxObjectsComboBox.h"

#include "common/TextConversions.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

// Shows names from the session's database in an editable combo box and keeps each row's id as its
// item data, so that callers work with ids while the user sees names. SetDB, setObjectType and
// Refresh all end in fill, which notes the chosen id, reloads the rows and selects that id again.
// While it runs, filling_ holds back Change and Click. Key presses pass through an event filter,
// which sees them before the combo box does.
cxObjectsComboBox::cxObjectsComboBox(QWidget *parent) : QWidget(parent)
{
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo"));
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->installEventFilter(this);
    connect(combo_, &QComboBox::editTextChanged, this, [this] {
        if (!filling_)
            emit Change();
    });
    connect(combo_, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!filling_)
            emit Click();
    });
}

::DBClass *cxObjectsComboBox::session() const
{
    // controlObject_ turns null when the control's object is destroyed, while control_ would keep
    // its old address, so the guard is tested before control_ is used.
    return controlObject_ && control_ ? control_->DBClass() : nullptr;
}

void cxObjectsComboBox::SetDB(DatabaseControl *control)
{
    control_ = control;
    controlObject_ = control ? control->ControlObject() : nullptr;
    fill();
}

void cxObjectsComboBox::setObjectType(int32_t kind)
{
    objectType_ = kind;
    fill();
}

void cxObjectsComboBox::Refresh()
{
    fill();
}

void cxObjectsComboBox::fill()
{
    // Read before clear, which would lose the selection; -1 when the text matches no chosen row.
    const int32_t chosen = id();
    filling_ = true;
    combo_->clear();
    ::DBClass *db = session();
    if (db && db->DB() && objectType_ == Templates) {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT ID, Name FROM Documents WHERE FolderId=")
                                        + QString::number(db->TemplatesFolderID()) + QStringLiteral(" ORDER BY Name"),
                                    RecordsetType::Snapshot);
        for (; !rs->EOF_(); rs->MoveNext())
            combo_->addItem(GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))),
                            rs->FValue(QStringLiteral("ID")).ToInt32());
        rs->CloseRS();
    } else if (db && db->DB()) {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT ID, Name FROM Folders ORDER BY Name"), RecordsetType::Snapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            const int32_t folderId = rs->FValue(QStringLiteral("ID")).ToInt32();
            const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
            const bool special = folderId == db->TemplatesFolderID() || folderId == db->DeletedItemsFolderID();
            const bool hidden = name.startsWith(QLatin1Char('_'));
            // AllFolders meets neither test below and keeps every row. A folder named "_Old" is
            // dropped for OrdinaryFolders but listed for OrdinaryAndHiddenFolders, and the
            // templates folder is dropped for both.
            bool listed = true;
            if (objectType_ == OrdinaryFolders)
                listed = !special && !hidden;
            else if (objectType_ == OrdinaryAndHiddenFolders)
                listed = !special;
            if (listed)
                combo_->addItem(name, folderId);
        }
        rs->CloseRS();
    }
    const int index = combo_->findData(chosen);
    combo_->setCurrentIndex(index);
    if (index < 0)
        combo_->setEditText(QString());
    // Cleared only after the selection is restored, so that a refill is silent from start to end.
    filling_ = false;
}

int32_t cxObjectsComboBox::id() const
{
    const int index = combo_->currentIndex();
    // Typing does not move the current index. With "Soups" chosen and the text cut to "Soup", the
    // index still points at Soups, but the texts differ and the answer is -1.
    if (index < 0 || combo_->itemText(index) != combo_->currentText())
        return -1;
    return combo_->itemData(index).toInt();
}

void cxObjectsComboBox::setId(int32_t folderId)
{
    const int index = combo_->findData(folderId);
    // filling_ is not set here, so a call that alters the text emits Change.
    combo_->setCurrentIndex(index);
    if (index < 0)
        combo_->setEditText(QString());
}

QString cxObjectsComboBox::Text() const
{
    return combo_->currentText();
}

void cxObjectsComboBox::setText(const QString &text)
{
    // MatchFixedString ignores letter case, so "soups" selects the row "Soups" and shows that
    // row's spelling.
    const int index = combo_->findText(text, Qt::MatchFixedString);
    if (index >= 0)
        combo_->setCurrentIndex(index);
    else
        combo_->setEditText(text);
}

bool cxObjectsComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == combo_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys that carry no text, such as the arrows, go on to the combo box without a KeyPress
        // signal.
        if (!key->text().isEmpty()) {
            int ascii = key->text().at(0).unicode();
            emit KeyPress(ascii);
            // A slot swallows the key by setting the reference to 0. Any other value it writes is
            // not put back into the event, so the original character is still typed.
            if (ascii == 0)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void cxObjectsComboBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    combo_->setGeometry(rect());
}
