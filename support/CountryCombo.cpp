// The country list, filled and set to the regional country each time its host
// loads it.
#include "support/CountryCombo.h"

#include "common/WindowPlacement.h"
#include "common/widgets/ControlHelpers.h"

#include <QComboBox>

namespace {

struct CountryComboEntry {
    const char *text;
    int16_t code;
};

// Malaysia and the Pacific Islands carry 0: they share every other country's number.
constexpr CountryComboEntry kCountryComboEntries[] = {
    {"Select your Country", -1}, {"Australia", 61},     {"New Zealand", 64},   {"Singapore", 65},
    {"Malaysia", 0},             {"Pacific Islands", 0}, {"Other Country", 0},
};

// The design, in twips.
constexpr int kCountryComboWidth = 4800;
constexpr int kCountryComboHeight = 1305;
constexpr int kCountryComboListHeight = 315;

} // namespace

CountryCombo::CountryCombo(QWidget *parent) : UserControl(QStringLiteral("CountryCombo"), parent)
{
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kCountryComboWidth, kCountryComboHeight)).size());
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("CountryCombo"));
    list_->setEditable(false);
    list_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kCountryComboWidth, kCountryComboListHeight)));
    connect(list_, &QComboBox::currentIndexChanged, this,
            [this] { Guard(QStringLiteral("CountryCombo_Click"), [this] { emit Change(); }); });
}

int16_t CountryCombo::Country() const
{
    const int index = list_->currentIndex();
    return index < 0 ? int16_t(-1) : static_cast<int16_t>(list_->itemData(index).toInt());
}

void CountryCombo::ReadProperties(const PropertyBag &)
{
    {
        const QSignalBlocker quiet(list_);
        list_->clear();
        for (const CountryComboEntry &entry : kCountryComboEntries)
            list_->addItem(QLatin1String(entry.text), int(entry.code));
        list_->setCurrentIndex(-1);
    }
    // The first entry of the user's code; "Select your Country" when none has it.
    const int16_t user = Win32API::GetCountryCode();
    int chosen = 0;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->itemData(i).toInt() == user) {
            chosen = i;
            break;
        }
    list_->setCurrentIndex(chosen);
}

void CountryCombo::Layout()
{
    // The list keeps its own height.
    list_->setGeometry(0, 0, width(), list_->height());
}
