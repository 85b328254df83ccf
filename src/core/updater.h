#pragma once

#include <QString>

class QUrl;

#include <functional>

// What the update service offers this installation: the newest acceptable version and, apart,
// the newest one marked critical. All empty when there is nothing to offer.
struct UpdateInfo {
    QString criticalVersion;
    QString version;
    QString criticalLink;
    QString link;
    QString criticalNotes;
    QString notes;
    // SHA-256 of the package in lower-case hex, when the version names one; empty otherwise.
    QString criticalSha256;
    QString sha256;
    // Why nothing could be read (no service configured, no answer, an invalid list); empty
    // when the service answered.
    QString problem;

    bool isEmpty() const { return version.isEmpty() && criticalVersion.isEmpty(); }
};

// The version the person at the till agreed to install, if any.
struct UpdateChoice {
    QString version;
    QString link;
    QString notes;
    QString sha256; // empty when update.json names none
    // A critical version was offered and declined (at start-up this ends the program).
    bool criticalDeclined = false;

    bool isEmpty() const { return link.isEmpty(); }
};

// The self-update at start-up: asks the update service ("updateBaseUrl" + "windows/x86/
// script/update.json") for the versions it has, offers the newest one meant for this
// installation ("updateScope"), downloads the package and hands over to "updater.bat".
class Updater
{
public:
    // The version of this build.
    static QString currentVersion();

    // Parts weigh 1000 times the part to their right: "1.0.23" is 1000023, "1.1" is 1001.
    // A part that is not a number counts as 0; the sum saturates instead of overflowing.
    static qint64 versionNumber(const QString &version);
    // Dotted decimal digits only ("1.0.24"). Any other name is never offered: it becomes part
    // of the package's file name.
    static bool isVersionName(const QString &name);

    // Where the version list and packages may come from: https, or http only to this machine
    // (loopback). Plain http elsewhere would let anyone on the way hand the till a program.
    static bool isAllowedLocation(const QUrl &url);

    // Reads update.json and picks what to offer for the comma-separated scope list.
    static UpdateInfo checkForUpdate(const QString &scopes);
    // Asks about what the check found: the newest version, then (when that was declined or is
    // the same) the newest critical one. Never ends anything itself.
    static UpdateChoice offer(const UpdateInfo &info);
    // Downloads the chosen package, releases the devices and starts the updater script with it.
    // True when the script has taken over: the caller must end the program now.
    static bool install(const UpdateChoice &choice);
    // The whole start-up step. False: the application must end now (a critical update was
    // declined, or the updater script has taken over).
    static bool runStartupUpdate();

    // The yes/no question shown to the cashier. Production asks with DlgQuestion (answerable
    // from the POS keyboard); a test may answer instead. An empty function restores the dialog.
    using Question = std::function<bool(const QString &text)>;
    static void setQuestion(const Question &question);

    // How the package and the updater script are handed over; tests may watch.
    static QString updaterProgram();

    Updater() = delete;
};
