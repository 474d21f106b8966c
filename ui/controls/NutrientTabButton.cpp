// The nutrient selector. Its menu is built afresh at every click: elements made
// by earlier clicks stay and are hidden when not needed. A name equal to the one
// placed just before is skipped, so a nutrient listed twice shows once.
#include "ui/controls/NutrientTabButton.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "ui/controls/CommandTabButton.h"
#include "ui/controls/NutrientChooserPort.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

// In twips; at 15 twips to the pixel the button is 19 pixels wide.
constexpr int kButtonWidthTwips = 285;

// A menu text that shows every "&" as itself and marks no access key.
QString MenuText(const QString &name)
{
    // Qt reads a single "&" in a menu text as the access key's mark and a double one as the
    // character, so "A & B" is stored as "A && B".
    return GlobalX::ReplaceAll(name, QStringLiteral("&"), QStringLiteral("&&"));
}

} // namespace

NutrientTabButton::NutrientTabButton(QWidget *parent) : UserControl(QStringLiteral("NutrientTabButton"), parent)
{
    label_ = new QLabel(QStringLiteral("Label1"), this);
    label_->setObjectName(QStringLiteral("Label"));
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette colours = label_->palette();
    // A label fills itself with the Window role and writes in WindowText, so the Base and Text
    // colours are copied there to give it an entry field's look.
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
    label_->setPalette(colours);
    label_->setAutoFillBackground(true);

    button_ = new CommandTabButton(this);
    button_->setObjectName(QStringLiteral("Button"));
    button_->resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kButtonWidthTwips, 0)).width(), button_->height());

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("NutrientMenu"));
    // The first element has to exist before the separator. profileElement appends while its list
    // is empty and inserts before separator_ from then on, which keeps the order: nutrients,
    // separator, "Other...".
    profileElement(0);
    separator_ = menu_->addSeparator();
    separator_->setObjectName(QStringLiteral("sep"));
    other_ = menu_->addAction(QStringLiteral("Other..."));
    other_->setObjectName(QStringLiteral("OtherNutrientCmd"));

    connect(button_, &CommandTabButton::Click, this,
            [this] { Guard(QStringLiteral("Button_Click"), [this] { showNutrientMenu(); }); });
    connect(other_, &QAction::triggered, this,
            [this] { Guard(QStringLiteral("OtherNutrientCmd_Click"), [this] { chooseOther(); }); });
}

void NutrientTabButton::Init(NutrientsRef nutrients)
{
    // An id has meaning within its own collection, so both change together; an id kept from the
    // previous one could tick an unrelated nutrient in the next menu.
    nutrients_ = std::move(nutrients);
    nutrientId_ = 0;
}

QString NutrientTabButton::Caption() const
{
    return GlobalX::TrimBlanks(label_->text());
}

void NutrientTabButton::SetCaption(const QString &caption)
{
    label_->setText(caption + QStringLiteral("  "));
    // The label's width and left edge depend on its text, so a new caption needs the same placing
    // as a resize.
    Guard(QStringLiteral("UserControl_Resize"), [this] { Layout(); });
}

void NutrientTabButton::Layout()
{
    const int tppX = Win32API::TwipsPerPixelX();
    const int tppY = Win32API::TwipsPerPixelY();
    const int innerWidth = width() * tppX;
    const int innerHeight = height() * tppY;
    const int buttonWidth = button_->width() * tppX;

    label_->hide();
    label_->adjustSize();
    // The label ends where the button begins. With 15 twips to the pixel, a control 200 pixels
    // wide, a button of 19 and a label of 60: 3000 - 285 - 900 = 1815 twips, or pixel 121, and 121
    // + 60 = 181 is the button's left edge.
    const int labelLeft = GlobalX::NonNegative(innerWidth - buttonWidth - label_->width() * tppX);
    const int labelTop = GlobalX::NonNegative(innerHeight - label_->height() * tppY) / 2;
    label_->move(GlobalX::TwipsRectInPixels(this, QRect(labelLeft, labelTop, 0, 0)).topLeft());
    button_->setGeometry(GlobalX::TwipsRectInPixels(
        this, QRect(GlobalX::NonNegative(innerWidth - buttonWidth), 0, buttonWidth, innerHeight)));
    label_->show();
}

