// The nutrients list box. Its binding goes through the database control the
// window holds under the DataSource name, so the list shows the nutrients of
// whatever database that control has open when Refresh runs.
#include "dbadmin/lists/widgets/NutrientsListBox.h"

#include "common/ControlLookups.h"
#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/widgets/ControlHelpers.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"

#include <QListWidget>

namespace {
QColor defaultBack()
{
    return QPalette().color(QPalette::Base);
}
QColor defaultFore()
{
    return QPalette().color(QPalette::Text);
}
// Packs a colour as 0xRRGGBB without its alpha, the form in which ReadProperties and
// WriteProperties exchange colours with the bag. Red 255, green 128, blue 0 gives 0xFF8000, stored
// as 16744448.
int32_t colourValue(const QColor &c)
{
    return int32_t(c.rgb() & 0xFFFFFF);
}
// The way back from colourValue: 16744448 becomes red 255, green 128, blue 0, with the top byte
// filled in as opaque. Red is the high byte here, while cxObjectsControl keeps red in the low
// byte, so the two codes cannot be exchanged.
QColor colourOf(const Variant &v)
{
    return QColor::fromRgb(QRgb(uint32_t(v.ToInt32()) | 0xFF000000u));
}
} // namespace

NutrientsListBox::NutrientsListBox(QWidget *parent) : UserControl(QStringLiteral("NutrientsListBox"), parent)
{
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Nutrients"));
    // Click follows the mouse only. A row made current by SetListIndex or SetText raises
    // PropertyChanged and no Click.
    connect(list_, &QListWidget::itemClicked, this, [this] { Guard(QStringLiteral("Nutrients_Click"), [this] { emit Click(); }); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this] { Guard(QStringLiteral("Nutrients_DblClick"), [this] { emit DblClick(); }); });
}

