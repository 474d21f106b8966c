// Bringing a window into line with the running system when it loads: the product
// word follows the variant, the window takes its size from its "bottom" marker,
// tab pages lie over their tab strip, and in the themed look every control takes
// the dialog font and the instruction styles. With the three wizard hooks.
#pragma once

#include <QString>
#include <functional>

class QFont;
class QWidget;

namespace GlobalX {

// The themed look (MainModule::ThemesActive, set once by the loader).
bool IsThemed();

// Product word, themed fonts, size from the "bottom" marker.
void PrepareDialog(QWidget *form);
// The interview's pop-up colours: the prompt label's text in the prompt colour
// (navy by default), the form's background in the pop-up colour (RGB 250,250,250
// by default), filled.
void ApplyInterviewPopupColours(QWidget *form, QWidget *prompt);
// Themed fonts, tab pages, size from the marker, repaint; no product word.
void FitFormToBottomMarker(QWidget *form);
// Shows the "TabFrames" page whose Tag is the selected tab's caption.
void ShowSelectedTabFrame(QWidget *form);
// Lays every "TabFrames" page over the client area of "Tabs" and colours it.
void PrepareTabFrames(QWidget *form);
void ApplyThemedFonts(QWidget *form);
// Gives one control (a user control's child) the source font; form may be null.
void ApplyFontToControl(QWidget *control, const QFont *sourceFont, QWidget *form);
// Face and size from source to target where they differ, themed or not.
void CopyAmbientFont(QFont *target, const QFont *sourceFont);
// Developer check of captions that do not fit; changes nothing. The number of
// findings (0 outside "-ide").
int AuditControlLayout(QWidget *control, QWidget *form);

// The face and size every themed window takes: "Segoe UI" 9 where that face is
// installed, else the system's message-box font.
QFont DialogFont();

// The shared wizard window (built by the UI support library), reached through
// this port so that the helper library needs none of its windows.
class WizardHost {
public:
    virtual ~WizardHost() = default;
    virtual QWidget *Window() = 0;
    // Finds, places and shows the content control of that type name.
    virtual QWidget *Init(const QString &contentTypeName) = 0;
};
using WizardFactory = std::function<WizardHost *()>;
void SetWizardFactory(WizardFactory factory);
// Loads the wizard window ("Wizard") and returns its content control in the slot.
void InitWizard(QWidget *&content, const QString &contentTypeName);
// Shows it modally without an owner.
void ShowWizard(QWidget *ownerUnused = nullptr);
void UnloadWizard();

} // namespace GlobalX
