#pragma once

#include "component/vxcontentpage.h"
#include "setup/preferencesettings.h"

class QLabel;
class QPushButton;

namespace Ui {
class PreferencesPage;
}

// "Tercihler" (content id 900): language, theme, font size, display scale, on-screen keyboard,
// product tiles, log level and the till's number, each within its range. Settings read only
// at start-up are marked; "Yeniden başlat" starts the program again and ends this instance.
class PreferencesPage : public VxContentPage
{
    Q_OBJECT
public:
    explicit PreferencesPage(QWidget *parent = nullptr);
    ~PreferencesPage() override;

    PreferenceSettings settingsFromUi() const;
    // A stored value outside its range shows (and is saved) as the default start-up uses.
    void uiFromSettings(const PreferenceSettings &settings);
    // Checks and stores the page's values; false with the reasons on the page when refused.
    bool save();
    // Saves first when the page differs from the stored values, then restarts.
    void restart();

    QLabel *statusLabel() const;
    QPushButton *restartButton() const;

private:
    void showStatus(const QString &text);

    Ui::PreferencesPage *ui;
};
