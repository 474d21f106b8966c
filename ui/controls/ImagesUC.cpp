// The picture viewer. Pictures are loaded on the first press of a button, at
// most 21 of them in the folder's name order, files that are no picture left
// out. The buttons stop at the first and the last picture; a folder that is
// missing or holds no picture leaves the placeholder in place.
#include "ui/controls/ImagesUC.h"

#include "common/TextConversions.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

// Both strips are this high.
constexpr int kStripTwips = 780;

QString &picturesFolderOverride()
{
    static QString folder;
    return folder;
}

// A small framed landscape, drawn at the box's top left until a picture shows.
QPixmap placeholderPicture()
{
    QPixmap picture(32, 32);
    picture.fill(QColor(0xE8, 0xF0, 0xF8));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF0, 0xC0, 0x30));
    painter.drawEllipse(QRectF(20, 5, 7, 7));
    painter.setBrush(QColor(0x50, 0x90, 0x50));
    const QPointF hill[] = {{1, 31}, {11, 15}, {18, 24}, {23, 19}, {31, 31}};
    painter.drawPolygon(hill, 5);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, 31, 31));
    return picture;
}

int roundedTwips(double twips)
{
    return int(std::lround(twips));
}

} // namespace

void ImagesUC::SetPicturesFolder(const QString &folder)
{
    picturesFolderOverride() = folder;
}

QString ImagesUC::PicturesFolder()
{
    const QString &folder = picturesFolderOverride();
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : folder;
}

ImagesUC::ImagesUC(QWidget *parent) : UserControl(QStringLiteral("ImagesUC"), parent)
{
    const QPalette standard = QApplication::palette();
    currentPicture_ = new QLabel(this);
    currentPicture_->setObjectName(QStringLiteral("CurrentPicture"));
    currentPicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette box = currentPicture_->palette();
    box.setColor(QPalette::Window, standard.color(QPalette::Active, QPalette::Base));
    box.setColor(QPalette::WindowText, standard.color(QPalette::Active, QPalette::Text));
    currentPicture_->setPalette(box);
    currentPicture_->setAutoFillBackground(true);
    currentPicture_->setPixmap(placeholderPicture());

    picture2_ = new QLabel(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->hide();

    controlFrame_ = new QWidget(this);
    controlFrame_->setObjectName(QStringLiteral("ControlFrame"));

    thumbnails_ = new QWidget(this);
    thumbnails_->setObjectName(QStringLiteral("Thumbnails"));
    command2_ = new QPushButton(QStringLiteral("<"), thumbnails_);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(48, 96, 1116, 492)));
    command1_ = new QPushButton(QStringLiteral(">"), thumbnails_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(1200, 96, 1116, 492)));

    connect(command1_, &QPushButton::clicked, this, [this] { Guard(QStringLiteral("Command1_Click"), [this] { step(1); }); });
    connect(command2_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("Command2_Click"), [this] { step(-1); }); });

    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 8655, 6570)).size());
    Layout();
}

QString ImagesUC::ShownPath() const
{
    return shown_ >= 0 ? pictures_.at(shown_).first : QString();
}

// The strips go to the bottom, the picture box takes the rest above them. The
// picture drawn in the box is not fitted again: it stays at the box's top left
// until the next step.
void ImagesUC::Layout()
{
    const int wide = width() * Win32API::TwipsPerPixelX();
    const int high = height() * Win32API::TwipsPerPixelY();
    const int frameTop = GlobalX::NonNegative(high - kStripTwips);
    controlFrame_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, frameTop, wide, kStripTwips)));
    const int stripTop = GlobalX::NonNegative(frameTop - kStripTwips);
    thumbnails_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, stripTop, wide, kStripTwips)));
    currentPicture_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, 0, wide, stripTop)));
}

void ImagesUC::step(int delta)
{
    if (!loaded_)
        loadPictures();
    if (pictures_.isEmpty())
        return;
    const int target = std::clamp(position_ + delta, 0, int(pictures_.size()) - 1);
    if (shown_ >= 0 && target == position_)
        return;
    position_ = target;
    showPicture(position_);
}

void ImagesUC::loadPictures()
{
    loaded_ = true;
    const QDir folder(PicturesFolder());
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        QImageReader reader(file.absoluteFilePath());
        reader.setDecideFormatFromContent(true);
        const QImage picture = reader.read();
        if (picture.isNull())
            continue;
        pictures_.append({file.absoluteFilePath(), picture});
        if (pictures_.size() >= kMaxPictures)
            break;
    }
}

void ImagesUC::showPicture(int position)
{
    const QImage &picture = pictures_.at(position).second;
    picture2_->setPixmap(QPixmap::fromImage(picture));
    picture2_->adjustSize();

    const int tppX = Win32API::TwipsPerPixelX();
    const int tppY = Win32API::TwipsPerPixelY();
    const double ratio = double(picture.width() * tppX) / double(picture.height() * tppY);
    const int paneWidth = width() * tppX;
    const int freeHeight = thumbnails_->y() * tppY;
    int high = freeHeight;
    int wide = roundedTwips(ratio * high);
    if (paneWidth < wide) {
        wide = paneWidth;
        high = roundedTwips(wide / ratio);
    }
    const int left = GlobalX::NonNegative(roundedTwips((paneWidth - wide) / 2.0));
    const int top = GlobalX::NonNegative(roundedTwips((freeHeight - high) / 2.0));
    currentPicture_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(left, top, wide, high)));

    const QSize inner = currentPicture_->contentsRect().size();
    currentPicture_->setPixmap(inner.isEmpty() ? QPixmap()
                                               : QPixmap::fromImage(picture.scaled(inner, Qt::IgnoreAspectRatio,
                                                                                   Qt::SmoothTransformation)));
    shown_ = position;
}