void NutrientTabButton::AmbientChanged(const QString &propertyName)
{
    TakeContainerBackColour();
    if (propertyName == QLatin1String("Font"))
        FollowContainerFont();
}

void NutrientTabButton::showNutrientMenu()
{
    if (!nutrients_)
        return;
    // Element 0 is left out because the id 0 nutrient refills it every time; the others are hidden
    // here and shown again as place() reuses them.
    for (int i = 1; i < profile_.size(); ++i)
        profile_.at(i)->setVisible(false);

    int placed = 0;
    QString lastName;
    // Fills the next element in order and makes a new one when this menu is longer than any before
    // it. The id travels as text in the element's data, where chooseProfile reads it back.
    const auto place = [&](const Nutrient &nutrient) {
        QAction *element = profileElement(placed++);
        element->setText(MenuText(nutrient.Name));
        element->setData(QString::number(nutrient.id));
        // Set afresh for each menu, since clicking a checkable action also toggles its own mark.
        element->setChecked(nutrientId_ == nutrient.id);
        element->setVisible(true);
        lastName = nutrient.Name;
    };
    // The id 0 nutrient goes first whatever its flags say. If the collection lacks it,
    // nutrientById throws here and no menu opens.
    place(*nutrientById(0));
    for (int16_t i = 0; i < nutrients_->count(); ++i) {
        const NutrientRef n = nutrients_->items(i);
        // Id 0 is already placed. lastName moves on only when something is placed, so a filtered
        // nutrient between two of equal name does not bring the second one back.
        if (n->id == 0 || !n->IsEnabledForDB || !n->IsEnabledForView || !n->ShowInSummaryView || n->IsEnergyRatio ||
            n->IsPMSFatRatio || n->Name == lastName)
            continue;
        place(*n);
    }
    // popup() returns at once; the choice arrives later through the actions' triggered signals.
    // The menu opens at the control's lower left corner.
    menu_->popup(mapToGlobal(QPoint(0, height())));
}

QAction *NutrientTabButton::profileElement(int index)
{
    // Elements are added up to the index and stay in the list, owned by the menu, so the pointer
    // each handler captures remains good for later clicks.
    while (profile_.size() <= index) {
        auto *element = new QAction(menu_);
        element->setObjectName(QStringLiteral("NutrientProfile"));
        element->setCheckable(true);
        menu_->insertAction(profile_.isEmpty() ? nullptr : separator_, element);
        // The handler captures the element and not an id, because the same element may stand for
        // another nutrient in the next menu.
        connect(element, &QAction::triggered, this, [this, element] {
            Guard(QStringLiteral("NutrientProfile_Click"), [this, element] { chooseProfile(element); });
        });
        profile_.append(element);
    }
    return profile_.at(index);
}

void NutrientTabButton::chooseProfile(const QAction *element)
{
    const int32_t id = element->data().toString().toInt();
    // Looked up before anything is stored: an id the collection does not know throws and leaves
    // selection and caption as they were.
    const NutrientRef nutrient = nutrientById(id);
    nutrientId_ = id;
    SetCaption(nutrient->ShortName + QStringLiteral(" / 100g"));
    // Raised last, so that a listener already reads the new id and caption.
    emit NutrientChanged();
}

void NutrientTabButton::chooseOther()
{
    const std::unique_ptr<NutrientChooserPort> chooser = MakeNutrientChooser(this);
    chooser->SelectNutrient(nutrients_, true);
    // The chooser has closed by now; a cancel leaves id and caption alone and raises nothing.
    if (chooser->Cancelled())
        return;
    const NutrientRef nutrient = nutrientById(chooser->NutId());
    nutrientId_ = nutrient->id;
    SetCaption(nutrient->ShortName);
    emit NutrientChanged();
}

// Turns a missing collection and an unknown id into the same error, so callers can use the result
// without a null check.
NutrientRef NutrientTabButton::nutrientById(int32_t id) const
{
    if (!nutrients_)
        throw CxError(CxErr::ObjectNotSet);
    NutrientRef nutrient = nutrients_->Item2(id);
    if (!nutrient)
        throw CxError(CxErr::ObjectNotSet);
    return nutrient;
}
