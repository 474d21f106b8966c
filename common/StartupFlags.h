// Program-wide values that the loader sets once at start-up from the command line
// and the settings file, and that the rest of the program reads. The diagnostic
// flags ("-log", "-devenv" and their kin) live with the diagnostics in DebugMod.
#pragma once

#include <QColor>

namespace MainModule {
// "-stress": the stress test starts after start-up; the start window counts as off.
inline bool StressTestRequested = false;
// The themed look (fonts and page colours of dialog preparation) is active.
inline bool ThemesActive = false;
// "-ombrixex", developer mode or the settings key "ExtendedFeatures": the maker's
// extended tools and databases are offered.
inline bool ExtendedFeaturesOn = false;
// Only the settings key "XmlPublisher": the label tables' XML publisher may be set up.
inline bool XmlPublisherOn = false;
// "-autosave" together with "-devenv": windows save without asking.
inline bool SaveTestMode = false;
// "-updateschema": the loader upgrades the named database and ends.
inline bool UpdateSchemaMode = false;
// "-run:pli": the loader publishes the named database as a data source and ends.
inline bool BatchPublishMode = false;
// "-c", else "-create"; the loader refuses a missing file argument before it would
// act on it, so it has no effect.
inline bool CreateDatabaseRequested = false;
// "-u0" to "-u4" (mode 3, 1, 2, 3, 4); the machine-wide "UpdateServiceMode" value wins.
inline int UpdateServiceModeValue = 0;
// "-tiven": layout of the dietary-history interview and the editor's save.
inline bool TivenLayoutMode = false;
// Interface colours, set by the loader: the main window and resizer bars, the
// frames around panes and lists, pop-up lists and prompt panes, their prompt text.
inline QColor WindowBackColour;
inline QColor PaneBorderColour;
inline QColor PopupBackColour;
inline QColor PromptTextColour;
// The grid style (0 is the standard one).
inline int GridColourScheme = 0;
// An interview with 24-hour recall is under way (set from the start window).
inline bool InterviewMode = false;
} // namespace MainModule
