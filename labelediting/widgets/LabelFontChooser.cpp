// The system's font dialog as the label font chooser: screen fonts, since Qt
// lists the printer's through the same families.
#include "labelediting/widgets/LabelFontChooser.h"

#include <QFontDialog>

namespace {

class SystemFontChooser : public LabelFontChooser {
public:
    bool ChooseFont(QWidget *owner, QFont &font) override
    {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, owner);
        if (ok)
            font = chosen;
        return ok;
    }
};

std::shared_ptr<LabelFontChooser> &installed()
{
    static std::shared_ptr<LabelFontChooser> chooser;
    return chooser;
}

} // namespace

LabelFontChooser &InstalledLabelFontChooser()
{
    static SystemFontChooser system;
    if (installed())
        return *installed();
    return system;
}

void SetLabelFontChooser(std::shared_ptr<LabelFontChooser> chooser)
{
    installed() = std::move(chooser);
}
