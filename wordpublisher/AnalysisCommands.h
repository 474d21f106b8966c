// The tool window's analysis, panel, serves and yield commands by the menu
// (its object name: "Analyses", "ServesMenu", "YieldMenu") and the item's
// caption without its "&", or the field button's code ("NIP"), so that the
// window's menus and buttons reach the builders through one call. The menu is
// part of the name since "With Captions" and "RDIs" stand in two menus each.
#pragma once

#include "wordpublisher/FieldPlacement.h"
#include "wordpublisher/FieldValueSource.h"
#include "wordpublisher/TableProgress.h"

#include <QString>

namespace WordPublisher {

// Runs the command at the caret and moves the caret after what it placed;
// false for a command this part does not have (the caller says it is not
// available). A refusal (a caret in a table) is a command run: its box was shown.
bool RunAnalysisCommand(const QString &menu, const QString &item, WorkingDocument &document,
                        FieldValueSource &source, Docx::TextPosition &caret, TableProgress &progress);

} // namespace WordPublisher
