// The command-link list: one QCommandLinkButton per item, rebuilt whenever the main
// texts change, with the second lines laid on afterwards.
#include "ui/controls/CommandLinkList.h"

#include <QCommandLinkButton>
#include <QVBoxLayout>

namespace {

const QChar kItemSeparator = QLatin1Char('|');

QStringList itemsOf(const QString &texts)
{
    // An empty text is an empty list, not one link without a caption.
    return texts.isEmpty() ? QStringList() : texts.split(kItemSeparator);
}

} // namespace

CommandLinkList::CommandLinkList(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addStretch(1);
}

QString CommandLinkList::MainInstructions() const
{
    return mainTexts_.join(kItemSeparator);
}

void CommandLinkList::SetMainInstructions(const QString &texts)
{
    // Writing back the same text (the product-word pass of dialog preparation does)
    // keeps the items as they are, so an item that itself holds "|" survives it.
    if (texts == MainInstructions() && links_.size() == mainTexts_.size())
        return;
    SetLinks(itemsOf(texts), secondLines_);
}

QString CommandLinkList::SecondaryInstructions() const
{
    return secondLines_.join(kItemSeparator);
}

void CommandLinkList::SetSecondaryInstructions(const QString &texts)
{
    if (texts == SecondaryInstructions())
        return;
    SetLinks(mainTexts_, itemsOf(texts));
}

void CommandLinkList::SetLinks(const QStringList &mainTexts, const QStringList &secondLines)
{
    mainTexts_ = mainTexts;
    secondLines_ = secondLines;
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    while (links_.size() > mainTexts_.size())
        delete links_.takeLast();
    while (links_.size() < mainTexts_.size()) {
        const int index = static_cast<int>(links_.size());
        auto *link = new QCommandLinkButton(this);
        link->setObjectName(QStringLiteral("Link") + QString::number(index));
        connect(link, &QAbstractButton::clicked, this, [this, index] { emit Click(index); });
        layout->insertWidget(index, link);
        links_.append(link);
    }
    for (qsizetype i = 0; i < links_.size(); ++i) {
        links_[i]->setText(mainTexts_.at(i));
        links_[i]->setDescription(i < secondLines_.size() ? secondLines_.at(i) : QString());
    }
}

void CommandLinkList::HideButtons()
{
    // A link keeps its hover look while Qt believes the mouse is over it, which it
    // still does after the window under it changed; forget that and repaint.
    for (QCommandLinkButton *link : links_) {
        link->setAttribute(Qt::WA_UnderMouse, false);
        link->setDown(false);
        link->update();
    }
}

void CommandLinkList::DisableUI()
{
    setEnabled(false);
    for (QCommandLinkButton *link : links_)
        link->setEnabled(false);
}

int CommandLinkList::LinkCount() const
{
    return static_cast<int>(links_.size());
}

QAbstractButton *CommandLinkList::Link(int index) const
{
    return index >= 0 && index < links_.size() ? links_.at(index) : nullptr;
}
