// The command link's text panel: both lines sized to their texts, the block of
// them centred in a panel half as high again when an arrow shows, and the arrows
// drawn by code so that they need no picture files.
#include "ui/controls/CommandLinkChildUC.h"

#include "common/diagnostics/WER.h"
#include "common/TextConversions.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace {

// The design size, in twips.
constexpr int kDesignWidthTwips = 3540;
constexpr int kDesignHeightTwips = 900;
// Pixels from the panel's left edge to the arrows (and to the texts without one),
// and from the arrow to the texts.
constexpr int kLeftPixels = 4;
constexpr int kArrowGapPixels = 3;
constexpr int kArrowPixels = 16;
// Twips under the two lines, and from the main line's top down to the arrow.
constexpr int kBlockSpareTwips = 70;

int pixelsOfTwips(double twips, int twipsPerPixel)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

QLabel *makeLine(QWidget *parent, const char *name, const char *designText, bool bold)
{
    auto *label = new QLabel(QString::fromLatin1(designText), parent);
    label->setObjectName(QString::fromLatin1(name));
    // Texts come from data (database names among them): never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setForegroundRole(QPalette::ButtonText);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(9);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// One line, as wide and as high as its text needs (measured as the label lays it
// out, which rounds a fractional last pixel up); a longer text than the panel
// runs on and is cut off at the panel's edge.
void sizeToText(QLabel *label)
{
    const QFontMetrics metrics(label->font());
    label->resize(metrics.size(Qt::TextSingleLine, label->text()).width(), metrics.height());
}

} // namespace

CommandLinkChildUC::CommandLinkChildUC(QWidget *parent) : UserControl(QStringLiteral("CommandLinkChildUC"), parent)
{
    setDisableStyle(DisableStyle::OwnEnabled);
    // The pointer and the focus belong to the link underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    for (int index = 0; index < 2; ++index) {
        auto *arrow = new QLabel(this);
        arrow->setObjectName(QStringLiteral("Arrow"));
        arrow->setProperty("Index", index);
        arrow->setPixmap(ArrowPicture(index == 1));
        arrow->resize(kArrowPixels, kArrowPixels);
        arrow->move(kLeftPixels, 0);
        arrow->setVisible(index == 0);
        arrows_[index] = arrow;
    }
    main_ = makeLine(this, "Main", "The main instruction", true);
    second_ = makeLine(this, "Second", "the secondary instruction", false);
    resize(kDesignWidthTwips / Win32API::TwipsPerPixelX(), kDesignHeightTwips / Win32API::TwipsPerPixelY());
}

bool CommandLinkChildUC::Enabled() const
{
    return main_->isEnabledTo(this);
}

void CommandLinkChildUC::SetEnabled(bool enabled)
{
    main_->setEnabled(enabled);
    second_->setEnabled(enabled);
}

void CommandLinkChildUC::SetStyle(int32_t value)
{
    style_ = value;
    Layout();
}

bool CommandLinkChildUC::ShowGreenArrow() const
{
    return style_ != 1 && arrows_[1]->isVisibleTo(this);
}

void CommandLinkChildUC::SetShowGreenArrow(bool value)
{
    if (style_ == 1)
        return;
    arrows_[0]->setVisible(!value);
    arrows_[1]->setVisible(value);
}

QString CommandLinkChildUC::MAININSTRUCTION() const
{
    return main_->text();
}

void CommandLinkChildUC::SetMAININSTRUCTION(const QString &text)
{
    main_->setText(text);
    Layout();
}

QString CommandLinkChildUC::SecondaryInstruction() const
{
    return second_->text();
}

void CommandLinkChildUC::SetSecondaryInstruction(const QString &text)
{
    second_->setText(text);
    Layout();
}

QLabel *CommandLinkChildUC::Arrow(int index) const
{
    return index == 0 || index == 1 ? arrows_[index] : nullptr;
}

void CommandLinkChildUC::ReadProperties(const PropertyBag &bag)
{
    (void)bag;
    // The link sets the style it keeps in its own bag afterwards.
    SetStyle(0);
}

void CommandLinkChildUC::Layout()
{
    const int twipsY = Win32API::TwipsPerPixelY();
    // Nothing here moves the panel's origin; the checks guard later changes.
    WER::ReportAssert(contentsRect().left() == 0, QStringLiteral("CLCUC38278273"));
    WER::ReportAssert(contentsRect().top() == 0, QStringLiteral("CLCUC3438278273"));

    sizeToText(main_);
    sizeToText(second_);
    int textLeft = kLeftPixels;
    for (QLabel *arrow : arrows_)
        arrow->move(kLeftPixels, arrow->y());
    if (style_ == 0)
        textLeft = arrows_[0]->x() + arrows_[0]->width() + kArrowGapPixels;

    const int blockTwips = (main_->height() + second_->height()) * twipsY + kBlockSpareTwips;
    const double panelTwips = style_ == 0 ? std::round(blockTwips * 1.5) : blockTwips;
    resize(width(), pixelsOfTwips(panelTwips, twipsY));

    const double mainTopTwips = GlobalX::NonNegative(height() * twipsY - blockTwips) / 2.0;
    const int mainTop = pixelsOfTwips(mainTopTwips, twipsY);
    main_->move(textLeft, mainTop);
    second_->move(textLeft, mainTop + main_->height());
    const int arrowTop = pixelsOfTwips(mainTopTwips + kBlockSpareTwips, twipsY);
    for (QLabel *arrow : arrows_)
        arrow->move(arrow->x(), arrowTop);

    // A layout always shows the normal arrow, also while the link is hot.
    arrows_[0]->setVisible(style_ == 0);
    arrows_[1]->setVisible(false);
}

QPixmap CommandLinkChildUC::ArrowPicture(bool hot)
{
    const QColor outline = hot ? QColor(10, 107, 10) : QColor(59, 59, 107);
    const QColor dark = hot ? QColor(10, 154, 10) : QColor(25, 117, 208);
    const QColor light = hot ? QColor(154, 251, 107) : QColor(180, 224, 251);

    QPixmap picture(kArrowPixels, kArrowPixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // A shaft 7 pixels tall from 1 pixel in, and a head 15 pixels tall whose tip
    // touches the right edge.
    const QPolygon shape({QPoint(1, 4), QPoint(8, 4), QPoint(8, 0), QPoint(15, 7), QPoint(8, 14), QPoint(8, 10),
                          QPoint(1, 10)});
    QLinearGradient body(0, 0, 0, kArrowPixels - 1);
    body.setColorAt(0, dark);
    body.setColorAt(1, light);
    painter.setBrush(body);
    painter.setPen(QPen(outline, 1));
    painter.drawPolygon(shape);
    return picture;
}
