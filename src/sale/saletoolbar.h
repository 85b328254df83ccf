#pragma once

#include <QTimer>
#include <QWidget>

namespace Ui {
class SaleToolBar;
}

// Under the receipt: the buttons that act on the selected lines (quantity, discount, void,
// note), the sale discount and "İptal", a barcode field for a keyboard, and a short notice
// ("Ürün bulunamadı: ...") that goes away by itself. Only emits; the sale screen acts.
class SaleToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit SaleToolBar(QWidget *parent = nullptr);
    ~SaleToolBar() override;

    // Shown for a few seconds; never blocks.
    void showNotice(const QString &text);
    QString notice() const;
    // The line buttons need a selection.
    void setLinesSelected(bool selected);
    void setSaleOpen(bool open);

signals:
    void quantityClicked();
    void discountClicked();
    void voidClicked();
    void noteClicked();
    void saleDiscountClicked();
    void cancelClicked();
    void barcodeEntered(const QString &code);

private:
    Ui::SaleToolBar *ui;
    QTimer m_noticeTimer;
};
