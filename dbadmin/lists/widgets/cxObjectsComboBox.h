// The folder combo: a drop-down list of the open database's folders (or of
// another object kind) and a small "..." button that asks for a new folder's
// name and creates it. A renamed folder stays selected under its new name.
#pragma once

#include "dbadmin/browser/widgets/NewFolderDlg.h"
#include "dbadmin/lists/widgets/cxObjectsComboControl.h"

#include <QPointer>

class QToolButton;

class cxObjectsComboBox : public cxObjectsComboControl {
    Q_OBJECT

public:
    // The folder kinds its hosts use.
    enum : int32_t {
        OrdinaryFolders = 4, // every folder but the templates and deleted-items folders
        AllFolders = 5,
        OrdinaryAndHiddenFolders = 6, // the ordinary folders with those named "_..."
    };
    // The button's width and the gaps around it, in twips.
    static constexpr int ButtonWidthTwips = 285;
    static constexpr int GapTwips = 10;

    explicit cxObjectsComboBox(QWidget *parent = nullptr);
    ~cxObjectsComboBox() override;

    // -1 clears the selection after the refill.
    void setId(int32_t id) override;
    // Selects the item of exactly that text; a text no item has is ignored.
    void setValue(const QString &text) override;
    void SetEnabled(bool enabled) override;
    // The inner list's font; the control takes the list's height.
    void SetInnerFont(const QFont &font) override;

    QToolButton *CommandNewFolder() const { return button_; }
    // The prompt while the button shows it; null otherwise.
    NewFolderDlg *NewFolderPrompt() const { return prompt_; }

protected:
    void Refill() override;
    void SessionChanged() override;
    void WriteProperties(PropertyBag &bag) override;
    void Layout() override;
    void AmbientChanged(const QString &propertyName) override;

private:
    void CommandNewFolder_Click();
    void FitHeight();

    QToolButton *button_;
    QPointer<NewFolderDlg> prompt_;
};
