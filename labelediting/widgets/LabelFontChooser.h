// The label font chooser: the system's font dialog behind a small interface so
// that tests script the user's choice. Cancel is told apart from a choice.
#pragma once

#include <QFont>

#include <memory>

class QWidget;

class LabelFontChooser {
public:
    virtual ~LabelFontChooser() = default;
    // Shows the chooser over the owner starting from font; true and the chosen
    // font in it when the user picked one, false when cancelled.
    virtual bool ChooseFont(QWidget *owner, QFont &font) = 0;
};

// The chooser installed, else QFontDialog.
LabelFontChooser &InstalledLabelFontChooser();
// Null goes back to QFontDialog.
void SetLabelFontChooser(std::shared_ptr<LabelFontChooser> chooser);
