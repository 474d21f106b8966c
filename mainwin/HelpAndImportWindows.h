// The window of another part of the program that the Help menu opens, the
// About window, made through an installed maker whose least form has none.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QWidget;

class HelpAndImportWindows {
public:
    virtual ~HelpAndImportWindows() = default;

    // The About window, shown modally over the owner by the caller. Without one
    // the About command stays disabled.
    virtual bool AboutAvailable() const { return false; }
    virtual std::unique_ptr<QDialog> NewAbout(QWidget *owner)
    {
        (void)owner;
        return nullptr;
    }
};

// The maker in use; nullptr puts the least one back. The caller keeps it alive.
HelpAndImportWindows &InstalledHelpAndImportWindows();
void SetHelpAndImportWindows(HelpAndImportWindows *windows);
