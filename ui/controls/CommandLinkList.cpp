// The command-link list: the links built from the "|"-split texts one under
// the other without gaps, the tab order following them, and only the link under
// the pointer kept hot.
#include "ui/controls/CommandLinkList.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/widgets/WindowPlacementUi.h"
#include "ui/controls/CommandLinkUC.h"

#include <QMouseEvent>
#include <QPushButton>

#include <limits>

namespace {

// The design size, in twips.
constexpr int kDesignWidthTwips = 4800;
constexpr int kDesignHeightTwips = 6990;
constexpr int32_t kControlArrayElementMissing = 340;

const QChar kItemSeparator = QLatin1Char('|');
const QString kMainInstructionsKey = QStringLiteral("MainInstructions");
const QString kSecondaryInstructionsKey = QStringLiteral("SecondaryInstructions");
const QString kStyleKey = QStringLiteral("Style");

} // namespace

CommandLinkList::CommandLinkList(QWidget *parent) : UserControl(QStringLiteral("CommandLinkList"), parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMouseTracking(true);
    QFont own(QStringLiteral("Segoe UI"));
    own.setPointSizeF(9);
    setFont(own);
    resize(kDesignWidthTwips / Win32API::TwipsPerPixelX(), kDesignHeightTwips / Win32API::TwipsPerPixelY());

    for (int index = 0; index < kLinkCount; ++index) {
        auto *link = new CommandLinkUC(this);
        link->setObjectName(QStringLiteral("CommandLink(%1)").arg(index));
        link->setProperty("Index", index);
        link->resize(width(), link->height());
        link->LoadProperties(PropertyBag());
        link->setVisible(index == 0);
        connect(link, &CommandLinkUC::Click, this, [this, index] {
            Guard(QStringLiteral("CommandLink_Click"), [this, index] { emit Click(index); });
        });
        connect(link, &CommandLinkUC::MouseMove, this, [this, index] {
            Guard(QStringLiteral("CommandLink_MouseMove"), [this, index] {
                for (int other = 0; other < kLinkCount; ++other)
                    if (other != index)
                        links_[other]->HideButton();
            });
        });
        links_[index] = link;
    }
}

void CommandLinkList::SetMainInstructions(const QString &texts)
{
    mainInstructions_ = texts;
    QStringList items = texts.split(kItemSeparator);
    if (texts.isEmpty())
        items = QStringList{QStringLiteral("Main instruction")};
    if (items.size() > kLinkCount) {
        GlobalX::ErrorBox(QStringLiteral("many command links"));
        return;
    }

    int top = 0;
    QWidget *previous = nullptr;
    for (int i = 0; i < items.size(); ++i) {
        CommandLinkUC *link = links_[i];
        link->SetMAININSTRUCTION(items.at(i));
        link->setVisible(true);
        link->move(0, top);
        if (previous)
            QWidget::setTabOrder(previous, link->Button());
        previous = link->Button();
        if (link->Style() != style_)
            link->SetStyle(style_);
        top += link->height();
    }
    for (int i = static_cast<int>(items.size()); i < kLinkCount; ++i)
        links_[i]->setVisible(false);
    usedLinks_ = static_cast<int16_t>(items.size());
    Layout();
}

void CommandLinkList::SetSecondaryInstructions(const QString &texts)
{
    secondaryInstructions_ = texts;
    const QStringList items = texts.split(kItemSeparator);
    for (int i = 0; i < kLinkCount; ++i)
        links_[i]->SetSecondaryInstruction(i < items.size() ? items.at(i) : QString());
    Layout();
}

void CommandLinkList::HideButtons()
{
    for (CommandLinkUC *link : links_)
        link->HideButton();
}

void CommandLinkList::SetFocus()
{
    links_[0]->Button()->setFocus(Qt::OtherFocusReason);
}

void CommandLinkList::SetStyle(int32_t value)
{
    style_ = value;
    Layout();
}

CommandLinkUC *CommandLinkList::linkAt(int32_t index) const
{
    if (index < std::numeric_limits<int16_t>::min() || index > std::numeric_limits<int16_t>::max())
        throw CxError(CxErr::Overflow);
    if (index < 0 || index >= kLinkCount)
        throw CxError(kControlArrayElementMissing,
                      QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return links_[index];
}

bool CommandLinkList::CommandLinkEnabled(int32_t index) const
{
    return linkAt(index)->Enabled();
}

void CommandLinkList::SetCommandLinkEnabled(int32_t index, bool enabled)
{
    linkAt(index)->SetEnabled(enabled);
}

CommandLinkUC *CommandLinkList::CommandLink(int index) const
{
    return index >= 0 && index < kLinkCount ? links_[index] : nullptr;
}

QAbstractButton *CommandLinkList::Link(int index) const
{
    return index >= 0 && index < usedLinks_ ? links_[index]->Button() : nullptr;
}

void CommandLinkList::InitProperties()
{
    SetMainInstructions(QString());
    SetSecondaryInstructions(QString());
    style_ = 0;
}

void CommandLinkList::ReadProperties(const PropertyBag &bag)
{
    usedLinks_ = 1;
    SetMainInstructions(bag.ReadProperty(kMainInstructionsKey, QString()).ToString());
    SetSecondaryInstructions(bag.ReadProperty(kSecondaryInstructionsKey, QString()).ToString());
    // Kept for the next MainInstructions; the links built above keep theirs.
    style_ = bag.ReadProperty(kStyleKey, int32_t(0)).ToInt32();
}

void CommandLinkList::WriteProperties(PropertyBag &bag)
{
    bag.WriteProperty(kMainInstructionsKey, mainInstructions_, QString());
    bag.WriteProperty(kSecondaryInstructionsKey, secondaryInstructions_, QString());
    bag.WriteProperty(kStyleKey, style_, int32_t(0));
}

void CommandLinkList::Layout()
{
    int counted = 0;
    for (int i = 0; i < usedLinks_; ++i) {
        CommandLinkUC *link = links_[i];
        link->setGeometry(0, link->y(), width(), link->height());
        // A link without a main instruction keeps its place but adds no height.
        if (!link->MAININSTRUCTION().isEmpty())
            counted += link->height();
    }
    resize(width(), counted == 0 ? links_[0]->height() : links_[0]->y() + counted);
}

void CommandLinkList::mouseMoveEvent(QMouseEvent *event)
{
    // Taken here: passed on, it would reach the container as a move over its own surface.
    event->accept();
    Guard(QStringLiteral("UserControl_MouseMove"), [this] { HideButtons(); });
}
