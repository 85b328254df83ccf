#pragma once

#include <QLocale>
#include <QString>

class QApplication;
class QWidget;

// The steps of the terminal's start-up, in the order main() runs them.
namespace Startup {

// Display scaling as decided from "highDpiAndScale" (before the application object exists).
// A factor outside 0.5 to 4 (or not a number) is replaced by the default, automatic scaling:
// larger ones make the toolkit allocate huge buffers or crash, smaller ones unreadable text.
constexpr double AutomaticScaling = -1;
constexpr double MinScaleFactor = 0.5;
constexpr double MaxScaleFactor = 4;
struct ScalingChoice {
    bool autoScreenScaleFactor = false; // QT_AUTO_SCREEN_SCALE_FACTOR=1
    bool highDpiAttributes = false;     // AA_EnableHighDpiScaling + AA_UseHighDpiPixmaps
    QString scaleFactor;                // QT_SCALE_FACTOR when not empty
    bool replaced = false;              // the setting was out of range
    double setting = -1;                // the value read
};
ScalingChoice scalingFor(double highDpiAndScale);
// Applies the choice; the caller logs a replaced value once logging is configured.
ScalingChoice applyDisplayScaling();
void logScalingChoice(const ScalingChoice &choice);

// Level from "logLevel", and the rotating file "voxenta.log" in the data folder, whose place is
// logged.
void configureLogging();
QString logFilePath();

// Asks the update service for a newer version; false ends start-up with exit code 999.
bool runUpdateCheck();

void logDisplayInfo();

// The default locale chosen for a "language" value ("az", "ru", "en", anything else Turkish).
QLocale localeForLanguage(const QString &language);
// Sets the locale and installs the translator; false when no translation could be loaded.
bool applyLanguage(QApplication &app);

// The icon font and the application font "Brandon Text" at "fontBase" points.
void applyFonts(QApplication &app);

// Shows the window over the whole primary screen. Full screen alone needs a window manager to
// resize the window; kiosk tills often run on a bare X server.
void showOnWholeScreen(QWidget *window);

// The repository of the stored "repositoryType": the demonstration data when none is stored;
// for 0 and 1 the till's own database, its schema brought up to date first; 11 the REST client.
// When the database cannot be used no repository is installed: the reason is logged and kept
// for the repository settings page (repositoryProblem()). Never falls back to the demonstration.
void installRepository();

// "voxenta --load-sample-catalogue": the sample catalogue into the configured database (the
// stored repository type, or without one the database of the connection settings). 0, or 1
// with the reason on standard error (for example when the catalogue is not empty).
int loadSampleCatalogueCommand();

// The whole start-up and the event loop; the process's exit code.
int run(int argc, char **argv);

} // namespace Startup
