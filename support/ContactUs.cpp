// The contact window: a fixed white dialog laid out in twips. The logo is drawn
// here, at the fixed size the window leaves for it.
#include "support/ContactUs.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "support/ContactDetails.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// Lays out a fixed window of three children: the contact panel, a logo painted in code, and a
// Close button. The button, Enter and plain Esc all lead to the same click handler, which rejects
// the dialog, as there is nothing to accept. The load step comes last in the constructor, when the
// children it may touch exist.
const QString kContactUsModule = QStringLiteral("ContactUs");

// The design, in twips.
constexpr int kContactUsWidth = 4290;
constexpr int kContactUsHeight = 4560;

// The support organisation's mark and name on white, 155 x 56 pixels.
QPixmap supportLogo()
{
    // The size is in pixels and does not follow the twips scale. The label meant for it is 2415 x
    // 855 twips, or 161 x 57 pixels at 15 twips per pixel, which just holds it.
    QPixmap logo(155, 56);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 84, 166);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(4, 8, 40, 40), 8, 8);
    p.setBrush(Qt::white);
    // Both circles share the square's centre: 4 + 40 / 2 = 24 across and 8 + 40 / 2 = 28 down.
    // With diameters of 20 and 10 the white ring is 5 pixels wide.
    p.drawEllipse(QRectF(14, 18, 20, 20));
    p.setBrush(blue);
    p.drawEllipse(QRectF(19, 23, 10, 10));
    QFont name(QStringLiteral("Segoe UI"));
    name.setPixelSize(20);
    name.setBold(true);
    p.setFont(name);
    // Text is drawn with the pen, which was switched off for the shapes; without a new one no
    // letters would appear.
    p.setPen(blue);
    p.drawText(QRect(52, 6, 103, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ombrix"));
    QFont line(QStringLiteral("Segoe UI"));
    line.setPixelSize(12);
    p.setFont(line);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRect(53, 30, 102, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Software"));
    return logo;
}

} // namespace

ContactUs::ContactUs(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ContactUs"));
    setWindowTitle(QStringLiteral("Contact Us"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kContactUsWidth, kContactUsHeight)).size());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    details_ = new ContactDetails(this);
    details_->setObjectName(QStringLiteral("ContactDetails1"));
    // Narrower than the panel's design width of 7305, so long rows are clipped at the right. The
    // height suffices: the last row ends at 2925 + 330 = 3255 of 3435, and the panel ends at 3570,
    // above the logo at 3600.
    details_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(135, 135, 4020, 3435)));

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Logo"));
    logo_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(45, 3600, 2415, 855)));
    QPalette logoBack = logo_->palette();
    logoBack.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Base));
    logo_->setPalette(logoBack);
    logo_->setAutoFillBackground(true);
    logo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo_->setPixmap(supportLogo());

    closeCmd_ = new QPushButton(QStringLiteral("&Close"), this);
    closeCmd_->setObjectName(QStringLiteral("CloseCmd"));
    closeCmd_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(3150, 4095, 960, 315)));
    closeCmd_->setDefault(true);
    connect(closeCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kContactUsModule, QStringLiteral("CloseCmd_Click"), [this] { reject(); });
    });

    DebugMod::RunEntryPoint(-1, kContactUsModule, QStringLiteral("Form_Load"), [this] { GlobalX::PrepareDialog(this); });
}

void ContactUs::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void ContactUs::keyPressEvent(QKeyEvent *event)
{
    // Esc is the Close button's as well as Enter.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through the button so that Esc runs the guarded handler instead of QDialog's own
        // reject. click() does nothing on a disabled button, and Esc then leaves the window open.
        closeCmd_->click();
        return;
    }
    // Other keys, Enter for the default button among them, keep QDialog's handling.
    QDialog::keyPressEvent(event);
}
