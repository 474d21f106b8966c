// The splash window: fixed layout, filled with the running program's identity
// when it loads and placed centred, a third of the way down the screen.
#include "startwindows/Welcome.h"

#include "common/diagnostics/DebugMod.h"
#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"
#include "common/TextConversions.h"
#include "common/widgets/DialogPreparation.h"
#include "startwindows/DisableControls.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

constexpr int32_t kProcFormLoadWelcome = 73105;

// The frameless window has no border outside this size, so the same two numbers serve as its fixed
// size and in the centring arithmetic.
constexpr int kInnerWidthWelcome = 440;
constexpr int kInnerHeightWelcome = 250;
constexpr int kMargin = 24;

// The maker's mark: its name in the heading colour beside a small square emblem.
QPixmap makerLogo()
{
    QPixmap logo(152, 30);
    // A new pixmap's contents are undefined until filled; transparency lets the label's background
    // show around the mark.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor mark(0, 51, 153);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    painter.drawEllipse(QRectF(2, 5, 20, 20));
    painter.setBrush(Qt::white);
    // Both discs are centred on (12, 15), so the white one of radius 4 leaves a ring 6 pixels wide
    // from the blue one of radius 10.
    painter.drawEllipse(QRectF(8, 11, 8, 8));
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(mark);
    painter.drawText(QRect(28, 0, 124, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Ombrix Software"));
    return logo;
}

QLabel *makeLabelWelcome(QWidget *parent, const char *name, const QRect &geometry)
{
    // The parent owns the label and deletes it. No layout manages it, so the geometry given here
    // stands until code moves it.
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

Welcome::Welcome(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Welcome"));
    setWindowTitle(QStringLiteral("Cibolux"));
    setFixedSize(kInnerWidthWelcome, kInnerHeightWelcome);
    // The selector matches the object name set above; changing one without the other loses the
    // white background and the border.
    setStyleSheet(QStringLiteral("QDialog#Welcome { background: white; border: 1px solid #7f8fa6; }"));

    const int width = kInnerWidthWelcome - 2 * kMargin;
    title_ = makeLabelWelcome(this, "Title", QRect(kMargin, 28, width, 40));
    QFont titleFont = title_->font();
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    versionLabel_ = makeLabelWelcome(this, "VersionLabel", QRect(kMargin, 78, width, 20));
    bLabel_ = makeLabelWelcome(this, "BLabel", QRect(kMargin, 100, width, 20));
    build_ = makeLabelWelcome(this, "Build", QRect(kMargin, 122, width, 20));

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("LineAboveCopyright"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setGeometry(kMargin, 180, width, 1);

    copyrightMessage_ = makeLabelWelcome(this, "CopyrightMessage", QRect(kMargin, 190, width, 40));
    // This label lies within the message's rectangle. Being created later, it is stacked above the
    // message, and the logo above both.
    copyright_ = makeLabelWelcome(this, "copyright", QRect(kMargin, 196, 240, 20));
    logo_ = makeLabelWelcome(this, "OmbrixLogo", QRect(0, 194, 152, 30));
    logo_->setPixmap(makerLogo());

    // The body captures by reference, the local line included, so it has to run before the
    // constructor returns.
    DebugMod::RunEntryPoint(kProcFormLoadWelcome, QStringLiteral("Welcome2"), QStringLiteral("Form_Load"), [&] {
        GlobalX::PrepareDialog(this);
        // Without a screen the position is left alone. On a 1920 by 1080 screen at the origin the
        // window goes to x = (1920 - 440) / 2 = 740 and y = (1080 - 250) / 3 = 276.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.x() + (area.width() - kInnerWidthWelcome) / 2, area.y() + (area.height() - kInnerHeightWelcome) / 3);
        }
        title_->setText(GlobalX::ProductFullName());
        versionLabel_->setText(QStringLiteral("Version ") + GlobalX::VersionText());
        copyright_->setText(QStringLiteral("Copyright ") + QString::fromUtf8(LegalCopyright));
        const int beta = MainModule::BetaNumber();
        bLabel_->setText(beta == 0 ? QString() : QStringLiteral("Beta ") + QString::number(beta));
        build_->setText(QStringLiteral("Build ") + QString::number(GlobalX::VersionRevision));
        // An explicitly hidden child stays hidden when its window is shown, so the build number is
        // kept in the label but not displayed.
        build_->hide();

        // A plain frame draws its line in the WindowText colour, so this gives the rule the
        // title's text colour.
        QPalette linePalette = line->palette();
        linePalette.setColor(QPalette::WindowText, title_->palette().color(QPalette::WindowText));
        line->setPalette(linePalette);

        // With the geometry above this gives 24 + 392 - 152 = 264, replacing the provisional 0;
        // the top stays at 194.
        logo_->move(LogoLeft(copyrightMessage_->x(), copyrightMessage_->width(), logo_->width()), logo_->y());
    });
}

void Welcome::DisableUI()
{
    StartWindows::DisableWindowAndControls(this);
}

int Welcome::LogoLeft(int messageLeft, int messageWidth, int logoWidth)
{
    // A logo wider than the space up to the message's right edge starts at 0: 24 + 100 - 152 would
    // be -28.
    return GlobalX::NonNegative(messageLeft + messageWidth - logoWidth);
}