QColor NutrientsListBox::BackColor() const { return list_->palette().color(QPalette::Base); }
void NutrientsListBox::SetBackColor(const QColor &colour)
{
    QPalette p = list_->palette();
    p.setColor(QPalette::Base, colour);
    list_->setPalette(p);
    emit PropertyChanged(QStringLiteral("BackColor"));
}
QColor NutrientsListBox::ForeColor() const { return list_->palette().color(QPalette::Text); }
void NutrientsListBox::SetForeColor(const QColor &colour)
{
    QPalette p = list_->palette();
    p.setColor(QPalette::Text, colour);
    list_->setPalette(p);
    emit PropertyChanged(QStringLiteral("ForeColor"));
}
bool NutrientsListBox::Enabled() const { return list_->isEnabled(); }
void NutrientsListBox::SetEnabled(bool enabled)
{
    list_->setEnabled(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
}
QFont NutrientsListBox::Font() const { return list_->font(); }
void NutrientsListBox::SetFont(const QFont &font)
{
    list_->setFont(font);
    emit PropertyChanged(QStringLiteral("Font"));
}
int32_t NutrientsListBox::ListIndex() const { return list_->currentRow(); }
void NutrientsListBox::SetListIndex(int32_t index)
{
    // -1 is a valid index and means no current row. With three rows, -1 to 2 are accepted; with an
    // empty list, only -1.
    if (index < -1 || index >= list_->count())
        throw CxError(CxErr::InvalidPropertyValue);
    list_->setCurrentRow(index);
    emit PropertyChanged(QStringLiteral("ListIndex"));
}
int32_t NutrientsListBox::ListCount() const { return list_->count(); }
QString NutrientsListBox::Text() const
{
    return list_->currentItem() ? list_->currentItem()->text() : QString();
}
void NutrientsListBox::SetText(const QString &text)
{
    // MatchFixedString compares the whole text but ignores letter case, so "iron" finds "Iron". Of
    // several matches the first is taken; with none the current row stays, and the notice below
    // still goes out.
    const QList<QListWidgetItem *> found = list_->findItems(text, Qt::MatchFixedString);
    if (!found.isEmpty())
        list_->setCurrentItem(found.first());
    emit PropertyChanged(QStringLiteral("Text"));
}

int32_t NutrientsListBox::Nutrient() const
{
    const QListWidgetItem *current = list_->currentItem();
    // The list's own invalid-index error.
    if (!current)
        throw CxError(381);
    // The id that Refresh stored with the row, which has nothing to do with the row's position.
    return current->data(Qt::UserRole).toInt();
}

void NutrientsListBox::SetNutrient(int32_t)
{
    GlobalX::ShowMessage(QStringLiteral("Cannot set this property"), 0);
}

void NutrientsListBox::SetDataSource(const QString &name)
{
    dataSource_ = name;
    emit PropertyChanged(QStringLiteral("DataSource"));
    // Must follow the assignment, as Refresh looks the control up by dataSource_. Handlers of the
    // notice above still see the old rows.
    Refresh();
}

void NutrientsListBox::Refresh()
{
    // Cleared before any of the early returns, so a missing name, control or database leaves an
    // empty list and not the rows of an earlier one. The current row is lost too; only
    // ReadProperties selects one again after a refill.
    list_->clear();
    if (dataSource_.isEmpty())
        return;
    const QWidget *window = Container() ? Container() : nullptr;
    // The cast gives null both for a name that was not found and for an object that is no database
    // control; the null then passes down the chain to the return below.
    auto *control = dynamic_cast<DatabaseControl *>(Publics::FindDBControl(window, dataSource_));
    DBClass *db = control ? control->DBClass() : nullptr;
    const NutrientsRef nutrients = db ? db->Nutrients() : nullptr;
    if (!nutrients)
        return;
    for (int16_t position = 0; position < nutrients->count(); ++position) {
        const NutrientRef n = nutrients->items(position);
        // Constructing the item with the list as parent appends it and hands it over to the list,
        // which deletes it on the next clear.
        auto *row = new QListWidgetItem(n->ShortName, list_);
        row->setData(Qt::UserRole, n->id);
    }
}

void NutrientsListBox::DisableUI()
{
    // Goes through the setter, so hosts also get PropertyChanged for Enabled.
    SetEnabled(false);
    GlobalX::DisableChildren(this);
}

void NutrientsListBox::InitProperties()
{
    // Sets the field directly: a new control has nothing to list and no change to report.
    dataSource_.clear();
}

void NutrientsListBox::ReadProperties(const PropertyBag &bag)
{
    // The setters below emit PropertyChanged, but loading stored values is no change by the user.
    // The control's own signals stay blocked until this method returns, on every way out.
    const QSignalBlocker quiet(this);
    SetBackColor(colourOf(bag.ReadProperty(QStringLiteral("BackColor"), Variant(colourValue(defaultBack())))));
    SetForeColor(colourOf(bag.ReadProperty(QStringLiteral("ForeColor"), Variant(colourValue(defaultFore())))));
    SetEnabled(bag.ReadProperty(QStringLiteral("Enabled"), Variant(true)).ToBool());
    // A font missing from the bag falls back to the container's, or to the control's own when it
    // has no container. WriteProperties builds its default the same way.
    const QString containerFont = Container() ? Container()->font().toString() : font().toString();
    QFont chosen;
    // A string that cannot be parsed as a font leaves the list's font as it is.
    if (chosen.fromString(bag.ReadProperty(QStringLiteral("Font"), Variant(containerFont)).ToString()))
        SetFont(chosen);
    // Stored directly and not through SetDataSource, which would fill the list once more than the
    // single Refresh below.
    dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), Variant(QString())).ToString();
    const QString text = bag.ReadProperty(QStringLiteral("Text"), Variant(QString())).ToString();
    // The rows must exist before the text is looked for, since SetText can only select a row
    // already listed.
    Refresh();
    if (!text.isEmpty())
        SetText(text);
}

void NutrientsListBox::WriteProperties(PropertyBag &bag)
{
    // Each third argument is the same default that ReadProperties passes for that name. Change
    // them in pairs, or a property absent from the bag would read back as a different value.
    bag.WriteProperty(QStringLiteral("BackColor"), Variant(colourValue(BackColor())), Variant(colourValue(defaultBack())));
    bag.WriteProperty(QStringLiteral("ForeColor"), Variant(colourValue(ForeColor())), Variant(colourValue(defaultFore())));
    bag.WriteProperty(QStringLiteral("Enabled"), Variant(Enabled()), Variant(true));
    const QString containerFont = Container() ? Container()->font().toString() : font().toString();
    bag.WriteProperty(QStringLiteral("Font"), Variant(Font().toString()), Variant(containerFont));
    bag.WriteProperty(QStringLiteral("DataSource"), Variant(dataSource_), Variant(QString()));
    bag.WriteProperty(QStringLiteral("Text"), Variant(Text()), Variant(QString()));
}

void NutrientsListBox::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
}

void NutrientsListBox::Layout()
{
    list_->setGeometry(contentsRect());
}
