// A task-dialog style column of up to six command links. The host gives all
// main instructions in one text and all secondary ones in another, items split
// at every "|", and hears through Click which link the user chose. The list sets
// its own height; the host gives its width.
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>

#include <array>
#include <cstdint>

class CommandLinkUC;
class QAbstractButton;

class CommandLinkList : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString MainInstructions READ MainInstructions WRITE SetMainInstructions)
    Q_PROPERTY(QString SecondaryInstructions READ SecondaryInstructions WRITE SetSecondaryInstructions)
    Q_PROPERTY(int Style READ Style WRITE SetStyle)

public:
    static constexpr int kLinkCount = 6;

    explicit CommandLinkList(QWidget *parent = nullptr);

    // The text last assigned, as it was given, also when it was refused.
    QString MainInstructions() const { return mainInstructions_; }
    // One link per item; an empty text shows the one link "Main instruction".
    // More than six items are refused with an error box, the links unchanged.
    void SetMainInstructions(const QString &texts);
    QString SecondaryInstructions() const { return secondaryInstructions_; }
    // Item i to link i, whether that link is used now or later; missing items
    // give an empty line.
    void SetSecondaryInstructions(const QString &texts);
    void HideButtons();
    // The focus to the first link, which turns it hot.
    void SetFocus();
    // Reaches the links at the next assignment of MainInstructions.
    int32_t Style() const { return style_; }
    void SetStyle(int32_t value);
    // Link 0 to 5; any other index is an error for the caller.
    bool CommandLinkEnabled(int32_t index) const;
    void SetCommandLinkEnabled(int32_t index, bool enabled);

    // The six links CommandLink(0) to CommandLink(5); null outside them.
    CommandLinkUC *CommandLink(int index) const;
    // How many links the last accepted MainInstructions uses (1 to 6).
    int LinkCount() const { return usedLinks_; }
    // The push button of a used link (tests drive it like a user); null otherwise.
    QAbstractButton *Link(int index) const;

signals:
    void Click(int index);

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void Layout() override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    CommandLinkUC *linkAt(int32_t index) const;

    std::array<CommandLinkUC *, kLinkCount> links_{};
    QString mainInstructions_;
    QString secondaryInstructions_;
    int32_t style_ = 0;
    int16_t usedLinks_ = 1;
};
