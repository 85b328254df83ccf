#pragma once

#include <QVector>
#include <QWidget>

namespace Ui {
class VxSidebar;
}
class QPushButton;

// The menu that replaces the sale page while the menu button is checked. Each item opens the
// content page registered for its object name (ContentPageRegistry); an item without a page
// does nothing.
class VxSidebar : public QWidget
{
    Q_OBJECT
public:
    explicit VxSidebar(QWidget *parent = nullptr);
    ~VxSidebar() override;

    void setActiveItem(QPushButton *item);
    QPushButton *activeItem() const { return m_activeItem; }

signals:
    // -1 clears the content stack; any other id opens that content page (800: the repository
    // settings page).
    void onContentChanged(int contentId);
    // "Kapat": the person at the till wants to close the terminal.
    void powerOffRequested();

public slots:
    void on_btKasaGiris_clicked();
    void on_btKasaCikis_clicked();
    void on_btFisKopya_clicked();
    void on_btVeritabani_clicked();

private:
    // The buttons that can open a page: the menu items and "Tercihler".
    QVector<QPushButton *> pageItems() const;
    // Becomes the active item and opens its page, if it has one.
    void activate(QPushButton *item);
    // Only an item with a page becomes active.
    void openPage(QPushButton *item);

    Ui::VxSidebar *ui;
    QPushButton *m_activeItem = nullptr;
};
