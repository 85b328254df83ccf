#pragma once

#include <QWidget>

namespace Ui {
class VxSidebar;
}
class QPushButton;

// The menu that replaces the sale page while the menu button is checked.
class VxSidebar : public QWidget
{
    Q_OBJECT
public:
    explicit VxSidebar(QWidget *parent = nullptr);
    ~VxSidebar() override;

    void setActiveItem(QPushButton *item);
    QPushButton *activeItem() const { return m_activeItem; }

signals:
    // -1 clears the content stack; 800 opens the repository settings page.
    void onContentChanged(int contentId);

public slots:
    void on_btKasaGiris_clicked();
    void on_btKasaCikis_clicked();
    void on_btFisKopya_clicked();
    void on_btVeritabani_clicked();

private:
    Ui::VxSidebar *ui;
    QPushButton *m_activeItem = nullptr;
};
