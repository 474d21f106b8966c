// The letter-case chooser: its items go in when the host loads it, in the order
// the label dialog has always shown them; the combo lies along the control's
// top, and a control placed lower than the combo grows to it.
#include "dbadmin/lists/widgets/CaseCombo.h"

#include "common/widgets/ControlHelpers.h"

#include <QComboBox>

CaseCombo::CaseCombo(QWidget *parent) : UserControl(QStringLiteral("CaseCombo"), parent)
{
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo"));
    combo_->setEditable(false);
    connect(combo_, &QComboBox::currentIndexChanged, this,
            [this] { Guard(QStringLiteral("Combo_Click"), [this] { emit Changed(); }); });
}

int32_t CaseCombo::Caps() const
{
    if (combo_->count() == 0)
        return 2;
    const int index = combo_->currentIndex() < 0 ? 0 : combo_->currentIndex();
    return combo_->itemData(index).toInt();
}

void CaseCombo::SetCaps(int32_t code)
{
    for (int i = 0; i < combo_->count(); ++i)
        if (combo_->itemData(i).toInt() == code) {
            combo_->setCurrentIndex(i);
            return;
        }
}

void CaseCombo::DisableUI()
{
    GlobalX::DisableChildren(this);
}

void CaseCombo::InitProperties()
{
    loadItems();
}

void CaseCombo::ReadProperties(const PropertyBag &)
{
    loadItems();
}

void CaseCombo::loadItems()
{
    const struct {
        const char *text;
        int16_t code;
    } items[] = {
        {"Initial Caps (First Word)", 2}, {"Initial Caps (All Words)", 3}, {"Upper Case", 1},
        {"Lower case", 0},                {"Default", 4},
    };
    combo_->clear();
    for (const auto &item : items)
        combo_->addItem(QString::fromLatin1(item.text), int(item.code));
    combo_->setCurrentIndex(0);
}

void CaseCombo::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
    Layout();
}

void CaseCombo::Layout()
{
    const QRect inner = contentsRect();
    const int comboHeight = combo_->sizeHint().height();
    combo_->setGeometry(inner.left(), inner.top(), inner.width(), comboHeight);
    if (comboHeight > inner.height())
        resize(width(), height() - inner.height() + comboHeight);
}
