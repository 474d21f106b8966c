// The bound editor's interface has no state of its own.
#include "reports/ReportEditor.h"

ReportEditor::~ReportEditor() = default;
