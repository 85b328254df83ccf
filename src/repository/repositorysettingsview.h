#pragma once

#include "component/vxcontentpage.h"

namespace Ui {
class RepositorySettingsView;
}

// The content page (id 800) where the operator chooses how this terminal keeps its data:
// single terminal (SQLite), main terminal (PostgreSQL) or client of a main terminal. It edits
// the repository and database settings, tests a connection and prepares the schema.
class RepositorySettingsView : public VxContentPage
{
    Q_OBJECT
public:
    // Save and Create Schema end with closeRequested.
    explicit RepositorySettingsView(QWidget *parent = nullptr);
    ~RepositorySettingsView() override;

    // The repository type of the checked radio button: 0, 1 or 11.
    int selectedType() const;

    // This machine's IPv4 addresses (up, not loopback, no virtual machine adapters).
    static QStringList currentAddresses();
    // Adapters of virtual machines ("virtualbox", "vmware", "host-only") are not shown.
    static bool isVirtualAdapter(const QString &humanReadableName);

private slots:
    void on_btSave_clicked();
    void on_btTestConnection_clicked();
    void on_btCreateSchema_clicked();
    void on_rbSingle_released();
    void on_rbMain_released();
    void on_rbClient_released();

private:
    QString databaseName() const;
    void loadSettings();
    void saveSettings();
    void updateVisibility();
    void closePage();
    // Fills the installed database's empty catalogue with the sample café catalogue.
    void loadSampleCatalogue();

    Ui::RepositorySettingsView *ui;
};
