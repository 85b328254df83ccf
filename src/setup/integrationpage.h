#pragma once

#include "component/vxcontentpage.h"
#include "setup/updatesettings.h"

#include <QPointer>
#include <QTimer>

class QLabel;
class QPushButton;
class RPRestServer;
struct UpdateInfo;

namespace Ui {
class IntegrationPage;
}

// "Entegrasyon" (content id 801). On a main terminal: the REST server's port, whether it
// listens, its active sessions and its settings file, and "Yeniden başlat" for the listener.
// Everywhere: the self-update settings and "Şimdi kontrol et", which runs the update check,
// shows what it found and offers it as start-up does; only an accepted update ends the program.
class IntegrationPage : public VxContentPage
{
    Q_OBJECT
public:
    // server: this main terminal's REST server (not owned), or null on any other terminal.
    explicit IntegrationPage(RPRestServer *server, QWidget *parent = nullptr);
    ~IntegrationPage() override;

    UpdateSettings settingsFromUi() const;
    void uiFromSettings(const UpdateSettings &settings);
    // Checks and stores the update settings; false with the reasons on the page when refused.
    bool save();
    void restartRestServer();
    // Saves first when the page differs from the stored settings.
    void checkForUpdate();
    void refreshRestState();

    // What a check found, as the page shows it.
    static QString describe(const UpdateInfo &info);

    QLabel *statusLabel() const;
    QLabel *updateResultLabel() const;
    QLabel *restStateLabel() const;
    QLabel *restPortLabel() const;
    QLabel *restSessionsLabel() const;
    QLabel *restFileLabel() const;
    QPushButton *checkUpdateButton() const;
    QPushButton *restRestartButton() const;

private:
    void runUpdateCheck();
    void showStatus(const QString &text);

    Ui::IntegrationPage *ui;
    QPointer<RPRestServer> m_server;
    QTimer m_refresh;
};
