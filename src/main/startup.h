#pragma once

#include <QLocale>
#include <QString>

class QApplication;

// The steps of the terminal's start-up, in the order main() runs them.
namespace Startup {

// Display scaling as decided from "highDpiAndScale" (before the application object exists).
struct ScalingChoice {
    bool autoScreenScaleFactor = false; // QT_AUTO_SCREEN_SCALE_FACTOR=1
    bool highDpiAttributes = false;     // AA_EnableHighDpiScaling + AA_UseHighDpiPixmaps
    QString scaleFactor;                // QT_SCALE_FACTOR when not empty
};
ScalingChoice scalingFor(double highDpiAndScale);
void applyDisplayScaling();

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

// The repository of the stored "repositoryType": the demonstration data when none is stored;
// for 0 and 1 the till's own database, its schema brought up to date first; 11 the REST client.
// When the database cannot be used no repository is installed: the reason is logged and kept
// for the repository settings page (repositoryProblem()). Never falls back to the demonstration.
void installRepository();

// The whole start-up and the event loop; the process's exit code.
int run(int argc, char **argv);

} // namespace Startup
