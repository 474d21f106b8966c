// The food label a report control draws when its report type is 1: one column
// as wide as the nutrition panel (at most the printable width), top to bottom
// the title, the panel, the statements, the instructions, the footnotes and the
// date and user line, each block marked on the label's hit map.
#pragma once

class LabelSpec;
class PrintSurface;
class ReportCore;

namespace LabelLayout {

// The whole label; without a spec only "No label specifications defined.".
// The surface's document is the caller's to start and end.
void PrintLabel(LabelSpec *spec, ReportCore &core, PrintSurface &surface);
// The label name (when the title is shown) over the description (when shown
// and not empty), as a boxed one-column table width twips wide.
void PrintLabelTitle(LabelSpec &spec, ReportCore &core, PrintSurface &surface, float width);
// "Date: " with today's long date in the user's locale, and "User name: " with
// the logon name unless it is one of the shared names, in the info case.
void PrintUserInfo(LabelSpec &spec, ReportCore &core, PrintSurface &surface);

// Which blocks the label prints: the spec's options, each true without a spec.
bool IsShowTitle(LabelSpec *spec);
bool IsShowNIP(LabelSpec *spec);
bool IsShowIngredientStatement(LabelSpec *spec);
bool IsShowStorageInstructions(LabelSpec *spec);
bool IsShowPreparationInstructions(LabelSpec *spec);
bool IsShowUserInfo(LabelSpec *spec);

} // namespace LabelLayout
