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

// The whole start-up and the event loop; the process's exit code.
int run(int argc, char **argv);

} // namespace Startup
